#pragma once
// One screen cell and the sixteen PC text colours its attribute is made of.

#include <cstdint>

namespace velmar::platform {

// The sixteen PC text colours.
enum Colour : std::uint8_t {
    kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6,
    kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
    kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15,
};

// A PC text attribute: background * 16 + foreground.
constexpr std::uint8_t TextAttr(int foreground, int background) {
    return static_cast<std::uint8_t>(((background & 0x0F) << 4) | (foreground & 0x0F));
}

// One screen cell: a CP437 character code and a PC text attribute.
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = TextAttr(kLightGrey, kBlack);
    friend bool operator==(const Cell&, const Cell&) = default;
};

}  // namespace velmar::platform
