/*
 * Checks two steps of showing a PC cursor on a terminal: LookOf() reduces a pair of scan lines to
 * a look, and CursorStyle turns that look into the bytes to send, or gives the bytes that undo it.
 */
#include "platform/cursor_style.h"

#include <gtest/gtest.h>

namespace velmar::platform {
namespace {

TEST(CursorStyle, ScanLinesGiveTheLook) {
    // The same look must come from cells of 8 and of 14 lines: 4-7 and 8-13 are both the lower
    // half. A start below the end, as in 6-2, gives a block.
    const std::pair<CursorShape, CursorLook> cases[] = {
        {{6, 7}, CursorLook::Underline},   {{12, 13}, CursorLook::Underline}, {{7, 7}, CursorLook::Underline},
        {{4, 7}, CursorLook::HalfBlock},   {{8, 13}, CursorLook::HalfBlock},  {{0, 7}, CursorLook::Block},
        {{0, 13}, CursorLook::Block},      {{6, 2}, CursorLook::Block},       {{0x20, 0x20}, CursorLook::Hidden},
        {{0, 0}, CursorLook::Hidden},
    };
    for (const auto& [shape, look] : cases)
        EXPECT_EQ(LookOf(shape), look) << shape.start << "-" << shape.end;
}

TEST(CursorStyle, EachKindOfTerminalSetsAndGivesBackInItsOwnWay) {
    struct Case {
        CursorStyle style;
        const char* underline;
        const char* halfBlock;
        const char* block;
        const char* reset;
    };
    // The terminfo pattern is filled with the style number, so 4 gives "\033[4 q". With the flag
    // true, the "?2c" forms are used only where that pattern is empty.
    const Case cases[] = {
        // xterm's Se would leave a steady block: the user's own style is put back instead.
        {CursorStyle("\033[%p1%d q", "\033[2 q", false), "\033[4 q", "\033[6 q", "\033[2 q", "\033[0 q"},
        {CursorStyle("\033[%p1%d q", "\033[1 q", false), "\033[4 q", "\033[6 q", "\033[2 q", "\033[1 q"},
        {CursorStyle("\033[%p1%d q", "", false), "\033[4 q", "\033[6 q", "\033[2 q", "\033[0 q"},
        {CursorStyle("", "", true), "\033[?2c", "\033[?4c", "\033[?6c", "\033[?0c"},
        {CursorStyle("\033[%p1%d q", "\033[0 q", true), "\033[4 q", "\033[6 q", "\033[2 q", "\033[0 q"},
        {CursorStyle("", "", false), "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.style.set(CursorLook::Underline), c.underline);
        EXPECT_EQ(c.style.set(CursorLook::HalfBlock), c.halfBlock);
        EXPECT_EQ(c.style.set(CursorLook::Block), c.block);
        EXPECT_EQ(c.style.set(CursorLook::Hidden), "");
        EXPECT_EQ(c.style.reset(), c.reset);
    }
}

}  // namespace
}  // namespace velmar::platform
