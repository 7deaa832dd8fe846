/*
 * Clears the screen, opens a popup, writes four centred lines with the program's name, version and
 * purpose into it, holds it until a key is waiting and then closes it.
 */
#include "app/main_menu.h"
#include "ui/screen.h"
#include "ui/keyboard.h"
#include "ui/popup.h"

namespace velmar::app {

void ShowAboutBox(ui::Ui& ui) {
    using namespace ui;
    ClearScreen(ui);
    OpenPopup(ui, 10, 10, 70, 15, kWhite, kBlue, 7);
    WriteCentred(ui, 11, kYellow, kBlue, "Velmar Version 2.4");
    WriteCentred(ui, 12, kYellow, kBlue, "Accident Reconstruction Calculator");
    WriteCentred(ui, 13, kYellow, kBlue, "Speed, time, distance, momentum and crush damage");
    WriteCentred(ui, 14, kYellow, kBlue, "Check every result against the measurements");
    WaitUntilKeyWaiting(ui);
    ClosePopup(ui);
}

}  // namespace velmar::app
