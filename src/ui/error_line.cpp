/*
 * Fills a message out to a whole 80-column row, so that the error line covers whatever the row
 * showed before, and leaves the showing and the key to MessageLine.
 */
#include "ui/error_line.h"

#include "ui/popup.h"

namespace velmar::ui {

std::string CentredLine(const std::string& message) {
    constexpr std::size_t kWidth = 80;
    if (message.size() >= kWidth) return message.substr(0, kWidth);
    // An odd remainder goes to the right: 75 characters get 2 blanks before and 3 after.
    const std::size_t left = (kWidth - message.size()) / 2;
    std::string line(left, ' ');
    line += message;
    line.append(kWidth - line.size(), ' ');
    return line;
}

std::uint8_t ShowErrorLine(Ui& ui, int row, Colour fg, Colour bg, const std::string& message) {
    return MessageLine(ui, 1, row, fg, bg, CentredLine(message));
}

}  // namespace velmar::ui
