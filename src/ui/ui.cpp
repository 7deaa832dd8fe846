/*
 * Fills the shared context with its starting state, from what the platform reports and from the
 * default settings.
 */
#include "ui/ui.h"

namespace velmar::ui {

Ui::Ui(platform::Platform& p) : platform(p) {
    // Must come before the pick-list and prompt defaults, which are chosen by it.
    ColourDisplay = platform.colourDisplay();
    ScreenRows = platform::kScreenRows;
    MousePresent = platform.mousePresent();
    screen.defaultAttr = TextAttr(kLightGrey, kBlack);
    screen.startupCursor = CursorShape{6, 7};
    screen.cursor = screen.startupCursor;
    keys.MouseHorizontalThreshold = 1;
    keys.MouseVerticalThreshold = 1;
    windows = WindowState{};
    pickList = DefaultPickListSettings(ColourDisplay);
    form = FormEngine{};
    prompt = DefaultPromptSettings(ColourDisplay);
}

}  // namespace velmar::ui
