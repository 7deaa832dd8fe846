#pragma once
// A calculation context on the virtual platform with a session log that keeps its blocks.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/framework.h"
#include "calc/session_log.h"
#include "support/virtual_platform.h"
#include "ui/ui.h"

namespace velmar::test {

struct RecordingLog : calc::SessionLog {
    bool recording = false;
    // title, formula 1, formula 2, substitution, result, unit
    std::vector<std::array<std::string, 6>> blocks;

    bool active() const override { return recording; }
    void appendCalcBlock(const std::string& title, const std::string& formula1, const std::string& formula2,
                         const std::string& substitution, const std::string& result,
                         const std::string& unit) override {
        blocks.push_back({title, formula1, formula2, substitution, result, unit});
    }
    void appendDecelBlock(const std::array<std::string, 10>&) override { ++decelBlocks; }
    int decelBlocks = 0;
};

struct CalcRig {
    explicit CalcRig(const std::string& script, bool recording = false)
        : platform(script), ui(platform), ctx{ui, log} {
        log.recording = recording;
    }
    // What the display last showed, from column col of row over len cells.
    std::string shown(int col, int row, int len) const { return platform.shownRow(row).substr(col - 1, len); }
    std::uint8_t shownAttr(int col, int row) const { return platform.shown()[(row - 1) * 80 + (col - 1)].attr; }

    VirtualPlatform platform;
    ui::Ui ui;
    RecordingLog log;
    calc::CalcContext ctx;
};

}  // namespace velmar::test
