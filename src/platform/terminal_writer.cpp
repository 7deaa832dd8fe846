#include "platform/terminal_writer.h"

#include <algorithm>
#include <utility>

#include "platform/cp437_unicode.h"
#include "platform/terminfo_capability.h"

namespace velmar::platform {
namespace {

constexpr int kLongestGapRewritten = 8;  // a longer gap of unchanged cells is always jumped over
constexpr std::size_t kRepaintBytes = 8192;  // room for a whole screen, so that the bytes are not moved as they grow

// "ESC [ digits and semicolons m": the parameters between "ESC [" and "m", else nothing.
bool SgrParameters(const std::string& seq, std::string& params) {
    if (seq.size() < 4 || seq[0] != '\033' || seq[1] != '[' || seq.back() != 'm') return false;
    params = seq.substr(2, seq.size() - 3);
    if (params.empty()) return false;
    for (char c : params)
        if ((c < '0' || c > '9') && c != ';') return false;
    return true;
}

std::string Shorter(std::string a, std::string b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return b.size() < a.size() ? b : a;
}

}  // namespace

void FindChangedRuns(std::vector<ChangedRun>& runs, const Cell* wanted, const Cell* shown, int firstRow,
                     int endRow) {
    for (int row = firstRow; row < endRow; ++row) {
        const int base = row * kScreenCols;
        if (shown == nullptr) {
            runs.push_back({row, 0, kScreenCols - 1});
            continue;
        }
        for (int col = 0; col < kScreenCols; ++col) {
            if (shown[base + col] == wanted[base + col]) continue;
            int last = col;
            while (last + 1 < kScreenCols && !(shown[base + last + 1] == wanted[base + last + 1])) ++last;
            runs.push_back({row, col, last});
            col = last;
        }
    }
}

Pen PenFor(std::uint8_t attr, ColourDepth depth) {
    const CellStyle style = StyleFor(attr, depth);
    Pen pen;
    pen.bold = style.bold;
    pen.blink = style.blink;
    pen.reverse = style.reverse;
    pen.underline = style.underline;
    if (depth != ColourDepth::Mono) {
        const PairColours c = ColoursOfPair(depth, style.pair);
        pen.fg = c.fg;
        pen.bg = c.bg;
    }
    return pen;
}

TerminalWriter::TerminalWriter(TerminalCaps caps, ColourDepth depth, int cols, int rows)
    : caps_(std::move(caps)), depth_(depth), cols_(cols), rows_(rows), bce_(caps_.has(TerminfoCap::kBce)),
      autoWrap_(caps_.has(TerminfoCap::kAm)), wrapGlitch_(caps_.has(TerminfoCap::kXenl)) {
    const std::string& setaf = caps_.get(TerminfoCap::kSetaf);
    const std::string& setab = caps_.get(TerminfoCap::kSetab);
    std::string params;
    ansiColours_ = SgrParameters(Expand(setaf, 1), params) && SgrParameters(Expand(setaf, 9), params) &&
                   SgrParameters(Expand(setab, 1), params);
    canErase_ = bce_ && caps_.has(TerminfoCap::kEch);
    for (int code = 0; code < 256; ++code) {
        const char32_t unicode = Cp437ToUnicode(static_cast<std::uint8_t>(code));
        pens_[static_cast<std::size_t>(code)] = PenFor(static_cast<std::uint8_t>(code), depth_);
        glyphs_[static_cast<std::size_t>(code)] = Utf8(unicode);
        blank_[static_cast<std::size_t>(code)] = unicode == U' ';
    }
}

void TerminalWriter::resize(int cols, int rows) {
    cols_ = cols;
    rows_ = rows;
    forget();
}

void TerminalWriter::forget() {
    penKnown_ = false;
    col_ = row_ = -1;
    visibility_ = -1;
}

std::string TerminalWriter::colourChange(const Pen& to, bool afterReset) const {
    if (depth_ == ColourDepth::Mono || to.fg < 0 || to.bg < 0 || to.fg > 15 || to.bg > 7) return {};
    const bool fg = afterReset || pen_.fg != to.fg;
    const bool bg = afterReset || pen_.bg != to.bg;
    if (fg && bg) return bothColours(to.fg, to.bg);
    if (fg) return foreground(to.fg);
    if (bg) return background(to.bg);
    return {};
}

// Each colour's sequence is worked out when first sent: a screen uses a few of them. The older
// capabilities number colours in PC order, red and blue swapped.
const std::string& TerminalWriter::foreground(int colour) const {
    const auto c = static_cast<std::size_t>(colour);
    if (!fgKnown_[c]) {
        const std::string& setaf = caps_.get(TerminfoCap::kSetaf);
        setFg_[c] = !setaf.empty() ? Expand(setaf, colour)
                                   : Expand(caps_.get(TerminfoCap::kSetf), TerminalColour(colour & 7) + (colour & 8));
        fgKnown_[c] = true;
    }
    return setFg_[c];
}

const std::string& TerminalWriter::background(int colour) const {
    const auto c = static_cast<std::size_t>(colour);
    if (!bgKnown_[c]) {
        const std::string& setab = caps_.get(TerminfoCap::kSetab);
        setBg_[c] = !setab.empty() ? Expand(setab, colour) : Expand(caps_.get(TerminfoCap::kSetb), TerminalColour(colour));
        bgKnown_[c] = true;
    }
    return setBg_[c];
}

// Both colours in one sequence where both are CSI ... m.
const std::string& TerminalWriter::bothColours(int fg, int bg) const {
    const auto pair = static_cast<std::size_t>(fg * 8 + bg);
    if (!bothKnown_[pair]) {
        const std::string& f = foreground(fg);
        const std::string& b = background(bg);
        std::string fgParams, bgParams;
        setBoth_[pair] = ansiColours_ && SgrParameters(f, fgParams) && SgrParameters(b, bgParams)
                             ? "\033[" + fgParams + ";" + bgParams + "m"
                             : f + b;
        bothKnown_[pair] = true;
    }
    return setBoth_[pair];
}

std::string TerminalWriter::penChange(const Pen& to) const {
    if (penKnown_ && pen_ == to) return {};
    // An attribute that goes off needs the reset, which takes the colours with it.
    const bool reset = !penKnown_ || (pen_.bold && !to.bold) || (pen_.blink && !to.blink) ||
                       (pen_.reverse && !to.reverse) || (pen_.underline && !to.underline);
    const Pen from = reset ? Pen{} : pen_;
    std::string s = reset ? caps_.get(TerminfoCap::kSgr0) : std::string();
    if (to.bold && !from.bold) s += caps_.get(TerminfoCap::kBold);
    if (to.blink && !from.blink) s += caps_.get(TerminfoCap::kBlink);
    if (to.reverse && !from.reverse) s += caps_.get(TerminfoCap::kRev);
    if (to.underline && !from.underline) s += caps_.get(TerminfoCap::kSmul);
    return s + colourChange(to, reset);
}

void TerminalWriter::setPen(std::string& out, const Pen& to) {
    if (penKnown_ && pen_ == to) return;
    out += penChange(to);
    pen_ = to;
    penKnown_ = true;
}

std::string TerminalWriter::moveTo(int col, int row) const {
    std::string best = Expand(caps_.get(TerminfoCap::kCup), row, col);
    if (row == row_ && col_ >= 0) {
        best = Shorter(best, Expand(caps_.get(TerminfoCap::kHpa), col));
        if (col > col_) best = Shorter(best, Expand(caps_.get(TerminfoCap::kCuf), col - col_));
    }
    return best;
}

void TerminalWriter::cells(std::string& out, const Cell* wanted, Cell* shown) {
    runs_.clear();
    FindChangedRuns(runs_, wanted, shown, top_, std::min(kScreenRows, top_ + rows_));
    encode(out, wanted);
    if (shown != nullptr)
        for (const ChangedRun& run : runs_)
            std::copy(wanted + run.row * kScreenCols + run.first, wanted + run.row * kScreenCols + run.last + 1,
                      shown + run.row * kScreenCols + run.first);
}

void TerminalWriter::moveView(std::string& out, int top, const Cell* wanted, Cell* shown) {
    if (top == top_) return;
    const bool down = top == top_ + 1;  // the screen moves up on the terminal
    const bool up = top == top_ - 1;
    const TerminfoCap scroll = down ? TerminfoCap::kInd : TerminfoCap::kRi;
    if (!(down || up) || !caps_.has(scroll) || rows_ < 2) {
        top_ = top;
        repaint(out, wanted, shown);
        return;
    }
    // Scrolling at the bottom row (or the top row) moves every row by one; the row that comes in
    // is written whole, as nothing is known of what the terminal filled it with.
    const int edge = down ? rows_ - 1 : 0;
    if (row_ != edge) out += moveTo(0, edge);
    out += caps_.get(scroll);
    col_ = -1;  // a line feed may return the carriage too
    row_ = edge;
    top_ = top;
    const int arriving = top_ + edge;
    runs_.assign(1, ChangedRun{arriving, 0, kScreenCols - 1});
    encode(out, wanted);
    std::copy(wanted + arriving * kScreenCols, wanted + (arriving + 1) * kScreenCols, shown + arriving * kScreenCols);
}

void TerminalWriter::encode(std::string& out, const Cell* wanted) {
    // Writing the terminal's very last cell scrolls a terminal that wraps at once.
    const bool lastCellScrolls = autoWrap_ && !wrapGlitch_;
    for (std::size_t first = 0; first < runs_.size();) {
        const int screenRow = runs_[first].row;
        std::size_t end = first;
        while (end < runs_.size() && runs_[end].row == screenRow) ++end;
        const int lastChanged = runs_[end - 1].last;
        const Cell* rowCells = wanted + screenRow * kScreenCols;
        const int row = screenRow - top_;  // on the terminal
        int col = 0;  // cells before it are done (an erase may reach past the run it starts in)
        for (std::size_t r = first; r < end; ++r) {
            for (col = std::max(col, runs_[r].first); col <= runs_[r].last;) {
                if (col >= cols_ || (lastCellScrolls && row == rows_ - 1 && col == cols_ - 1)) {
                    ++col;
                    continue;
                }
                if (row != row_ || col != col_) reach(out, rowCells, col, row);
                setPen(out, pens_[rowCells[col].attr]);
                const int afterErase = eraseBlanks(out, rowCells, col, row, lastChanged);
                if (afterErase != col) {
                    col = afterErase;
                    continue;
                }
                out += glyph(rowCells[col]);
                ++col;
                col_ = col;
                // At the right edge the cursor waits to wrap or stays: where it is, is not known.
                if (col_ >= cols_) col_ = row_ = -1;
            }
        }
        first = end;
    }
}

void TerminalWriter::reach(std::string& out, const Cell* rowCells, int col, int row) {
    std::string jump = moveTo(col, row);
    // Rewriting a short gap of unchanged cells may be cheaper than jumping over it.
    if (row == row_ && col_ >= 0 && col_ < col && col - col_ <= kLongestGapRewritten && penKnown_) {
        const Pen saved = pen_;
        std::string fill;
        for (int k = col_; k < col; ++k) {
            const Cell& c = rowCells[k];
            fill += penChange(pens_[c.attr]);
            pen_ = pens_[c.attr];
            fill += glyph(c);
        }
        if (fill.size() < jump.size()) {
            out += fill;
        } else {
            pen_ = saved;
            out += jump;
        }
    } else {
        out += jump;
    }
    col_ = col;
    row_ = row;
}

// Counting the jump over the blanks when more changes follow on the row.
int TerminalWriter::eraseBlanks(std::string& out, const Cell* rowCells, int col, int row, int lastChanged) {
    const Cell& start = rowCells[col];
    const Pen& pen = pens_[start.attr];
    if (!canErase_ || !blank_[start.ch] || pen.reverse || pen.underline) return col;
    int end = col;
    while (end + 1 <= lastChanged && blank_[rowCells[end + 1].ch] && rowCells[end + 1].attr == start.attr) ++end;
    const int count = end - col + 1;
    const std::string erase = Expand(caps_.get(TerminfoCap::kEch), count);
    const std::size_t jump = end == lastChanged ? 0 : moveTo(end + 1, row).size();
    if (erase.empty() || erase.size() + jump >= static_cast<std::size_t>(count)) return col;
    out += erase;
    return end + 1;
}

void TerminalWriter::repaint(std::string& out, const Cell* wanted, Cell* shown) {
    out.reserve(out.size() + kRepaintBytes);
    out += caps_.get(TerminfoCap::kSgr0) + caps_.get(TerminfoCap::kClear);
    pen_ = Pen{};
    penKnown_ = true;
    col_ = row_ = 0;  // clearing homes the cursor
    cells(out, wanted, nullptr);
    for (int i = 0; i < kScreenCols * kScreenRows; ++i) shown[i] = wanted[i];
}

void TerminalWriter::cursor(std::string& out, int visibility, int col, int row) {
    if (visibility != visibility_) {
        if (visibility == 0) out += caps_.get(TerminfoCap::kCivis);
        else if (visibility == 2 && caps_.has(TerminfoCap::kCvvis)) out += caps_.get(TerminfoCap::kCvvis);
        else out += caps_.get(TerminfoCap::kCnorm);
        visibility_ = visibility;
    }
    // A hidden cursor stays wherever the last cell left it.
    const int termRow = row - 1 - top_;
    if (visibility > 0 && (col - 1 != col_ || termRow != row_)) {
        out += moveTo(col - 1, termRow);
        col_ = col - 1;
        row_ = termRow;
    }
}

void TerminalWriter::release(std::string& out) {
    if (!penKnown_ || !(pen_ == Pen{})) out += caps_.get(TerminfoCap::kSgr0);
    pen_ = Pen{};
    penKnown_ = true;
    if (visibility_ != 1) out += caps_.get(TerminfoCap::kCnorm);
    visibility_ = 1;
}

}  // namespace velmar::platform
