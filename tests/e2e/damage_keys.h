#pragma once
// The keys that take the real program into the damage module and through its two-vehicle case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pty_terminal.h"
#include "terminal_expect.h"

namespace velmar::e2e {

inline const std::string kDown = "\x1bOB", kHome = "\x1bOH", kDel = "\x1b[3~", kF10 = "\x1b[21~";

// Main menu, "- Speeds from Damage -", "Dravik": the module's menu with "New" highlighted.
inline void OpenDravik(PtyTerminal& t) {
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send(kDown + kDown + "\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Calculate Stiffness"); })) << t.screenDump();
    t.settle();
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "by valder"); })) << t.screenDump();
    t.settle();
}

// The keys of one field: its old content deleted, the text typed, on to the next field.
inline std::string Field(const std::string& text) {
    std::string keys = kHome;
    for (int i = 0; i < 7; ++i) keys += kDel;
    return keys + text + "\r";
}

// The results window's delta-V row shows the case's two totals; on the terminal's row
// resultsRow (20 where the terminal shows all 25 rows).
inline bool ResultsShown(const PtyTerminal& t, int resultsRow = 20) {
    return t.text(19, resultsRow, 4) == "18.6" && t.text(40, resultsRow, 4) == "15.9";
}

// The keys that type the two-vehicle case into the open form, field after field.
inline std::string TwoVehicleCaseKeys() {
    const std::vector<std::string> fields = {"A-17", "1", "3000", "12fdew2", "-20", "3", "60", "10", "12", "14",
                                             "12", "10", "8", "", "1", "3500", "03rpew2", "90", "3", "72", "5",
                                             "8", "10", "8", "5", "2"};
    std::string keys;
    for (const std::string& f : fields) keys += f.empty() ? "\r" : Field(f);
    return keys;
}

// Ends the form's input, keeps the tabled stiffness for both vehicles and waits for the results
// window.
inline void ProcessCase(PtyTerminal& t, int resultsRow = 20) {
    t.send(kF10);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Modify stiffness constants for V1?"); })) << t.screenDump();
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Modify stiffness constants for V2?"); })) << t.screenDump();
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ResultsShown(t, resultsRow); })) << t.screenDump();
}

// Types the two-vehicle case into the open form and processes it.
inline void EnterTwoVehicleCase(PtyTerminal& t, int resultsRow = 20) {
    t.send(TwoVehicleCaseKeys());
    ProcessCase(t, resultsRow);
}

}  // namespace velmar::e2e
