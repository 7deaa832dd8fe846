#pragma once
// The cursor's look on the terminal. The screen code gives the cursor as the scan lines of a PC
// character cell; a terminal knows only a few looks, so the three PC shapes are shown as the
// terminal's steady underline, bar and block where it can set its cursor style (terminfo's Ss and
// Se, or the Linux console's own sequence), and as its normal cursor elsewhere.

#include <string>

#include "platform/platform.h"

namespace velmar::platform {

enum class CursorLook { Hidden, Underline, HalfBlock, Block };

// Two lines or fewer are the underline; more from the top line the full block; more from further
// down the half block. A shape that wraps round (start below end) shows as the block.
CursorLook LookOf(const CursorShape& shape);

class CursorStyle {
public:
    // No way to set the style: every visible look is the normal cursor.
    CursorStyle() = default;
    // From terminfo's Ss (a format with one parameter) and Se, either possibly empty, and whether
    // the terminal is the Linux console, which has a sequence of its own.
    CursorStyle(std::string ss, std::string se, bool linuxConsole);

    // The bytes that give the cursor this look; empty where the terminal has no way, and for the
    // hidden cursor (visibility is set apart, before these bytes).
    std::string set(CursorLook look) const;
    // The bytes that give the terminal its own cursor style back; empty where nothing was set.
    std::string reset() const;

private:
    std::string ss_;
    std::string se_;
    bool linux_ = false;
};

}  // namespace velmar::platform
