#pragma once
// Checks shared by the end-to-end tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The last of the given sequences in the output, or "" when none occurs.
inline std::string LastOf(const std::string& output, const std::vector<std::string>& sequences) {
    std::string last;
    std::size_t lastAt = 0;
    for (const std::string& seq : sequences) {
        const std::size_t at = output.rfind(seq);
        if (at != std::string::npos && (last.empty() || at > lastAt)) {
            last = seq;
            lastAt = at;
        }
    }
    return last;
}

}  // namespace velmar::e2e
