/*
 * Numbers the text colours and packs two of them into one attribute byte.
 */
#pragma once
#include <cstdint>

namespace velmar::ui {

// The sixteen PC text colours.
enum Colour : std::uint8_t {
    kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6,
    kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
    kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15,
};

// The background takes the high four bits: white on blue gives 0x1F. Higher bits are dropped.
constexpr std::uint8_t TextAttr(int foreground, int background) {
    return static_cast<std::uint8_t>(((background & 0x0F) << 4) | (foreground & 0x0F));
}

}  // namespace velmar::ui
