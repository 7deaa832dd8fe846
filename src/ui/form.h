#pragma once
// The input form engine: up to 40 fields bound to program variables, with neighbours, pictures,
// ranges, help lines and validation. One current form at a time (ui.form).

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/field_rules.h"
#include "platform/platform.h"
#include "ui/edit_line.h"
#include "ui/keyboard.h"
#include "ui/screen.h"

namespace velmar::ui {

struct Ui;
using core::Real;

constexpr int MaxInputFields = 40;

// The program variable a field edits, which is also its kind; none until the field is defined.
using FieldVariable = std::variant<std::monostate, std::string*, std::uint8_t*, std::uint16_t*, Real*>;

struct FormField {
    int up = 0, down = 0, left = 0, right = 0;
    int col = 0, row = 0;
    bool placed = false;
    std::string helpText;
    int helpCol = 0, helpRow = 0;
    bool hasHelp = false;
    FieldVariable variable;
    std::string picture;
    EditLine input;  // the edit text (at most 80 characters), its cursor, the picture's width
    Real lower = 0, upper = 0;
    bool emptyAccepted = true;
    bool zeroShownBlank = true;
};

struct FormSettings {
    Colour ActiveFore = kWhite; Colour ActiveBack = kBlue;
    Colour InactiveFore = kBlue; Colour InactiveBack = kLightGrey;
    Colour MessageFore = kYellow; Colour MessageBack = kRed;
    bool EscEndsInput = true;
    bool Beep = true;
    char PadChar = '\xFA';
    int ErrorRow = 24;
    bool InsertMode = true;
    std::uint8_t EndKey = key::kF10;
};

struct FormEngine {
    FormSettings settings;
    std::vector<FormField> fields;  // index 0 is field id 1
    int current = 1;
    bool setUp = false;          // a Create_Fields has been called in this run
    bool fieldsCreated = false;
    bool fieldsShown = false;
    // The cells under the help line on show, to be put back when its field is left.
    std::vector<platform::Cell> underHelp;
    int underHelpCol = 0, underHelpRow = 0;
};

void Create_Fields(Ui& ui, int count);
void SetFieldColours(Ui& ui, Colour activeFg, Colour activeBg, Colour inactiveFg, Colour inactiveBg, Colour messageFg,
                     Colour messageBg);
// The field colours the calculation screens and the damage case share: yellow on red while typed in,
// black on light grey otherwise, help in cyan on blue; on a monochrome display white, light grey and
// white, all on black.
void SetDisplayFieldColours(Ui& ui);
void Add_Field(Ui& ui, int id, int up, int down, int left, int right, int col, int row);
void Add_Message(Ui& ui, int id, int col, int row, const std::string& text);
void DefineRealField(Ui& ui, int id, Real& var, const std::string& picture, Real min, Real max);
// The values it accepts: core::RealFieldBounds(min, max).
void DefineTextField(Ui& ui, int id, std::string& var, const std::string& picture);
// A text field turns small letters into capitals where its picture has a "!"
// (core::WithPictureCapitals).
void DefineByteField(Ui& ui, int id, std::uint8_t& var, const std::string& picture, std::uint8_t min, std::uint8_t max);
void DefineWordField(Ui& ui, int id, std::uint16_t& var, const std::string& picture, std::uint16_t min, std::uint16_t max);
void RunForm(Ui& ui, int first);
void Dispose_fields(Ui& ui);

}  // namespace velmar::ui
