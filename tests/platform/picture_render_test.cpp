// The picture as the terminal gets it: scaled without losing a line, as symbols, sixel, kitty
// and iTerm2 images.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/chafa_render.h"
#include "platform/inline_image.h"
#include "platform/picture_render.h"
#include "platform/picture_scale.h"

namespace velmar::platform {
namespace {

using graphics::Raster;

// Tests the path from a palette-indexed raster to the bytes a terminal receives. Most tests draw
// the same white frame with a middle line, ask LayoutPicture for a box on an 80 by 25 screen, and
// hand both to one encoder or to RenderPicture. The output is then taken apart again by small
// decoders here, for base64 and for UTF-8 mixed with escape sequences, so that the checks look at
// pixels, characters and image bytes. The scaling and canvas tests need no layout and compare
// pixels directly.
void Set(Raster& r, int x, int y, std::uint8_t colour = 15) { r.pixels[static_cast<std::size_t>(y * r.width + x)] = colour; }

// A white frame round the edge and one line across the middle, each one pixel wide.
Raster FramePicture() {
    // The default raster must already have its size and pixel storage, since Set writes by index
    // without a bounds check.
    Raster r;
    for (int x = 0; x < r.width; ++x) {
        Set(r, x, 0);
        Set(r, x, 241);
        Set(r, x, r.height - 1);
    }
    for (int y = 0; y < r.height; ++y) {
        Set(r, 0, y);
        Set(r, r.width - 1, y);
    }
    return r;
}

// Each character adds six bits, and a byte is taken off the top as soon as eight are there. "TW"
// gives 19 and 22, so value is 1238 with 12 bits; shifted right by 4 that is 77, the letter M, and
// 4 bits wait for the next character. Padding "=" is not in the alphabet and is skipped, and
// leftover bits at the end are dropped.
std::string Base64Decode(const std::string& text) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0, value = 0;
    for (char c : text) {
        const std::size_t at = alphabet.find(c);
        if (at == std::string::npos) continue;
        value = (value << 6) | static_cast<int>(at);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xFF);
        }
    }
    return out;
}

