/*
 * Builds a terminal description in memory, with terminfo's parameter codes still in the strings
 * for the user of the capabilities to expand.
 */
#pragma once
// xterm-256color's terminfo strings, as the terminal writer gets them, for tests that need a
// terminal description without a terminal.

#include "platform/terminfo_capability.h"

namespace velmar::test {

inline platform::TerminalCaps XtermCaps() {
    using platform::TerminfoCap;
    platform::TerminalCaps c;
    // %i adds one to both parameters, so zero-based row 4, column 9 becomes "5;10".
    c.set(TerminfoCap::kCup, "\033[%i%p1%d;%p2%dH");
    c.set(TerminfoCap::kCuf, "\033[%p1%dC");
    c.set(TerminfoCap::kHpa, "\033[%i%p1%dG");
    c.set(TerminfoCap::kEch, "\033[%p1%dX");
    c.set(TerminfoCap::kInd, "\n");
    c.set(TerminfoCap::kRi, "\033M");
    c.set(TerminfoCap::kSgr0, "\033(B\033[m");
    c.set(TerminfoCap::kBold, "\033[1m");
    c.set(TerminfoCap::kBlink, "\033[5m");
    c.set(TerminfoCap::kRev, "\033[7m");
    c.set(TerminfoCap::kSmul, "\033[4m");
    // Three ranges of colour: below 8 gives 3n, below 16 gives 9 and n-8, the rest 38;5;n. So 1
    // becomes 31, 9 becomes 91 and 200 becomes 38;5;200. The background string works alike with 4,
    // 10 and 48.
    c.set(TerminfoCap::kSetaf, "\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m");
    c.set(TerminfoCap::kSetab, "\033[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m");
    c.set(TerminfoCap::kCivis, "\033[?25l");
    c.set(TerminfoCap::kCnorm, "\033[?12l\033[?25h");
    c.set(TerminfoCap::kCvvis, "\033[?12;25h");
    c.set(TerminfoCap::kClear, "\033[H\033[2J");
    c.setFlag(TerminfoCap::kBce, true);
    c.setFlag(TerminfoCap::kAm, true);
    c.setFlag(TerminfoCap::kXenl, true);
    return c;
}

}  // namespace velmar::test
