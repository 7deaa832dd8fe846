/*
 * Checks EncodePng and DecodePng against each other and against libgd. A round trip alone would
 * pass if both shared one mistake, so other tests open the encoded bytes with libgd or let libgd
 * write the bytes that DecodePng reads. Images from libgd are released by gdImageDestroy and its
 * buffers by gdFree.
 */
#include "graphics/png.h"

#include <gtest/gtest.h>
#include <gd.h>

#include <memory>

namespace velmar::graphics {
namespace {

Raster EveryColour() {
    Raster raster;
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            // Blocks 7 wide and 5 high step through all 16 colours; pixel (639, 479) gets (91 +
            // 95) % 16 = 10.
            raster.pixels[static_cast<std::size_t>(y * raster.width + x)] =
                static_cast<std::uint8_t>((x / 7 + y / 5) % 16);
        }
    }
    return raster;
}

// libgd's own warnings would land on the text screen: a size it refuses fails without a word.
TEST(Png, ARefusedSizeFailsWithoutMessages) {
    // The size promises 10,000,000,000 pixels but the vector is empty, so the encoder has to give
    // up before it reads one.
    const Raster huge{100000, 100000, {}};
    ::testing::internal::CaptureStderr();
    const std::string png = EncodePng(huge);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(png.empty());
    EXPECT_EQ(said, "");
}

TEST(Png, EncodedRasterDecodesToTheSamePixels) {
    const Raster raster = EveryColour();
    const std::string png = EncodePng(raster);
    // The first byte of a PNG is 0x89, so the letters start at index 1.
    ASSERT_EQ(png.substr(1, 3), "PNG");
    const auto decoded = DecodePng(png);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(*decoded == raster);
}

TEST(Png, IsAPaletteImageInThePcColours) {
    const std::string png = EncodePng(EveryColour());
    // The deleter frees the image even when an ASSERT below leaves the test early.
    std::unique_ptr<gdImage, void (*)(gdImagePtr)> image(
        gdImageCreateFromPngPtr(static_cast<int>(png.size()), const_cast<char*>(png.data())),
        gdImageDestroy);
    ASSERT_TRUE(image);
    EXPECT_EQ(gdImageSX(image.get()), 640);
    EXPECT_EQ(gdImageSY(image.get()), 480);
    ASSERT_FALSE(gdImageTrueColor(image.get()));
    ASSERT_GE(gdImageColorsTotal(image.get()), 16);
    // Order counts as well as content: entry i must hold PC colour i. More than 16 entries are
    // allowed, but these come first.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(gdImageRed(image.get(), i), kPcPalette[static_cast<std::size_t>(i)].r) << i;
        EXPECT_EQ(gdImageGreen(image.get(), i), kPcPalette[static_cast<std::size_t>(i)].g) << i;
        EXPECT_EQ(gdImageBlue(image.get(), i), kPcPalette[static_cast<std::size_t>(i)].b) << i;
    }
}

TEST(Png, TrueColourPngMapsToTheNearestPcColour) {
    std::unique_ptr<gdImage, void (*)(gdImagePtr)> image(gdImageCreateTrueColor(640, 480),
                                                         gdImageDestroy);
    gdImageSetPixel(image.get(), 0, 0, gdTrueColor(0xFF, 0xFF, 0xFF));
    // The usual PC brown is AA 55 00, so the channels are off by 10, 5 and 8.
    gdImageSetPixel(image.get(), 1, 0, gdTrueColor(0xA0, 0x50, 0x08));  // near brown
    gdImageSetPixel(image.get(), 2, 0, gdTrueColor(0x55, 0x55, 0xFF));
    int size = 0;
    void* data = gdImagePngPtr(image.get(), &size);
    // The bytes are copied before gdFree releases them, and with their length, because a PNG
    // contains zero bytes.
    const std::string png(static_cast<const char*>(data), static_cast<std::size_t>(size));
    gdFree(data);
    const auto decoded = DecodePng(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->at(0, 0), 15);
    EXPECT_EQ(decoded->at(1, 0), 6);
    EXPECT_EQ(decoded->at(2, 0), 9);
    // A new true-colour image is black, so a pixel that was never set decodes to 0.
    EXPECT_EQ(decoded->at(3, 0), 0);
}

TEST(Png, RefusesWhatIsNoPngOfAPicture) {
    const std::string good = EncodePng(Raster{});
    std::unique_ptr<gdImage, void (*)(gdImagePtr)> small(gdImageCreate(32, 16), gdImageDestroy);
    // A palette image needs at least one colour before libgd will write it. The result is a valid
    // PNG, refused for its size alone.
    gdImageColorAllocate(small.get(), 0, 0, 0);
    int size = 0;
    void* data = gdImagePngPtr(small.get(), &size);
    const std::string wrongSize(static_cast<const char*>(data), static_cast<std::size_t>(size));
    gdFree(data);
    // Forty bytes end just after the 8-byte signature and the 25-byte header chunk. Dropping only
    // the last byte damages the final checksum, so even a nearly complete file must be refused.
    for (const std::string& bytes : {std::string(), std::string("not a picture"),
                                     good.substr(0, 40), good.substr(0, good.size() - 1), wrongSize}) {
        EXPECT_FALSE(DecodePng(bytes)) << bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace velmar::graphics
