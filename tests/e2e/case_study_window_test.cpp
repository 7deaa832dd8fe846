// The damage module's study window in a real terminal: F5 at the module's menu after a case was
// computed, an uncertainty for a crush depth, F10, the eight results one after another, Esc back
// to the menu.
#include <gtest/gtest.h>

#include "damage_keys.h"

namespace velmar::e2e {
namespace {

constexpr const char* kF5 = "\x1b[15~";
constexpr const char* kPgDn = "\x1b[6~";

TEST(CaseStudyWindow, F5AtTheMenuStudiesTheComputedCase) {
    PtyTerminal t(VELMAR_BINARY);
    OpenDravik(t);
    // Before a case is computed F5 is no key of the menu's.
    t.send(kF5);
    t.settle();
    EXPECT_FALSE(ScreenHas(t, "Study:")) << t.screenDump();
    t.send("\r");  // New
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Create a record of this Dravik session?"); })) << t.screenDump();
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Press F10 to Process Input"); })) << t.screenDump();
    ASSERT_NO_FATAL_FAILURE(EnterTwoVehicleCase(t));
    t.settle();
    t.send(kF5);
    // The window may arrive in more than one read: wait for its title, its columns and its frame.
    ASSERT_TRUE(t.waitUntil([&] {
        return ScreenHas(t, "Study: Dravik case A-17") && ScreenHas(t, "Vehicle 2") &&
               ScreenHas(t, " F10 Study   Esc Back to the menu ");
    })) << t.screenDump();
    // Vehicle 1's C3 (the eighth row of its column): 14, give or take half an inch.
    std::string keys;
    for (int i = 0; i < 7; ++i) keys += kDown;
    t.send(keys + "+-0.5" + kF10);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "V1 Total Delta V  (1 of 8") && ScreenHas(t, "yellow: the 95 % interval"); },
                            20000))
        << t.screenDump();
    EXPECT_TRUE(ScreenHas(t, "Sensitivity: V1 C3 100.0 %")) << t.screenDump();
    for (int i = 0; i < 3; ++i) t.send(kPgDn);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "V1 Energy Absorbed  (4 of 8") && ScreenHas(t, "FT/LB"); }))
        << t.screenDump();

    t.send("\x1b");
    // The results and the menu come back as they were.
    EXPECT_TRUE(t.waitUntil([&] { return !ScreenHas(t, "Study:") && ScreenHas(t, "by valder") && ResultsShown(t); }))
        << t.screenDump();
}

}  // namespace
}  // namespace velmar::e2e
