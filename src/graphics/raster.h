#pragma once
// A picture as the damage module draws it: 640x480 pixels, each one of the sixteen PC colours
// (0 black ... 15 white), row after row from the top left. Plain data, so that the platform can
// show, save and print a picture without knowing how it was drawn.

#include <array>
#include <cstdint>
#include <vector>

namespace velmar::graphics {

constexpr int kRasterWidth = 640;
constexpr int kRasterHeight = 480;

struct Raster {
    int width = kRasterWidth;
    int height = kRasterHeight;
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kRasterWidth * kRasterHeight, 0);

    std::uint8_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    friend bool operator==(const Raster&, const Raster&) = default;
};

struct Rgb {
    std::uint8_t r, g, b;
};

// The sixteen colours of the PC display, in PC order.
constexpr std::array<Rgb, 16> kPcPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

}  // namespace velmar::graphics
