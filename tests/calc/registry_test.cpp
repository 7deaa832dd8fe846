/*
 * Checks the table of screens from both sides: that each symbol, its entry and its command-line
 * name lead to one another, and that evaluating an entry directly gives the kind of record the
 * entry declares. The first test walks the whole table using only what the entries say about
 * themselves. The second holds a few names as literals, because a renamed entry would still agree
 * with itself.
 */
#include "calc/registry.h"

#include <gtest/gtest.h>

#include <variant>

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
        // Comparing addresses also catches a name used twice: the lookup can return only one of
        // the two entries.
        EXPECT_EQ(FindScreen(screen.name), &screen) << screen.name;

        Values values;
        // The inputs become 2, 3, 4 and so on, so none is zero. No form checks them here: the
        // slide-to-stop screen gets 4 for braking and must still give a value.
        for (std::size_t k = 0; k < screen.inputs.size(); ++k) values.push_back(2.0 + static_cast<Real>(k));
        // A negative countInput means the screen has no such input. Otherwise that value is set to
        // 2, whatever its position gave it.
        if (screen.countInput >= 0) values[static_cast<std::size_t>(screen.countInput)] = 2;
        const Outcome outcome = screen.evaluate(values);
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
                // These screens record one block for each of their ten columns.
                EXPECT_EQ(outcome.record.size(), 10u) << screen.name;
                EXPECT_EQ(decelBlocks, 0u) << screen.name;
                break;
            case RecordKind::kNone:
                // A screen without a record has no inputs either, yet its outcome still has to
                // report a value above.
                EXPECT_TRUE(outcome.record.empty()) << screen.name;
                EXPECT_TRUE(screen.inputs.empty()) << screen.name;
                break;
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
