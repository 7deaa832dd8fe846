/*
 * Checks the one-line prompts for text, yes/no, integers and reals: where the box and input stand,
 * how keys edit the text, and when the variable changes. Tests pass a key script and a prompt call
 * to runOn, which returns true if the prompt was still waiting when the keys ran out and false if
 * it finished. Waiting prompts are examined through shown(), finished ones through the variable
 * and ui.screen. The variable supplies the text offered and is written only when an answer is
 * accepted, apart from a number outside its range, which is first set to the minimum.
 */
#include <gtest/gtest.h>

#include "ui/screen.h"
#include "ui_scenario.h"

namespace velmar::ui {
namespace {

using test::AreaHasColour;
using test::AreaHolds;
using test::HasText;

// Unused input positions are shown as \xFA. resize also cuts, so a text longer than the width
// would lose its end.
std::string Pads(const std::string& text, std::size_t width) {
    std::string s = text;
    s.resize(width, '\xFA');
    return s;
}

struct PromptTest : UiScenario {
    void SetUp() override {
        FillArea(ui, 1, 1, 80, 25, kWhite, kBlue, '\xB1');
        MoveCursor(ui, 3, 3);
        // An unusual place and shape, so that a cursor the prompt fails to put back is noticed.
        SetCursorShape(ui, 1, 2);
    }
    void expectCursorPutBack() {
        EXPECT_EQ(ui.screen.cursorCol, 3);
        EXPECT_EQ(ui.screen.cursorRow, 3);
        EXPECT_EQ(ui.screen.cursor, (CursorShape{1, 2}));
    }
};

TEST_F(PromptTest, FileNameBoxLayout) {
    std::string name;
    // The prompt has 18 characters, so the input starts at 5 + 1 + 18 = 24 and the right border
    // stands at 24 + 40 = 64.
    ASSERT_TRUE(runOn("", [&] { ReadText(ui, 5, 10, 40, "Enter File Name:  ", 1, name); }));
    const Screen s = shown();
    EXPECT_TRUE(HasText(s, 5, 9, "\xDA" + std::string(58, '\xC4') + "\xBF", kWhite, kBlack));
    EXPECT_TRUE(HasText(s, 5, 10, "\xB3", kWhite, kBlack));
    EXPECT_TRUE(HasText(s, 6, 10, "Enter File Name:  ", kWhite, kBlack));
    EXPECT_TRUE(HasText(s, 24, 10, std::string(40, '\xFA'), kBlack, kLightGrey));
    EXPECT_TRUE(HasText(s, 64, 10, "\xB3", kWhite, kBlack));
    EXPECT_TRUE(HasText(s, 5, 11, "\xC0" + std::string(58, '\xC4') + "\xD9", kWhite, kBlack));
    EXPECT_TRUE(HasText(s, 65, 10, "\xB1"));
    EXPECT_EQ(s.cursorCol, 24);
    EXPECT_EQ(s.cursorRow, 10);
    EXPECT_EQ(s.cursor, (CursorShape{6, 7}));  // overwrite: the underline
}

TEST_F(PromptTest, TextIsTheAnswerAndTheCursorIsPutBack) {
    std::string name = "old";
    // AltD empties the field first; the offered "old" would otherwise stay in front of the typed
    // name.
    ASSERT_FALSE(runOn("AltD \"case1.txt\" Enter", [&] { ReadText(ui, 5, 10, 40, "Enter File Name:  ", 1, name); }));
    EXPECT_EQ(name, "case1.txt");
    EXPECT_TRUE(HasText(ui.screen, 24, 10, Pads("case1.txt", 40), kBlack, kLightGrey));
    expectCursorPutBack();
    // Esc drops the typed x and leaves the variable as it was.
    ASSERT_FALSE(runOn("\"x\" Esc", [&] { ReadText(ui, 5, 10, 40, "Name", 1, name); }));
    EXPECT_EQ(name, "case1.txt");
    expectCursorPutBack();
    ASSERT_FALSE(runOn("\"y\" MouseRight", [&] { ReadText(ui, 5, 10, 40, "Name", 1, name); }));
    // The right button has just discarded y, while the left one accepts. The cursor starts behind
    // the offered text, so z is appended.
    ASSERT_FALSE(runOn("\"z\" MouseLeft", [&] { ReadText(ui, 5, 10, 40, "Name", 1, name); }));
    EXPECT_EQ(name, "case1.txtz");
}

TEST_F(PromptTest, EditingKeys) {
    std::string text = "abcdef";
    // Overwrite at first; Ins switches to insert for this prompt only.
    ASSERT_FALSE(runOn("Home \"X\" Right Ins \"Y\" End Backspace Left Left Del MouseMoveLeft Home Right \"Z\" Enter",
                       [&] { ReadText(ui, 1, 5, 10, "", 0, text); }));
    EXPECT_EQ(text, "XZbYce");
    EXPECT_TRUE(vp.tones.empty());
    // A single Ins gives the insert cursor, which shows that the mode starts as overwrite again
    // despite the Ins in the previous prompt.
    ASSERT_TRUE(runOn("Ins", [&] { ReadText(ui, 1, 5, 10, "", 0, text); }));
    EXPECT_EQ(shown().cursor, (CursorShape{4, 7}));
}

TEST_F(PromptTest, KeysThatDoNothing) {
    std::string text = "abc";
    // These keys are ignored silently, while F1 and PgDn below sound one tone each.
    ASSERT_FALSE(runOn("Tab key:1 MouseUp MouseDown Enter", [&] { ReadText(ui, 1, 5, 3, "", 0, text); }));
    EXPECT_TRUE(vp.tones.empty());
    ASSERT_FALSE(runOn("F1 PgDn Enter", [&] { ReadText(ui, 1, 5, 3, "", 0, text); }));
    ASSERT_EQ(vp.tones.size(), 2u);
    EXPECT_EQ(vp.tones[0].hz, 500);
    EXPECT_EQ(vp.tones[0].ms, 50);
}

TEST_F(PromptTest, FullTextTakesNoInsertAndStartsCutToTheWidth) {
    std::string text = "abcdefgh";
    ASSERT_TRUE(runOn("", [&] { ReadText(ui, 1, 5, 4, "", 0, text); }));
    EXPECT_TRUE(HasText(shown(), 1, 5, "abcd"));
    // A full field has no position behind its text, so the cursor stays on the last character.
    EXPECT_EQ(shown().cursorCol, 4);
    // In insert mode the full field refuses x without a tone and the cursor stays at the start.
    // After the second Ins, y and z overwrite a and b.
    ASSERT_FALSE(runOn("Ins Home \"x\" Ins \"y\" \"z\" Enter", [&] { ReadText(ui, 1, 5, 4, "", 0, text); }));
    EXPECT_EQ(text, "yzcd");
    EXPECT_TRUE(vp.tones.empty());
}

TEST_F(PromptTest, PromptsOnTheEdgesOfTheBox) {
    std::string text;
    // In a boxed prompt a leading ^ puts the text on the top edge and _ on the bottom edge,
    // without the mark itself, and the whole inner row is left to the input.
    ASSERT_TRUE(runOn("", [&] { ReadText(ui, 10, 5, 8, "^Title", 2, text); }));
    Screen s = shown();
    // B = max(5, 8) + 1 = 9: box 10..19, rows 4..6.
    EXPECT_TRUE(HasText(s, 10, 4, "\xC9Title\xCD\xCD\xCD\xBB", kWhite, kBlack));
    EXPECT_TRUE(HasText(s, 11, 5, std::string(8, '\xFA'), kBlack, kLightGrey));
    ASSERT_TRUE(runOn("", [&] { ReadText(ui, 30, 12, 3, "_Bottom line", 1, text); }));
    s = shown();
    // B = 12; the prompt ends beside the right corner at 42.
    EXPECT_TRUE(HasText(s, 30, 13, "\xC0" "Bottom line" "\xD9"));
    EXPECT_TRUE(HasText(s, 31, 12, std::string(3, '\xFA')));
    // The box is as wide as the longer prompt, and the rest of the row behind the input is blank.
    EXPECT_TRUE(HasText(s, 34, 12, std::string(8, ' '), kWhite, kBlack));
    // Without a box the mark is part of the prompt.
    ASSERT_TRUE(runOn("", [&] { ReadText(ui, 30, 20, 3, "^Q", 0, text); }));
    EXPECT_TRUE(HasText(shown(), 30, 20, "^Q" + std::string(3, '\xFA')));
}

TEST_F(PromptTest, PositionCorrections) {
    std::string text;
    // B = 20 + 5 + 1 = 26; 70 + 25 > 80, so the box starts at 55.
    ASSERT_TRUE(runOn("", [&] { ReadText(ui, 70, 10, 20, "Name:", 1, text); }));
    EXPECT_TRUE(HasText(shown(), 56, 10, "Name:" + std::string(20, '\xFA')));
    // The top edge needs a row above the input, so row 1 becomes row 2, and column 0 becomes 2.
    ASSERT_TRUE(runOn("", [&] { ReadText(ui, 0, 1, 3, "Q", 1, text); }));
    EXPECT_TRUE(HasText(shown(), 2, 1, "\xDA\xC4\xC4\xC4\xC4\xBF"));
    EXPECT_TRUE(HasText(shown(), 3, 2, "Q" + std::string(3, '\xFA')));
    // Row 26 is off the screen and also comes out as row 2, here without a box.
    ASSERT_TRUE(runOn("", [&] { ReadText(ui, 5, 26, 3, "R", 0, text); }));
    EXPECT_TRUE(HasText(shown(), 5, 2, "R" + std::string(3, '\xFA')));
}

TEST_F(PromptTest, YesNoOffersTheVariable) {
    bool answer = true;
    ASSERT_TRUE(runOn("", [&] { ReadYesNo(ui, 35, 15, "Send image to printer?", 1, answer); }));
    EXPECT_TRUE(HasText(shown(), 36, 15, "Send image to printer?Y"));
    // The prompt has 22 characters, so the cursor stands on the offered letter at 36 + 22 = 58.
    EXPECT_EQ(shown().cursorCol, 58);
}

TEST_F(PromptTest, YesNoAnswers) {
    bool answer = true;
    // A valid letter is an answer by itself; no Enter follows it.
    ASSERT_FALSE(runOn("\"n\"", [&] { ReadYesNo(ui, 35, 15, "Send image to printer?", 1, answer); }));
    EXPECT_FALSE(answer);
    EXPECT_TRUE(HasText(ui.screen, 58, 15, "N"));
    expectCursorPutBack();
    answer = true;
    ASSERT_FALSE(runOn("Enter", [&] { ReadYesNo(ui, 35, 15, "?", 1, answer); }));
    EXPECT_TRUE(answer);
    ASSERT_FALSE(runOn("Esc", [&] { ReadYesNo(ui, 35, 15, "?", 1, answer); }));
    EXPECT_TRUE(answer);
    // Only x sounds a tone. Ins and Home are accepted silently, and the capital Y answers like a
    // small one.
    ASSERT_FALSE(runOn("\"x\" Ins Home \"Y\"", [&] { ReadYesNo(ui, 35, 15, "?", 0, answer); }));
    EXPECT_TRUE(answer);
    EXPECT_EQ(vp.tones.size(), 1u);
    answer = false;
    ASSERT_FALSE(runOn("\"y\"", [&] { ReadYesNo(ui, 35, 15, "?", 0, answer); }));
    EXPECT_TRUE(answer);
    // An emptied field counts as no, even though the variable was true.
    ASSERT_FALSE(runOn("AltD Enter", [&] { ReadYesNo(ui, 35, 15, "?", 0, answer); }));
    EXPECT_FALSE(answer);
}

TEST_F(PromptTest, IntegerAcceptsDigitsAndALeadingSign) {
    std::int16_t n = 0;
    // The minus after 1, the a and the plus after 2 are refused with a tone each, leaving 12. Home
    // and Ins then allow a minus in front.
    ASSERT_FALSE(runOn("\"1-2a+\" Home Ins \"-\" Enter", [&] { ReadInteger(ui, 1, 5, 6, "N ", 0, n, -100, 100); }));
    EXPECT_EQ(n, -12);
    EXPECT_EQ(beeps(500), 3);
    ASSERT_FALSE(runOn("AltD \"+7\" Enter", [&] { ReadInteger(ui, 1, 5, 6, "N ", 0, n, 0, 0); }));
    EXPECT_EQ(n, 7);
}

TEST_F(PromptTest, IntegerRangeErrorAndEscBringsTheValueBack) {
    std::int16_t n = 4;
    // 11 is out of range, and Space only dismisses the message. The text stays for correction, so
    // Backspace turns 11 into 1, which is accepted.
    ASSERT_FALSE(runOn("AltD \"11\" Enter Space Backspace Enter",
                       [&] { ReadInteger(ui, 1, 5, 6, "N ", 0, n, 1, 10); }));
    EXPECT_TRUE(showedLine(6, Centred("Error value must be in the range 1 to 10 - press any key to resume")));
    EXPECT_EQ(n, 1);
    // Esc at the message replaces the rejected 99 with the value from before, and Enter accepts
    // that.
    ASSERT_FALSE(runOn("AltD \"99\" Enter Esc Enter", [&] { ReadInteger(ui, 1, 5, 6, "N ", 0, n, 1, 10); }));
    EXPECT_TRUE(HasText(ui.screen, 3, 5, Pads("1", 6)));
    EXPECT_EQ(n, 1);
}

TEST_F(PromptTest, NumberPromptDefaultsAndEmptyAnswers) {
    std::int16_t n = 50;
    // Outside 1..10 the variable is set to Min first; an empty answer then keeps it.
    ASSERT_FALSE(runOn("AltD Enter", [&] { ReadInteger(ui, 1, 5, 6, "N ", 0, n, 1, 10); }));
    EXPECT_EQ(n, 1);
    n = 0;
    ASSERT_TRUE(runOn("", [&] { ReadInteger(ui, 1, 5, 6, "N ", 0, n, 0, 0); }));
    // With this range a value of 0 is offered as an empty field.
    EXPECT_TRUE(HasText(shown(), 3, 5, std::string(6, '\xFA')));
    // Equal limits other than zero do not restrict the answer: with 5 and 5, -32768 is taken.
    ASSERT_FALSE(runOn("\"-32768\" Enter", [&] { ReadInteger(ui, 1, 5, 6, "N ", 0, n, 5, 5); }));
    EXPECT_EQ(n, -32768);
    // Min 0 and Max 0 mean 0..32767, so -32768 is set to 0 first.
    ASSERT_FALSE(runOn("\"32768\" Enter Esc Esc", [&] { ReadInteger(ui, 1, 5, 6, "N ", 0, n, 0, 0); }));
    EXPECT_TRUE(showedLine(6, Centred("Error value must be in the range 0 to 32767 - press any key to resume")));
    EXPECT_EQ(n, 0);
}

TEST_F(PromptTest, RealWithNegativeMinimumGetsAnExtraPosition) {
    Real v = 2.5;
    // The width of 5 grows to 6 because a negative minimum needs room for the sign.
    ASSERT_TRUE(runOn("", [&] { ReadReal(ui, 23, 14, 5, "a: ", 0, v, -10, 10); }));
    EXPECT_TRUE(HasText(shown(), 26, 14, Pads("2.50", 6), kBlack, kLightGrey));
    ASSERT_TRUE(runOn("AltD \"11\" Enter", [&] { ReadReal(ui, 23, 14, 5, "a: ", 0, v, -10, 10); }));
    const std::string line = Centred("Error value must be in the range -10.00 to 10.00 - press any key to resume");
    // The message stands on the row below the prompt, and the rejected 11 has not reached the
    // variable.
    EXPECT_TRUE(HasText(shown(), 1, 15, line, kLightRed, kBlack));
    EXPECT_EQ(v, 2.5);
}

TEST_F(PromptTest, RealTakesOnePointAndChecksTheSyntax) {
    Real v = 0;
    // The second point and the e are refused with a tone each, leaving 1.25.
    ASSERT_FALSE(runOn("\"1.2.5e\" Enter", [&] { ReadReal(ui, 23, 14, 7, "a: ", 0, v, 0, 2000); }));
    EXPECT_DOUBLE_EQ(v, 1.25);
    EXPECT_EQ(beeps(500), 2);
    // A lone minus can be typed but is no number, so Enter reports it. -3 is a number but below 0,
    // which gives the range message. Home and Del then remove the sign and 3 is accepted.
    ASSERT_FALSE(runOn("AltD \"-\" Enter Space AltD \"-3\" Enter Space Home Del Enter",
                       [&] { ReadReal(ui, 23, 14, 7, "a: ", 0, v, 0, 0); }));
    EXPECT_TRUE(showedLine(15, Centred("Invalid number - press any key to resume")));
    EXPECT_TRUE(showedLine(15, Centred("Error value must be in the range 0.00 to 99999999.00 - press any key to resume")));
    EXPECT_EQ(v, 3);
}

TEST_F(PromptTest, ErrorLineStandsAboveAPromptOnTheLastRow) {
    Real v = 0;
    // Row 25 has no row below it, so the message goes to row 24.
    ASSERT_TRUE(runOn("\"-\" Enter", [&] { ReadReal(ui, 1, 25, 7, "a: ", 0, v, 0, 0); }));
    EXPECT_TRUE(HasText(shown(), 1, 24, Centred("Invalid number - press any key to resume")));
}

TEST_F(PromptTest, ValueLongerThanTheInputIsKept) {
    Real v = 123456.78;
    // The field shows only the first five characters. Enter without an edit has to keep the full
    // value; reading the field back would give 12345.
    ASSERT_FALSE(runOn("Enter", [&] { ReadReal(ui, 1, 5, 5, "", 0, v, 0, 0); }));
    EXPECT_EQ(v, 123456.78);
    EXPECT_TRUE(HasText(ui.screen, 1, 5, "12345"));
}

TEST(PromptSettings, MonochromeErrorsAreWhite) {
    test::VirtualPlatform vp("", false);
    // The error colours are already set once the Ui is constructed, so no prompt has to run.
    Ui ui{vp};
    EXPECT_EQ(ui.prompt.ErrorFore, kWhite);
    EXPECT_EQ(ui.prompt.ErrorBack, kBlack);
}

}  // namespace
}  // namespace velmar::ui
