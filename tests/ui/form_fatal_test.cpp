/*
 * Misuses the form calls one at a time and checks that each shows its numbered message on row 12,
 * reads one key and then throws FatalExit with code 10. A table pairs each message with a small
 * function that brings the form into the needed state and makes the bad call. The last test proves
 * the order, with the wait coming before the exit.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/fatal.h"
#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

struct FatalCase {
    const char* message;
    std::function<void(Ui&)> misuse;
};

void OneField(Ui& ui) { Create_Fields(ui, 1); }
// A released form is not the same as one never created: Dispose_fields gives error 10 after a
// release and error 14 on a fresh Ui.
void Released(Ui& ui) {
    Create_Fields(ui, 1);
    Dispose_fields(ui);
}

TEST(FormFatalError, ShowsTheNumberedMessageWaitsForAKeyAndEndsWithCodeTen) {
    // Some cases bind this variable by reference, so it has to outlive the table.
    Real real = 0;
    // The values sit just outside the limits: 0 and 41 fields, column 81, row 26. Add_Message
    // accepts an x of 0 as a request to centre, so its case with 0, 0 fails on the row.
    const FatalCase cases[] = {
        {"Error 1: Invalid value of 0 in Create_Fields with a MaxInputFields of 40",
         [](Ui& ui) { Create_Fields(ui, 0); }},
        {"Error 1: Invalid value of 41 in Create_Fields with a MaxInputFields of 40",
         [](Ui& ui) { Create_Fields(ui, 41); }},
        {"Error 3 : Field operation not allowed before before Create_Fields",
         [](Ui& ui) { Released(ui), Add_Field(ui, 1, 0, 0, 0, 0, 1, 1); }},
        {"Error 3 : Field operation not allowed before before Create_Fields",
         [&real](Ui& ui) { Released(ui), DefineRealField(ui, 1, real, "", 0, 0); }},
        {"Error 3 : Field operation not allowed before before Create_Fields",
         [](Ui& ui) { Released(ui), RunForm(ui, 1); }},
        {"Error 4 : Field ID: 2 out of range", [](Ui& ui) { OneField(ui), Add_Field(ui, 2, 0, 0, 0, 0, 1, 1); }},
        {"Error 4 : Field ID: 0 out of range",
         [&real](Ui& ui) { OneField(ui), DefineRealField(ui, 0, real, "", 0, 0); }},
        {"Error 6 : Invalid X or Y value defined in Add_Field ID: 1",
         [](Ui& ui) { OneField(ui), Add_Field(ui, 1, 0, 0, 0, 0, 81, 1); }},
        {"Error 6 : Invalid X or Y value defined in Add_Field ID: 1",
         [](Ui& ui) { OneField(ui), Add_Field(ui, 1, 0, 0, 0, 0, 1, 26); }},
        {"Error 6 : Invalid X or Y value defined in Add_Field ID: 1",
         [](Ui& ui) { OneField(ui), Add_Field(ui, 1, 0, 0, 0, 0, 0, 5); }},
        {"Error 7 : Cannot Add_message before calling Add_Field",
         [](Ui& ui) { Released(ui), Add_Message(ui, 1, 0, 9, "help"); }},
        {"Error 8 : Cannot Add_Message, invalid Field ID: 3",
         [](Ui& ui) { OneField(ui), Add_Message(ui, 3, 0, 9, "help"); }},
        {"Error 9 : Invalid X or Y coordinate defined in Add_Message ID: 1",
         [](Ui& ui) { OneField(ui), Add_Message(ui, 1, 81, 9, "help"); }},
        {"Error 9 : Invalid X or Y coordinate defined in Add_Message ID: 1",
         [](Ui& ui) { OneField(ui), Add_Message(ui, 1, 0, 0, "help"); }},
        {"Error 10 : Cannot Dispose_fields, no fields exist", [](Ui& ui) { Released(ui), Dispose_fields(ui); }},
        {"Error 14 : call Create_Tables or Create_Fields first", [](Ui& ui) { RunForm(ui, 1); }},
        {"Error 14 : call Create_Tables or Create_Fields first", [](Ui& ui) { Dispose_fields(ui); }},
        {"Error 14 : call Create_Tables or Create_Fields first",
         [](Ui& ui) { Add_Message(ui, 1, 0, 9, "help"); }},
        {"Error 14 : call Create_Tables or Create_Fields first",
         [](Ui& ui) { SetFieldColours(ui, kBlue, kGreen, kCyan, kRed, kMagenta, kBrown); }},
    };
    for (const FatalCase& c : cases) {
        // The script holds exactly one key. A fatal error that did not wait would leave it unread,
        // and one that waited twice would throw ScriptExhausted instead of FatalExit.
        test::VirtualPlatform vp("Space");
        Ui ui{vp};
        try {
            c.misuse(ui);
            // ADD_FAILURE does not stop the test, so the remaining cases still run.
            ADD_FAILURE() << "no fatal error for: " << c.message;
        } catch (const FatalExit& e) {
            EXPECT_EQ(e.exitCode(), 10);
            EXPECT_STREQ(e.what(), c.message);
        }
        // The message must still be on the screen after the exception, starting in column 1.
        EXPECT_TRUE(test::HasText(test::Shown(vp), 1, 12, c.message, kBlack, kLightGrey));
        EXPECT_TRUE(vp.scriptDone()) << "the key was not read: " << c.message;
    }
}

TEST(FormFatalError, WaitsForTheKeyBeforeItEnds) {
    // With no key to read, the wait throws first. FatalExit here would mean that the program ended
    // without giving the user time to read the message.
    test::VirtualPlatform vp;
    Ui ui{vp};
    EXPECT_THROW(Create_Fields(ui, 0), test::ScriptExhausted);
}

}  // namespace
}  // namespace velmar::ui
