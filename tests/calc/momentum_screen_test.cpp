// The momentum screens on the virtual platform: their own layout, the form engine's colours, the
// results beside their labels, the unframed " Do Another? " and the record texts.
#include <string>

#include <gtest/gtest.h>

#include "calc/screens.h"
#include "utility_rig.h"

namespace velmar::test {
namespace {

// Raw strings keep the quotes around typed text readable. The space after F10 separates it from
// the key each test appends as the answer to " Do Another? ".
const std::string kRightAngleInputs = R"("30" Enter "3000" Enter "45" Enter "20" Enter "4000" Enter "30" F10 )";
const std::string kObliqueInputs = R"("25" Enter "3000" Enter "20" Enter "15" Enter "3500" Enter "60" Enter "40" F10 )";

// The size check comes first because a failed ASSERT leaves this helper before it can index an
// empty vector. It leaves only the helper, so the calling test goes on.
void ExpectOneBlock(const CalcRig& rig, const std::array<std::string, 6>& want) {
    ASSERT_EQ(rig.log.calcBlocks.size(), 1u);
    EXPECT_EQ(rig.log.calcBlocks[0], want);
}

TEST(MomentumScreen, RightAngleLayoutResultsAndRecord) {
    // The true turns recording on. The "n" ends the screen, so it returns normally and the checks
    // below read what was last shown.
    CalcRig rig(kRightAngleInputs + "\"n\"", true);
    calc::MomentumRightAngleScreen(rig.ctx);

    // Shown while " Do Another? " waited.
    EXPECT_EQ(rig.shown(1, 1, 1), "\xC9");
    EXPECT_EQ(rig.shown(12, 1, 32), " Press F10 when input completed ");
    EXPECT_EQ(rig.shown(55, 1, 1), "\xBB");
    EXPECT_EQ(rig.shown(1, 16, 1), "\xC8");
    EXPECT_EQ(rig.shown(55, 16, 1), "\xBC");
    EXPECT_EQ(rig.shown(3, 4, 23), "Vehicle along 90\xF8 axis:");
    EXPECT_EQ(rig.shown(3, 5, 19), " Post impact speed:");
    EXPECT_EQ(rig.shown(3, 7, 27), " Travel angle after impact:");
    EXPECT_EQ(rig.shown(3, 9, 22), "Vehicle along 0\xF8 axis:");
    EXPECT_EQ(rig.shown(3, 13, 14), " IMPACT SPEED:");
    // Each speed stands inside the form, on the row below the vehicle's inputs: row 8 for the 90
    // axis and row 13 for the 0 axis.
    EXPECT_EQ(rig.shown(34, 8, 10), "34.46 MPH ");
    EXPECT_EQ(rig.shown(34, 13, 10), "33.28 MPH ");
    // The high digit of an attribute is the background and the low one the text colour: 0x0F is 15
    // on 0, and 0x71 below is 1 on 7.
    EXPECT_EQ(rig.shownAttr(34, 8), 0x0F);

    // The form in the engine's own colours: the field left last stays active (15 on 1).
    EXPECT_EQ(rig.shown(34, 5, 2), "30");
    EXPECT_EQ(rig.shownAttr(34, 5), 0x71);
    EXPECT_EQ(rig.shownAttr(34, 12), 0x1F);

    // No result window, and the prompt without a frame.
    EXPECT_EQ(rig.shown(21, 18, 13), " Do Another? ");
    // The prompt comes up with Y filled in, which is why a plain Enter asks for another pass.
    EXPECT_EQ(rig.shown(34, 18, 1), "Y");
    // Row 17 would hold the top of a frame around the prompt, and row 21 is where the result
    // window of other screens asks for a key. Both must be blank.
    EXPECT_EQ(rig.shown(20, 17, 16), std::string(16, ' '));
    EXPECT_EQ(rig.platform.shownRow(21), std::string(80, ' '));

    // The record names the 0 axis first, while the screen shows the 90 axis on top. The two speeds
    // differ, so swapping them would fail here.
    ExpectOneBlock(rig, {"Conservation of Momentum - 90 degrees",
                         " 0 axis - (s1 x W1 x cos b1) + (s2 x W2 x cos b2) / W2",
                         "90 axis - (s1 x W1 x sin b1) + (s2 x W2 x sin b2) / W1",
                         "***", "0  axis - 33.28 MPH,   90 axis - 34.46 MPH", " "});
}

TEST(MomentumScreen, AnotherPassKeepsInputsAndTheLastResults) {
    CalcRig rig(kRightAngleInputs + "\"y\"");
    // After "y" the new form waits for a key the script doesn't have, and the rig reports that by
    // throwing. Here the exception means the screen is still open.
    EXPECT_THROW(calc::MomentumRightAngleScreen(rig.ctx), ScriptExhausted);
    EXPECT_EQ(rig.shown(34, 5, 2), "30");
    EXPECT_EQ(rig.shown(34, 11, 4), "4000");
    EXPECT_EQ(rig.shownAttr(34, 5), 0x1F);  // field 1 current again
    // The speeds of the finished pass stay drawn while the new form is being filled in.
    EXPECT_EQ(rig.shown(34, 8, 9), "34.46 MPH");
    EXPECT_EQ(rig.shown(34, 13, 9), "33.28 MPH");
}

TEST(MomentumScreen, ObliqueLayoutResultsAndRecord) {
    CalcRig rig(kObliqueInputs + "\"n\"", true);
    calc::MomentumObliqueScreen(rig.ctx);

    EXPECT_EQ(rig.shown(3, 4, 22), "Vehicle along 0\xF8 axis:");
    EXPECT_EQ(rig.shown(3, 9, 25), "Vehicle along other axis:");
    // The approach angle is an extra input on this screen, so the second result is on row 14, one
    // lower than on the 90-degree screen.
    EXPECT_EQ(rig.shown(3, 12, 16), " Approach Angle:");
    EXPECT_EQ(rig.shown(3, 13, 27), " Travel angle after impact:");
    EXPECT_EQ(rig.shown(3, 14, 14), " IMPACT SPEED:");
    EXPECT_EQ(rig.shown(34, 8, 9), "25.45 MPH");
    EXPECT_EQ(rig.shown(34, 14, 9), "19.58 MPH");

    ExpectOneBlock(rig, {"Conservation of Momentum - Oblique",
                         "    0 axis - (s1 x W1 x sin b1)+(s2 x W2 x sin b2)/W1 x sin a1",
                         "other axis - ((s1 x W1 x cos b1)+(s2 x W2 x cos b2)) - (S1 x W1 x cos a1) / W2",
                         "***", "   0  axis - 25.45 MPH,   other axis - 19.58 MPH", " "});
}

TEST(MomentumScreen, NoValueAndThenAShorterResultReplaceTheLastOnes) {
    // The presets leave the weights at 0: no value, no record; the next pass gives speeds.
    CalcRig rig("F10 \"y\" " + kObliqueInputs + "\"y\"", true);
    EXPECT_THROW(calc::MomentumObliqueScreen(rig.ctx), ScriptExhausted);
    // Two passes were calculated but only the second had a value, so there is one block.
    ASSERT_EQ(rig.log.calcBlocks.size(), 1u);
    // The 22 columns run from 34 to the frame in column 55. Nine characters of text, twelve blanks
    // and the frame character show that nothing of the earlier text is left and the border is
    // intact.
    EXPECT_EQ(rig.shown(34, 8, 22), "25.45 MPH            \xBA");
    EXPECT_EQ(rig.shown(34, 14, 22), "19.58 MPH            \xBA");
}

TEST(MomentumScreen, PresetWeightsGiveNoValue) {
    // F10 at once leaves both weights at 0. The speeds are divided by a weight, so neither has a
    // value.
    CalcRig rig("F10 \"n\"", true);
    calc::MomentumRightAngleScreen(rig.ctx);
    EXPECT_EQ(rig.shown(34, 8, 22), "No value             \xBA");
    EXPECT_EQ(rig.shown(34, 13, 22), "No value             \xBA");
    EXPECT_TRUE(rig.log.calcBlocks.empty());
}

TEST(MomentumScreen, NothingRecordedWithoutASession) {
    // The inputs are those of the first test, which does record a block. Only the false differs,
    // so the empty log comes from the inactive session.
    CalcRig rig(kRightAngleInputs + "\"n\"", false);
    calc::MomentumRightAngleScreen(rig.ctx);
    EXPECT_TRUE(rig.log.calcBlocks.empty());
}

}  // namespace
}  // namespace velmar::test

