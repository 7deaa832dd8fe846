// Which rows a terminal one row short (or shorter) shows: the cursor's row while it is shown and
// the rows that changed, moving as little as it must.
#include "platform/screen_view.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace velmar::platform {
namespace {

// Rows count from 0 here, so the last of the 25 is 24.
ScreenRowSet Rows(std::initializer_list<int> rows) {
    ScreenRowSet set;
    for (int row : rows) set.set(static_cast<std::size_t>(row));
    return set;
}

// Both ends are included.
ScreenRowSet RowsFromTo(int first, int last) {
    ScreenRowSet set;
    for (int row = first; row <= last; ++row) set.set(static_cast<std::size_t>(row));
    return set;
}

struct ViewCase {
    const char* name;
    // The view shows the rows from its top to top + viewRows - 1: with 24 rows, top 0 shows 0 to
    // 23 and top 1 shows 1 to 24.
    int previousTop;
    int viewRows;
    std::optional<int> cursorRow;
    ScreenRowSet changed;
    int top;
};

// The cursor comes first, then the number of changed rows in sight, then the shortest move. In the
// last case a view of 20 rows shows two of rows 2, 22 and 23 from top 4 or 5 and only one from a
// lower top, so it stops at 4.
TEST(ScreenView, FollowsTheCursorElseWhatChangedAndMovesLeast) {
    const ViewCase cases[] = {
        {"cursor in sight: no move", 1, 24, 1, {}, 1},
        {"cursor on the last row pulls the view down", 0, 24, 24, {}, 1},
        {"cursor on the first row pulls it up", 1, 24, 0, {}, 0},
        {"the cursor stays in sight whatever changed", 1, 24, 0, Rows({24}), 0},
        {"with the cursor in sight either way, what changed decides", 1, 24, 3, RowsFromTo(0, 15), 0},
        {"a window at the bottom", 0, 24, std::nullopt, RowsFromTo(14, 24), 1},
        {"a window at the top", 1, 24, std::nullopt, RowsFromTo(0, 5), 0},
        {"a highlight in sight: no move", 1, 24, std::nullopt, Rows({9}), 1},
        {"the whole screen keeps the view", 1, 24, std::nullopt, RowsFromTo(0, 24), 1},
        {"first and last rows at once keep it too", 0, 24, std::nullopt, Rows({0, 24}), 0},
        {"nothing changed", 1, 24, std::nullopt, {}, 1},
        {"a terminal of 25 rows never moves", 0, 25, 24, RowsFromTo(20, 24), 0},
        {"nor does a taller one", 0, 40, 24, {}, 0},
        {"a shorter view: by the least to the cursor", 0, 20, 24, {}, 5},
        {"a shorter view: most changed rows, then least move", 0, 20, std::nullopt, Rows({2, 22, 23}), 4},
    };
    for (const ViewCase& c : cases) EXPECT_EQ(ViewTop(c.previousTop, c.viewRows, c.cursorRow, c.changed), c.top) << c.name;
}

TEST(ScreenView, ChangedRowsAreTheRowsWithAnyCellDifferent) {
    // The braces clear every cell, so the copy differs only where it is changed below.
    std::array<Cell, kScreenCols * kScreenRows> before{};
    auto now = before;
    now[0].ch = 'x';                                      // row 1, column 1
    now[4 * kScreenCols + kScreenCols - 1].attr = 0x1F;   // row 5, last column: a colour only
    now[24 * kScreenCols + 40].ch = 'y';                  // row 25
    // The set counts from 0 where the remarks above count from 1. The second change is in the last
    // column and in the attribute only, so a comparison of characters alone, or one that stops a
    // column early, would miss row 4.
    EXPECT_EQ(ChangedRows(now.data(), before.data()), Rows({0, 4, 24}));
    EXPECT_EQ(ChangedRows(before.data(), before.data()), ScreenRowSet{});
}

}  // namespace
}  // namespace velmar::platform