// The characters of a row of symbols, escape sequences left out.
std::u32string Glyphs(const std::string& row) {
    std::u32string out;
    for (std::size_t i = 0; i < row.size();) {
        const auto byte = static_cast<unsigned char>(row[i]);
        if (byte == 0x1b) {
            // The search starts two bytes on, past ESC and the bracket, and continues after the
            // final byte, so parameters are never counted as characters.
            i = row.find_first_of("ABCDEFGHJKSTfmhl", i + 2) + 1;  // CSI ... final byte
            continue;
        }
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or
        // four bytes. E2 96 88 gives 2, then 0x96, then U+2588.
        char32_t cp = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(row[i + static_cast<std::size_t>(k)]) & 0x3F);
        out += cp;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

TEST(ScaleRaster, KeepsEveryOnePixelLineWhenShrinking) {
    const Raster scaled = ScaleRaster(FramePicture(), 528, 200);
    ASSERT_EQ(scaled.width, 528);
    ASSERT_EQ(scaled.height, 200);
    const int middle = 241 * 200 / 480;
    for (int x = 0; x < scaled.width; ++x) {
        EXPECT_EQ(scaled.at(x, 0), 15) << x;
        EXPECT_EQ(scaled.at(x, middle), 15) << x;
        EXPECT_EQ(scaled.at(x, 199), 15) << x;
        if (x > 0 && x < scaled.width - 1) {
            EXPECT_EQ(scaled.at(x, middle + 2), 0) << x;
        }
    }
    for (int y = 0; y < scaled.height; ++y) {
        EXPECT_EQ(scaled.at(0, y), 15) << y;
        EXPECT_EQ(scaled.at(527, y), 15) << y;
    }
}

TEST(ScaleRaster, TakesTheBrightestColourAndRepeatsPixelsWhenGrowing) {
    Raster r;
    r.width = 2;
    r.height = 2;
    r.pixels = {1, 14, 0, 0};  // blue beside yellow above black
    // All four pixels fall into one, and 14 has to win over 1 and the two zeros.
    const Raster shrunk = ScaleRaster(r, 1, 1);
    EXPECT_EQ(shrunk.at(0, 0), 14);
    // Doubling both sides turns each source pixel into a block of two by two.
    const Raster grown = ScaleRaster(r, 4, 4);
    EXPECT_EQ(grown.pixels, (std::vector<std::uint8_t>{1, 1, 14, 14, 1, 1, 14, 14, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(RgbaOnCanvas, PlacesThePictureOnOpaqueBlack) {
    Raster r;
    r.width = 1;
    r.height = 1;
    r.pixels = {12};
    const auto rgba = RgbaOnCanvas(r, 3, 2, 2, 1);
    ASSERT_EQ(rgba.size(), 3u * 2u * 4u);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        EXPECT_EQ(rgba[i + 3], 0xFF);
        const bool placed = i == (1 * 3 + 2) * 4;
        EXPECT_EQ(rgba[i], placed ? 0xFF : 0x00) << i;
        EXPECT_EQ(rgba[i + 1], placed ? 0x55 : 0x00) << i;
    }
}

struct SymbolCase {
    const char* name;
    SymbolSet set;
    SymbolColours colours;
    std::set<char32_t> allowed;  // empty: any
};

class Symbols : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(Symbols, FillTheBoxWithTheCharactersTheTerminalHas) {
    const PictureLayout layout = LayoutPicture(80, 25, {kAssumedCell, {}}, PictureMethod::Symbols);
    const auto rows = SymbolRows(FramePicture(), layout, GetParam().set, GetParam().colours);
    ASSERT_EQ(static_cast<int>(rows.size()), layout.rows);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::u32string glyphs = Glyphs(rows[r]);
        // Glyphs yields one code point per character, so its length can be compared with the
        // columns, which the byte length of the row could not.
        EXPECT_EQ(static_cast<int>(glyphs.size()), layout.cols) << r;
        EXPECT_EQ(rows[r].find('\n'), std::string::npos);
        // The last four bytes must reset the attributes, or the row's colours would carry over to
        // whatever is written next.
        EXPECT_EQ(rows[r].substr(rows[r].size() - 4), "\x1b[0m");
        for (char32_t c : glyphs) {
            EXPECT_TRUE(GetParam().allowed.empty() || GetParam().allowed.count(c)) << "U+" << std::hex << static_cast<unsigned>(c);
        }
        // The frame's left and right edges are in the first and last cell of every row. (With
        // colours a lit cell may be a blank on a white ground, so only the characters without
        // colours are looked at.)
        if (GetParam().colours.colours == 0) {
            EXPECT_NE(glyphs.front(), U' ') << r;
            EXPECT_NE(glyphs.back(), U' ') << r;
        }
    }
}

// Covers 0x20 to 0x7E, space included and DEL left out.
std::set<char32_t> AsciiGlyphs() {
    std::set<char32_t> out;
    for (char32_t c = 0x20; c < 0x7F; ++c) out.insert(c);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, Symbols,
    ::testing::Values(SymbolCase{"unicode_16_colours", SymbolSet::Unicode, {16, false}, {}},
                      SymbolCase{"unicode_truecolour", SymbolSet::Unicode, {256, true}, {}},
                      SymbolCase{"unicode_monochrome", SymbolSet::Unicode, {0, false}, {}},
                      SymbolCase{"linux_console", SymbolSet::LinuxConsole, {0, false},
                                 {U' ', U'\u2580', U'\u2584', U'\u2588', U'\u258C', U'\u2590'}},
                      SymbolCase{"ascii", SymbolSet::Ascii, {0, false}, AsciiGlyphs()}),
    [](const ::testing::TestParamInfo<SymbolCase>& param) { return std::string(param.param.name); });

TEST(SymbolColours, ShowOnlyTheLineAndTheGroundWithoutGreys) {
    const PictureLayout layout = LayoutPicture(80, 25, {kAssumedCell, {}}, PictureMethod::Symbols);
    std::string all;
    for (const std::string& row : SymbolRows(FramePicture(), layout, SymbolSet::Unicode, {256, false})) all += row;
    std::set<std::string> colours;
    // Picks the number out of both foreground and background sequences: in "38;5;231m" the match
    // is ";5;" and the text up to the "m" is 231. Stepping on by 3 keeps the search from finding
    // the same match again.
    for (std::size_t at = 0; (at = all.find(";5;", at)) != std::string::npos; at += 3)
        colours.insert(all.substr(at + 3, all.find_first_of(";m", at + 3) - at - 3));
    EXPECT_EQ(colours, (std::set<std::string>{"16", "231"}));  // black and white of the 256 colours
}

TEST(Sixel, IsOneImageOfTheBoxInPixels) {
    const PictureLayout layout = LayoutPicture(80, 25, {{10, 20}, {}}, PictureMethod::Sixel);
    const std::string sixel = SixelImage(FramePicture(), layout);
    EXPECT_EQ(sixel.rfind("\x1bP", 0), 0u);
    // The raster attributes carry the pixel size of the picture, 640 by 480, which is smaller than
    // the 800 by 500 pixels of the screen.
    EXPECT_NE(sixel.find("\"1;1;640;480"), std::string::npos);
    EXPECT_EQ(sixel.substr(sixel.size() - 2), "\x1b\\");
}

TEST(Kitty, SendsThePngInChunksAndNamesOnlyTheBoundSide) {
    // KittyImage only has to carry the bytes, so they need not be a real PNG. 10000 bytes become
    // 13336 base64 characters, too many for one chunk of 4096.
    const std::string png(10000, '\x89');
    PictureLayout layout = LayoutPicture(80, 25, {{10, 20}, {}}, PictureMethod::Kitty);
    ASSERT_FALSE(layout.widthBound);
    const std::string image = KittyImage(png, layout);
    std::string payload;
    std::vector<std::string> chunks;
    for (std::size_t at = 0; (at = image.find("\x1b_G", at)) != std::string::npos;) {
        const std::size_t end = image.find("\x1b\\", at);
        chunks.push_back(image.substr(at + 3, end - at - 3));
        at = end + 2;
    }
    ASSERT_GE(chunks.size(), 2u);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        // Base64 has no semicolon, so the first one always ends the keys.
        const std::string keys = chunks[i].substr(0, chunks[i].find(';'));
        const std::string data = chunks[i].substr(chunks[i].find(';') + 1);
        EXPECT_LE(data.size(), 4096u);
        EXPECT_NE(keys.find(i + 1 == chunks.size() ? "m=0" : "m=1"), std::string::npos) << keys;
        EXPECT_NE(keys.find("q=2"), std::string::npos) << keys;  // no answers come back
        payload += data;
    }
    EXPECT_NE(chunks[0].find("f=100"), std::string::npos);
    EXPECT_NE(chunks[0].find(",r=25,"), std::string::npos);
    // With only the rows given, the terminal works out the columns from the image's own
    // proportions; naming both sides could stretch it.
    EXPECT_EQ(chunks[0].find("c="), std::string::npos);
    EXPECT_EQ(Base64Decode(payload), png);

    // Only the flag changes, so the same layout must now be named by its columns.
    layout.widthBound = true;
    EXPECT_NE(KittyImage(png, layout).find(",c=67,"), std::string::npos);
}

TEST(Iterm, IsOneInlineFileOfTheBox) {
    const std::string png = "\x89PNG\r\n\x1a\n-body";
    const PictureLayout layout = LayoutPicture(80, 25, {{10, 20}, {}}, PictureMethod::Iterm);
    const std::string image = ItermImage(png, layout);
    // The size is that of the PNG before encoding, while width and height count cells: 64 cells of
    // 10 pixels and 24 of 20 make 640 by 480.
    const std::string head = "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) + ";width=64;height=24;preserveAspectRatio=1:";
    ASSERT_EQ(image.rfind(head, 0), 0u) << image;
    EXPECT_EQ(image.back(), '\a');
    // The final 1 taken off is the BEL that ends the sequence.
    EXPECT_EQ(Base64Decode(image.substr(head.size(), image.size() - head.size() - 1)), png);
}

TEST(RenderPicture, SendsKittyAPngOfTheSizeShown) {
    const PictureLayout layout = LayoutPicture(80, 25, {{10, 20}, {}}, PictureMethod::Kitty);
    const std::string out = RenderPicture(FramePicture(), PictureMethod::Kitty, layout, SymbolSet::Unicode, {});
    EXPECT_EQ(out.rfind(CursorTo(layout.col, layout.row), 0), 0u);
    std::string payload;
    // Joins what lies between the first semicolon and the terminator of each chunk, since the
    // base64 text is only complete across all of them.
    for (std::size_t at = 0; (at = out.find("\x1b_G", at)) != std::string::npos; at += 3)
        payload += out.substr(out.find(';', at) + 1, out.find("\x1b\\", at) - out.find(';', at) - 1);
    const std::string png = Base64Decode(payload);
    // The 8 bytes of signature and the 8 of the IHDR length and type come first, so the width is
    // at 16 and the height at 20, both big-endian. More than 24 bytes keeps these reads inside the
    // string.
    ASSERT_GT(png.size(), 24u);
    ASSERT_EQ(png.substr(1, 3), "PNG");
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), layout.image.width);
    EXPECT_EQ(be32(20), layout.image.height);
}

TEST(RenderPicture, PlacesEachRowOfSymbolsAtItsCell) {
    const PictureLayout layout = LayoutPicture(80, 25, {kAssumedCell, {}}, PictureMethod::Symbols);
    const std::string out = RenderPicture(FramePicture(), PictureMethod::Symbols, layout, SymbolSet::Unicode, {16, false});
    // Every row needs its own cursor move because no newline is sent; one on the bottom line would
    // scroll the screen.
    for (int r = 0; r < layout.rows; ++r) EXPECT_NE(out.find(CursorTo(layout.col, layout.row + r)), std::string::npos) << r;
    EXPECT_EQ(out.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace velmar::platform
