#pragma once
// What the form engine does with one field: its text, drawing, help line, validation, storing.

#include <optional>
#include <string>

#include "ui/form.h"

namespace velmar::ui {

// The edit text that shows the field's variable, with the cursor after it.
void LoadFieldFromVariable(FormField& field);

// Turns small letters into capitals wherever the picture has a "!", so that characters moved by
// an insert or a delete keep to the picture as well as typed ones.
void ApplyCapitals(FormField& field);

void DrawField(Ui& ui, const FormField& field, bool active);

void ShowHelpLine(Ui& ui, const FormField& field);
// Puts back the cells that the help line on show covered.
void RemoveHelpLine(Ui& ui);

// The error line for a field whose text cannot be stored, or nothing when it is valid.
std::optional<std::string> FieldError(const FormField& field, char padChar);

// Writes the field's text into its variable; the field must be valid.
void StoreField(FormField& field, char padChar);

}  // namespace velmar::ui
