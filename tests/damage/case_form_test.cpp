/*
 * Plays scripted keys into the damage module and checks what the virtual display shows, from the
 * empty case form to the results and the menu after them. A script has to follow the module's own
 * order: menu choice, record question, fields, F10, one stiffness question for each vehicle that
 * gets one, then the menu again. A key too many or too few shifts the answers that follow. shown()
 * gives the screen at the end of the script, while showed() also finds texts that later screens
 * have covered.
 */
#include <gtest/gtest.h>

#include "damage/damage_scenario.h"
#include "ui/screen.h"

namespace velmar::damage {
namespace {

using test::HasText;

// Menu: New; record question: N.
const std::string kNewWithoutRecord = "Enter Enter ";
// Both stiffness questions answered N.
const std::string kTableCoefficients = "Enter Enter ";

// A text expected at a cell, with its colours. Columns and rows count from 1, as the frame corners
// at columns 1 and 80 show.
struct LabelCell {
    int col, row;
    const char* text;
    int fg, bg;
};

TEST_F(DamageScenario, CaseFormLabelsStandAtTheirCellsInTheirColours) {
    // True means that the script ran out while the module waited for a key, so the form is still
    // on display.
    ASSERT_TRUE(run(kNewWithoutRecord));
    const ui::Screen s = shown();
    const LabelCell labels[] = {
        {27, 1, " Press F10 to Process Input ", ui::kYellow, ui::kBlue},
        {2, 2, "Case Number: ", ui::kWhite, ui::kBlack},
        {42, 2, "Note:", ui::kWhite, ui::kBlue},
        {5, 4, "Vehicle 1", ui::kYellow, ui::kBlue},
        {45, 4, "Vehicle 2", ui::kYellow, ui::kBlue},
        {5, 10, "Stiffness:  ", ui::kWhite, ui::kBlue},
        {45, 10, "Stiffness: ", ui::kWhite, ui::kBlue},
        {5, 11, "CRASH L:    ", ui::kWhite, ui::kBlue},
        {45, 11, "CRASH L:   ", ui::kWhite, ui::kBlue},
        {5, 12, "C1:", ui::kWhite, ui::kBlue},
        {55, 14, "C6:", ui::kWhite, ui::kBlue},
        {45, 15, "D:    ", ui::kWhite, ui::kBlue},
    };
    for (const LabelCell& l : labels) EXPECT_TRUE(HasText(s, l.col, l.row, l.text, l.fg, l.bg));
    EXPECT_EQ(s.at(1, 16).ch, 0xC8);  // the window's double frame down to row 16
    EXPECT_EQ(s.at(80, 16).ch, 0xBC);
}

// The pads show each field's width: a class has two cells, a weight four and the case number
// twenty. A preset 1 takes the first cell and pads fill the rest.
TEST_F(DamageScenario, NewShowsOnesForTheClassesAndWeightsAndPadsElsewhere) {
    ASSERT_TRUE(run(kNewWithoutRecord));
    const ui::Screen s = shown();
    const std::string pads5(5, '\xFA');
    EXPECT_TRUE(HasText(s, 16, 2, std::string(20, '\xFA'), ui::kYellow, ui::kRed));  // current field
    EXPECT_TRUE(HasText(s, 17, 6, "1\xFA", ui::kBlack, ui::kLightGrey));
    EXPECT_TRUE(HasText(s, 17, 7, "1\xFA\xFA\xFA"));
    EXPECT_TRUE(HasText(s, 57, 10, "1\xFA"));
    EXPECT_TRUE(HasText(s, 17, 11, std::string(6, '\xFA')));
    EXPECT_TRUE(HasText(s, 49, 12, pads5));
    EXPECT_TRUE(HasText(s, 57, 15, pads5));
}

TEST_F(DamageScenario, HelpLinesFollowTheRingOfFields) {
    // Up from the case number wraps round to vehicle 2's offset; a weight of 1 cannot be left.
    ASSERT_TRUE(run(kNewWithoutRecord + "Up Down Down Down Home Del \"3000\" Down Down Down Down Down Down "
                                        "Down Down"));
    EXPECT_TRUE(showed(48, 2, "Range -99.9 to 99.9", ui::kCyan, ui::kBlue));
    EXPECT_TRUE(showed(48, 2, "Range 1000-6000", ui::kCyan, ui::kBlue));
    // The weight is still drawn in the colours of the current field, with its 1 in place, which is
    // how the refused Down is seen.
    EXPECT_TRUE(showed(17, 7, "1\xFA\xFA\xFA", ui::kYellow, ui::kRed));
    EXPECT_TRUE(showed(48, 2, "Range 1000-6000", ui::kCyan, ui::kBlue));
    EXPECT_TRUE(showed(48, 2, "Range 0-299.9  "));
    EXPECT_TRUE(showed(48, 2, "Range 0-99.9   "));
    EXPECT_TRUE(showed(48, 2, "Range -180 180"));
    EXPECT_TRUE(showed(48, 2, "               "));  // the CDC and the case number have none
    // Down from vehicle 1's C3 goes on to C4 in the next column.
    EXPECT_TRUE(HasText(shown(), 19, 12, "\xFA\xFA\xFA\xFA\xFA", ui::kYellow, ui::kRed));
    EXPECT_EQ(shown().text(17, 7, 4), "3000");
}

// The fixture is not used, because the platform has to be built with its second argument false.
// Down makes the size class current, so one screen shows a current field, an ordinary one and a
// help line.
TEST(DamageMonochrome, FieldColoursForAMonochromeDisplay) {
    test::VirtualPlatform vp("Enter Enter Down", false);
    ui::Ui ui{vp};
    ASSERT_TRUE(test::RunUntilScriptEnds([&] { DamageModule(ui); }));
    const ui::Screen s = test::Shown(vp);
    EXPECT_TRUE(HasText(s, 17, 6, "1\xFA", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 17, 7, "1\xFA\xFA\xFA", ui::kLightGrey, ui::kBlack));
    EXPECT_TRUE(HasText(s, 48, 2, "Range 1-11", ui::kWhite, ui::kBlack));
}

TEST_F(DamageScenario, CdcKeepsItsFirstSecondAndSeventhCharactersAsTyped) {
    // The two Enters pass the case number and the size class. The weight needs a real value before
    // the CDC can be reached, since its preset 1 cannot be left.
    ASSERT_TRUE(run(kNewWithoutRecord + "Enter Enter " + FieldKeys("3000") + "\"abcdefg\" Enter"));
    EXPECT_TRUE(HasText(shown(), 17, 8, "abCDEFg"));
}

// The figures can be checked against each other: 17.5 and 6.3 at right angles make 18.6, and
// 46541.1 x 1.355 = 63063.2. Metric speeds are converted before rounding: 6.3 x 1.609 would give
// 10.1, but 10.2 is expected.
TEST_F(DamageScenario, TwoVehicleCaseShowsItsResults) {
    ASSERT_TRUE(run(kNewWithoutRecord + CaseKeys(kTwoVehicleFields) + "F10 " + kTableCoefficients));
    const ui::Screen s = shown();
    const LabelCell cells[] = {
        {19, 18, "Vehicle 1 ________", ui::kLightGreen, ui::kBlack},
        {40, 18, "Vehicle 2 ________", ui::kLightGreen, ui::kBlack},
        {19, 19, "MPH", ui::kRed, ui::kBlack},       {30, 19, "km/h", ui::kRed, ui::kBlack},
        {40, 19, "MPH", ui::kRed, ui::kBlack},       {50, 19, "km/h", ui::kRed, ui::kBlack},
        {3, 18, "Delta V", ui::kYellow, ui::kBlack}, {3, 20, "Total:", ui::kYellow, ui::kBlack},
        {3, 21, "Longitudinal:", ui::kYellow, ui::kBlack},
        {3, 22, "Lateral", ui::kYellow, ui::kBlack}, {3, 23, "Energy:", ui::kYellow, ui::kBlack},
        {19, 20, "18.6", ui::kWhite, ui::kBlack},   {30, 20, "29.9", ui::kLightBlue, ui::kBlack},
        {19, 21, "-17.5", ui::kWhite, ui::kBlack},  {30, 21, "-28.1", ui::kLightBlue, ui::kBlack},
        {19, 22, "6.3", ui::kWhite, ui::kBlack},    {30, 22, "10.2", ui::kLightBlue, ui::kBlack},
        {19, 23, "46541.1", ui::kWhite, ui::kBlack}, {30, 23, "63063.2", ui::kLightBlue, ui::kBlack},
        {19, 24, "FT/LBS", ui::kWhite, ui::kBlack},  {30, 24, "NT-M", ui::kLightBlue, ui::kBlack},
        {40, 20, "15.9", ui::kWhite, ui::kBlack},   {50, 20, "25.6", ui::kLightBlue, ui::kBlack},
        {40, 21, "-0.1", ui::kWhite, ui::kBlack},   {50, 21, "-0.1", ui::kLightBlue, ui::kBlack},
        {40, 22, "-15.9", ui::kWhite, ui::kBlack},   {50, 22, "-25.6", ui::kLightBlue, ui::kBlack},
        {40, 23, "17689.2", ui::kWhite, ui::kBlack}, {50, 23, "23968.9", ui::kLightBlue, ui::kBlack},
        {40, 24, "FT/LBS", ui::kWhite, ui::kBlack},  {50, 24, "NT-M", ui::kLightBlue, ui::kBlack},
    };
    for (const LabelCell& c : cells) EXPECT_TRUE(HasText(s, c.col, c.row, c.text, c.fg, c.bg));
    EXPECT_EQ(s.at(1, 17).ch, 0xC9);  // the results window's frame
    // The form stays above with the case as typed; no record, so no file name.
    EXPECT_TRUE(HasText(s, 16, 2, "A-17"));
    EXPECT_TRUE(HasText(s, 17, 8, "12FDEW2"));
    // The whole run is searched, not just the last screen, because such a note could have been
    // drawn and covered again.
    EXPECT_FALSE(showed(55, 4, "** File saved in: "));
    EXPECT_TRUE(HasText(s, 3, 3, std::string(40, ' ')));  // every CDC has a damage area
}

// Esc does not drop the case: the stiffness question follows, as it does after F10.
TEST_F(DamageScenario, EscEndsTheFormAndGoesOnToTheComputation) {
    ASSERT_TRUE(run(kNewWithoutRecord + "Esc"));
    EXPECT_TRUE(HasText(shown(), 23, 12, "Modify stiffness constants for V1?"));
}

// A stiffness class of 11 makes vehicle 2 a barrier. Only one question is asked, so the script has
// a single Enter after F10; a second one would already be a key for the menu.
TEST_F(DamageScenario, BarrierGetsNoStiffnessQuestionAndShowsBarrier) {
    std::vector<std::string> fields = kTwoVehicleFields;
    fields[4] = "0";    // vehicle 1's PDOF
    fields[18] = "11";  // vehicle 2's stiffness class
    ASSERT_TRUE(run(kNewWithoutRecord + CaseKeys(fields) + "F10 Enter"));
    EXPECT_TRUE(showed(23, 12, "Modify stiffness constants for V1?"));
    EXPECT_FALSE(showed(23, 12, "Modify stiffness constants for V2?"));
    const ui::Screen s = shown();
    // The blank after the number is part of the check: it shows that no digit is left over in the
    // next cell.
    EXPECT_TRUE(HasText(s, 19, 20, "20.2 ", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 30, 20, "32.5", ui::kLightBlue, ui::kBlack));
    // With a PDOF of 0 the whole change of speed is longitudinal, so nothing remains for the
    // lateral part.
    EXPECT_TRUE(HasText(s, 19, 22, "0.0 "));
    EXPECT_TRUE(HasText(s, 50, 20, "BARRIER", ui::kWhite, ui::kBlack));
    // BARRIER begins at column 50, so the MPH column in front of it has to stay empty.
    EXPECT_TRUE(HasText(s, 40, 20, std::string(10, ' ')));
    EXPECT_TRUE(HasText(s, 40, 24, std::string(20, ' ')));
}

// Here the 11 stands in the size class while the stiffness class stays an ordinary one. Vehicle 2
// therefore keeps its question and its energy, and vehicle 1 gets the same 18.6 as in the plain
// case; only the display says BARRIER.
TEST_F(DamageScenario, SizeClassBarrierIsAskedForAndShownAsBarrier) {
    std::vector<std::string> fields = kTwoVehicleFields;
    fields[14] = "11";  // vehicle 2's size class
    ASSERT_TRUE(run(kNewWithoutRecord + CaseKeys(fields) + "F10 " + kTableCoefficients));
    EXPECT_TRUE(showed(23, 12, "Modify stiffness constants for V2?"));
    EXPECT_TRUE(HasText(shown(), 19, 20, "18.6 "));  // vehicle 2's energy still counts
    EXPECT_TRUE(HasText(shown(), 50, 20, "BARRIER"));
}

// The last Enter of the script answers N for vehicle 2, so its energy of 17689.2 must be the one
// the table gives.
TEST_F(DamageScenario, TypedCoefficientsReplaceTheTable) {
    // Vehicle 1: Y and 0, 0, 0, so only vehicle 2's energy is left.
    ASSERT_TRUE(run(kNewWithoutRecord + CaseKeys(kTwoVehicleFields) +
                    "F10 \"Y\" \"0\" Enter \"0\" Enter \"0\" Enter Enter"));
    EXPECT_TRUE(showed(23, 12, "Modify stiffness constants for V1?"));
    EXPECT_TRUE(showed(23, 14, "a, in lb/in:   "));
    EXPECT_TRUE(showed(23, 15, "b, in lb/in**2:"));
    EXPECT_TRUE(showed(23, 16, "g, in lb:      "));
    EXPECT_TRUE(HasText(shown(), 19, 23, "0.0 "));
    EXPECT_TRUE(HasText(shown(), 40, 23, "17689.2"));
}

// With b and g at zero only the term with a is left: 12 x 158.5 x 114 / 12 = 18069, and the
// correction for 20 degrees raises it by about 13 percent to 20446.8. The four Backspaces take
// away the refused 2500.
TEST_F(DamageScenario, EmptyOrEscapedCoefficientPromptsKeepZeroAndTheLimitIsTwoThousand) {
    // a = 2500 is refused, then 317; b left empty; g left with Esc: the energy is L/5 x A/2 x 114.
    ASSERT_TRUE(run(kNewWithoutRecord + CaseKeys(kTwoVehicleFields) +
                    "F10 \"Y\" \"2500\" Enter Space Backspace Backspace Backspace Backspace "
                    "\"317\" Enter Enter Esc Enter"));
    EXPECT_TRUE(HasText(shown(), 19, 23, "20446.8"));  // (60 / 5) x (317 / 2) x 114 x k(20) / 12
}

// The third character of the CDC is the damage area. The mended code is typed with a small r and
// is accepted, as that character is turned into a capital.
TEST_F(DamageScenario, UnknownDamageAreaIsNotedOnTheCaseForm) {
    std::vector<std::string> fields = kTwoVehicleFields;
    fields[16] = "03xpew2";
    // Then Rerun with the area mended: the form is drawn anew, without the note.
    ASSERT_TRUE(run(kNewWithoutRecord + CaseKeys(fields) + "F10 " + kTableCoefficients + kChooseRerun +
                    "Up Up Up Up Up Up Up Up Up Up Up " + FieldKeys("03rpew2") + "F10 " + kTableCoefficients));
    // The note belongs to the first pass, so the whole run is searched for it; the check after it
    // looks at the last screen, where the row must be blank again.
    EXPECT_TRUE(showed(3, 3, "Vehicle 2 CDC: no damage area F, B, R or L - energy not corrected",
                       ui::kLightRed, ui::kBlue));
    EXPECT_TRUE(HasText(shown(), 3, 3, std::string(70, ' ')));
    EXPECT_TRUE(HasText(shown(), 40, 20, "15.9 "));
}

// F10 is pressed with nothing typed. Two faults share one line of 74 characters, which ends at
// column 76.
TEST_F(DamageScenario, BothCdcsEmptyAreNotedInsideTheFrame) {
    ASSERT_TRUE(run(kNewWithoutRecord + "F10 " + kTableCoefficients));
    EXPECT_TRUE(HasText(shown(), 3, 3, "Vehicle 1 and 2 CDCs: no damage area F, B, R or L - energies not corrected"));
    // The right-hand frame in the note's row must survive the writing of the note.
    EXPECT_EQ(shown().at(80, 3).ch, 0xBA);
}

// The second F10 follows the rerun without any typing, so a second result needs the kept case. The
// script then ends in a New, whose form must be empty again.
TEST_F(DamageScenario, RerunKeepsTheCaseAndNewForgetsIt) {
    ASSERT_TRUE(run(kNewWithoutRecord + CaseKeys(kTwoVehicleFields) + "F10 " + kTableCoefficients + kChooseRerun +
                    "F10 " + kTableCoefficients + kNewWithoutRecord));
    int results = 0;
    // The two comparisons joined by && add 0 or 1, so this counts the screens that hold the result
    // and vehicle 2's typed weight together.
    for (const ui::Screen& s : presented) results += s.text(19, 20, 4) == "18.6" && s.text(57, 7, 4) == "3500";
    EXPECT_GE(results, 2);
    EXPECT_TRUE(HasText(shown(), 16, 2, std::string(20, '\xFA')));
    EXPECT_TRUE(HasText(shown(), 57, 7, "1\xFA\xFA\xFA"));
}

// The form ends at row 16 and the results lie below it, so both can be seen at once.
TEST_F(DamageScenario, RerunShowsTheFormOverTheLastResults) {
    ASSERT_TRUE(run(kNewWithoutRecord + CaseKeys(kTwoVehicleFields) + "F10 " + kTableCoefficients + kChooseRerun));
    EXPECT_TRUE(HasText(shown(), 16, 2, "A-17", ui::kYellow, ui::kRed));  // the case number is current
    EXPECT_TRUE(HasText(shown(), 19, 20, "18.6", ui::kWhite, ui::kBlack));
    // The old results are only cells left on the display; their window is already off the stack.
    EXPECT_EQ(ui.windows.PopupStack.size(), 1u);  // only the new form's window
}

// A window left open in each round would add up here to a hundred or more entries.
TEST_F(DamageScenario, AHundredRerunsDoNotGrowThePopupStack) {
    std::string keys = kNewWithoutRecord + "F10 " + kTableCoefficients;
    for (int i = 0; i < 100; ++i) keys += kChooseRerun + "F10 " + kTableCoefficients;
    std::size_t deepest = 0;
    // The depth is taken at every presentation, since the stack is empty again by the time the
    // module has returned. The hook must be set before the run.
    vp.onPresent = [&](const test::VirtualPlatform&) { deepest = std::max(deepest, ui.windows.PopupStack.size()); };
    // False means that Quit made the module return, which the checks on what it leaves behind
    // depend on.
    ASSERT_FALSE(run(keys + kChooseQuit));
    EXPECT_EQ(deepest, 2u);  // the case form and, over it, the stiffness window or the results
    EXPECT_TRUE(ui.windows.PopupStack.empty());
    EXPECT_FALSE(ui.form.fieldsCreated);
    EXPECT_TRUE(test::AreaHolds(ui.screen, 1, 1, 80, 25, ' '));  // cleared on the way out
}

TEST_F(DamageScenario, ShowItAsksAboutThePrinterAndKeepsTheAnswer) {
    // Y to the printer; the key that ends the picture (Enter) is the menu's and starts a New at
    // once; then ShowIt again offers the last answer.
    ASSERT_TRUE(run(kNewWithoutRecord + "F10 " + kTableCoefficients + kChooseShowIt + "\"Y\" " + "Enter " +
                    "Enter F10 " + kTableCoefficients + kChooseShowIt));
    EXPECT_TRUE(showed(36, 15, "Send image to printer?N"));
    // The second ShowIt stops at its question, so only the first one has sent a picture.
    EXPECT_EQ(vp.pictures.size(), 1u);
    // One question belongs to the opening New and one to the New that the Enter after the picture
    // started.
    EXPECT_EQ(screensShowing(36, 15, "Create a record of this Dravik session?"), 2);
    EXPECT_TRUE(HasText(shown(), 36, 15, "Send image to printer?Y"));
}

}  // namespace
}  // namespace velmar::damage
