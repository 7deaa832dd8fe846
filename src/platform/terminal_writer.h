#pragma once
// The bytes that bring the terminal from the cells it shows to the cells wanted, as few as the
// terminal's capabilities allow: only changed cells, the cheaper of a cursor jump or rewriting a
// short gap, foreground and background in one colour sequence where the terminal's sequences
// are ANSI ones, erase-characters for trailing blanks where the terminal erases in the current
// colours, and no reset of the attributes or parking of a hidden cursor at the end.
//
// curses could not be made to do this: its update always ends with an attribute reset and a
// cursor move, and it sets foreground and background by two sequences. The strings here come
// from terminfo.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/terminal_colours.h"
#include "platform/platform.h"
#include "platform/terminfo_capability.h"

namespace velmar::platform {

// A run of cells on one row that differ from what the terminal shows: 0-based row, and the
// columns first to last.
struct ChangedRun {
    int row = 0;
    int first = 0;
    int last = 0;
    friend bool operator==(const ChangedRun&, const ChangedRun&) = default;
};

// Appends the runs of cells of wanted (80 columns, row after row) that differ from shown, rows
// firstRow to endRow - 1, in order; with shown null, each row whole.
void FindChangedRuns(std::vector<ChangedRun>& runs, const Cell* wanted, const Cell* shown, int firstRow,
                     int endRow);

// What a cell looks like on the terminal: colours in the terminal's numbering (-1: none) and
// attributes.
struct Pen {
    short fg = -1;
    short bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool underline = false;
    friend bool operator==(const Pen&, const Pen&) = default;
};

Pen PenFor(std::uint8_t attr, ColourDepth depth);

class TerminalWriter {
public:
    // For a terminal of cols x rows cells.
    TerminalWriter(TerminalCaps caps, ColourDepth depth, int cols = kScreenCols, int rows = kScreenRows);

    // Appends the bytes for every cell of wanted (80x25, row after row) that differs from shown;
    // with shown null, for every cell. Updates shown when given.
    void cells(std::string& out, const Cell* wanted, Cell* shown);
    // Clears the terminal and writes every cell, whatever it showed before; shown becomes wanted.
    void repaint(std::string& out, const Cell* wanted, Cell* shown);
    // The cursor: its visibility (0 hidden, 1 normal, 2 very visible) when it changes, and its
    // place (1-based) when it is visible and elsewhere.
    void cursor(std::string& out, int visibility, int col, int row);
    // Back to the terminal's normal attributes and a visible cursor, before the terminal is
    // handed to something else or given back.
    void release(std::string& out);
    // Something else wrote to the terminal: nothing about its pen or cursor is known any more.
    void forget();

    void resize(int cols, int rows);

    // A terminal with fewer rows than the screen shows rows from viewTop() (0-based) on; the cells,
    // the cursor and the cells' runs keep the screen's rows. setViewTop() takes effect with the
    // next repaint; moveView() moves what the terminal shows now: by scrolling it where the
    // terminal can and the move is one row, writing the one row that comes into sight, else by a
    // repaint.
    int viewTop() const { return top_; }
    void setViewTop(int top) { top_ = top; }
    void moveView(std::string& out, int top, const Cell* wanted, Cell* shown);

private:
    const std::string& glyph(const Cell& cell) const { return glyphs_[cell.ch]; }
    std::string penChange(const Pen& to) const;
    std::string colourChange(const Pen& to, bool afterReset) const;
    const std::string& foreground(int colour) const;
    const std::string& background(int colour) const;
    const std::string& bothColours(int fg, int bg) const;
    std::string moveTo(int col, int row) const;  // 0-based
    // The bytes of the runs found: each cell's pen and glyph, in the fewest bytes.
    void encode(std::string& out, const Cell* wanted);
    // On a row of the terminal whose cells are rowCells: the cursor to (col, row), or on to it by
    // rewriting the short gap before it.
    void reach(std::string& out, const Cell* rowCells, int col, int row);
    // A run of blanks from (col, row) erased in the current pen, where that is shorter; the
    // column after the last cell erased, or col when nothing was.
    int eraseBlanks(std::string& out, const Cell* rowCells, int col, int row, int lastChanged);
    void setPen(std::string& out, const Pen& to);

    TerminalCaps caps_;
    ColourDepth depth_;
    int cols_, rows_;  // the terminal's size
    int top_ = 0;      // the screen row on the terminal's first row
    bool bce_, autoWrap_, wrapGlitch_;
    std::vector<ChangedRun> runs_;  // kept between presents so that finding them allocates nothing
    bool ansiColours_ = false;  // setaf and setab give CSI ... m, so they can be joined
    // Worked out once: the pen of every attribute and the sequences of every colour.
    std::array<Pen, 256> pens_{};
    std::array<std::string, 256> glyphs_;  // UTF-8
    std::array<bool, 256> blank_{};         // the glyph is a space
    bool canErase_ = false;                 // erasing fills with the pen's background
    mutable std::array<std::string, 16> setFg_;
    mutable std::array<std::string, 8> setBg_;
    mutable std::array<std::string, 16 * 8> setBoth_;
    mutable std::bitset<16> fgKnown_;
    mutable std::bitset<8> bgKnown_;
    mutable std::bitset<16 * 8> bothKnown_;
    Pen pen_;
    bool penKnown_ = false;
    int col_ = -1, row_ = -1;  // 0-based cursor on the terminal; -1 when not known
    int visibility_ = -1;
};

}  // namespace velmar::platform
