#pragma once
// Reading and checking screen cells in tests: the program's screen buffer, or what the virtual
// platform last showed. Columns and rows count from 1.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/virtual_platform.h"
#include "ui/screen.h"

namespace velmar::test {

// What the display last showed, as a screen (cells and cursor).
ui::Screen Shown(const VirtualPlatform& vp);

std::string TextAt(const ui::Screen& s, int col, int row, int len);
std::string RowText(const ui::Screen& s, int row);  // all 80 characters
std::uint8_t AttrAt(const ui::Screen& s, int col, int row);
std::uint8_t CharAt(const ui::Screen& s, int col, int row);

// The text stands at col/row.
::testing::AssertionResult HasText(const ui::Screen& s, int col, int row, const std::string& text);
// The text stands at col/row in fg on bg.
::testing::AssertionResult HasText(const ui::Screen& s, int col, int row, const std::string& text,
                                   int fg, int bg);
// Every cell of the rectangle has the attribute fg on bg.
::testing::AssertionResult AreaHasColour(const ui::Screen& s, int left, int top, int right, int bottom,
                                         int fg, int bg);
// Every cell of the rectangle holds ch (in fg on bg, when fg >= 0).
::testing::AssertionResult AreaHolds(const ui::Screen& s, int left, int top, int right, int bottom,
                                     char ch, int fg = -1, int bg = -1);

// Runs fn until the key script ends (the program then waits for a key it will not get). Returns
// true when the script ran out, false when fn returned first.
template <typename Fn>
bool RunUntilScriptEnds(Fn&& fn) {
    try {
        fn();
    } catch (const ScriptExhausted&) {
        return true;
    }
    return false;
}

}  // namespace velmar::test
