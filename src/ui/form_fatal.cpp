/*
 * Ends the run by throwing, so a caller's code after a failed check is not reached.
 */
#include "ui/form_fatal.h"

#include "platform/fatal.h"
#include "ui/keyboard.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::ui {

void FormFatalError(Ui& ui, const std::string& message) {
    constexpr int kExitCode = 10;
    WriteText(ui, 1, 12, kBlack, kLightGrey, message);
    // ReadKeyCode also presents the screen, which brings the message into view.
    ReadKeyCode(ui);
    throw FatalExit(kExitCode, message);
}

}  // namespace velmar::ui
