// F5 on the screens with a result layout of their own: the crush-speed screens study their
// measurements at the result window, the momentum screens both speeds at " Do Another? ".
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "calc/damage_speed_defs.h"
#include "calc/registry.h"
#include "calc/result_studies.h"
#include "calc/screens.h"
#include "utility_rig.h"

namespace velmar::test {
namespace {

struct StudyRig : CalcRig {
    explicit StudyRig(const std::string& script) : CalcRig(script, true) { ctx.studies = &studies; }
    calc::ResultStudies studies;
};

bool HasLine(const core::StudyBlock& block, const std::string& line) {
    return std::find(block.lines.begin(), block.lines.end(), line) != block.lines.end();
}

const std::string kTwoDepths = R"(Enter "10" Enter "14" Enter )";
// In the study window: C1 (the row under N) 10 +-1, F10, the record's question answered Y, Esc.
const std::string kStudyOfFirstDepth = R"(F5 Down "+-1" F10 "y" Esc )";

TEST(CrushSpeedStudy, EscGoesBackToTheResultWindowWhichWaitsAsBefore) {
    StudyRig rig(kTwoDepths + kStudyOfFirstDepth);
    EXPECT_THROW(calc::RunCrushSpeedScreen(rig.ctx, calc::FullSizeDef()), ScriptExhausted);
    EXPECT_EQ(rig.shown(20, 18, 9), "16.36 MPH");
    EXPECT_EQ(rig.shown(25, 21, 30), " Press any key to continue... ");
    EXPECT_EQ(rig.shown(66, 21, 10), " F5 Study ");
    EXPECT_EQ(rig.platform.shownRow(1).find("Study:"), std::string::npos);
    // The study waits for the calculation's block, which "Do Another?" writes first.
    EXPECT_TRUE(rig.log.studyBlocks.empty());
}

TEST(CrushSpeedStudy, StudiesTheMeasurementsNotTheirAverage) {
    StudyRig rig(kTwoDepths + kStudyOfFirstDepth + "\"n\"");
    calc::RunCrushSpeedScreen(rig.ctx, calc::FullSizeDef());
    EXPECT_EQ(rig.log.order, (std::vector<char>{'c', 's'}));
    ASSERT_EQ(rig.log.studyBlocks.size(), 1u);
    const core::StudyBlock& block = rig.log.studyBlocks[0];
    EXPECT_EQ(block.title, "Full Size");
    EXPECT_TRUE(HasLine(block, "C1: 10\xF1" "1")) << block.lines[0];
    // 1.28 x (C1 + C2) / 2: one inch of C1 is 0.64 MPH.
    EXPECT_TRUE(HasLine(block, "Mean: 16.36 MPH"));
    EXPECT_TRUE(HasLine(block, "Standard deviation: 0.64 MPH"));
    EXPECT_TRUE(HasLine(block, "Sensitivity: C1 100.0 %"));
}

const std::string kRightAngleInputs = R"("30" Enter "3000" Enter "45" Enter "20" Enter "4000" Enter "30" F10 )";

TEST(MomentumStudy, F5AtDoAnotherStudiesBothSpeedsAndAsksAgain) {
    StudyRig rig(kRightAngleInputs + R"(F5 "+-2" F10 "y" Esc "n")");
    calc::MomentumRightAngleScreen(rig.ctx);
    // The speeds and the question stand as before the study.
    EXPECT_EQ(rig.shown(34, 8, 9), "34.46 MPH");
    EXPECT_EQ(rig.shown(34, 13, 9), "33.28 MPH");
    EXPECT_EQ(rig.shown(21, 18, 13), " Do Another? ");
    EXPECT_EQ(rig.platform.shownRow(1).find("Study:"), std::string::npos);

    EXPECT_EQ(rig.log.order, (std::vector<char>{'c', 's'}));
    ASSERT_EQ(rig.log.studyBlocks.size(), 1u);
    const core::StudyBlock& block = rig.log.studyBlocks[0];
    // s1 moves the 90 axis by sin 45 and the 0 axis by W1 / W2 x cos 45 for each MPH.
    EXPECT_TRUE(HasLine(block, "Vehicle along 90\xF8 axis Standard deviation: 1.41 MPH"));
    EXPECT_TRUE(HasLine(block, "Vehicle along 0\xF8 axis Standard deviation: 1.06 MPH"));
}

TEST(MomentumStudy, TheJournalLabelsTheSpeedsWeightsAndAnglesAndTheStudysDistributions) {
    StudyRig rig(kRightAngleInputs + R"(F5 "+-2" F10 "y" Esc "n")");
    calc::MomentumRightAngleScreen(rig.ctx);
    ASSERT_EQ(rig.log.journal.size(), 2u);
    const core::JournalEntry& calculation = rig.log.journal[0];
    EXPECT_EQ(calculation.kind, "calc");
    EXPECT_EQ(calculation.name, "conservation-of-momentum-90-degrees");
    ASSERT_EQ(calculation.inputs.size(), 6u);
    EXPECT_EQ(calculation.inputs[1].symbol, "W1");
    EXPECT_EQ(calculation.inputs[1].label, "Weight");
    EXPECT_EQ(calculation.inputs[1].value, 3000.0);
    EXPECT_EQ(calculation.inputs[1].unit, "lb");
    EXPECT_EQ(calculation.inputs[2].unit, "degrees");
    ASSERT_EQ(calculation.results.size(), 2u);
    EXPECT_EQ(calculation.results[0].text, "34.46");

    const core::JournalEntry& study = rig.log.journal[1];
    EXPECT_EQ(study.kind, "study");
    EXPECT_EQ(study.inputs[0].text, "+-2");  // as typed, around the value 30
    EXPECT_EQ(study.inputs[1].text, "3000");
    ASSERT_TRUE(study.study.has_value());
    ASSERT_EQ(study.study->results.size(), 2u);
    EXPECT_NEAR(study.study->results[0].sd, 1.41, 0.01);
    EXPECT_FALSE(study.study->results[0].histogram.counts.empty());
}

// The legend under the histogram names what the display shows the interval's bars in: yellow,
// or on a monochrome display (NO_COLOR) bold, as bright yellow is shown there.
TEST(StudyWindow, TheLegendSaysWhatTheDisplayShowsTheIntervalIn) {
    for (const bool colour : {true, false}) {
        SCOPED_TRACE(colour ? "colour" : "monochrome");
        VirtualPlatform platform(kRightAngleInputs + R"(F5 "+-2" F10)", colour);
        ui::Ui ui(platform);
        BlockLog log;
        calc::CalcContext ctx{ui, log};
        calc::ResultStudies studies;
        ctx.studies = &studies;
        EXPECT_THROW(calc::MomentumRightAngleScreen(ctx), ScriptExhausted);
        const std::string row = platform.shownRow(23);
        EXPECT_NE(row.find(colour ? "yellow: the 95 % interval" : "bold: the 95 % interval"), std::string::npos) << row;
        EXPECT_EQ(row.find(colour ? "bold" : "yellow"), std::string::npos) << row;
    }
}

TEST(MomentumStudy, OtherKeysAnswerDoAnotherAsBefore) {
    struct Case {
        const char* answer;
        bool another;
    };
    for (const Case c : {Case{"\"n\"", false}, Case{"Enter", true}, Case{"\"y\"", true}}) {
        StudyRig rig(kRightAngleInputs + c.answer);
        if (c.another) {
            // A new pass: the form again, its last values kept.
            EXPECT_THROW(calc::MomentumRightAngleScreen(rig.ctx), ScriptExhausted);
            EXPECT_EQ(rig.shownAttr(34, 5), 0x1F) << c.answer;
        } else {
            calc::MomentumRightAngleScreen(rig.ctx);
        }
        EXPECT_EQ(rig.log.calcBlocks.size(), 1u) << c.answer;
        EXPECT_TRUE(rig.log.studyBlocks.empty()) << c.answer;
        EXPECT_EQ(rig.ui.prompt.EndKeys.size(), 2u) << "F5 stays an end key of the prompts";
    }
}

// F5 is offered by what a screen declares, not by the pass: every screen with results offers its
// study, also where the formula has no value for what was typed (a drag factor, a crush or every
// input 0), since drawn values may have one; the scales and tables have nothing to study.
TEST(ResultStudyOffer, EveryScreenWithResultsOffersItsStudy) {
    for (const calc::RegisteredScreen& screen : calc::Screens()) {
        calc::Values zeros(screen.inputs.size(), 0.0);
        if (screen.countInput >= 0) zeros[static_cast<std::size_t>(screen.countInput)] = 2;
        calc::ResultStudies studies;
        studies.offer(screen, zeros);
        EXPECT_EQ(studies.offered(), !screen.calculation.results.empty()) << screen.name;
    }
}

}  // namespace
}  // namespace velmar::test
