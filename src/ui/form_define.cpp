// Building and releasing the current form.

#include <algorithm>

#include "ui/form.h"
#include "ui/form_fatal.h"
#include "ui/form_field.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

// The longest picture and the longest help text a field keeps; anything beyond is cut off, not
// refused.
constexpr std::size_t kMaxText = 80;

// FormFatalError does not return, so the code after this check can count on setUp being true.
void RequireSetUp(Ui& ui) {
    if (!ui.form.setUp) FormFatalError(ui, "Error 14 : call Create_Tables or Create_Fields first");
}

// The field with that id, after the checks every field operation makes.
FormField& CheckedField(Ui& ui, int id) {
    RequireSetUp(ui);
    if (!ui.form.fieldsCreated) {
        FormFatalError(ui, "Error 3 : Field operation not allowed before before Create_Fields");
    }
    if (id < 1 || id > static_cast<int>(ui.form.fields.size())) {
        FormFatalError(ui, "Error 4 : Field ID: " + std::to_string(id) + " out of range");
    }
    return ui.form.fields[static_cast<std::size_t>(id - 1)];
}

// The picture's length becomes the field's width, so this must run before LoadFieldFromVariable,
// which places the cursor by that width.
void SetPicture(FormField& field, const std::string& picture, const char* defaultPicture) {
    field.picture = picture.empty() ? defaultPicture : picture.substr(0, kMaxText);
    field.input.width = static_cast<int>(field.picture.size());
}

// Byte and word ranges: Max when it is set and not below Min, else the type's top; Min unless
// it lies above that.
void SetWholeRange(FormField& field, int min, int max, int top) {
    // A maximum of 0 counts as not set. A byte field given 5 and 0 accepts 5 to 255, one given 10
    // and 3 accepts 10 to 255, and one given 1 and 12 keeps 1 to 12.
    const int upper = (max != 0 && max >= min) ? max : top;
    field.upper = upper;
    field.lower = min > upper ? 0 : min;
}

}  // namespace

// Starts a new form in place of the current one. The settings, such as the colours and the end
// key, carry over; Dispose_fields is what resets them.
void Create_Fields(Ui& ui, int count) {
    if (count < 1 || count > MaxInputFields) {
        FormFatalError(ui, "Error 1: Invalid value of " + std::to_string(count) +
                               " in Create_Fields with a MaxInputFields of " +
                               std::to_string(MaxInputFields));
    }
    FormEngine& form = ui.form;
    form.setUp = true;
    form.fields.assign(static_cast<std::size_t>(count), FormField{});
    // An EditLine starts with a width of 1; here it is 0 until a Define function sets a picture,
    // so that the width agrees with the empty picture.
    for (FormField& field : form.fields) field.input.width = 0;
    form.current = 1;
    form.fieldsCreated = true;
    // Makes the next RunForm load the fields from their variables and draw them.
    form.fieldsShown = false;
    // Cells saved under an old help line are dropped, not put back, so that they cannot overwrite
    // what is on the screen by then.
    form.underHelp.clear();
}

// Drawing reads the colours from the settings each time, so a field already on the screen changes
// only when it is next drawn.
void SetFieldColours(Ui& ui, Colour activeFg, Colour activeBg, Colour inactiveFg, Colour inactiveBg, Colour messageFg,
                     Colour messageBg) {
    RequireSetUp(ui);
    FormSettings& s = ui.form.settings;
    s.ActiveFore = activeFg;
    s.ActiveBack = activeBg;
    s.InactiveFore = inactiveFg;
    s.InactiveBack = inactiveBg;
    s.MessageFore = messageFg;
    s.MessageBack = messageBg;
}

void SetDisplayFieldColours(Ui& ui) {
    if (ui.ColourDisplay) {
        SetFieldColours(ui, kYellow, kRed, kBlack, kLightGrey, kCyan, kBlue);
    } else {
        SetFieldColours(ui, kWhite, kBlack, kLightGrey, kBlack, kWhite, kBlack);
    }
}

