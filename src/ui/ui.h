#pragma once
// The user-interface context of one run: the platform, the screen, the keyboard state, the
// pop-up windows and every setting that menus, pick lists, forms and prompts share.

#include "platform/platform.h"
#include "ui/form.h"
#include "ui/keyboard.h"
#include "ui/picklist.h"
#include "ui/popup.h"
#include "ui/prompt.h"
#include "ui/screen.h"

namespace velmar::ui {

struct Ui {
    // Brings the services up in start-up order: screen and display classification, keyboard and
    // mouse, windows, pick-list defaults, form and prompt defaults.
    explicit Ui(platform::Platform& p);

    platform::Platform& platform;
    bool ColourDisplay = true;
    int ScreenRows = 25;
    bool MousePresent = false;

    Screen screen;
    KeyState keys;
    WindowState windows;
    PickListSettings pickList;
    PickListResults pickResults;
    FormEngine form;
    PromptSettings prompt;
};

}  // namespace velmar::ui
