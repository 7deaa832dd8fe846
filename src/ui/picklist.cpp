/*
 * Shows a list in a box and blocks until a key ends it. ShowPickList builds a PickList, whose
 * constructor copies the entries and fixes the geometry; Run then draws, reads keys and leaves the
 * choice, last key and tags in ui.pickResults. Movement keys and letter jumps all go through
 * MoveTo, which keeps the highlighted entry on the visible page. Entry numbers start at 1, so
 * texts are read at i - 1 while tags use i directly.
 */
#include "ui/picklist.h"

#include <algorithm>

#include "ui/screen.h"
#include "ui/cp437.h"
#include "ui/keyboard.h"
#include "ui/menu.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

// Tags are indexed by entry number in an array of 256, so 255 is the last usable number.
constexpr int kMaxEntries = 255;

bool Contains(const std::vector<std::uint8_t>& keys, std::uint8_t k) {
    return std::find(keys.begin(), keys.end(), k) != keys.end();
}

class PickList {
public:
    // entries_ ends up with exactly count_ texts: a count below 1 becomes 1, and numbers beyond
    // the supplied entries get empty texts. A negative entryLength means no cutting. LayOut comes
    // last because the automatic width measures these texts.
    PickList(Ui& ui, const std::vector<std::string>& entries, int entryLength, int count)
        : ui_(ui), s_(ui.pickList), count_(std::clamp(count, 1, kMaxEntries)) {
        for (int i = 0; i < count_; ++i) {
            std::string e = i < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(i)] : "";
            if (entryLength >= 0 && static_cast<int>(e.size()) > entryLength) e.resize(static_cast<std::size_t>(entryLength));
            entries_.push_back(e);
        }
        LayOut();
    }

    void Run() {
        ui_.pickResults.PickListTags.fill(false);
        DrawBox(ui_, x1_, y1_, x2_, y2_, s_.FrameFore, s_.FrameBack, s_.FrameStyle);
        ClearArea(ui_, x1_ + 1, y1_ + 1, x2_ - 1, y2_ - 1, s_.NormalFore, s_.NormalBack);
        DrawPage();
        std::uint8_t k = 0;
        for (;;) {
            k = ReadKeyCode(ui_);
            // The hook sees the key first, before upper-casing, so it can replace a key that would
            // otherwise end the list.
            if (s_.Hook) s_.Hook(k, current_);
            // From here on letters are upper case, so a lower-case letter in EndKeys or TagKeys
            // would not match.
            if (k >= 'a' && k <= 'z') k = static_cast<std::uint8_t>(k - 'a' + 'A');
            // End keys are tested before Esc, so Esc listed among them closes the list even when
            // AllowEsc is false.
            if (Contains(s_.EndKeys, k)) break;
            if (k == 0) continue;
            if (s_.TaggingAllowed && Contains(s_.TagKeys, k)) {
                bool& tag = ui_.pickResults.PickListTags[static_cast<std::size_t>(current_)];
                tag = !tag;
                DrawEntry(current_);
                continue;
            }
            if (k == key::kEsc || k == key::kMouseRightButton) {
                if (s_.AllowEsc) break;
                continue;
            }
            HandleMove(k);
        }
        // The choice is stored after Esc as well; the caller tells a cancelled list by the last
        // key.
        ui_.pickResults.PickListLastKey = k;
        ui_.pickResults.MenuChoice = current_;
    }