// Sets the place and the neighbours only, so it can come before or after the field's Define
// function.
void Add_Field(Ui& ui, int id, int up, int down, int left, int right, int col, int row) {
    FormField& field = CheckedField(ui, id);
    if (col < 1 || col > 80 || row < 1 || row > ui.ScreenRows) {
        FormFatalError(ui, "Error 6 : Invalid X or Y value defined in Add_Field ID: " + std::to_string(id));
    }
    const int count = static_cast<int>(ui.form.fields.size());
    // A neighbour of 0 is stored and means that moving that way ends the form. A number outside 0
    // to count leaves the old value: with 5 fields, 6 is ignored.
    auto store = [count](int& to, int neighbour) {
        if (neighbour >= 0 && neighbour <= count) to = neighbour;
    };
    store(field.up, up);
    store(field.down, down);
    store(field.left, left);
    store(field.right, right);
    field.col = col;
    field.row = row;
    field.placed = true;
}

void Add_Message(Ui& ui, int id, int col, int row, const std::string& text) {
    RequireSetUp(ui);
    FormEngine& form = ui.form;
    if (!form.fieldsCreated) FormFatalError(ui, "Error 7 : Cannot Add_message before calling Add_Field");
    if (id < 1 || id > static_cast<int>(form.fields.size())) {
        FormFatalError(ui, "Error 8 : Cannot Add_Message, invalid Field ID: " + std::to_string(id));
    }
    // Column 0 is allowed here, unlike in Add_Field: it asks ShowHelpLine to centre the text.
    if (col < 0 || col > 80 || row < 1 || row > 25) {
        FormFatalError(ui, "Error 9 : Invalid X or Y coordinate defined in Add_Message ID: " + std::to_string(id));
    }
    FormField& field = form.fields[static_cast<std::size_t>(id - 1)];
    field.helpText = text.substr(0, kMaxText);
    field.helpCol = col;
    field.helpRow = row;
    field.hasHelp = true;
}

// The field keeps a pointer to var and StoreField writes through it, so var must outlive the
// field. The same holds for the other Define functions.
void DefineRealField(Ui& ui, int id, Real& var, const std::string& picture, Real min, Real max) {
    FormField& field = CheckedField(ui, id);
    field.variable = &var;
    SetPicture(field, picture, "############");
    const core::RealBounds bounds = core::RealFieldBounds(min, max);
    field.upper = bounds.upper;
    field.lower = bounds.lower;
    LoadFieldFromVariable(field);
}

// The default picture is empty, so a text field defined without one has no width: it is not drawn
// and takes no characters.
void DefineTextField(Ui& ui, int id, std::string& var, const std::string& picture) {
    FormField& field = CheckedField(ui, id);
    field.variable = &var;
    SetPicture(field, picture, "");
    LoadFieldFromVariable(field);
}

void DefineByteField(Ui& ui, int id, std::uint8_t& var, const std::string& picture, std::uint8_t min,
                     std::uint8_t max) {
    FormField& field = CheckedField(ui, id);
    field.variable = &var;
    SetPicture(field, picture, "###");
    SetWholeRange(field, min, max, 255);
    LoadFieldFromVariable(field);
}

void DefineWordField(Ui& ui, int id, std::uint16_t& var, const std::string& picture, std::uint16_t min,
                     std::uint16_t max) {
    FormField& field = CheckedField(ui, id);
    field.variable = &var;
    SetPicture(field, picture, "#####");
    SetWholeRange(field, min, max, 65535);
    LoadFieldFromVariable(field);
}

void Dispose_fields(Ui& ui) {
    RequireSetUp(ui);
    FormEngine& form = ui.form;
    if (!form.fieldsCreated) FormFatalError(ui, "Error 10 : Cannot Dispose_fields, no fields exist");
    // Puts the settings back to their defaults along with the fields. setUp is set again below, so
    // a later call on fields stops with the message about missing fields and not with the one
    // about setting up.
    form = FormEngine{};
    form.setUp = true;
}

}  // namespace velmar::ui
