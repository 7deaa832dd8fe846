#pragma once
// xterm-256color's terminfo strings, as the terminal writer gets them, for tests that need a
// terminal description without a terminal.

#include "platform/terminal_writer.h"

namespace velmar::test {

inline platform::TerminalCaps XtermCaps() {
    platform::TerminalCaps c;
    c.cup = "\033[%i%p1%d;%p2%dH";
    c.cuf = "\033[%p1%dC";
    c.hpa = "\033[%i%p1%dG";
    c.ech = "\033[%p1%dX";
    c.sgr0 = "\033(B\033[m";
    c.bold = "\033[1m";
    c.blink = "\033[5m";
    c.rev = "\033[7m";
    c.smul = "\033[4m";
    c.setaf = "\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
    c.setab = "\033[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
    c.civis = "\033[?25l";
    c.cnorm = "\033[?12l\033[?25h";
    c.cvvis = "\033[?12;25h";
    c.clear = "\033[H\033[2J";
    c.bce = true;
    return c;
}

}  // namespace velmar::test
