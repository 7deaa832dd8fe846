/*
 * Places and draws a one-line prompt, then runs its key loop until the user finishes or gives up.
 * The constructor saves the cursor and fixes the input's position; edit redraws the input before
 * each key it waits for, and error shows a message that one key closes. A caller may go back into
 * edit after error, and insert_ carries over between those calls. finish comes last, since it puts
 * the saved cursor back.
 */
#include "ui/prompt_line.h"

#include <algorithm>

#include "ui/error_line.h"
#include "ui/keyboard.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::ui {

PromptLine::PromptLine(Ui& ui, int col, int row, int width, const std::string& prompt, int boxStyle)
    : ui_(ui), width_(std::max(width, 1)), insert_(ui.prompt.InsertMode) {
    savedCol_ = ui.screen.cursorCol;
    savedRow_ = ui.screen.cursorRow;
    savedStart_ = ui.screen.cursor.start;
    savedEnd_ = ui.screen.cursor.end;

    // A box needs the row above the text, so a boxed prompt on row 1 would have its frame on row
    // 0; it moves to row 2 instead.
    const PromptSettings& s = ui.prompt;
    const bool box = boxStyle != 0;
    const int topRow = box ? row - 1 : row;
    if (topRow < 1 || topRow > ui.ScreenRows) row = 2;
    if (col < 1) col = 2;

    std::string text = prompt;
    const bool onEdge = box && text.size() > 1 && (text[0] == '^' || text[0] == '_');
    const bool onTop = onEdge && text[0] == '^';
    if (onEdge) text.erase(0, 1);
    const int p = static_cast<int>(text.size());
    // boxWidth is the distance from the left frame column to the right one. With width 10 and a
    // four-letter prompt it is 15 when both share the row, leaving 14 columns inside, and 11 when
    // the prompt sits on the frame.
    const int boxWidth = onEdge ? std::max(p, width_) + 1 : width_ + p + 1;
    if (col + boxWidth - 1 > 80) col = 81 - boxWidth;

    if (box) DrawFilledBox(ui, col, row - 1, col + boxWidth, row + 1, s.BoxFore, s.BoxBack, boxStyle);
    if (!onEdge) {
        WriteText(ui, box ? col + 1 : col, row, s.PromptFore, s.PromptBack, text);
        inputCol_ = box ? col + 1 + p : col + p;
    } else {
        WriteText(ui, onTop ? col + 1 : col + boxWidth - p, onTop ? row - 1 : row + 1, s.PromptFore,
                  s.PromptBack, text);
        inputCol_ = col + 1;
    }
    row_ = row;
}

EditLine PromptLine::line(const std::string& text) const {
    EditLine line{text, 1, width_};
    line.end();
    return line;
}

int PromptLine::errorRow() const { return row_ >= ui_.ScreenRows ? row_ - 1 : row_ + 1; }

void PromptLine::draw(const EditLine& line) {
    std::string shown = line.text.substr(0, static_cast<std::size_t>(width_));
    shown.resize(static_cast<std::size_t>(width_), ui_.prompt.PadChar);
    WriteText(ui_, inputCol_, row_, ui_.prompt.InputFore, ui_.prompt.InputBack, shown);
    MoveCursor(ui_, inputCol_ + line.cursor - 1, row_);
}

void PromptLine::reject() {
    if (ui_.prompt.Beep) Tone(ui_, 500, 50);
}

void PromptLine::setCursorShape(bool insert) {
    if (insert) {
        SetInsertCursor(ui_);
    } else {
        SetNormalCursor(ui_);
    }
}

bool PromptLine::edit(EditLine& line, const AcceptCharacter& accept, bool endOnCharacter) {
    const bool mayInsert = !endOnCharacter;
    if (!mayInsert) insert_ = false;
    setCursorShape(insert_);
    const PromptSettings& s = ui_.prompt;
    for (;;) {
        draw(line);
        const std::uint8_t code = ReadKeyCode(ui_);
        const bool extended = ui_.keys.ExtendedKey;
        // Codes from 128 up match only an extended key and lower ones only a plain key, so an
        // extended key whose code equals a plain end key does not end the prompt. This comes
        // before the Esc test, so an Esc listed in EndKeys returns true.
        const bool endKey = std::any_of(s.EndKeys.begin(), s.EndKeys.end(), [&](std::uint8_t k) {
            return k == code && (k >= 128) == extended;
        });
        if (endKey) return true;
        if (s.EscEnds && ((code == key::kEsc && !extended) || (code == key::kMouseRightButton && extended))) {
            return false;
        }
        if (extended) {
            switch (code) {
                // The mouse moves the cursor as the arrows do.
                case key::kMouseLeft: line.left(); break;
                case key::kMouseRight: line.right(); break;
                case key::kMouseUp:
                case key::kMouseDown: break;
                case key::kIns:
                    if (mayInsert) {
                        insert_ = !insert_;
                        setCursorShape(insert_);
                    }
                    break;
                default:
                    if (!line.editKey(code, true)) reject();
            }
            continue;
        }
        // Control codes that editKey does not handle are dropped without a beep.
        if (line.editKey(code, false) || code < key::kSpace) continue;
        char c = static_cast<char>(code);
        // accept sees the line before the character goes in and may change c; put then stores the
        // changed one.
        if (!accept(line, c)) {
            reject();
            continue;
        }
        line.put(c, insert_);
        if (endOnCharacter) return true;
    }
}

bool PromptLine::error(const std::string& message) {
    reject();
    const std::uint8_t answer =
        ShowErrorLine(ui_, errorRow(), ui_.prompt.ErrorFore, ui_.prompt.ErrorBack, message);
    return answer == key::kEsc && !ui_.keys.ExtendedKey;
}

// draw moves the cursor into the input, so the saved position must be set after it.
void PromptLine::finish(const EditLine& line) {
    draw(line);
    MoveCursor(ui_, savedCol_, savedRow_);
    SetCursorShape(ui_, savedStart_, savedEnd_);
}

}  // namespace velmar::ui
