#include "calc/registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <variant>
#include <vector>

namespace velmar::calc {
namespace {

// Every screen is the one its symbol names, the command line finds it by its name, and a pass
// with a value appends the blocks of the kind its definition gives.
TEST(Registry, EachSymbolNamesItsScreenAndItsRecordKind) {
    ASSERT_EQ(Screens().size(), kScreenCount);
    for (std::size_t i = 0; i < kScreenCount; ++i) {
        const auto id = static_cast<ScreenId>(i);
        const RegisteredScreen& screen = ScreenOf(id);
        EXPECT_EQ(screen.id, id);
        EXPECT_EQ(FindScreen(screen.name), &screen) << screen.name;

        Values values;
        for (std::size_t k = 0; k < screen.inputs.size(); ++k) values.push_back(2.0 + static_cast<Real>(k));
        if (screen.countInput >= 0) values[static_cast<std::size_t>(screen.countInput)] = 2;
        const Outcome outcome = Evaluate(screen.calculation, values);
        ASSERT_TRUE(outcome.hasValue) << screen.name;
        std::size_t decelBlocks = 0;
        for (const RecordBlock& block : outcome.record) decelBlocks += std::holds_alternative<DecelBlock>(block) ? 1 : 0;
        switch (screen.record) {
            case RecordKind::kCalcBlock:
                EXPECT_EQ(outcome.record.size(), 1u) << screen.name;
                EXPECT_EQ(decelBlocks, 0u) << screen.name;
                break;
            case RecordKind::kDecelBlock:
                EXPECT_EQ(outcome.record.size(), 1u) << screen.name;
                EXPECT_EQ(decelBlocks, 1u) << screen.name;
                break;
            case RecordKind::kColumnBlocks:
                EXPECT_EQ(outcome.record.size(), 10u) << screen.name;
                EXPECT_EQ(decelBlocks, 0u) << screen.name;
                break;
            case RecordKind::kNone:
                EXPECT_TRUE(outcome.record.empty()) << screen.name;
                EXPECT_TRUE(screen.inputs.empty()) << screen.name;
                break;
        }
    }
}

// The numbers, whether a pass has a value and what it records all come from one calculation:
// at presets, zeros (mostly no value) and ordinary values, a pass records exactly when its
// numbers have values, and the numbers a range reads are the outcome's.
TEST(Registry, NumbersAndRecordAgreeAboutAValue) {
    for (const RegisteredScreen& screen : Screens()) {
        if (screen.calculation.results.empty()) continue;
        Values presets, zeros, ordinary;
        for (std::size_t k = 0; k < screen.inputs.size(); ++k) {
            presets.push_back(screen.inputs[k].preset);
            zeros.push_back(0);
            ordinary.push_back(2.0 + static_cast<Real>(k));
        }
        if (screen.countInput >= 0) {
            const auto c = static_cast<std::size_t>(screen.countInput);
            presets[c] = zeros[c] = ordinary[c] = 2;
        }
        for (const Values& values : {presets, zeros, ordinary}) {
            const Outcome outcome = Evaluate(screen.calculation, values);
            const std::optional<std::vector<ResultNumber>> numbers = NumbersAt(screen.calculation, values);
            ASSERT_EQ(outcome.numbers.size(), screen.calculation.results.size()) << screen.name;
            EXPECT_EQ(outcome.hasValue, !outcome.record.empty()) << screen.name;
            EXPECT_EQ(outcome.hasValue, numbers.has_value()) << screen.name;
            for (std::size_t i = 0; i < outcome.numbers.size(); ++i) {
                EXPECT_EQ(outcome.numbers[i].value.has_value(), outcome.hasValue) << screen.name;
                if (numbers) {
                    EXPECT_EQ((*numbers)[i].value, outcome.numbers[i].value) << screen.name;
                }
            }
        }
    }
}

// The submenus' symbols reach the screens the command line knows under these names.
TEST(Registry, SymbolsKeepTheCommandLineNames) {
    const std::pair<ScreenId, const char*> cases[] = {
        {ScreenId::kSpeedToSlideToStop, "speed-to-slide-to-stop"},
        {ScreenId::kDragFactorChart, "drag-factors"},
        {ScreenId::kConversionFormulae, "conversions"},
        {ScreenId::kAdFactorVelocityTime, "acceleration-deceleration-factor-velocity-time"},
        {ScreenId::kMomentumRightAngle, "conservation-of-momentum-90-degrees"},
        {ScreenId::kStiffness, "determine-stiffness-values"},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(ScreenOf(id).name, name);
}

}  // namespace
}  // namespace velmar::calc
