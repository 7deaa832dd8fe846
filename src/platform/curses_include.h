#pragma once
// ncurses with its wide-character interface. (term.h stays out: its capability macros clash
// with ordinary names; curses.h declares tigetstr and tiparm.)
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
