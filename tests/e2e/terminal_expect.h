#pragma once
// Checks shared by the end-to-end tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "pty_terminal.h"
#include "support/temp_dir.h"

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

inline const std::string kTitle = "Velmar 2.4 - Main Menu";

// The main menu is drawn whole: title, shading, frame, last item and the highlight on item 1.
inline bool MainMenuWhole(const PtyTerminal& t) {
    return t.text(29, 5, 22) == kTitle && t.glyph(1, 1) == U'\u2592' && t.glyph(80, 22) == U'\u2592' &&
           t.glyph(15, 5) == U'\u2588' && t.text(23, 16, 6) == "  QUIT" && t.glyph(22, 9) == U'\u25BA';
}

inline bool ScreenHas(const PtyTerminal& t, const std::string& text) {
    return t.screenDump().find(text) != std::string::npos;
}

// Velmar started in the test's folder, so that typed names are relative to it.
inline TerminalOptions InFolder(const std::string& dir) {
    return {.args = {"-c", "cd '" + dir + "' && exec " + VELMAR_BINARY}, .env = {}};
}

// From the main menu: DOS Operations, "Create an ASCII Session Record", the name, Enter.
inline void CreateSessionRecord(PtyTerminal& t, const std::string& utf8Name) {
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("D");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Create an ASCII Session Record"); })) << t.screenDump();
    t.send("\x1bOB");
    t.settle();
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Enter File Name:"); })) << t.screenDump();
    t.send(utf8Name);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, utf8Name); })) << t.screenDump();
    t.send("\r");
}

// From the main menu to the form of "Speed to Slide to Stop", waiting for its F10 line.
inline void OpenSpeedToSlideToStop(PtyTerminal& t) {
    t.send("\x1bOB");
    t.settle();
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Speed to Slide to Stop"); })) << t.screenDump();
    t.settle();
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "PRESS F10 TO END INPUT"); })) << t.screenDump();
}

using test::WithTempDir;

}  // namespace velmar::e2e
