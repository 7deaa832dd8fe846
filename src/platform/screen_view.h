#pragma once
// Which rows of the 80x25 screen a terminal with fewer rows shows. The view follows what the user
// works on: the cursor's row while the cursor is shown, and the rows that changed since the last
// present (the window or highlight the last key opened or moved). It moves only as far as it must.

#include <bitset>
#include <optional>

#include "platform/platform.h"

namespace velmar::platform {

using ScreenRowSet = std::bitset<kScreenRows>;  // 0-based screen rows

// The rows of now that differ from before (both 80x25, row after row).
ScreenRowSet ChangedRows(const Cell* now, const Cell* before);

// The first screen row (0-based) of a view viewRows high, given the one shown before, the cursor's
// row when it is shown, and the rows that changed. The view takes in the cursor's row; of the
// places that do (all, with the cursor hidden) it takes the one that shows the most changed rows,
// and of those the nearest. A view as high as the screen or higher starts at row 0.
int ViewTop(int previousTop, int viewRows, std::optional<int> cursorRow, const ScreenRowSet& changed);

}  // namespace velmar::platform
