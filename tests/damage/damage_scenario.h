#pragma once
// The damage module on the virtual platform, driven by keys as a user types them, with every
// presented screen kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "damage/damage_module.h"
#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/ui.h"

namespace velmar::damage {

// The keys that replace a field's content with the text and go on to the next field; an empty
// text leaves the field as it is.
inline std::string FieldKeys(const std::string& text) {
    if (text.empty()) return "Enter ";
    return "Home Del Del Del Del Del Del Del \"" + text + "\" Enter ";
}

// The 27 fields of the case form in their order: the case number, vehicle 1, vehicle 2.
inline std::string CaseKeys(const std::vector<std::string>& fields) {
    std::string keys;
    for (const std::string& f : fields) keys += FieldKeys(f);
    return keys;
}

// The two-vehicle case: vehicle 1 front, PDOF -20, against vehicle 2's right side.
inline const std::vector<std::string> kTwoVehicleFields = {
    "A-17",
    "1", "3000", "12fdew2", "-20", "3", "60", "10", "12", "14", "12", "10", "8", "",
    "1", "3500", "03rpew2", "90", "3", "72", "5", "8", "10", "8", "5", "2", ""};

// Keys at the module menu.
inline const std::string kChooseRerun = "Down Enter ";
inline const std::string kChooseShowIt = "Down Down Enter ";
inline const std::string kChooseQuit = "Up Enter ";

struct DamageScenario : ::testing::Test {
    test::VirtualPlatform vp;
    ui::Ui ui{vp};
    std::vector<ui::Screen> presented;

    DamageScenario() {
        vp.onPresent = [this](const test::VirtualPlatform& v) { presented.push_back(test::Shown(v)); };
    }

    // Runs the module on the keys; true when they ran out before it returned.
    bool run(const std::string& keys) {
        vp.type(keys);
        return test::RunUntilScriptEnds([&] { DamageModule(ui); });
    }

    ui::Screen shown() const { return test::Shown(vp); }

    // Some presented screen showed the text at col/row.
    bool showed(int col, int row, const std::string& text) const {
        for (const ui::Screen& s : presented) {
            if (s.text(col, row, static_cast<int>(text.size())) == text) return true;
        }
        return false;
    }

    // Some presented screen showed the text at col/row in fg on bg.
    bool showed(int col, int row, const std::string& text, int fg, int bg) const {
        for (const ui::Screen& s : presented) {
            if (test::HasText(s, col, row, text, fg, bg)) return true;
        }
        return false;
    }

    int screensShowing(int col, int row, const std::string& text) const {
        int n = 0;
        for (const ui::Screen& s : presented) n += s.text(col, row, static_cast<int>(text.size())) == text ? 1 : 0;
        return n;
    }
};

}  // namespace velmar::damage
