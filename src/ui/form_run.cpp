// Running the current form: the keys, moving between fields, validation.

#include <cstring>

#include "ui/error_line.h"
#include "ui/form.h"
#include "ui/form_fatal.h"
#include "ui/form_field.h"
#include "ui/keyboard.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

// Only "#" restricts what can be typed, to the characters of a real number. The test for '\0' is
// needed because strchr also finds the terminator of its string. Whether the characters form a
// number is left to FieldError.
bool PictureAllows(char picture, char& c) {
    switch (picture) {
        case '#':
            return c != '\0' && std::strchr("-.0123456789Ee", c) != nullptr;
        default:
            return true;
    }
}

// One run of the form, from entering the first field until a key ends it. The current field and
// the settings belong to the form engine and are held by reference, so a switch of the insert mode
// lasts into later runs.
class FormRun {
public:
    explicit FormRun(Ui& ui) : ui_(ui), form_(ui.form), s_(ui.form.settings) {}

    void run(int first) {
        // Done once for each Create_Fields. A later run of the same form keeps the edit texts as
        // they are, even if the program has changed the variables in between.
        if (!form_.fieldsShown) {
            for (FormField& field : form_.fields) {
                LoadFieldFromVariable(field);
                DrawField(ui_, field, false);
            }
            form_.fieldsShown = true;
        }
        enter(first >= 1 && first <= count() ? first : 1);
        setCursorShape();
        while (!ended_) {
            const std::uint8_t code = ReadKeyCode(ui_);
            if (ui_.keys.ExtendedKey) {
                ExtendedKey(code);
            } else {
                typedKey(code);
            }
            // Done after every key, so the text is already in capitals when a later key makes goTo
            // or finish store it.
            ApplyCapitals(field());
            // When goTo ends the form it has just drawn the field as inactive; drawing here would
            // light it up again.
            if (!leftInactive_) {
                DrawField(ui_, field(), true);
                placeCursor();
            }
        }
        // Needed after Esc or the end key, which leave the help line on show; after goTo has ended
        // the form it does nothing.
        RemoveHelpLine(ui_);
    }

private:
    int count() const { return static_cast<int>(form_.fields.size()); }
    FormField& field() { return form_.fields[static_cast<std::size_t>(form_.current - 1)]; }

    void ExtendedKey(std::uint8_t code) {
        FormField& f = field();
        // Tested before the switch, so an end key set to a code used below, such as Down, ends the
        // form instead of moving.
        if (code == s_.EndKey) return finish();
        switch (code) {
            case key::kMouseRightButton: return escape();
            case key::kMouseLeftButton:
            case key::kCtrlRight:
            case key::kMouseRight: return goTo(f.right);
            case key::kShiftTab:
            case key::kCtrlLeft:
            case key::kMouseLeft: return goTo(f.left);
            case key::kUp:
            case key::kMouseUp: return goTo(f.up);
            case key::kDown:
            case key::kMouseDown: return goTo(f.down);
            case key::kIns:
                s_.InsertMode = !s_.InsertMode;
                return setCursorShape();
            case key::kAltE: return eraseAll();
            default: break;
        }
        if (!f.input.editKey(code, true)) return reject();
        // The field cleared by Alt-D is stored at once.
        if (code == key::kAltD) StoreField(f, s_.PadChar);
    }

    // Handles the keys that arrive without the extended flag. Enter and Tab both move to the right
    // neighbour, and Backspace goes through editKey.
    void typedKey(std::uint8_t code) {
        FormField& f = field();
        switch (code) {
            case key::kEsc: return escape();
            case key::kEnter:
            case key::kTab: return goTo(f.right);
            default:
                if (f.input.editKey(code, false)) return;
                // Control codes below the blank are ignored without a beep.
                if (code >= key::kSpace) typeCharacter(static_cast<char>(code));
        }
    }

