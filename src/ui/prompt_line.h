#pragma once
// The one-line prompt that ReadText, ReadYesNo, ReadInteger and ReadReal share: its layout on
// the screen and its editing keys.

#include <functional>
#include <string>

#include "ui/edit_line.h"

namespace velmar::ui {

struct Ui;

// Which characters a prompt takes; it may turn the character into another (capitals).
using AcceptCharacter = std::function<bool(const EditLine& line, char& c)>;

class PromptLine {
public:
    // Draws the box and the prompt text; the input has `width` positions.
    PromptLine(Ui& ui, int col, int row, int width, const std::string& prompt, int boxStyle);

    // The text in this prompt's input positions, the cursor after it.
    EditLine line(const std::string& text) const;

    // The row of the error lines: below the prompt, or above it on the last row.
    int errorRow() const;

    // Edits line until an end key (true) or Esc (false). With endOnCharacter an accepted
    // character ends the prompt at once (the yes/no answer); such a prompt always overwrites.
    bool edit(EditLine& line, const AcceptCharacter& accept, bool endOnCharacter = false);

    // Shows a centred error line after the beep; true when the key that closed it was Esc.
    bool error(const std::string& message);

    // Draws the final text and puts the cursor back as it was before the prompt.
    void finish(const EditLine& line);

private:
    void draw(const EditLine& line);
    void reject();
    void setCursorShape(bool insert);

    Ui& ui_;
    int inputCol_ = 1;
    int row_ = 1;
    int width_ = 1;
    bool insert_ = false;
    int savedCol_ = 1, savedRow_ = 1;
    int savedStart_ = 6, savedEnd_ = 7;
};

}  // namespace velmar::ui
