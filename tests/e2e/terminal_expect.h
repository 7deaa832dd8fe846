#pragma once
// Checks shared by the end-to-end tests.
#include <gtest/gtest.h>

#include "pty_terminal.h"

namespace velmar::e2e {

// The terminal as a shell wants it: normal mode, the normal screen, a visible cursor.
inline void ExpectTerminalGivenBack(const PtyTerminal& t) {
    const termios mode = t.mode();
    EXPECT_TRUE(mode.c_lflag & ECHO);
    EXPECT_TRUE(mode.c_lflag & ICANON);
    EXPECT_TRUE(mode.c_lflag & ISIG);
    EXPECT_TRUE(mode.c_iflag & ICRNL);
    EXPECT_FALSE(t.altScreen());
    EXPECT_TRUE(t.cursorVisible());
}

}  // namespace velmar::e2e
