/*
 * Moves values between program variables and the edit text of form fields, and draws the fields
 * and their help line. LoadFieldFromVariable writes a variable out as text; after editing,
 * FieldError judges the text and StoreField parses it back. For numbers both read the text through
 * FieldValueText, so what was checked is what gets stored. The help line keeps the cells it covers
 * in the form engine, which has room for one help line at a time.
 */
#include "ui/form_field.h"

#include <algorithm>
#include <type_traits>

#include "core/number_syntax.h"
#include "core/number_text.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

constexpr std::size_t kMaxText = 80;

// With zeroShownBlank a zero gives empty text, so the user can type a number without first
// deleting a 0.
std::string WholeText(long value, bool zeroShownBlank) {
    return value == 0 && zeroShownBlank ? std::string() : std::to_string(value);
}

// What a field's variable is, for the visits below.
template <typename Variable>
constexpr bool kUndefined = std::is_same_v<Variable, std::monostate>;
template <typename Variable, typename T>
constexpr bool kEdits = std::is_same_v<Variable, T*>;

// A field not yet defined gives empty text, so loading it is harmless. Capitals are not applied
// here; ApplyCapitals does that.
std::string VariableText(const FormField& field) {
    return std::visit(
        [&field](auto var) -> std::string {
            using Variable = decltype(var);
            if constexpr (kUndefined<Variable>) {
                return {};
            } else if constexpr (kEdits<Variable, std::string>) {
                return *var;
            } else if constexpr (kEdits<Variable, Real>) {
                if (*var == 0 && field.zeroShownBlank) return {};
                return core::NumberText(*var, 255);
            } else {
                return WholeText(*var, field.zeroShownBlank);
            }
        },
        field.variable);
}

// What the field holds: its characters up to the picture's width, without leading and trailing
// pad characters.
std::string FieldValueText(const FormField& field, char padChar) {
    std::string text = field.input.text.substr(0, field.picture.size());
    // Only the ends are trimmed: with "_" as the pad character "__1_2_" gives "1_2", which then
    // has to pass as a number by itself.
    const std::size_t first = text.find_first_not_of(padChar);
    // The text is empty or made up of pad characters alone, which counts as an empty field.
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(padChar);
    return text.substr(first, last - first + 1);
}

std::string RangeError(const std::string& lower, const std::string& upper) {
    return "Error value must be in the range " + lower + " to " + upper + " - press any key & correct";
}

const char* const kInvalidNumber = "Invalid number - press any key ... and make correction!";

}  // namespace

void LoadFieldFromVariable(FormField& field) {
    field.input.text = VariableText(field).substr(0, kMaxText);
    // Relies on input.width being set already, since the end position is limited by it.
    field.input.end();
}

void ApplyCapitals(FormField& field) { field.input.text = core::WithPictureCapitals(field.input.text, field.picture); }

void DrawField(Ui& ui, const FormField& field, bool active) {
    // A field without a place or a picture is skipped, so a form can run while some of its fields
    // are not fully defined.
    if (!field.placed || field.picture.empty()) return;
    const FormSettings& s = ui.form.settings;
    std::string shown = field.input.text.substr(0, field.picture.size());
    // Fills the field to the picture's full width, which also overwrites characters left from a
    // longer text.
    shown.resize(field.picture.size(), s.PadChar);
    WriteText(ui, field.col, field.row, active ? s.ActiveFore : s.InactiveFore,
              active ? s.ActiveBack : s.InactiveBack, shown);
}

void ShowHelpLine(Ui& ui, const FormField& field) {
    // The help line on show must go first: underHelp holds the cells of one line, and the loop
    // below appends to it.
    RemoveHelpLine(ui);
    if (!field.hasHelp) return;
    const int length = static_cast<int>(field.helpText.size());
    // A text of 20 characters starts at column 30. From 79 characters on the division gives 0,
    // which max raises to column 1.
    const int col = field.helpCol == 0 ? std::max(1, (80 - length) / 2) : field.helpCol;
    FormEngine& form = ui.form;
    form.underHelpCol = col;
    form.underHelpRow = field.helpRow;
    for (int i = 0; i <= length; ++i) form.underHelp.push_back(ui.screen.at(col + i, field.helpRow));
    WriteText(ui, col, field.helpRow, form.settings.MessageFore, form.settings.MessageBack, field.helpText);
}

void RemoveHelpLine(Ui& ui) {
    FormEngine& form = ui.form;
    for (std::size_t i = 0; i < form.underHelp.size(); ++i) {
        ui.screen.set(form.underHelpCol + static_cast<int>(i), form.underHelpRow, form.underHelp[i]);
    }
    // Emptying the list makes a second call do nothing, so callers need not know whether a help
    // line is on show.
    form.underHelp.clear();
}

std::optional<std::string> FieldError(const FormField& field, char padChar) {
    const FieldVariable& variable = field.variable;
    // Text fields and undefined fields have no error to report: any characters will do.
    if (std::holds_alternative<std::monostate>(variable) || std::holds_alternative<std::string*>(variable))
        return std::nullopt;
    const std::string text = FieldValueText(field, padChar);
    if (text.empty()) {
        // An accepted empty field skips the range check below, whatever its bounds are.
        if (field.emptyAccepted) return std::nullopt;
        return kInvalidNumber;
    }
    if (std::holds_alternative<Real*>(variable)) {
        const std::optional<Real> value = core::ParseRealNumber(text);
        if (!value) return kInvalidNumber;
        if (*value < field.lower || *value > field.upper) {
            return RangeError(core::NumberText(field.lower, 255), core::NumberText(field.upper, 255));
        }
        return std::nullopt;
    }
    const long top = std::holds_alternative<std::uint8_t*>(variable) ? 255 : 65535;
    const std::optional<long> value = core::ParseWholeNumber(text);
    // Refuses what the variable's type cannot hold before the range is looked at, so the cast in
    // StoreField cannot wrap: 300 in a byte field is an invalid number, not a range error.
    if (!value || *value < 0 || *value > top) return kInvalidNumber;
    const auto whole = static_cast<Real>(*value);
    if (whole < field.lower || whole > field.upper) {
        return RangeError(std::to_string(static_cast<long>(field.lower)), std::to_string(static_cast<long>(field.upper)));
    }
    return std::nullopt;
}

void StoreField(FormField& field, char padChar) {
    const std::string text = FieldValueText(field, padChar);
    std::visit(
        [&field, &text](auto var) {
            using Variable = decltype(var);
            // A text field is stored as typed, cut to the picture's width but with any pad
            // characters kept; the trimmed text serves the numbers only.
            if constexpr (kEdits<Variable, std::string>) {
                *var = field.input.text.substr(0, field.picture.size());
            } else if constexpr (kEdits<Variable, Real>) {
                *var = core::ParseRealNumber(text).value_or(0);
            } else if constexpr (!kUndefined<Variable>) {
                *var = static_cast<std::remove_pointer_t<Variable>>(core::ParseWholeNumber(text).value_or(0));
            }
        },
        field.variable);
}

}  // namespace velmar::ui
