/*
 * Checks which command interpreter the program asks its platform to run, and the state of the
 * screen at that moment. The virtual platform records each request instead of starting a shell, so
 * the tests set its environment, call the code directly or through the submenu, and read the
 * recorded banner and program.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/submenus.h"
#include "support/screen_assert.h"
#include "support/virtual_platform.h"

namespace velmar::app {
namespace {

const char kBanner[] = "DOS SHELL: Type EXIT to return to program...";

TEST(DosShell, AsksThePlatformForTheInterpreterThatTheEnvironmentNames) {
    struct Case {
        const char* comspec;  // nullptr: not set
        const char* shell;
        const char* program;
    };
    // COMSPEC wins over SHELL, and /bin/sh is the last resort. An empty COMSPEC counts as one that
    // is not set.
    for (Case c : {Case{"/opt/bin/mysh", "/bin/bash", "/opt/bin/mysh"},
                   Case{nullptr, "/bin/bash", "/bin/bash"}, Case{"", "/bin/zsh", "/bin/zsh"},
                   Case{nullptr, nullptr, "/bin/sh"}}) {
        test::VirtualPlatform vp;
        if (c.comspec != nullptr) vp.env["COMSPEC"] = c.comspec;
        if (c.shell != nullptr) vp.env["SHELL"] = c.shell;
        App app{vp};
        // The screen is filled with a pattern first, so that the blank screen found afterwards can
        // only come from DosShell.
        ui::FillArea(app.ui, 1, 1, 80, 25, ui::kWhite, ui::kBlue, '\xB1');
        DosShell(app);
        ASSERT_EQ(vp.shellCalls.size(), 1u) << c.program;
        EXPECT_EQ(vp.shellCalls[0].banner, kBanner);
        EXPECT_EQ(vp.shellCalls[0].program, c.program);
        EXPECT_TRUE(test::AreaHolds(app.ui.screen, 1, 1, 80, 25, ' ', ui::kLightGrey, ui::kBlack));
    }
}

TEST(DosShell, OpensFromTheFirstEntryOfTheDosOperations) {
    test::VirtualPlatform vp("Enter");
    vp.env["COMSPEC"] = "/usr/bin/dash";
    App app{vp};
    DosOperationsSubmenu(app);
    ASSERT_EQ(vp.shellCalls.size(), 1u);
    EXPECT_EQ(vp.shellCalls[0].program, "/usr/bin/dash");
    EXPECT_TRUE(vp.scriptDone());
}

}  // namespace
}  // namespace velmar::app
