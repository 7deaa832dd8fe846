// `velmar calc`: the calculation screens' definitions run from arguments, their texts, ranges,
// errors, JSON and record blocks.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "cli/json_schema_check.h"
#include "support/session_files.h"
#include "calc/registry.h"
#include "calc/screens.h"
#include "support/screen_assert.h"
#include "support/virtual_platform.h"

namespace velmar::cli {
namespace {

using test_files::kHeader;
using test_files::Slurp;
using test_files::TempFolder;

// Glyphs as the terminal gets them.
const std::string kRoot = "\xE2\x88\x9A";
// The UTF-8 form of the sign that the screens' definitions hold as the single CP437 byte 0xFD. The
// expected texts here are UTF-8 because the command line converts its output.
const std::string kSquared = "\xC2\xB2";

// The two streams are kept apart so that a test can require standard output to be empty on an
// error, and notes to stay out of the results.
struct CommandRun {
    int code;
    std::string out, err;
};

// Runs the command inside the test process, with string streams in place of the real ones. args is
// taken by value because "calc" is put in front of it; callers give just what follows that word.
CommandRun Calc(std::vector<std::string> args) {
    args.insert(args.begin(), "calc");
    std::ostringstream out, err;
    const int code = RunCommandLine(args, out, err);
    return {code, out.str(), err.str()};
}

// Splits at white space, so the tables of arguments can't hold an empty argument or one with a
// blank in it. An empty text gives no words at all, which runs "velmar calc" alone.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A line end at the very end of the text adds no empty line, so back() is the last line with text.
// Empty lines in between are kept and count towards the size.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Compares whole lines, so leading blanks, column padding and units must match to the character. A
// text that is merely part of a line is not found; tests that want that search the output
// directly.
bool HasLine(const std::string& text, const std::string& line) {
    const std::vector<std::string> lines = LinesOf(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines of standard error that are not notes.
std::string WithoutNotes(const std::string& err) {
    // Worked examples may leave inputs to their presets, and each of those brings a note on
    // standard error. Taking the notes out leaves the real errors, which must be none.
    std::string rest;
    for (const std::string& line : LinesOf(err))
        if (line.rfind("velmar: note: ", 0) != 0) rest += line + "\n";
    return rest;
}

// One call and the texts it must print. args is split by Words; an empty substitution stands for a
// line that ends right after "Substituting:".
struct Example {
    const char* args;
    std::string substitution;
    std::string result;  // with its unit
};

// Every plain screen's worked example, as the result window writes it.
const Example kPlainExamples[] = {
    {"speed-to-slide-to-stop D=120 F=0.70", "5.5 " + kRoot + "120.00 x 0.70 x 1.00", "50.41 MPH"},
    {"speed-to-slide-to-stop-two-surfaces D1=100 F1=0.7 D2=50 F2=0.5",
     "5.5 " + kRoot + "100.00 x 0.70 x 1.00 +  50.00 x 0.50 x 1.00", "53.61 MPH"},
    {"speed-to-sideslip R=300 F=0.7", "3.87 " + kRoot + "300.00 x 0.70", "56.08 MPH"},
    {"free-fall D=40 H=5", "2.74 x 40.00 / " + kRoot + "0.00 x 40.00 + 5.00", "49.01 MPH"},
    {"free-fall D=40 H=-5 M=0.5", "2.74 x 40.00 / " + kRoot + "0.50 x 40.00 + -5.00", "28.30 MPH"},
    {"combined-speeds S1=30 S2=40", kRoot + "30.00 + 40.00", "50.00 MPH"},
    {"velocity-known-distance-known-time D=100 T=4", "100.00 / 4.00", "25.00 feet-per-second"},
    {"velocity-ad-rate-and-time-known A=-15 T=2", "-15.00 x 2.00", "-30.00 feet-per-second"},
    {"velocity-at-any-time-ad-rate-initial-v-and-time-known A=-15 T=2 V0=50", "50.00 -15.00 x 2.00",
     "20.00 feet-per-second"},
    {"velocity-at-any-distance-ad-rate-initial-v-and-distance-known A=-15 D=50 V0=50",
     kRoot + "50.00" + kSquared + " +  2 x -15.00 x 50.00", "31.62 feet-per-second"},
    {"time-known-distance-known-velocity D=100 V=44", "100.00 / 44.00", "2.27 seconds"},
    {"time-to-decelerate-from-one-velocity-to-another Vi=60 Vf=20 A=16", "60.00 - 20.00 / 16.00", "2.50 seconds"},
    {"time-to-accelerate-from-one-velocity-to-another Vi=20 Vf=60 A=16", "60.00 - 20.00 / 16.00", "2.50 seconds"},
    {"distance-known-velocity-known-time V=44 T=2.5", "44.00 * 2.50", "110.00 feet"},
    {"radius-of-curvature C=100 M=5", "100.00" + kSquared + " /8 x 5.00 + 5.00/ 2", "252.50 ft"},
    {"feet-per-second-to-miles-per-hour fps=88", "88.00/1.466", "60.03 MPH"},
    {"miles-per-hour-to-feet-per-second mph=60", "60.00* 1.466", "87.96 fps"},
    {"determine-drag-factor F=1500 W=3000", "1500.00 / 3000.00", "0.50"},
    {"acceleration-deceleration-factor-speed-distance S=30 D=50", "30.00" + kSquared + " / 30 x 50.00", "0.60"},
    {"acceleration-deceleration-factor-velocity-time V=44 T=2", "44.00 / 32.2 x 2.00", "0.68"},
    {"acceleration-deceleration-factor-distance-time D=100 T=2", "100.00 / 16.1 x 2.00" + kSquared, "1.55"},
    {"acceleration-factor Vi=10 Vf=40 T=2", "10.00 - 40.00 / 32.2 x 2.00", "-0.47"},
    {"determine-deceleration-factor Vi=10 Vf=40 T=2", "40.00 - 10.00 / 32.2 x 2.00", "0.47"},
    {"compute-acceleration-and-or-deceleration-rate factor=0.7", "0.70* 32.2", "22.54 feet per second per second"},
    {"impact-with-pole MaxCrush=20", "20.00 x 1.02", "20.40 MPH"},
    // The crush-speed screens: the count follows the depths given, or is given.
    {"full-size C1=10 C2=14", "1.0 + (1.28 x 12.00)", "16.36 MPH"},
    {"compact-intermediate C1=10 C2=12 C3=14", "-0.3 + (1.8 x 12.00)", "21.30 MPH"},
    {"front-engine-foreign N=4 C1=12 C2=12 C3=12 C4=12", "3.5 + (1.39 x 12.00)", "20.18 MPH"},
    {"front-wheel-drive-foreign C1=6 C2=18", "6.7 + (1.36 x 12.00)", "23.02 MPH"},
    {"rear-engine-foreign N=6 C1=2 C2=4 C3=6 C4=18 C5=20 C6=22", "-3.6 + (1.72 x 12.00)", "17.04 MPH"},
    {"rear-impact c1=12 c2=12", "12.00 x 1.04", "12.48 MPH"},
    {"rear-impact", "0.00 x 1.04", "0.00 MPH"},
    {"determine-stiffness-values V0=5 V=30 C=15 W=3000 L=60", "", "a = 333.72, b = 111.24, g = 500.58"},
};

// Checks the frame of the output and not the formula's wording: the first line, then the last two.
// The formula may take several lines, as free-fall's does, so the substitution and result are
// found by counting from the end.
TEST(CalcCommand, EveryPlainScreenGivesItsWorkedExample) {
    for (const Example& e : kPlainExamples) {
        SCOPED_TRACE(e.args);
        // These rows give no ranges, so the result is the last line; a range would add its own
        // lines and a study after it.
        const CommandRun run = Calc(Words(e.args));
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(WithoutNotes(run.err), "");
        const std::vector<std::string> lines = LinesOf(run.out);
        // Has to be an assertion: the index size() - 2 below is unsigned and would wrap round on a
        // shorter output.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.front().rfind("Formula Used:", 0), 0u);
        // With no substitution the label stands alone, without the two blanks that otherwise
        // follow it.
        EXPECT_EQ(lines[lines.size() - 2], "Substituting:" + (e.substitution.empty() ? "" : "  " + e.substitution));
        EXPECT_EQ(lines.back(), "Result:        " + e.result);
    }
}

TEST(CalcCommand, FormulaLinesStandAsTheResultWindowWritesThem) {
    // M is left out, so its preset 0 goes into the substitution as 0.00, and the speed is 2.74 x
    // 40 / root of 5 = 49.01. The formula's second line keeps the indent it has in the result
    // window.
    const CommandRun run = Calc({"free-fall", "D=40", "H=5"});
    const std::vector<std::string> expected = {
        "Formula Used:  2.74 x d / " + kRoot + "m * d \xC2\xB1 h, where d = hor. dist.,",
        "                 h = change in height, m = takeoff slope",
        "Substituting:  2.74 x 40.00 / " + kRoot + "0.00 x 40.00 + 5.00",
        "Result:        49.01 MPH",
    };
    EXPECT_EQ(LinesOf(run.out), expected);
}

// These screens print tables or several speeds in place of the three result lines, so the rows
// name whole lines that must occur somewhere in the output, in no fixed order.
TEST(CalcCommand, ScreensWithTheirOwnResultLayout) {
    struct Case {
        const char* args;
        std::vector<std::string> lines;  // each must be shown
    };
    // In the first row 50 MPH is 73.50 feet per second, and braking at 0.7 x 32.2 takes 73.50 /
    // 22.54 = 3.26 seconds over 119.84 feet. The last two columns are one second and 73.50 feet
    // more: 4.26 and 193.34. In the second row the "Invalid Entry" line comes together with
    // figures and status 0.
    const Case cases[] = {
        {"time-and-distance-to-decelerate Vi=50 F=0.7",
         {"50.00/73.50         0.00/0.00      3.26      119.84    4.26      193.34"}},
        {"time-and-distance-to-decelerate Vi=50 Vf=60 F=0.7",
         {"50.00/73.50         60.00/88.20    0.65      43.14     1.65      116.64",
          "Invalid Entry - Initial Velocity > Final"}},
        {"conservation-of-momentum-90-degrees s1=30 W1=3000 b1=45 s2=20 W2=4000 b2=30",
         {"Vehicle along 90\xC2\xB0 axis:", " IMPACT SPEED:                 34.46 MPH",
          " IMPACT SPEED:                 33.28 MPH"}},
        {"conservation-of-momentum-oblique s1=25 W1=3000 b1=20 s2=15 W2=3500 a=60 b2=40",
         {" IMPACT SPEED:                 25.45 MPH", " IMPACT SPEED:                 19.58 MPH"}},
        {"time-at-any-speed D=100 S=30",
         {"        2.3   2.0   1.8   1.6   1.4   1.1   0.9   0.7   0.5   0.2    0",
          "        100   90    80    70    60    50    40    30    20    10     0"}},
        {"acceleration-from-a-stop A=10 T=5",
         {"        125.0 91.1  64.0  42.9  27.0  15.6  8.0   3.4   1.0   0.1    0"}},
        {"drag-factors", {"Surface               Dry          Wet", "Clothed Body         .50 - .60    .50 - .60"}},
        {"conversions", {"Centimeters to Inches           cm x 0.3937", "Yards to Meters                 yards x 0.9144"}},
    };
    for (const Case& c : cases) {
        const CommandRun run = Calc(Words(c.args));
        EXPECT_EQ(run.code, 0) << c.args;
        // The whole output is added to the message because a missed match is often a matter of
        // blanks, which the expected line alone would not show.
        for (const std::string& line : c.lines) EXPECT_TRUE(HasLine(run.out, line)) << c.args << "\n" << run.out;
    }
    // Fixes the length of the table, so that a row lost or added is noticed even though just two
    // of its lines are compared above.
    EXPECT_EQ(LinesOf(Calc({"conversions"}).out).size(), 19u);
}

// The result shown with a range is the one at its middle: F=0.65..0.75 gives 0.70 and 5.5 x root
// of 84 = 50.41. The ends give 5.5 x root of 78 = 48.57 and 5.5 x root of 90 = 52.18.
TEST(CalcCommand, RangeGivesTheLowestAndHighestResultAndWhereTheyLie) {
    const CommandRun run = Calc({"speed-to-slide-to-stop", "D=120", "F=0.65..0.75"});
    EXPECT_EQ(run.code, 0);
    const std::vector<std::string> expected = {
        "Formula Used:  5.5 " + kRoot + "distance x friction x braking",
        "Substituting:  5.5 " + kRoot + "120.00 x 0.70 x 1.00",
        "Result:        50.41 MPH",
        "Range:         48.57 MPH to 52.18 MPH",
        "  lowest:      48.57 MPH at F=0.65",
        "  highest:     52.18 MPH at F=0.75",
    };
    // The study of the range follows.
    const std::vector<std::string> lines = LinesOf(run.out);
    // Must stop the test if it fails, since the lines below take six elements and then read the
    // seventh.
    ASSERT_GT(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), expected);
    EXPECT_EQ(lines[6].rfind("Study:", 0), 0u) << lines[6];
}

// With a fall downhill the speed is lowest inside the range of the distance (near D=20), not at
// either end: corners alone would give 28.30 and 42.62.
TEST(CalcCommand, RangeFindsAnExtremeInsideTheBox) {
    // D starts at 11 because 0.5 x D - 5 is zero at D=10 and the formula has no value there. At
    // D=20 the speed is 2.74 x 20 / root of 5 = 24.51.
    const CommandRun run = Calc({"free-fall", "D=11..40", "H=-5", "M=0.5"});
    EXPECT_EQ(run.code, 0);
    const std::vector<std::string> lines = LinesOf(run.out);
    const auto range = std::find(lines.begin(), lines.end(), "Range:         24.51 MPH to 42.62 MPH");
    ASSERT_NE(range, lines.end()) << run.out;
    // Relies on the "lowest" line standing directly below the "Range" line.
    const std::string& lowest = *(range + 1);
    ASSERT_EQ(lowest.rfind("  lowest:      24.51 MPH at D=", 0), 0u) << lowest;
    // The place of the extreme is found by a numeric search and is near 20, not exactly there, so
    // it is compared with a tolerance; the speed itself is flat around it and agrees to two
    // decimals.
    EXPECT_NEAR(std::stod(lowest.substr(lowest.find("D=") + 2)), 20, 0.05);
}

TEST(CalcCommand, RangeOverSeveralInputsAndPointsWithoutValue) {
    // The speed grows with all three inputs, so the extremes lie at opposite corners: 5.5 x root
    // of (100 x 0.6 x 0.5) = 30.12 and 5.5 x root of (144 x 0.8 x 1) = 59.03.
    const CommandRun two = Calc({"speed-to-slide-to-stop", "D=100..144", "F=0.6..0.8", "B=0.5..1"});
    EXPECT_TRUE(HasLine(two.out, "  lowest:      30.12 MPH at D=100 F=0.6 B=0.5")) << two.out;
    EXPECT_TRUE(HasLine(two.out, "  highest:     59.03 MPH at D=144 F=0.8 B=1")) << two.out;

    // No weight gives no factor: the range holds the other points and says how many had none.
    const CommandRun some = Calc({"determine-drag-factor", "F=10", "W=0..100"});
    // The middle of W=0..100 is 50, which gives 10 / 50 = 0.20. W=0 alone has no value, and since
    // the middle has one the status stays 0.
    EXPECT_EQ(some.code, 0);
    EXPECT_TRUE(HasLine(some.out, "Result:        0.20"));
    EXPECT_NE(some.out.find("No value at 1 of "), std::string::npos) << some.out;

    // Each number of a result with several has its own range.
    const CommandRun decel = Calc({"time-and-distance-to-decelerate", "Vi=50", "F=0.6..0.8"});
    // Braking time falls as F grows, so its highest value belongs to the lowest F: 73.50 / (32.2 x
    // 0.6) = 3.80 seconds at 0.6, and 2.85 at 0.8.
    EXPECT_TRUE(HasLine(decel.out, "Range of Braking Time: 2.85 seconds to 3.80 seconds")) << decel.out;
    EXPECT_TRUE(HasLine(decel.out, "  highest:     3.80 seconds at F=0.6"));
}

// Status 2 stands for arguments that can't be accepted, and status 1 for accepted inputs at which
// the formula has no value. A file that can't be written gives 3, which the record tests check.
TEST(CalcCommand, ErrorsAreOneLineWithWhatIsAccepted) {
    struct Case {
        const char* args;
        int code;
        // A part of the message that must occur, not the whole of it; a row that ends in a line
        // end also fixes how the message stops.
        const char* says;
    };
    // The rows go from the name of the screen to its symbols, numbers and ranges, options, counts
    // and formulas without a value. Symbols match without regard to case, so "D=1 d=2" is the same
    // input twice. A range is refused for the count N and for a screen that prints a table over
    // time or distance.
    const Case cases[] = {
        {"", 2, "velmar calc --list"},
        {"no-such-screen D=1", 2, "velmar: unknown calculation 'no-such-screen'; velmar calc --list shows the names"},
        {"spede-to-slide-to-stop", 2, "; did you mean speed-to-slide-to-stop?"},
        {"speed-to-slide-to", 2, "did you mean speed-to-slide-to-stop or speed-to-slide-to-stop-two-surfaces?\n"},
        {"speed-to-slide-to-stop X=1", 2, "its symbols are D, F, B"},
        {"speed-to-slide-to-stop D=1000.01", 2, "D: 1000.01 is outside its range 0 to 1000"},
        {"speed-to-slide-to-stop D=-1", 2, "outside its range 0 to 1000"},
        {"speed-to-slide-to-stop F=0.5..2.5", 2, "F: 2.5 is outside its range 0 to 2"},
        {"speed-to-slide-to-stop F=0.7x", 2, "F: '0.7x' is not a number"},
        {"speed-to-slide-to-stop F=", 2, "F: '' is not a number"},
        {"speed-to-slide-to-stop F=nan", 2, "is not a number"},
        // What was typed is echoed, not the number it became.
        {"speed-to-slide-to-stop F=1e999", 2, "F: 1e999 is outside its range 0 to 2"},
        {"speed-to-slide-to-stop D=0.5e4", 2, "D: 0.5e4 is outside its range 0 to 1000"},
        {"full-size C1=1e300", 2, "C1: 1e300 is too large; a field takes less than 1.7e+37 either way"},
        {"speed-to-slide-to-stop F=0.75..0.65", 2, "give it as 0.65..0.75"},
        {"speed-to-slide-to-stop D=1 d=2", 2, "D is given twice"},
        {"speed-to-slide-to-stop 120", 2, "is not SYMBOL=VALUE"},
        {"speed-to-slide-to-stop --verbose", 2, "unknown option '--verbose'"},
        {"speed-to-slide-to-stop -v", 2, "unknown option '-v'"},
        {"speed-to-slide-to-stop -- --json", 2, "'--json' is not SYMBOL=VALUE"},
        {"speed-to-slide-to-stop --record", 2, "--record needs a file name"},
        {"full-size N=2.5", 2, "N: 2.5 is not a whole number (2 to 6)"},
        {"full-size N=7", 2, "outside its range 2 to 6"},
        {"full-size N=2..3", 2, "not a range"},
        {"full-size N=2 C3=1", 2, "C3 is beyond the count N=2"},
        {"time-at-any-speed D=100 S=20..30", 2, "has no range"},
        {"conversions D=1", 2, "takes no values"},
        // Formulas without a value for the inputs.
        {"free-fall", 1, "No value - the formula has none for these inputs"},
        {"determine-drag-factor F=10", 1, "No value"},
        {"time-and-distance-to-decelerate Vi=50", 1, "No value"},
        {"time-at-any-speed D=100", 1, "No value"},
        {"conservation-of-momentum-90-degrees", 1, "No value"},
        {"determine-stiffness-values", 1, "No value"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Calc(Words(c.args));
        EXPECT_EQ(run.code, c.code) << c.args;
        // A failed call leaves standard output empty, so a script that reads it can't take half a
        // result for a whole one.
        EXPECT_EQ(run.out, "") << c.args;
        // Counting line ends also shows that no notes about presets come with an error, although
        // many of these rows leave inputs out.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
    }
}

// Both ends of an input's range belong to it. In the second call H=-150..150 includes heights at
// which 1 + H is negative and the formula has no value; the status is still 0 because the middle,
// H=0, gives 2.74 x 1 / root of 1.
TEST(CalcCommand, ValuesAtTheEndsOfTheirRangeAreAccepted) {
    EXPECT_EQ(Calc({"speed-to-slide-to-stop", "D=1000", "F=0..2", "B=1"}).code, 0);
    EXPECT_EQ(Calc({"free-fall", "D=1", "H=-150..150", "M=1"}).code, 0);
}

TEST(CalcCommand, ListNamesEveryScreenWithItsFields) {
    const CommandRun run = Calc({"--list"});
    EXPECT_EQ(run.code, 0);
    // The two blanks after the name matter: without them "speed-to-slide-to-stop" would also be
    // found as the beginning of the two-surfaces screen's name.
    for (const calc::RegisteredScreen& s : calc::Screens())
        EXPECT_NE(run.out.find(s.name + "  "), std::string::npos) << s.name;
    // The menu's words are listed where they differ from the name made from the title; a screen
    // for which both agree has no "(menu: ...)" part, as the last check here shows.
    EXPECT_TRUE(HasLine(run.out, "speed-to-slide-to-stop-two-surfaces  Speed to Slide to Stop - Two Surfaces  "
                                 "(menu: speed-to-slide-to-stop-2-surfaces)"));
    EXPECT_TRUE(HasLine(run.out, "    D        Distance of Skid [xxxx.x]:       0 to 1000       default 0   ft"));
    EXPECT_TRUE(HasLine(run.out, "    B        Percentage of Braking [x.xx]:    0 to 1          default 1"));
    // "any value" means that the form sets no range of its own. The command line still refuses
    // numbers of 1.7e+37 and more either way, as 1e300 in the table of errors.
    EXPECT_TRUE(HasLine(run.out, "    C1       Enter C1:                  any value       default 0")) << run.out;
    EXPECT_TRUE(HasLine(run.out, "conversions  Conversion Formulae  (a table; menu: conversion-formulae)"));
    EXPECT_TRUE(HasLine(run.out, "speed-to-sideslip  Speed to Sideslip  (menu: critical-curve)"));
    EXPECT_TRUE(HasLine(run.out, "speed-to-slide-to-stop  Speed to Slide to Stop"));
}

// A name is the title in lower case with each run of blanks and signs made one hyphen, and none at
// the ends. So " - ", " & " and the "=" in the second title all come out as a single hyphen.
TEST(CalcCommand, NamesComeFromTitlesAndAreUnique) {
    EXPECT_EQ(calc::ScreenName("Speed to Slide to Stop - Two Surfaces"), "speed-to-slide-to-stop-two-surfaces");
    EXPECT_EQ(calc::ScreenName("Feet-per-Second to Miles-Per=Hour"), "feet-per-second-to-miles-per-hour");
    EXPECT_EQ(calc::ScreenName(" Compact & Intermediate "), "compact-intermediate");
    // Names and aliases go into one list, because FindScreen looks both up and an alias equal to
    // another screen's name would make the call ambiguous.
    std::vector<std::string> names;
    for (const calc::RegisteredScreen& s : calc::Screens()) {
        names.push_back(s.name);
        names.insert(names.end(), s.aliases.begin(), s.aliases.end());
        // Symbols are matched regardless of case, so none may differ only by case.
        for (std::size_t i = 0; i < s.inputs.size(); ++i)
            for (std::size_t j = i + 1; j < s.inputs.size(); ++j)
                EXPECT_NE(calc::ScreenName(s.inputs[i].symbol), calc::ScreenName(s.inputs[j].symbol)) << s.name;
    }
    // adjacent_find compares neighbours, so equal names are found only after sorting.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    // Changes on purpose when a screen is added or removed. A new screen also needs a run in the
    // schema test below, which looks for one by name.
    EXPECT_EQ(calc::Screens().size(), 38u);
}

// Each screen is also called by the words of the menu entry that opens it.
TEST(CalcCommand, TheMenusWordsAreNamesToo) {
    const struct {
        const char* menuName;
        calc::ScreenId screen;
    } cases[] = {
        {"critical-curve", calc::ScreenId::kSpeedToSideslip},
        {"convert-mph-to-fps", calc::ScreenId::kMphToFps},
        {"convert-fps-to-mph", calc::ScreenId::kFpsToMph},
        {"fall", calc::ScreenId::kFreeFall},
        {"constant-speed", calc::ScreenId::kTimeAtAnySpeed},
        {"conversion-formulae", calc::ScreenId::kConversionFormulae},
        {"drag-factor-chart", calc::ScreenId::kDragFactorChart},
        {"conservation-of-momentum-90", calc::ScreenId::kMomentumRightAngle},
        {"calculate-stiffness", calc::ScreenId::kStiffness},
        {"rigid-pole-impacts", calc::ScreenId::kImpactWithPole},
        {"compacts-intermediates-u-s", calc::ScreenId::kCompactIntermediate},
        {"compute-ad-factor-speed-and-distance-known", calc::ScreenId::kAdFactorSpeedDistance},
    };
    // The id is compared as well as the name, so an alias that leads to a wrong screen fails even
    // though something was found.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuName);
        const calc::RegisteredScreen* byMenu = calc::FindScreen(c.menuName);
        // Ends the test on a null pointer, which the next lines would dereference.
        ASSERT_NE(byMenu, nullptr);
        EXPECT_EQ(byMenu->id, c.screen);
        EXPECT_EQ(byMenu->aliases, std::vector<std::string>{c.menuName});
    }
    // Every entry's words name its screen, and the same screen as its title's name.
    for (const calc::RegisteredScreen& s : calc::Screens()) {
        // Addresses are compared, not contents: FindScreen must point into the same list that
        // Screens() gives, so that list can't be a fresh copy for each call.
        EXPECT_EQ(calc::FindScreen(calc::ScreenName(s.menuEntry)), &s) << s.menuEntry;
        EXPECT_EQ(calc::FindScreen(s.name), &s) << s.name;
    }
    // The menu's words and the title give the same name here, and a name is not repeated as its
    // own alias.
    EXPECT_TRUE(calc::ScreenOf(calc::ScreenId::kSpeedToSlideToStop).aliases.empty());

    // Aliases ignore case as names do. The output is compared with that of the title's name, so
    // nothing in it may depend on which name was typed.
    const CommandRun byMenu = Calc({"Critical-Curve", "R=300", "F=0.7"});
    EXPECT_EQ(byMenu.code, 0) << byMenu.err;
    EXPECT_EQ(byMenu.out, Calc({"speed-to-sideslip", "R=300", "F=0.7"}).out);
    // The suggestion offers the alias that is close to what was typed, and not the screen's main
    // name.
    EXPECT_EQ(Calc({"critical-curv"}).err, "velmar: unknown calculation 'critical-curv'; did you mean critical-curve?\n");
}

// The common way from a run to its JSON: the status must be 0, and the text goes through the
// schema check before a test looks at single values. The ordered type keeps the keys as they were
// written.
nlohmann::ordered_json JsonOf(const CommandRun& run) {
    EXPECT_EQ(run.code, 0) << run.err;
    return test::ConformingJson(run.out);
}

// Gives the keys in the order of the output. With nlohmann's unordered json type they would come
// sorted by name, and the order checked below would mean nothing.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// An input not given is named on standard error with the preset that stands in for it; the
// status stays 0 and the output is the same.
TEST(CalcCommand, AnInputNotGivenIsNamedWithThePresetUsed) {
    // Notes are expected in the order of the screen's inputs. With C1 and C3 given the count
    // becomes 3, the highest depth named, so C2 is read and gets a note; with N=3 and two depths
    // C3 gets one.
    const struct {
        const char* args;
        std::vector<std::string> notes;
    } cases[] = {
        {"speed-to-slide-to-stop D=120",
         {"F not given; the form's preset 0 is used", "B not given; the form's preset 1 is used"}},
        {"speed-to-slide-to-stop D=120 F=0.7 B=1", {}},
        {"speed-to-slide-to-stop d=120 f=0.65..0.75 b=1+-0.1", {}},
        // The count follows the depths given; the depths beyond it are not read.
        {"full-size C1=10 C3=14",
         {"N not given; the count of the depths given, 3, is used", "C2 not given; the form's preset 0 is used"}},
        {"full-size C1=10 C2=14", {"N not given; the form's preset 2 is used"}},
        {"full-size N=3 C1=10 C2=14", {"C3 not given; the form's preset 0 is used"}},
        {"rear-impact",
         {"N not given; the form's preset 2 is used", "C1 not given; the form's preset 0 is used",
          "C2 not given; the form's preset 0 is used"}},
        // The tables read nothing.
        {"conversions", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CommandRun run = Calc(Words(c.args));
        EXPECT_EQ(run.code, 0);
        std::string expected;
        for (const std::string& note : c.notes) expected += "velmar: note: " + note + "\n";
        // The whole of standard error is compared, so an extra note or one out of order fails too.
        EXPECT_EQ(run.err, expected);

        // The same call again with --json: the notes stand there as an array, without the "velmar:
        // note: " in front.
        std::vector<std::string> words = Words(c.args);
        words.push_back("--json");
        const nlohmann::ordered_json j = JsonOf(Calc(words));
        EXPECT_EQ(j["notes"], nlohmann::ordered_json(c.notes));
        for (const auto& in : j["inputs"].items()) {
            // Looks for the symbol in the arguments with a blank before it and "=" after it, so
            // that it isn't found at the end of a longer symbol. The lower-case form is tried as
            // well, since one row writes its symbols that way.
            const bool given = std::string(c.args).find(" " + in.key() + "=") != std::string::npos ||
                               std::string(c.args).find(" " + calc::ScreenName(in.key()) + "=") != std::string::npos;
            EXPECT_EQ(in.value()["given"], given) << in.key();
        }
    }
    // Where the formula has no value the error is the one line.
    EXPECT_EQ(Calc({"free-fall"}).err.find("note"), std::string::npos);
}

TEST(CalcCommand, JsonKeysInputsAndResultsBySymbolWithNumbersTextsAndUnits) {
    // B is left out and F is a range, so one call shows a given value, a preset and a range side
    // by side.
    const nlohmann::ordered_json j = JsonOf(Calc({"speed-to-slide-to-stop", "D=120", "F=0.65..0.75", "--json"}));
    // The order of the keys is part of the check, and "range" and "study" come last because they
    // are there only when an input has a range.
    EXPECT_EQ(KeysOf(j), (std::vector<std::string>{"schema", "command", "name", "title", "inputs", "results", "formula",
                                                    "substitution", "lines", "notes", "range", "study"}));
    EXPECT_EQ(j["schema"], 2);
    EXPECT_EQ(j["command"], "calc");
    EXPECT_EQ(j["name"], "speed-to-slide-to-stop");
    EXPECT_EQ(j["inputs"]["D"], (nlohmann::ordered_json{{"label", "Distance of Skid [xxxx.x]:"},
                                                         {"value", 120.0},
                                                         {"text", "120"},
                                                         {"given", true},
                                                         {"unit", "ft"},
                                                         {"unit_text", "ft"}}));
    // value is the number the result was computed with, here the middle of the range, while text
    // repeats the argument as it was typed.
    EXPECT_EQ(j["inputs"]["F"]["value"], 0.7);
    EXPECT_EQ(j["inputs"]["F"]["text"], "0.65..0.75");
    EXPECT_EQ(j["inputs"]["B"]["text"], "1");  // the default, as an argument writes it
    EXPECT_EQ(j["inputs"]["B"]["given"], false);
    EXPECT_EQ(j["notes"], nlohmann::ordered_json::array({"B not given; the form's preset 1 is used"}));
    const auto& result = j["results"]["result"];
    // The number is not rounded: 5.5 x root of 84 = 50.408, where the text has two decimals.
    EXPECT_NEAR(result["value"].get<double>(), 50.408, 0.001);
    EXPECT_EQ(result["text"], "50.41");
    // unit is an id for programs, and unit_text is what the screen prints; the two may differ in
    // case, as here.
    EXPECT_EQ(result["unit"], "mph");
    EXPECT_EQ(result["unit_text"], "MPH");
    EXPECT_EQ(j["formula"][0], "5.5 " + kRoot + "distance x friction x braking");
    EXPECT_EQ(j["substitution"], "5.5 " + kRoot + "120.00 x 0.70 x 1.00");
    EXPECT_EQ(j["lines"].back(), "Result:        50.41 MPH");
    const auto& range = j["range"];
    EXPECT_EQ(range["inputs"]["F"], (nlohmann::ordered_json{{"low", 0.65}, {"high", 0.75}}));
    EXPECT_EQ(range["without_value"], 0);
    EXPECT_EQ(range["sampled"], false);
    EXPECT_EQ(range["results"]["result"]["lowest"]["text"], "48.57");
    EXPECT_EQ(range["results"]["result"]["lowest"]["inputs"]["F"], 0.65);
    EXPECT_EQ(range["results"]["result"]["highest"]["text"], "52.18");
    // The place of an extreme lists the inputs without a range too, so D is there with its fixed
    // 120.
    EXPECT_EQ(range["results"]["result"]["highest"]["inputs"]["D"], 120.0);

    // A screen with its own layout has no result window's texts, but its results and lines.
    const nlohmann::ordered_json m = JsonOf(Calc(
        {"--json", "conservation-of-momentum-90-degrees", "s1=30", "W1=3000", "b1=45", "s2=20", "W2=4000", "b2=30"}));
    // The key is present with null, whereas "range" is left out altogether when no input has one.
    EXPECT_TRUE(m["formula"].is_null());
    EXPECT_EQ(m["inputs"]["b1"]["unit"], "deg");
    EXPECT_EQ(m["results"]["vehicle-along-90-axis"]["text"], "34.46");
    EXPECT_EQ(m["results"]["vehicle-along-90-axis"]["label"], "Vehicle along 90\xC2\xB0 axis");
    EXPECT_FALSE(m.contains("range"));
}

// Every screen's worked example, the tables and the list conform to the schema, and every unit a
// screen names has its id.
TEST(CalcCommand, EveryScreensJsonConformsToTheSchema) {
    // Collects one run for each screen, plus two with ranges, so that the range part of the schema
    // is covered as well.
    std::vector<std::string> runs;
    for (const Example& e : kPlainExamples) runs.emplace_back(e.args);
    for (const char* own : {"time-and-distance-to-decelerate Vi=50 F=0.7", "time-at-any-speed D=100 S=30",
                            "acceleration-from-a-stop A=10 T=5", "drag-factors", "conversions",
                            "conservation-of-momentum-oblique s1=25 W1=3000 b1=20 s2=15 W2=3500 a=60 b2=40",
                            "conservation-of-momentum-90-degrees s1=30 W1=3000 b1=45 s2=20 W2=4000 b2=30",
                            "free-fall D=11..40 H=-5 M=0.5", "determine-drag-factor F=10 W=0..100"})
        runs.emplace_back(own);
    // Makes a newly registered screen fail here until it is given a run. The first word of a run
    // must be the screen's main name; an alias would not be matched.
    for (const calc::RegisteredScreen& s : calc::Screens())
        EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [&](const std::string& r) { return Words(r)[0] == s.name; }))
            << s.name << " has no run";
    for (const std::string& args : runs) {
        SCOPED_TRACE(args);
        std::vector<std::string> words = Words(args);
        words.push_back("--json");
        const nlohmann::ordered_json j = JsonOf(Calc(words));
        for (const auto& r : j["results"].items())
            EXPECT_TRUE(r.value()["unit_text"] == "" || !r.value()["unit"].is_null()) << r.key();
        // The same with the first measurement uncertain: a study keyed by the results' symbols.
        const auto first = std::find_if(words.begin(), words.end(), [](const std::string& w) {
            // Picks a plain number to make uncertain. A range already has its spread, and the
            // count N takes none.
            return w.find('=') != std::string::npos && w.find("..") == std::string::npos && w.rfind("N=", 0) != 0;
        });
        // Passes over runs with nothing to vary, such as the tables and rear-impact without
        // arguments, and screens that give no single results.
        if (first == words.end() || j["results"].empty()) continue;
        *first += "+-1";
        words.insert(words.end(), {"--samples", "500"});
        const nlohmann::ordered_json studied = JsonOf(Calc(words));
        ASSERT_TRUE(studied.contains("study")) << *first;
        // The study may leave out a result, but it can't name one that the results don't have.
        for (const auto& r : studied["study"].items()) EXPECT_TRUE(studied["results"].contains(r.key())) << r.key();
    }
    const nlohmann::ordered_json list = JsonOf(Calc({"--list", "--json"}));
    EXPECT_EQ(list["command"], "calc --list");
    // An assertion, since the lines below reach into the list by position: 0 is the slide to stop
    // and 2 the sideslip, so the order of the registry is part of this check.
    ASSERT_EQ(list["calculations"].size(), calc::Screens().size());
    EXPECT_EQ(list["calculations"][0]["inputs"]["D"],
              (nlohmann::ordered_json{{"label", "Distance of Skid [xxxx.x]:"}, {"meaning", nullptr}, {"min", 0.0},
                                      {"max", 1000.0}, {"default", 0.0}, {"whole", false}, {"ranges", true},
                                      {"unit", "ft"}, {"unit_text", "ft"}}));
    EXPECT_EQ(list["calculations"][2]["aliases"], nlohmann::ordered_json::array({"critical-curve"}));
    for (const auto& screen : list["calculations"])
        for (const auto& in : screen["inputs"].items())
            EXPECT_TRUE(in.value()["unit_text"] == "" || !in.value()["unit"].is_null()) << screen["name"] << " " << in.key();
}

// The same inputs through the screen, with a session record active, and through --record give
// the same bytes; a second run appends only its block.
TEST(CalcCommand, RecordAppendsTheSessionRecordsBlock) {
    // The screen's function with its keys, and the arguments that give the same values. keys ends
    // with "N", so the screen returns by itself.
    struct Case {
        void (*screen)(calc::CalcContext&);
        const char* keys;  // two passes of the same values
        const char* args;
    };
    // "Y" starts the second pass, in which the fields still hold the first pass's values and F10
    // accepts them; the keys of TimeAtAnySpeed type the 100 again. A bare Enter keeps a preset, as
    // for the 5 of the stiffness row.
    const Case cases[] = {
        {calc::SpeedToSlideToStop, R"("120" Enter "0.7" F10 "Y" F10 "N")", "speed-to-slide-to-stop D=120 F=0.7"},
        {calc::TimeDistanceToDecelerate, R"("50" Enter Enter Enter "0.7" F10 "Y" F10 "N")",
         "time-and-distance-to-decelerate Vi=50 F=0.7"},
        {calc::MomentumRightAngleScreen, R"("30" Enter "3000" Enter "45" Enter "20" Enter "4000" Enter "30" F10 "Y" F10 "N")",
         "conservation-of-momentum-90-degrees s1=30 W1=3000 b1=45 s2=20 W2=4000 b2=30"},
        {calc::TimeAtAnySpeed, R"("100" Enter "30" F10 "Y" "100" F10 "N")", "time-at-any-speed D=100 S=30"},
        {calc::StiffnessScreen, R"(Enter "30" Enter "15" Enter "3000" Enter "60" F10 "Y" F10 "N")",
         "determine-stiffness-values V0=5 V=30 C=15 W=3000 L=60"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string screenFile = (folder.path / "screen.txt").string();
        const std::string lineFile = (folder.path / "line.txt").string();
        // --record appends to a file that exists, so the blocks of the case before would otherwise
        // stay in front of this one's.
        std::filesystem::remove(lineFile);
        test::VirtualPlatform vp;
        app::App app{vp};
        app.session.StartSessionRecord(screenFile);
        vp.type(c.keys);
        // The helper gives true when the screen was still waiting for a key at the end of the
        // script. False means that it left through "N" with both passes done.
        ASSERT_FALSE(test::RunUntilScriptEnds([&] { c.screen(app.calc); }));

        std::vector<std::string> args = Words(c.args);
        args.push_back("--record");
        args.push_back(lineFile);
        ASSERT_EQ(Calc(args).code, 0);
        const std::string once = Slurp(lineFile);
        // The first run has to create the file with the header and then add a block; the size
        // check shows that the header isn't alone.
        EXPECT_EQ(once.rfind(kHeader, 0), 0u);
        EXPECT_GT(once.size(), kHeader.size());
        ASSERT_EQ(Calc(args).code, 0);
        // Two runs of the command stand against two passes of the screen: one header and two equal
        // blocks on both sides. A header written again by the second run would show here.
        EXPECT_EQ(Slurp(lineFile), Slurp(screenFile));
    }
}

TEST(CalcCommand, NothingIsRecordedWithoutAValueAndARecordThatCannotBeWrittenIsAFileError) {
    TempFolder folder;
    const std::string file = (folder.path / "r.txt").string();
    EXPECT_EQ(Calc({"free-fall", "--record", file}).code, 1);
    // The file is not even created, so a call without a value leaves no record with a bare header
    // behind.
    EXPECT_FALSE(std::filesystem::exists(file));

    const std::string inMissingFolder = (folder.path / "no" / "r.txt").string();
    // Also covers the form with "=", where option and file name are one argument. rear-impact has
    // a value at its presets, so the call gets as far as the file.
    const CommandRun run = Calc({"rear-impact", "--record=" + inMissingFolder});
    EXPECT_EQ(run.code, 3);
    EXPECT_EQ(run.err, "velmar: " + inMissingFolder + ": No such file or directory\n");

    // A name from the command line is the system's own: it reaches the disk as it was given,
    // whatever CP437 holds.
    for (const char* name : {"M\xC3\xBCller.txt", "\xE2\x82\xAC.txt", "raw-\xFF.txt"}) {
        // The names are a letter that CP437 has, a sign that it lacks, and a byte that is not
        // valid UTF-8. A conversion on the way to the disk would change or refuse at least one of
        // them.
        const std::string path = (folder.path / name).string();
        EXPECT_EQ(Calc({"rear-impact", "--record", path}).code, 0) << name;
        EXPECT_EQ(Slurp(path).rfind(kHeader, 0), 0u) << name;
    }
}

TEST(CalcCommand, ConventionsOfTheCommandLine) {
    const CommandRun help = Calc({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("Usage: velmar calc", 0), 0u) << help.out;
    // Help wins over the calculation even after a screen's name, and it is the same text in either
    // place.
    EXPECT_EQ(Calc({"speed-to-slide-to-stop", "-h"}).out, help.out);
    // size() counts bytes, so a line with signs outside ASCII has to be shorter still on the
    // screen.
    for (const std::string& line : LinesOf(help.out)) EXPECT_LE(line.size(), 80u) << line;

    // Names and symbols without regard to case.
    const CommandRun upper = Calc({"SPEED-to-Slide-To-Stop", "d=120", "f=0.70"});
    EXPECT_EQ(upper.code, 0) << upper.err;
    EXPECT_TRUE(HasLine(upper.out, "Result:        50.41 MPH"));

    // "--" ends the options: what follows is taken as it is.
    const CommandRun after = Calc({"speed-to-slide-to-stop", "--", "D=120"});
    // An argument after "--" is still read as SYMBOL=VALUE; it just can't be an option, as the row
    // with "-- --json" among the errors shows.
    EXPECT_EQ(after.code, 0) << after.err;

    // Bytes that would act on a terminal are shown escaped in the one line of the message.
    const CommandRun raw = Calc({"speed-to-slide-to-stop", "F=\x1B]0;x\x07\x1B[2J\xC2\x9B\xFF\\"});
    EXPECT_EQ(raw.code, 2);
    // Printable characters stay as they are and the other bytes are written in hex one by one,
    // also the two that make up a single UTF-8 control character. The backslash is doubled, so a
    // typed "\x1B" can be told from the real byte.
    EXPECT_EQ(raw.err, "velmar: F: '\\x1B]0;x\\x07\\x1B[2J\\xC2\\x9B\\xFF\\\\' is not a number; give V, LOW..HIGH, V+-U or "
                       "LOW..MODE..HIGH\n");
}

TEST(CalcCommand, SevenRangedInputsStayOnTheGridWithinTheLimit) {
    const CommandRun run = Calc({"--json", "conservation-of-momentum-oblique", "s1=20..30", "W1=2900..3100",
                                 "b1=15..25", "s2=10..20", "W2=3400..3600", "a=55..65", "b2=35..45"});
    // The number of points is read from the JSON. If the seven inputs share the grid equally, 4
    // points each make 16384, while 5 would make 78125 and pass the limit of 50000.
    const nlohmann::ordered_json grid = JsonOf(run);
    EXPECT_EQ(grid["range"]["sampled"], false);
    EXPECT_LE(grid["range"]["points"].get<long>(), 50000);
}

}  // namespace
}  // namespace velmar::cli
