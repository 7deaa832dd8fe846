#include "graphics/png.h"

#include <array>
#include <memory>

#include "graphics/gd_image.h"

namespace velmar::graphics {

namespace {

struct GdFreeDeleter {
    void operator()(void* data) const { gdFree(data); }
};

// The PC colour closest to an RGB value (exact for every colour of the palette).
std::uint8_t NearestPcColour(int r, int g, int b) {
    std::uint8_t best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < kPcPalette.size(); ++i) {
        const long dr = r - kPcPalette[i].r;
        const long dg = g - kPcPalette[i].g;
        const long db = b - kPcPalette[i].b;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint8_t>(i);
        }
    }
    return best;
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The signature, the header's size and whole chunks up to the end chunk, checked before libgd
// sees the bytes: libgd reports what it cannot read on standard error, which a full-screen
// program must not have written over its screen.
bool LooksLikePictureRaster(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
    if (bytes.size() < 33 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR" ||
        BigEndian32(bytes, 16) != static_cast<std::uint32_t>(kRasterWidth) ||
        BigEndian32(bytes, 20) != static_cast<std::uint32_t>(kRasterHeight)) {
        return false;
    }
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::size_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - 12) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += 12 + length;
    }
    return false;
}

}  // namespace

std::string EncodePng(const Raster& raster) {
    const GdImage image = NewPcPaletteImage(raster.width, raster.height);
    if (!image) return {};
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) image->pixels[y][x] = raster.at(x, y) & 0x0F;
    }
    int size = 0;
    // zlib level 6: a third of the time of level 9 for a few hundred bytes more.
    std::unique_ptr<void, GdFreeDeleter> data(gdImagePngPtrEx(image.get(), &size, 6));
    if (!data || size <= 0) return {};
    return std::string(static_cast<const char*>(data.get()), static_cast<std::size_t>(size));
}

std::optional<Raster> DecodePng(std::string_view bytes) {
    if (!LooksLikePictureRaster(bytes)) return std::nullopt;
    KeepLibgdQuiet();
    const GdImage image(gdImageCreateFromPngPtr(static_cast<int>(bytes.size()),
                                        const_cast<char*>(bytes.data())));
    if (!image || gdImageSX(image.get()) != kRasterWidth || gdImageSY(image.get()) != kRasterHeight) {
        return std::nullopt;
    }
    Raster raster;
    if (gdImageTrueColor(image.get())) {
        for (int y = 0; y < raster.height; ++y) {
            for (int x = 0; x < raster.width; ++x) {
                const int c = gdImageTrueColorPixel(image.get(), x, y);
                raster.pixels[static_cast<std::size_t>(y * raster.width + x)] =
                    NearestPcColour(gdTrueColorGetRed(c), gdTrueColorGetGreen(c), gdTrueColorGetBlue(c));
            }
        }
        return raster;
    }
    std::array<std::uint8_t, gdMaxColors> byIndex{};
    for (int i = 0; i < gdImageColorsTotal(image.get()); ++i) {
        byIndex[static_cast<std::size_t>(i)] =
            NearestPcColour(gdImageRed(image.get(), i), gdImageGreen(image.get(), i), gdImageBlue(image.get(), i));
    }
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            raster.pixels[static_cast<std::size_t>(y * raster.width + x)] = byIndex[image->pixels[y][x]];
        }
    }
    return raster;
}

}  // namespace velmar::graphics