private:
    void LayOut() {
        width_ = s_.Width;
        if (width_ == 0) {
            int longest = 0;
            for (const std::string& e : entries_) longest = std::max(longest, static_cast<int>(e.size()));
            width_ = longest + 1;
        }
        visible_ = std::min(s_.Rows == 0 ? 10 : s_.Rows, count_);
        if (s_.Left == 0) {
            // The box takes width_ + 6 columns: two borders, two markers, the tag and a space. A
            // width of 20 is centred from column 27 to 52.
            x1_ = (80 - (width_ + 6)) / 2;
            x2_ = x1_ + width_ + 5;
        } else if (s_.LeftIsLeftEdge) {
            x1_ = s_.Left;
            x2_ = x1_ + width_ + 5;
        } else {
            x2_ = s_.Left;
            x1_ = x2_ - (width_ + 5);
        }
        y1_ = s_.Top == 0 ? 7 : s_.Top;
        // A box that would run off the screen loses rows instead of moving up: top 20 with 10 rows
        // on a 25-row screen ends at 25 and shows 4 entries.
        if (y1_ + visible_ + 1 > ui_.ScreenRows) {
            y2_ = ui_.ScreenRows;
            visible_ = std::max(ui_.ScreenRows - y1_ - 1, 1);
        } else {
            y2_ = y1_ + visible_ + 1;
        }
        // Must follow the shortening above, since fewer visible rows can make a short list scroll.
        scrolls_ = visible_ < count_;
    }

    // The highest page start that still fills the page: 30 entries with 10 visible give 21.
    int LastTop() const { return std::max(count_ - visible_ + 1, 1); }

    void DrawEntry(int i) {
        // Entries off the page are skipped, so callers need not check whether an entry is visible.
        if (i < top_ || i >= top_ + visible_) return;
        std::string text = entries_[static_cast<std::size_t>(i - 1)];
        text.resize(static_cast<std::size_t>(width_), ' ');
        char tag = ui_.pickResults.PickListTags[static_cast<std::size_t>(i)] ? s_.TagChar : ' ';
        int row = y1_ + 1 + i - top_;
        if (i == current_) {
            WriteText(ui_, x1_ + 1, row, s_.HighFore, s_.HighBack,
                      std::string{s_.LeftMarker, tag, ' '} + text + s_.RightMarker);
            return;
        }
        WriteText(ui_, x1_ + 1, row, s_.NormalFore, s_.NormalBack, std::string{' ', tag, ' '} + text + ' ');
        char hot = HotLetter(text);
        if (hot != 0) {
            int pos = static_cast<int>(text.find(hot)) + 1;
            // The text starts at x1_ + 4, after the border, marker, tag and space; pos counts from
            // 1, hence x1_ + 3 + pos.
            WriteText(ui_, x1_ + 3 + pos, row, s_.HotFore, s_.NormalBack, std::string(1, hot));
        }
    }

    void DrawPage() {
        for (int i = top_; i < top_ + visible_ && i <= count_; ++i) DrawEntry(i);
        if (!scrolls_) return;
        char vertical = FrameOf(s_.FrameStyle).vertical;
        // The arrows sit on the right border and turn back into the frame's own line when nothing
        // is hidden in that direction.
        WriteText(ui_, x2_, y1_ + 1, s_.FrameFore, s_.FrameBack, std::string(1, top_ > 1 ? glyph::kArrowUp : vertical));
        WriteText(ui_, x2_, y2_ - 1, s_.FrameFore, s_.FrameBack,
                  std::string(1, top_ + visible_ - 1 < count_ ? glyph::kArrowDown : vertical));
    }

    // Highlights entry n with the page starting at newTop; redraws the page only when it moves.
    void MoveTo(int n, int newTop) {
        n = std::clamp(n, 1, count_);
        newTop = std::clamp(newTop, 1, LastTop());
        // Whatever page start was asked for, these two lines shift it just far enough to show n.
        if (n < newTop) newTop = n;
        if (n > newTop + visible_ - 1) newTop = n - visible_ + 1;
        int old = current_;
        // Set before drawing, because DrawEntry compares with current_ to choose the colours;
        // otherwise the old entry would stay highlighted.
        current_ = n;
        if (newTop != top_) {
            top_ = newTop;
            DrawPage();
        } else if (old != n) {
            DrawEntry(old);
            DrawEntry(n);
        }
    }

    void HandleMove(std::uint8_t k) {
        switch (k) {
            case key::kDown:
            case key::kMouseDown:
                if (current_ < count_) {
                    // The page scrolls by one row only when the next entry lies below it. Wrapping
                    // to the other end is left to the keyboard arrows, in lists that fit on one
                    // page.
                    MoveTo(current_ + 1, current_ + 1 > top_ + visible_ - 1 ? top_ + 1 : top_);
                } else if (k == key::kDown && !scrolls_) {
                    MoveTo(1, 1);
                }
                return;
            case key::kUp:
            case key::kMouseUp:
                if (current_ > 1) {
                    MoveTo(current_ - 1, current_ - 1 < top_ ? top_ - 1 : top_);
                } else if (k == key::kUp && !scrolls_) {
                    MoveTo(count_, 1);
                }
                return;
            case key::kHome:
                if (current_ != 1) MoveTo(1, 1);
                return;
            case key::kEnd:
                if (current_ != count_) MoveTo(count_, LastTop());
                return;
            case key::kPgUp:
                if (scrolls_ && current_ > visible_) {
                    MoveTo(current_ - visible_, top_ - visible_);
                } else {
                    MoveTo(1, 1);
                }
                return;
            case key::kPgDn:
                // Highlight and page move together, keeping the bar on its row where possible:
                // with 10 of 30 visible, entry 3 goes to 13 and the top from 1 to 11.
                if (scrolls_ && current_ + visible_ <= count_) {
                    MoveTo(current_ + visible_, std::min(top_ + visible_, LastTop()));
                } else {
                    MoveTo(count_, LastTop());
                }
                return;
            default:
                break;
        }
        if (k >= 'A' && k <= 'Z') JumpToLetter(static_cast<char>(k));
    }

    void JumpToLetter(char letter) {
        for (int step = 1; step < count_; ++step) {
            // The search starts after the current entry and wraps, so repeating a letter cycles
            // through its matches: from entry 4 of 5 it tries 5, then 1, 2 and 3.
            int i = (current_ - 1 + step) % count_ + 1;
            if (HotLetter(entries_[static_cast<std::size_t>(i - 1)]) != letter) continue;
            bool onPage = i >= top_ && i < top_ + visible_;
            MoveTo(i, onPage ? top_ : std::min(i, LastTop()));
            return;
        }
    }

    Ui& ui_;
    // Refers to the settings in ui, so a hook that changes colours affects later drawing, while
    // the geometry stays as LayOut computed it.
    const PickListSettings& s_;
    std::vector<std::string> entries_;
    int count_;
    int width_ = 0, visible_ = 0;
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool scrolls_ = false;
    int top_ = 1;
    int current_ = 1;
};

}  // namespace

void ShowPickList(Ui& ui, const std::vector<std::string>& entries, int entryLength, int count) {
    PickList list(ui, entries, entryLength, count);
    list.Run();
}

}  // namespace velmar::ui