namespace velmar::test {
namespace {

// The angle ranges differ: -360 to 360 on the 90-degree screen, 1 to 360 on the oblique one.
TEST(MomentumScreen, AngleRangesOfEachScreen) {
    // The refused angles sit one step outside their range, -361 below -360 and 0 below 1, and 360
    // checks that the upper limit itself is accepted.
    const struct {
        void (*screen)(calc::CalcContext&);
        const char* angle;
        const char* refusal;  // nullptr: accepted
    } cases[] = {
        {calc::MomentumRightAngleScreen, "-90", nullptr},
        {calc::MomentumRightAngleScreen, "-361", "range -360 to 360"},
        {calc::MomentumObliqueScreen, "0", "range 1 to 360"},
        {calc::MomentumObliqueScreen, "360", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.angle));
        // Down twice reaches the third field, the first vehicle's travel angle. The raw string
        // ends with the quote that opens the typed text, and the quote after the angle closes it.
        CalcRig rig(std::string(R"(Down Down ")") + c.angle + "\" Enter");
        // Accepted or refused, the form never gets F10, so both kinds of case run out of keys.
        // Only row 24 and the active field tell them apart.
        EXPECT_THROW(c.screen(rig.ctx), ScriptExhausted);
        const std::string line = rig.platform.shownRow(24);
        if (c.refusal == nullptr) {
            EXPECT_EQ(line, std::string(80, ' '));
            EXPECT_EQ(rig.shownAttr(34, 10), 0x1F);  // on to the next field
        } else {
            EXPECT_NE(line.find(c.refusal), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace velmar::test
