/*
 * Drives input forms with scripted keys and checks the bound variables, the screen and the 750 Hz
 * error beeps. A test creates the fields, places each with its neighbours, binds a variable to it
 * and then calls run(). The tests expect run() to be true when the keys end while the form still
 * waits, and false when the form itself has ended. Edit texts carry over from one run to the next
 * until a new form is created, so later runs in a test build on earlier ones.
 */
#include <gtest/gtest.h>

#include "ui_scenario.h"
#include "ui/screen.h"

namespace velmar::ui {
namespace {

using test::HasText;

const std::string kPads12(12, '\xFA');
const std::string kInvalid = "Invalid number - press any key ... and make correction!";

// Gives the text as a field displays it, with unused positions filled: Pads("42") is 42 and ten
// fill characters. Text longer than the width is cut.
std::string Pads(const std::string& text, std::size_t width = 12) {
    std::string s = text;
    s.resize(width, '\xFA');
    return s;
}

// One real field at (20, 5).
struct OneRealField : FormTest {
    Real value = 0;
    // Starts a new form, so a test can call it again midway and have the field take its text from
    // value once more. The empty picture gives twelve positions, and with all neighbours 0, Enter
    // ends the form.
    void define(Real v, Real min, Real max) {
        value = v;
        Create_Fields(ui, 1);
        Add_Field(ui, 1, 0, 0, 0, 0, 20, 5);
        DefineRealField(ui, 1, value, "", min, max);
    }
};

TEST_F(OneRealField, RangeZeroToHundredAcceptsBothEndsAndRejectsAbove) {
    define(0, 0, 100);
    ASSERT_FALSE(run("\"100\" F10"));
    EXPECT_EQ(value, 100);
    ASSERT_FALSE(run("Home Del Del Del \"0\" F10"));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(beeps(750), 0);

    // F10 is refused here and the form stays open. Space only closes the error line; the two
    // Backspaces then remove ".5", which leaves 100 for the second F10.
    ASSERT_FALSE(run("\"100.5\" F10 Space Backspace Backspace F10"));
    EXPECT_TRUE(showedLine(24, Centred("Error value must be in the range 0 to 100 - press any key & correct")));
    EXPECT_EQ(beeps(750), 1);
    EXPECT_EQ(value, 100);
}

TEST_F(OneRealField, ErrorLineIsInTheMessageColours) {
    define(0, 0, 100);
    ASSERT_TRUE(run("\"200\" F10"));
    const std::string line = Centred("Error value must be in the range 0 to 100 - press any key & correct");
    EXPECT_TRUE(HasText(shown(), 1, 24, line, kYellow, kRed));
}

TEST_F(OneRealField, ErrorLineGoesAwayWithItsKey) {
    define(0, 0, 100);
    // The refused text stays in the field for correction, and row 24 gets back the blank cells it
    // had before the error.
    ASSERT_TRUE(run("\"200\" F10 Space"));
    EXPECT_TRUE(HasText(shown(), 1, 24, std::string(80, ' '), kLightGrey, kBlack));
    EXPECT_TRUE(HasText(shown(), 20, 5, Pads("200"), kWhite, kBlue));
}

struct RangeCase {
    Real min, max;
    const char* typed;
    bool accepted;
};

TEST(RealFieldRange, MissingBoundsMeanNoLimit) {
    // A max of 0, or one below min, means no upper limit: 500..0 takes 1E30 and 200..100 takes
    // 9999. A min of 0 is dropped only when max is 0 too, so 0..0 takes -1E30 while 0..100 refuses
    // -0.1. Even without bounds the type's own limit holds, so 1E38 is refused.
    const RangeCase cases[] = {
        {500, 0, "500", true},  {500, 0, "1E30", true}, {500, 0, "499.99", false},
        {0, 0, "-1E30", true},  {0, 0, "1E36", true},   {0, 0, "1E38", false},
        {-5, 0, "-5", true},    {-5, 0, "1E20", true},  {-5, 0, "-6", false},
        {200, 100, "150", false}, {200, 100, "9999", true}, {0, 100, "-0.1", false},
        {0, 100, ".", true},
    };
    for (const RangeCase& c : cases) {
        // Each case gets its own platform and form: an accepted value ends the form at F10 and
        // leaves Space and Esc unread, and the tones must start empty.
        test::VirtualPlatform vp;
        Ui ui{vp};
        Real value = 7;
        Create_Fields(ui, 1);
        Add_Field(ui, 1, 0, 0, 0, 0, 1, 1);
        DefineRealField(ui, 1, value, "", c.min, c.max);
        // A refused value: a key closes the error line, Esc ends the form without storing.
        vp.type("AltD \"" + std::string(c.typed) + "\" F10 Space Esc");
        test::RunUntilScriptEnds([&] { RunForm(ui, 1); });
        EXPECT_EQ(vp.tones.empty(), c.accepted) << c.min << ".." << c.max << " " << c.typed;
        // The form takes a lone "." as 0, but std::stod would throw on it, so that case is
        // compared with 0 directly.
        const std::string typed = c.typed;
        // A refused value leaves the 0 that AltD stored.
        EXPECT_EQ(value, c.accepted && typed != "." ? std::stod(typed) : 0.0) << typed;
    }
}

TEST_F(OneRealField, BoundlessRangeErrorNamesTheLimits) {
    define(0, 0, 0);
    ASSERT_TRUE(run("\"2E37\" F10"));
    const std::string message = "Error value must be in the range -17000000000000000000000000000000000000 to "
                                "17000000000000000000000000000000000000 - press any key & correct";
    // The message is longer than a row, so it is not centred and just its first 80 characters are
    // shown.
    EXPECT_TRUE(showedLine(24, message.substr(0, 80)));
}

TEST_F(FormTest, AValueBeyondARealIsOutOfRangeEvenWithoutBounds) {
    Real value = 5;
    Create_Fields(ui, 1);
    Add_Field(ui, 1, 0, 0, 0, 0, 20, 5);
    DefineRealField(ui, 1, value, std::string(40, '#'), 0, 0);
    // The text has 40 characters, which is why the picture has 40 positions. The mantissa has 19
    // digits after its first, and adding 19 to the written exponent gives 2 to the power 63, one
    // more than a signed 64-bit integer holds. The form must still report a range error.
    ASSERT_FALSE(run("AltD \"11111111111111111111E9223372036854775789\" F10 Space Esc"));
    const std::string message = "Error value must be in the range -17000000000000000000000000000000000000 to "
                                "17000000000000000000000000000000000000 - press any key & correct";
    EXPECT_TRUE(showedLine(24, message.substr(0, 80)));
    EXPECT_EQ(value, 0);  // Alt-D stored the empty field; the huge value never was
}

TEST_F(OneRealField, ZeroShowsTwelvePadsAndAnEmptyFieldStoresZero) {
    define(0, 0, 100);
    ASSERT_TRUE(run(""));
    EXPECT_TRUE(HasText(shown(), 20, 5, kPads12, kWhite, kBlue));
    EXPECT_EQ(shown().cursorCol, 20);

    define(3, 0, 100);
    // Backspace empties the field, and Enter leaves through neighbour 0, so the field ends stored
    // and in its inactive colours.
    ASSERT_FALSE(run("Backspace Enter"));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(HasText(ui.screen, 20, 5, kPads12, kBlue, kLightGrey));
}

TEST_F(OneRealField, NotANumberAndEscOnTheErrorLineBringsTheStoredValueBack) {
    define(42, 0, 0);
    ASSERT_TRUE(run("AltD \"1.2.3\" Enter"));
    EXPECT_TRUE(showedLine(24, Centred(kInvalid)));
    // This 0 comes from AltD, which stores at once; the invalid text itself stores nothing.
    EXPECT_EQ(value, 0);

    define(42, 0, 0);
    // Without AltD the typed text follows the 42 and makes "421.2.3". Esc on the error line drops
    // that text, not the form, so the cursor is back behind 42, at column 20 + 2.
    ASSERT_TRUE(run("\"1.2.3\" Enter Esc"));
    EXPECT_TRUE(HasText(shown(), 20, 5, Pads("42")));
    EXPECT_EQ(shown().cursorCol, 22);
    ASSERT_FALSE(run("F10"));
    EXPECT_EQ(value, 42);
}

TEST_F(OneRealField, OtherKeysOnTheErrorLineKeepTheText) {
    define(42, 0, 0);
    ASSERT_TRUE(run("\"-\" Enter Space"));
    EXPECT_TRUE(HasText(shown(), 20, 5, Pads("42-")));
}

TEST_F(OneRealField, LettersBeepExceptTheExponent) {
    define(0, 0, 0);
    // The accepted characters make "1E2", hence 100. A plus is refused even after the E, whereas
    // the minus in the second script is accepted.
    ASSERT_FALSE(run("\"1x\" \"E\" \"a+ \" \"2\" F10"));
    EXPECT_EQ(beeps(750), 4);  // x, a, + and the blank
    for (const test::ToneCall& t : vp.tones) EXPECT_EQ(t.ms, 150);
    EXPECT_EQ(value, 100);
    define(0, 0, 0);
    ASSERT_FALSE(run("\"2e-1\" F10"));
    EXPECT_DOUBLE_EQ(value, 0.2);
}

TEST_F(OneRealField, ValueLongerThanTheFieldIsShownAndStoredCut) {
    // One third has more digits than fit: "0." and ten digits fill the twelve positions. Enter
    // reads the value back from that text, so even a field nobody edited loses its further digits.
    define(1.0 / 3.0, 0, 0);
    ASSERT_TRUE(run(""));
    EXPECT_TRUE(HasText(shown(), 20, 5, "0.3333333333"));
    EXPECT_EQ(shown().cursorCol, 31);  // on the last position
    ASSERT_FALSE(run("Enter"));
    EXPECT_EQ(value, 0.3333333333);
}

TEST_F(OneRealField, EditingKeysMoveWithinTheText) {
    define(12345, 0, 0);
    // Home Del leaves 2345, End Backspace leaves 234, and Left puts the 9 before the 4: 2394. In
    // the second script Right at the end and Left at the start do nothing and do not beep, so 12
    // becomes 712 and then 7125.
    ASSERT_FALSE(run("Home Del End Backspace Left \"9\" F10"));
    EXPECT_EQ(value, 2394);
    define(12, 0, 0);
    ASSERT_FALSE(run("Right Right Right Home Left \"7\" End Right \"5\" F10"));
    EXPECT_EQ(value, 7125);
    EXPECT_EQ(beeps(750), 0);
}

TEST_F(OneRealField, InsAndOverwrite) {
    define(123, 0, 0);
    ASSERT_TRUE(run(""));
    EXPECT_EQ(shown().cursor, (CursorShape{6, 7}));
    ASSERT_FALSE(run("Ins Home \"9\" F10"));
    EXPECT_EQ(value, 923);
    EXPECT_EQ(shown().cursor, (CursorShape{0, 7}));
    // The choice holds for the next run of the form ...
    ASSERT_FALSE(run("End \"4\" F10"));
    EXPECT_EQ(value, 9234);
    // ... until the form is released.
    Dispose_fields(ui);
    EXPECT_TRUE(ui.form.settings.InsertMode);
}

TEST_F(FormTest, FullFieldRefusesInsertsButAOnePositionFieldTakesTheNewCharacter) {
    std::uint8_t small = 12, digit = 4;
    Create_Fields(ui, 2);
    // Only the fourth neighbour is set, and Enter follows it to field 2.
    Add_Field(ui, 1, 0, 0, 0, 2, 10, 3);
    Add_Field(ui, 2, 0, 0, 0, 0, 10, 4);
    DefineByteField(ui, 1, small, "##", 0, 0);
    DefineByteField(ui, 2, digit, "#", 0, 0);
    // Field 1 is full, so inserting the 3 beeps and leaves 12. Field 2 has a single position,
    // where the 7 replaces the 4 although insert mode is on.
    ASSERT_FALSE(run("Home \"3\" Enter \"7\" F10"));
    EXPECT_EQ(beeps(750), 1);
    EXPECT_EQ(small, 12);
    EXPECT_EQ(digit, 7);
}

TEST_F(FormTest, TextPicturesAcceptAnyCharacterAndCapitalise) {
    std::string cdc = "12fdew3";
    std::string name;
    Create_Fields(ui, 2);
    Add_Field(ui, 1, 0, 0, 0, 2, 10, 3);
    Add_Field(ui, 2, 0, 0, 0, 0, 10, 4);
    DefineTextField(ui, 1, cdc, "**!!!!*");
    DefineTextField(ui, 2, name, "*****");
    // Ins comes first because all seven positions are taken and inserts would be refused. Each "!"
    // position turns its letter into a capital and each "*" keeps it, so c to f change while a, b
    // and g do not.
    ASSERT_FALSE(run("Ins Home \"ab\" \"cd\" \"ef\" \"g\" Enter \"x Y.\" F10"));
    EXPECT_EQ(cdc, "abCDEFg");
    EXPECT_EQ(name, "x Y.");
    EXPECT_EQ(beeps(750), 0);
}

TEST_F(FormTest, CharactersMovedIntoCapitalPositionsBecomeCapitals) {
    std::string cdc;
    Create_Fields(ui, 1);
    Add_Field(ui, 1, 0, 0, 0, 0, 10, 3);
    DefineTextField(ui, 1, cdc, "**!!!!*");
    // Typing gives "abC". Inserting x at the front pushes b into the third position, the first
    // "!", so it turns into B there.
    ASSERT_FALSE(run("\"abc\" Home \"x\" F10"));
    EXPECT_EQ(cdc, "xaBC");
    EXPECT_TRUE(HasText(ui.screen, 10, 3, "xaBC\xFA\xFA\xFA"));
}

TEST_F(FormTest, EmptyTextPictureTakesNothing) {
    std::string text = "abc";
    Create_Fields(ui, 1);
    Add_Field(ui, 1, 0, 0, 0, 0, 10, 3);
    // An empty picture means no positions for text, unlike for numbers, where it means a default
    // width. The key is refused and F10 stores the empty text over "abc".
    DefineTextField(ui, 1, text, "");
    ASSERT_FALSE(run("\"x\" F10"));
    EXPECT_EQ(beeps(750), 1);
    EXPECT_EQ(text, "");
}

// Three real fields in a ring at rows 3, 4, 5, with help lines.
struct Ring : FormTest {
    Real a = 1, b = 2, c = 3;
    void SetUp() override {
        // The pattern behind the form shows whether cells covered by a help line are put back.
        FillArea(ui, 1, 1, 80, 25, kWhite, kBlack, '\xB1');
        Create_Fields(ui, 3);
        // The pairs are foreground and background of the active field, of the other fields and of
        // the messages.
        SetFieldColours(ui, kYellow, kRed, kBlack, kLightGrey, kCyan, kBlue);
        // The neighbours come as previous, next, previous, next, and wrap round at both ends.
        Add_Field(ui, 1, 3, 2, 3, 2, 30, 3);
        Add_Field(ui, 2, 1, 3, 1, 3, 30, 4);
        Add_Field(ui, 3, 2, 1, 2, 1, 30, 5);
        DefineRealField(ui, 1, a, "", 0, 0);
        DefineRealField(ui, 2, b, "", 0, 0);
        DefineRealField(ui, 3, c, "", 0, 0);
        // An x of 0 centres the message: its ten characters start at column 35. Field 3 gets no
        // message on purpose of the tests that move onto it and look for the bare background.
        Add_Message(ui, 1, 0, 9, "Help for A");
        Add_Message(ui, 2, 5, 9, "Help for B");
    }
};

TEST_F(Ring, DrawsEveryFieldAndTheCurrentOneActiveWithItsHelp) {
    ASSERT_TRUE(run("", 2));
    const Screen s = shown();
    EXPECT_TRUE(HasText(s, 30, 3, Pads("1"), kBlack, kLightGrey));
    EXPECT_TRUE(HasText(s, 30, 4, Pads("2"), kYellow, kRed));
    EXPECT_TRUE(HasText(s, 30, 5, Pads("3"), kBlack, kLightGrey));
    EXPECT_TRUE(HasText(s, 5, 9, "Help for B", kCyan, kBlue));
    EXPECT_EQ(s.cursorCol, 31);
    EXPECT_EQ(s.cursorRow, 4);
}

TEST_F(Ring, HelpLineIsCentredAndTheCellsUnderItComeBack) {
    ASSERT_TRUE(run(""));
    EXPECT_TRUE(HasText(shown(), 35, 9, "Help for A", kCyan, kBlue));
    ASSERT_TRUE(run("Down Down"));
    EXPECT_TRUE(HasText(shown(), 1, 9, std::string(80, '\xB1'), kWhite, kBlack));
}

TEST_F(Ring, EnterOnTheLastFieldGoesBackToTheFirst) {
    ASSERT_TRUE(run("Enter Enter Enter"));
    EXPECT_EQ(shown().cursorRow, 3);
    EXPECT_TRUE(HasText(shown(), 30, 3, Pads("1"), kYellow, kRed));
    // Four steps forward from field 1 pass 2, 3, 1 and end on 2, at row 4. The next script takes
    // five steps back, ending on 2 as well, and Down then leads to 3, at row 5.
    ASSERT_TRUE(run("Tab MouseLeft CtrlRight MouseMoveRight"));
    EXPECT_EQ(shown().cursorRow, 4);
    ASSERT_TRUE(run("ShiftTab CtrlLeft MouseMoveLeft Up MouseUp Down"));
    EXPECT_EQ(shown().cursorRow, 5);
}

TEST_F(Ring, EscKeepsTheCurrentFieldsOldValueAndTheNewValuesOfFieldsLeft) {
    // Enter stores 10 in a as the field is left. Esc skips the store for b, yet the text 20 stays
    // on the screen. MouseRight in the second run acts like Esc, so a keeps its 10.
    ASSERT_FALSE(run("Backspace \"10\" Enter Backspace \"20\" Esc"));
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    EXPECT_TRUE(HasText(ui.screen, 30, 4, Pads("20"), kYellow, kRed));
    EXPECT_TRUE(HasText(ui.screen, 1, 9, std::string(80, '\xB1')));
    ASSERT_FALSE(run("\"5\" MouseRight"));
    EXPECT_EQ(a, 10);
}

TEST_F(Ring, SecondRunKeepsTheEditTexts) {
    ASSERT_FALSE(run("\"9\" Esc"));
    // Changing the variable between runs has no effect: the form goes on with its own text "19",
    // and F10 writes that over the 55.
    a = 55;
    ASSERT_TRUE(run(""));
    EXPECT_TRUE(HasText(shown(), 30, 3, Pads("19")));
    EXPECT_EQ(shown().cursorCol, 32);
    ASSERT_FALSE(run("F10"));
    EXPECT_EQ(a, 19);
}

TEST_F(Ring, NewFormReadsTheVariablesAgainWithoutDispose) {
    ASSERT_FALSE(run("\"9\" Esc"));
    Real d = 4;
    Create_Fields(ui, 1);
    Add_Field(ui, 1, 0, 0, 0, 0, 30, 3);
    DefineRealField(ui, 1, d, "", 0, 0);
    // The change comes after DefineRealField and still shows, so the variable is read when the
    // form first runs, not when the field is defined.
    d = 8;
    ASSERT_TRUE(run(""));
    EXPECT_TRUE(HasText(shown(), 30, 3, Pads("8")));
}

TEST_F(Ring, AltDEmptiesAndStoresAtOnce) {
    // Esc cannot bring the 2 back, because AltD has already written 0 to the variable.
    ASSERT_FALSE(run("Down AltD Esc"));
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(HasText(shown(), 30, 4, kPads12));
    EXPECT_EQ(shown().cursorCol, 30);
}

TEST_F(Ring, AltEAsksAndErasesEveryField) {
    ASSERT_TRUE(run("Down AltE"));
    EXPECT_TRUE(HasText(shown(), 1, 24, Centred("Erase all entries!  Are you sure? (Y/N)"), kCyan, kBlue));
    ASSERT_FALSE(run("\"n\" Esc", 2));
    EXPECT_EQ(b, 2);
    presented.clear();
    // The run starts on field 2, but after the answer y the form empties all three fields and
    // moves to field 1.
    ASSERT_TRUE(run("AltE \"y\"", 2));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    const Screen s = shown();
    EXPECT_TRUE(HasText(s, 30, 3, kPads12, kYellow, kRed));
    EXPECT_TRUE(HasText(s, 30, 4, kPads12, kBlack, kLightGrey));
    EXPECT_TRUE(HasText(s, 35, 9, "Help for A"));
    EXPECT_EQ(s.cursorCol, 30);
    EXPECT_EQ(s.cursorRow, 3);
}

TEST_F(Ring, InvalidFieldStaysCurrent) {
    // The text is "1-", so Down cannot store it and the field is not left; Space just closes the
    // error line.
    ASSERT_TRUE(run("\"-\" Down Space"));
    EXPECT_EQ(shown().cursorRow, 3);
    EXPECT_TRUE(showedLine(24, Centred(kInvalid)));
}

TEST_F(Ring, CursorComesBackWhereTheFieldWasLeft) {
    // Home puts the cursor on column 30, and it returns there rather than to column 31, behind the
    // text.
    ASSERT_TRUE(run("Home Down Up"));
    EXPECT_EQ(shown().cursorCol, 30);
    EXPECT_EQ(shown().cursorRow, 3);
}

TEST_F(FormTest, NeighbourZeroEndsInputWithTheFieldStoredAndInactive) {
    Real v = 1;
    Create_Fields(ui, 1);
    Add_Field(ui, 1, 0, 0, 0, 0, 10, 3);
    DefineRealField(ui, 1, v, "####", 0, 0);
    // Leaving through neighbour 0 stores the field and draws it inactive. F10 in the next run
    // stores as well but leaves the active colours.
    ASSERT_FALSE(run("\"5\" Up"));
    EXPECT_EQ(v, 15);
    EXPECT_TRUE(HasText(ui.screen, 10, 3, Pads("15", 4), kBlue, kLightGrey));
    ASSERT_FALSE(run("\"0\" F10"));
    EXPECT_EQ(v, 150);
    EXPECT_TRUE(HasText(ui.screen, 10, 3, Pads("150", 4), kWhite, kBlue));
}

TEST_F(FormTest, UnknownExtendedKeysBeepAndControlCharactersAreIgnored) {
    Real v = 0;
    Create_Fields(ui, 1);
    Add_Field(ui, 1, 0, 0, 0, 0, 10, 3);
    DefineRealField(ui, 1, v, "", 0, 0);
    ASSERT_FALSE(run("F1 PgUp key:1 key:127 \"1\" F10"));
    EXPECT_EQ(beeps(750), 3);  // F1, PgUp and character 127, which no number has
    EXPECT_EQ(v, 1);
}

TEST_F(FormTest, ByteAndWordFieldsHoldWholeNumbersOfTheirType) {
    std::uint8_t byte = 20;
    std::uint16_t word = 0;
    Create_Fields(ui, 2);
    Add_Field(ui, 1, 0, 0, 0, 2, 10, 3);
    Add_Field(ui, 2, 0, 0, 0, 0, 10, 4);
    DefineByteField(ui, 1, byte, "", 10, 0);
    DefineWordField(ui, 2, word, "", 0, 0);
    // Empty pictures give a byte field three positions and a word field five, enough for 255 and
    // 65535.
    ASSERT_TRUE(run(""));
    EXPECT_TRUE(HasText(shown(), 10, 3, Pads("20", 3)));
    EXPECT_TRUE(HasText(shown(), 10, 4, std::string(5, '\xFA')));

    // Four entries are refused, one beep each: 300 is too large, 5 is below the minimum of 10, 1.5
    // is not whole, and 70000 does not fit a word. The 255 is stored, and Backspace turns 70000
    // into 7000.
    ASSERT_FALSE(run("AltD \"300\" Enter Space AltD \"5\" Enter Space AltD \"1.5\" Enter Space "
                     "AltD \"255\" Enter \"70000\" Enter Space Backspace F10"));
    EXPECT_TRUE(showedLine(24, Centred(kInvalid)));
    EXPECT_TRUE(showedLine(24, Centred("Error value must be in the range 10 to 255 - press any key & correct")));
    EXPECT_EQ(beeps(750), 4);
    EXPECT_EQ(byte, 255);
    EXPECT_EQ(word, 7000);
}

TEST_F(FormTest, WholeRangeWithMinAboveMaxRunsToTheTop) {
    std::uint16_t word = 0;
    Create_Fields(ui, 1);
    Add_Field(ui, 1, 0, 0, 0, 0, 10, 3);
    DefineWordField(ui, 1, word, "", 500, 100);
    ASSERT_FALSE(run("\"400\" F10 Space AltD \"65535\" F10"));
    EXPECT_TRUE(showedLine(24, Centred("Error value must be in the range 500 to 65535 - press any key & correct")));
    EXPECT_EQ(word, 65535);
}

TEST_F(FormTest, DisposeResetsTheSettings) {
    Real v = 0;
    Create_Fields(ui, 1);
    SetFieldColours(ui, kBlue, kGreen, kCyan, kRed, kMagenta, kBrown);
    Add_Field(ui, 1, 0, 0, 0, 0, 10, 3);
    DefineRealField(ui, 1, v, "", 0, 0);
    // Ins turns insert mode off here, so the later check proves that Dispose_fields turned it on
    // again.
    ASSERT_FALSE(run("Ins F10"));
    Dispose_fields(ui);
    const FormSettings defaults;
    EXPECT_EQ(ui.form.settings.ActiveFore, defaults.ActiveFore);
    EXPECT_EQ(ui.form.settings.MessageBack, defaults.MessageBack);
    EXPECT_TRUE(ui.form.settings.InsertMode);
    // Colours set before Create_Fields stay.
    SetFieldColours(ui, kBlue, kGreen, kCyan, kRed, kMagenta, kBrown);
    Create_Fields(ui, 1);
    EXPECT_EQ(ui.form.settings.ActiveFore, kBlue);
}

}  // namespace
}  // namespace velmar::ui
