/*
 * Drives the calculation screen with scripted keys and checks what it leaves on the virtual
 * display and in the block log. Most cases run one small quotient form, whose second field starts
 * at 0, so an untouched form has no result. The fixture ties platform, user interface and log into
 * one context; keys must be typed before a run, and the display is read after it. Two plain tests
 * cover result formatting and the default moves between fields.
 */
#include "calc/framework.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "support/block_log.h"
#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/ui.h"

namespace velmar::calc {
namespace {

using test::HasText;
using test::RunUntilScriptEnds;
using test::Shown;

// A two-field quotient: no value when the divisor is 0.
ScreenDef Quotient() {
    ScreenDef def;
    def.title = "Quotient";
    def.fields = {
        {.symbol = "A", .label = {"A: ", 10, 3}, .input = {44, 3}, .preset = 6},
        {.symbol = "B", .label = {"B: ", 10, 5}, .input = {44, 5}, .help = "divisor"},
    };
    def.formula1 = "a / b";
    // Dividing 6 by 0 gives infinity here, not an empty optional; the screen has to treat a result
    // that is not finite as no value.
    def.compute = [](Inputs v) -> std::optional<Real> { return v[0] / v[1]; };
    def.substitution = [](const Values& v) { return Two(v[0]) + " / " + Two(v[1]); };
    def.unit = "units";
    return def;
}

// Declaration order matters: ui is built on vp, and ctx on ui and log, so each must exist before
// the next.
struct FrameworkTest : ::testing::Test {
    test::VirtualPlatform vp;
    ui::Ui ui{vp};
    test::BlockLog log;
    CalcContext ctx{ui, log};
    // Open windows at each block: the result window must be closed before the block is written.
    std::vector<std::size_t> windowsAtBlock;
    void SetUp() override {
        log.onAppend = [this] { windowsAtBlock.push_back(ui.windows.PopupStack.size()); };
    }
    // True means the script ran out while the screen was still waiting, so the display can be
    // examined; false means the screen returned by itself.
    bool run(const ScreenDef& def) {
        return RunUntilScriptEnds([&] { RunCalcScreen(ctx, def); });
    }
};

TEST(ResultTextOf, WritesTwoDecimalsOrNothing) {
    const Real inf = std::numeric_limits<Real>::infinity();
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    EXPECT_EQ(ResultTextOf(5.5 * std::sqrt(70.0)), "46.02");
    EXPECT_EQ(ResultTextOf(-3.0), "-3.00");
    EXPECT_EQ(ResultTextOf(0.0), "0.00");
    EXPECT_EQ(ResultTextOf(-123456.789), "-123456.79");
    // The last two values are finite but too large to be written, so they count as no value just
    // like infinity and NaN.
    for (std::optional<Real> none : {std::optional<Real>{}, std::optional<Real>{inf},
                                     std::optional<Real>{-inf}, std::optional<Real>{nan},
                                     std::optional<Real>{1e15}, std::optional<Real>{-1e300}}) {
        EXPECT_FALSE(ResultTextOf(none).has_value()) << (none ? *none : 0.0);
    }
}

// Neighbours are field numbers counted from 1, not indexes. With four fields both directions wrap,
// so field 1 goes up to 4 and field 4 down to 1. With two fields only down and right move; up and
// left stay put.
TEST(DefaultNeighbours, FollowTheNumberOfFields) {
    auto same = [](const Neighbours& a, const Neighbours& b) {
        return a.up == b.up && a.down == b.down && a.left == b.left && a.right == b.right;
    };
    auto one = DefaultNeighbours(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(same(one[0], {1, 1, 1, 1}));
    auto two = DefaultNeighbours(2);
    EXPECT_TRUE(same(two[0], {1, 2, 1, 2}));
    EXPECT_TRUE(same(two[1], {2, 1, 2, 1}));
    auto four = DefaultNeighbours(4);
    EXPECT_TRUE(same(four[0], {4, 2, 4, 2}));
    EXPECT_TRUE(same(four[2], {2, 4, 2, 4}));
    EXPECT_TRUE(same(four[3], {3, 1, 3, 1}));
}

TEST_F(FrameworkTest, FormulaWithoutValueSaysSoWritesNoBlockAndAsksAgain) {
    // Recording is on, so the empty log below is due to the missing value.
    log.isActive = true;
    vp.type("F10");  // the presets divide by zero
    ASSERT_TRUE(run(Quotient()));
    ui::Screen s = Shown(vp);
    EXPECT_TRUE(HasText(s, 20, 16, "6.00 / 0.00", ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 20, 18, kNoValueText, ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 5, 18, "Result:       ", ui::kWhite, ui::kBlue));

    EXPECT_TRUE(log.calcBlocks.empty());

    // Enter closes the window and answers "Do Another?"; the next pass has a value.
    vp.type("F10 Enter Down \"3\" F10 \"N\"");
    EXPECT_FALSE(run(Quotient()));
    ASSERT_EQ(log.calcBlocks.size(), 1u);
    EXPECT_EQ(log.calcBlocks[0],
              (std::array<std::string, 6>{"Quotient", "a / b", "", "6.00 / 3.00", "2.00", "units"}));
}

TEST_F(FrameworkTest, TwoFieldsSwapWithDownAndEnterButNotWithUp) {
    // If Up moved to B, the same keys would give 62.00 / 48.00 instead.
    vp.type("Up \"4\" Enter \"2\" Down \"8\" F10");
    ASSERT_TRUE(run(Quotient()));
    // Up keeps A (4 goes after its 6), Enter goes to B, Down back to A where it was left.
    EXPECT_TRUE(HasText(Shown(vp), 20, 16, "648.00 / 2.00"));
}

TEST_F(FrameworkTest, OneBlockPerPassAfterTheWindowClosesAndNoneWhileInactive) {
    vp.type("Down \"2\" F10 Enter F10 \"N\"");
    EXPECT_FALSE(run(Quotient()));
    EXPECT_TRUE(log.calcBlocks.empty());

    log.isActive = true;
    // A new run starts from the presets again, so "2" gives 2 and not 22. Between passes of one
    // run the values stay, which is why Backspace must remove the 2 before the 4 is typed.
    vp.type("Down \"2\" F10 Enter F10 \"Y\" Down Backspace \"4\" F10 \"N\"");
    EXPECT_FALSE(run(Quotient()));
    ASSERT_EQ(log.calcBlocks.size(), 3u);
    EXPECT_EQ(log.calcBlocks[0][3], "6.00 / 2.00");
    EXPECT_EQ(log.calcBlocks[1][3], "6.00 / 2.00");  // the values of the last pass stay
    EXPECT_EQ(log.calcBlocks[2][3], "6.00 / 4.00");
    EXPECT_EQ(log.calcBlocks[2][4], "1.50");
    // Exactly three entries also prove that the first run, with the log inactive, appended
    // nothing.
    EXPECT_EQ(windowsAtBlock, (std::vector<std::size_t>{0, 0, 0}));
}

TEST_F(FrameworkTest, ManyPassesLeaveOneFormAndNoWindows) {
    // These passes all divide by zero, so each opens and closes a result window without a block.
    // Forms that piled up would leave 602 fields after the 301 passes.
    for (int i = 0; i < 300; ++i) vp.type("F10 Enter");
    vp.type("F10 \"n\"");
    EXPECT_FALSE(run(Quotient()));
    EXPECT_TRUE(vp.scriptDone());
    EXPECT_TRUE(ui.windows.PopupStack.empty());
    EXPECT_LE(ui.form.fields.size(), 2u);  // each pass's form replaced the last
}

TEST(FrameworkColours, MonochromeForm) {
    // The false asks for a display without colour, so this test builds its own context instead of
    // using the fixture. A filled field is then told from an empty one by brightness, white
    // against light grey.
    test::VirtualPlatform mono("", false);
    ui::Ui mui{mono};
    test::BlockLog mlog;
    CalcContext mctx{mui, mlog};
    ASSERT_TRUE(RunUntilScriptEnds([&] { RunCalcScreen(mctx, Quotient()); }));
    ui::Screen s = Shown(mono);
    EXPECT_TRUE(HasText(s, 44, 3, "6", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 44, 5, "\xFA", ui::kLightGrey, ui::kBlack));
}

}  // namespace
}  // namespace velmar::calc
