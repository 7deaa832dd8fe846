#include "platform/terminal_writer.h"

#include <utility>

#include "platform/cp437_unicode.h"
#include "platform/curses_include.h"

namespace velmar::platform {
namespace {

constexpr int kLongestGapRewritten = 8;  // a longer gap of unchanged cells is always jumped over

// A parameterised capability, or "" when the terminal lacks it.
std::string Param(const std::string& cap, int a) {
    if (cap.empty()) return {};
    const char* s = tiparm(cap.c_str(), a);
    return s != nullptr ? std::string(s) : std::string();
}

std::string Param(const std::string& cap, int a, int b) {
    if (cap.empty()) return {};
    const char* s = tiparm(cap.c_str(), a, b);
    return s != nullptr ? std::string(s) : std::string();
}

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

TerminalWriter::TerminalWriter(TerminalCaps caps, ColourDepth depth) : caps_(std::move(caps)), depth_(depth) {
    std::string params;
    ansiColours_ = SgrParameters(Param(caps_.setaf, 1), params) && SgrParameters(Param(caps_.setaf, 9), params) &&
                   SgrParameters(Param(caps_.setab, 1), params);
    for (int code = 0; code < 256; ++code) {
        pens_[static_cast<std::size_t>(code)] = PenFor(static_cast<std::uint8_t>(code), depth_);
        glyphs_[static_cast<std::size_t>(code)] = Utf8(Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    }
    for (int c = 0; c < 16; ++c) {
        // The older capabilities number colours in PC order, red and blue swapped.
        setFg_[static_cast<std::size_t>(c)] = !caps_.setaf.empty() ? Param(caps_.setaf, c)
                                                                   : Param(caps_.setf, TerminalColour(c & 7) + (c & 8));
        if (c < 8)
            setBg_[static_cast<std::size_t>(c)] = !caps_.setab.empty() ? Param(caps_.setab, c)
                                                                       : Param(caps_.setb, TerminalColour(c));
    }
    for (int fg = 0; fg < 16; ++fg)
        for (int bg = 0; bg < 8; ++bg) {
            const std::string& f = setFg_[static_cast<std::size_t>(fg)];
            const std::string& b = setBg_[static_cast<std::size_t>(bg)];
            std::string a, c;
            setBoth_[static_cast<std::size_t>(fg * 8 + bg)] =
                ansiColours_ && SgrParameters(f, a) && SgrParameters(b, c) ? "\033[" + a + ";" + c + "m" : f + b;
        }
}

void TerminalWriter::resize(int cols, int rows) {
    caps_.cols = cols;
    caps_.rows = rows;
    forget();
}

void TerminalWriter::forget() {
    penKnown_ = false;
    col_ = row_ = -1;
    visibility_ = -1;
}

bool TerminalWriter::blank(const Cell& cell) const { return Cp437ToUnicode(cell.ch) == U' '; }

std::string TerminalWriter::colourChange(const Pen& to, bool afterReset) const {
    if (depth_ == ColourDepth::Mono || to.fg < 0 || to.bg < 0 || to.fg > 15 || to.bg > 7) return {};
    const bool fg = afterReset || pen_.fg != to.fg;
    const bool bg = afterReset || pen_.bg != to.bg;
    if (fg && bg) return setBoth_[static_cast<std::size_t>(to.fg * 8 + to.bg)];
    if (fg) return setFg_[static_cast<std::size_t>(to.fg)];
    if (bg) return setBg_[static_cast<std::size_t>(to.bg)];
    return {};
}

std::string TerminalWriter::penChange(const Pen& to) const {
    if (penKnown_ && pen_ == to) return {};
    // An attribute that goes off needs the reset, which takes the colours with it.
    const bool reset = !penKnown_ || (pen_.bold && !to.bold) || (pen_.blink && !to.blink) ||
                       (pen_.reverse && !to.reverse) || (pen_.underline && !to.underline);
    const Pen from = reset ? Pen{} : pen_;
    std::string s = reset ? caps_.sgr0 : std::string();
    if (to.bold && !from.bold) s += caps_.bold;
    if (to.blink && !from.blink) s += caps_.blink;
    if (to.reverse && !from.reverse) s += caps_.rev;
    if (to.underline && !from.underline) s += caps_.smul;
    return s + colourChange(to, reset);
}

void TerminalWriter::setPen(std::string& out, const Pen& to) {
    out += penChange(to);
    pen_ = to;
    penKnown_ = true;
}

std::string TerminalWriter::moveTo(int col, int row) const {
    std::string best = Param(caps_.cup, row, col);
    if (row == row_ && col_ >= 0) {
        best = Shorter(best, Param(caps_.hpa, col));
        if (col > col_) best = Shorter(best, Param(caps_.cuf, col - col_));
    }
    return best;
}

void TerminalWriter::cells(std::string& out, const Cell* wanted, Cell* shown) {
    auto changed = [&](int i) { return shown == nullptr || !(shown[i] == wanted[i]); };
    // Writing the terminal's very last cell scrolls a terminal that wraps at once.
    const bool lastCellScrolls = caps_.autoWrap && !caps_.wrapGlitch;
    for (int row = 0; row < kScreenRows && row < caps_.rows; ++row) {
        const int base = row * kScreenCols;
        int last = -1;
        for (int col = 0; col < kScreenCols; ++col)
            if (changed(base + col)) last = col;
        for (int col = 0; col <= last;) {
            const int i = base + col;
            if (!changed(i)) {
                ++col;
                continue;
            }
            if (col >= caps_.cols || (lastCellScrolls && row == caps_.rows - 1 && col == caps_.cols - 1)) {
                if (shown != nullptr) shown[i] = wanted[i];
                ++col;
                continue;
            }
            if (row != row_ || col != col_) {
                std::string jump = moveTo(col, row);
                // Rewriting a short gap of unchanged cells may be cheaper than jumping over it.
                if (row == row_ && col_ >= 0 && col_ < col && col - col_ <= kLongestGapRewritten && penKnown_) {
                    const Pen saved = pen_;
                    std::string fill;
                    for (int k = col_; k < col; ++k) {
                        const Cell& c = wanted[base + k];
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
            const Pen pen = pens_[wanted[i].attr];
            setPen(out, pen);
            // A run of blanks is erased in the current colours where that is shorter, counting
            // the jump over it when more changes follow on the row.
            if (blank(wanted[i]) && caps_.bce && !caps_.ech.empty() && !pen.reverse && !pen.underline) {
                int end = col;
                while (end + 1 <= last && blank(wanted[base + end + 1]) && wanted[base + end + 1].attr == wanted[i].attr)
                    ++end;
                const int count = end - col + 1;
                const std::string erase = Param(caps_.ech, count);
                const std::size_t jump = end == last ? 0 : moveTo(end + 1, row).size();
                if (!erase.empty() && erase.size() + jump < static_cast<std::size_t>(count)) {
                    out += erase;
                    if (shown != nullptr)
                        for (int k = col; k <= end; ++k) shown[base + k] = wanted[base + k];
                    col = end + 1;
                    continue;
                }
            }
            out += glyph(wanted[i]);
            if (shown != nullptr) shown[i] = wanted[i];
            ++col;
            col_ = col;
            // At the right edge the cursor waits to wrap or stays: where it is, is not known.
            if (col_ >= caps_.cols) col_ = row_ = -1;
        }
    }
}

void TerminalWriter::repaint(std::string& out, const Cell* wanted, Cell* shown) {
    out += caps_.sgr0 + caps_.clear;
    pen_ = Pen{};
    penKnown_ = true;
    col_ = row_ = 0;  // clearing homes the cursor
    cells(out, wanted, nullptr);
    for (int i = 0; i < kScreenCols * kScreenRows; ++i) shown[i] = wanted[i];
}

void TerminalWriter::cursor(std::string& out, int visibility, int col, int row) {
    if (visibility != visibility_) {
        if (visibility == 0) out += caps_.civis;
        else if (visibility == 2 && !caps_.cvvis.empty()) out += caps_.cvvis;
        else out += caps_.cnorm;
        visibility_ = visibility;
    }
    // A hidden cursor stays wherever the last cell left it.
    if (visibility > 0 && (col - 1 != col_ || row - 1 != row_)) {
        out += moveTo(col - 1, row - 1);
        col_ = col - 1;
        row_ = row - 1;
    }
}

void TerminalWriter::release(std::string& out) {
    if (!penKnown_ || !(pen_ == Pen{})) out += caps_.sgr0;
    pen_ = Pen{};
    penKnown_ = true;
    if (visibility_ != 1) out += caps_.cnorm;
    visibility_ = 1;
}

}  // namespace velmar::platform
