/*
 * Picks the rows to show by scoring: ChangedRows marks the rows that differ between two frames,
 * and ViewTop counts how many of them each permitted top row would show.
 */
#include "platform/screen_view.h"

#include <algorithm>
#include <cstdlib>

namespace velmar::platform {

ScreenRowSet ChangedRows(const Cell* now, const Cell* before) {
    ScreenRowSet changed;
    for (int row = 0; row < kScreenRows; ++row)
        changed[static_cast<std::size_t>(row)] =
            !std::equal(now + row * kScreenCols, now + (row + 1) * kScreenCols, before + row * kScreenCols);
    return changed;
}

int ViewTop(int previousTop, int viewRows, std::optional<int> cursorRow, const ScreenRowSet& changed) {
    const int lastTop = kScreenRows - viewRows;
    if (lastTop <= 0) return 0;
    const int top = std::clamp(previousTop, 0, lastTop);
    int first = 0;
    int last = lastTop;
    if (cursorRow) {
        const int row = std::clamp(*cursorRow, 0, kScreenRows - 1);
        // With 25 screen rows, a view of 10 and the cursor on row 12, the top may be 3 to 12.
        first = std::max(first, row - viewRows + 1);
        last = std::min(last, row);
    }
    auto covered = [&](int candidate) {
        int count = 0;
        for (int row = candidate; row < candidate + viewRows; ++row) count += changed[static_cast<std::size_t>(row)];
        return count;
    };
    // Starting from the permitted place nearest the old one keeps the view still when no other
    // place shows more changes.
    int best = std::clamp(top, first, last);
    for (int candidate = first; candidate <= last; ++candidate) {
        const int gain = covered(candidate) - covered(best);
        if (gain > 0 || (gain == 0 && std::abs(candidate - top) < std::abs(best - top))) best = candidate;
    }
    return best;
}

}  // namespace velmar::platform
