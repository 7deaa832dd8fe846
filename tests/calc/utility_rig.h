#pragma once
// A calculation context on the virtual platform with a session log that keeps its blocks, for
// screens that are run as plain functions in a table of cases.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/framework.h"
#include "support/block_log.h"
#include "support/virtual_platform.h"
#include "ui/ui.h"

namespace velmar::test {

struct CalcRig {
    explicit CalcRig(const std::string& script, bool recording = false)
        : platform(script), ui(platform), ctx{ui, log} {
        log.isActive = recording;
    }
    // What the display last showed, from column col of row over len cells.
    std::string shown(int col, int row, int len) const { return platform.shownRow(row).substr(col - 1, len); }
    std::uint8_t shownAttr(int col, int row) const { return platform.shown()[(row - 1) * 80 + (col - 1)].attr; }

    VirtualPlatform platform;
    ui::Ui ui;
    BlockLog log;
    calc::CalcContext ctx;
};

}  // namespace velmar::test
