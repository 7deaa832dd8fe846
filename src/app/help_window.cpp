/*
 * Shows a framed popup with a heading and two lines of help, and closes it once the wait for a key
 * returns.
 */
#include "app/main_menu.h"
#include "ui/screen.h"
#include "ui/keyboard.h"
#include "ui/popup.h"

namespace velmar::app {

void ShowHelpWindow(ui::Ui& ui, const std::string& heading, const std::string& line1,
                    const std::string& line2) {
    using namespace ui;
    // The popup's border runs along rows 15 and 21, so the title and the key prompt written there
    // afterwards stand in the frame itself.
    OpenPopup(ui, 1, 15, 80, 21, kWhite, kBlue, 1);
    WriteCentredBetween(ui, 1, 80, 15, kYellow, kBlue, " H E L P ");
    WriteCentredBetween(ui, 1, 80, 17, kYellow, kBlue, heading);
    WriteText(ui, 3, 18, kWhite, kBlue, line1);
    WriteText(ui, 3, 19, kWhite, kBlue, line2);
    WriteCentredBetween(ui, 1, 80, 21, kWhite, kBlue, " press any key ... ");
    TimedWait(ui, 20000);
    ClosePopup(ui);
}

}  // namespace velmar::app
