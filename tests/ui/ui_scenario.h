#pragma once
// Forms and prompts on the virtual platform, with every presented screen kept so that a test can
// look at an error line that a later key takes away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/ui.h"

namespace velmar::ui {

struct UiScenario : ::testing::Test {
    test::VirtualPlatform vp;
    Ui ui{vp};
    std::vector<Screen> presented;

    UiScenario() {
        vp.onPresent = [this](const test::VirtualPlatform& v) { presented.push_back(test::Shown(v)); };
    }

    // Runs fn on the keys; true when the keys ran out before it returned.
    template <typename Fn>
    bool runOn(const std::string& keys, Fn&& fn) {
        vp.type(keys);
        return test::RunUntilScriptEnds(fn);
    }

    // A screen showed this text at column 1 of the row at some point.
    bool showedLine(int row, const std::string& text) const {
        for (const Screen& s : presented) {
            if (s.text(1, row, 80) == text) return true;
        }
        return false;
    }

    Screen shown() const { return test::Shown(vp); }

    int beeps(int hz) const {
        int n = 0;
        for (const test::ToneCall& t : vp.tones) n += t.hz == hz ? 1 : 0;
        return n;
    }
};

struct FormTest : UiScenario {
    // Runs the form on the keys; true when the keys ran out before the form ended.
    bool run(const std::string& keys, int first = 1) {
        return runOn(keys, [&] { RunForm(ui, first); });
    }
};

// The message centred in 80 blanks, as the error lines show it.
inline std::string Centred(const std::string& message) {
    const std::size_t left = (80 - message.size()) / 2;
    std::string line(left, ' ');
    line += message;
    line.resize(80, ' ');
    return line;
}

}  // namespace velmar::ui
