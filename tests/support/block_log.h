#pragma once
// A session log for calculation-screen tests: keeps every block a screen appends, in order.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "calc/session_log.h"

namespace velmar::test {

class BlockLog : public calc::SessionLog {
public:
    bool isActive = false;
    std::vector<std::array<std::string, 6>> calcBlocks;  // title, formula 1 and 2, subst, result, unit
    std::vector<std::array<std::string, 10>> decelBlocks;
    // Called as each block arrives, e.g. to look at the screen at that moment.
    std::function<void()> onAppend;

    bool active() const override { return isActive; }
    void appendCalcBlock(const std::string& title, const std::string& f1, const std::string& f2,
                         const std::string& subst, const std::string& result,
                         const std::string& unit) override {
        calcBlocks.push_back({title, f1, f2, subst, result, unit});
        if (onAppend) onAppend();
    }
    void appendDecelBlock(const std::array<std::string, 10>& texts) override {
        decelBlocks.push_back(texts);
        if (onAppend) onAppend();
    }
};

}  // namespace velmar::test