    void typeCharacter(char c) {
        EditLine& line = field().input;
        const std::string& picture = field().picture;
        const auto at = static_cast<std::size_t>(line.cursor - 1);
        // The picture character under the cursor decides. A field with an empty picture refuses
        // everything here, as position 0 is already past its end.
        if (at >= picture.size() || !PictureAllows(picture[at], c)) return reject();
        // In insert mode put refuses a full line, so a filled field of one position could not be
        // changed without deleting first. The new character replaces the old one instead.
        if (s_.InsertMode && line.full() && line.width == 1) {
            line.text[0] = c;
            return;
        }
        if (!line.put(c, s_.InsertMode)) reject();
    }

    void reject() {
        if (s_.Beep) Tone(ui_, 750, 150);
    }

    void enter(int id) {
        form_.current = id;
        DrawField(ui_, field(), true);
        ShowHelpLine(ui_, field());
        placeCursor();
    }

    void placeCursor() {
        const FormField& f = field();
        // The cursor counts from 1, so column 10 with the cursor at 3 gives screen column 12.
        if (f.placed) MoveCursor(ui_, f.col + f.input.cursor - 1, f.row);
    }

    void setCursorShape() {
        if (s_.InsertMode) {
            SetNormalCursor(ui_);
        } else {
            SetBlockCursor(ui_);
        }
    }

    std::uint8_t errorLine(const std::string& message) {
        if (s_.Beep) Tone(ui_, 750, 150);
        return ShowErrorLine(ui_, s_.ErrorRow, s_.MessageFore, s_.MessageBack, message);
    }

    // Shows why the current field cannot be stored; Esc on the error line takes its stored value
    // back.
    bool validate() {
        const std::optional<std::string> error = FieldError(field(), s_.PadChar);
        if (!error) return true;
        const std::uint8_t answer = errorLine(*error);
        // The ExtendedKey test tells Esc from an extended key with the same code. Even after the
        // value is taken back the result is false, so the user stays in the field.
        if (answer == key::kEsc && !ui_.keys.ExtendedKey) LoadFieldFromVariable(field());
        return false;
    }

    // Checking the current field is enough: goTo has checked and stored each field that was left
    // before it.
    void finish() {
        if (!validate()) return;
        StoreField(field(), s_.PadChar);
        ended_ = true;
    }

    // Ends without checking or storing the current field. Fields left earlier were stored by goTo
    // and keep their new values.
    void escape() {
        if (s_.EscEndsInput) ended_ = true;
    }

    // The text must be valid before the field is left, even to go back; otherwise the user stays
    // where he is. A target of 0 ends the form after storing.
    void goTo(int target) {
        if (!validate()) return;
        StoreField(field(), s_.PadChar);
        DrawField(ui_, field(), false);
        RemoveHelpLine(ui_);
        if (target == 0) {
            ended_ = true;
            leftInactive_ = true;
            return;
        }
        enter(target);
    }

    // Any answer but Y or y keeps the entries. Otherwise every field is cleared and stored at
    // once, so a later Esc does not bring the old values back.
    void eraseAll() {
        const std::uint8_t answer = errorLine("Erase all entries!  Are you sure? (Y/N)");
        if (answer != 'Y' && answer != 'y') return;
        for (FormField& f : form_.fields) {
            f.input.clear();
            StoreField(f, s_.PadChar);
            DrawField(ui_, f, false);
        }
        RemoveHelpLine(ui_);
        enter(1);
    }

    Ui& ui_;
    FormEngine& form_;
    FormSettings& s_;
    bool ended_ = false;
    bool leftInactive_ = false;
};

}  // namespace

// The checks come first because FormRun indexes the fields without testing. Create_Fields makes at
// least one field, so field 1 exists as the fallback when first is out of range.
void RunForm(Ui& ui, int first) {
    if (!ui.form.setUp) FormFatalError(ui, "Error 14 : call Create_Tables or Create_Fields first");
    if (!ui.form.fieldsCreated) {
        FormFatalError(ui, "Error 3 : Field operation not allowed before before Create_Fields");
    }
    FormRun(ui).run(first);
}

}  // namespace velmar::ui
