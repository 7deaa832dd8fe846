// The pass that counts a long report's pages takes a one-line text's height without laying it
// out: it must be the height pango gives the text, or the pages written would not be the pages
// counted.
#include "report/text_layouts.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include <string>

namespace velmar::report {
namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

TEST(TextLayouts, AOneLineHeightIsTheHeightPangoGives) {
    const std::unique_ptr<cairo_surface_t, SurfaceDeleter> pdf(cairo_pdf_surface_create_for_stream(nullptr, nullptr, 595, 842));
    TextLayouts texts(pdf.get());
    const LayoutPtr layout = texts.newLayout();
    const std::string widest(40, 'W');
    const char* const fonts[] = {"DejaVu Sans 10", "DejaVu Sans Mono 9", "DejaVu Sans Bold 10", "DejaVu Sans Bold 13"};
    const char* const contents[] = {"", " ", "x", "Block 310000: Speed to Slide to Stop", "46.02", "Lines 7 to 12 of the record.",
                                    "~!@#$%^&*()_+{}|:\"<>?`-=[]\\;',./", widest.c_str()};
    for (const char* font : fonts) {
        for (const char* content : contents) {
            for (const double width : {60.0, 120.0, 483.0}) {
                double height = 0;
                if (!texts.oneLineHeight(content, font, width, &height)) continue;
                // A text that wrapped would stand twice as high.
                EXPECT_DOUBLE_EQ(height, texts.layOutInto(layout.get(), content, font, width)) << font << ": " << content;
            }
        }
    }
    // Texts of every printable character in turn, at widths about their own, as far as a
    // text is taken for one line.
    std::string all;
    for (char c = ' '; c <= '~'; ++c) all += c;
    int known = 0;
    for (const char* font : fonts) {
        for (std::size_t start = 0; start < all.size(); start += 7) {
            const std::string content = all.substr(start) + all.substr(0, start);
            for (double width = 100; width <= 1200; width += 25) {
                double height = 0;
                if (!texts.oneLineHeight(content, font, width, &height)) continue;
                ++known;
                EXPECT_DOUBLE_EQ(height, texts.layOutInto(layout.get(), content, font, width)) << font << ": " << width;
                break;  // wider still is one line too
            }
        }
    }
    EXPECT_GT(known, 0);
    double height = 0;
    EXPECT_TRUE(texts.oneLineHeight("Block 1: Speed to Slide to Stop", "DejaVu Sans 10", 483, &height));
    EXPECT_FALSE(texts.oneLineHeight("Block 1: Speed to Slide to Stop", "DejaVu Sans 10", 60, &height));  // may wrap
    EXPECT_FALSE(texts.oneLineHeight("two\nlines", "DejaVu Sans 10", 483, &height));
    EXPECT_FALSE(texts.oneLineHeight("caf\xC3\xA9", "DejaVu Sans 10", 483, &height));  // another font may draw it
    EXPECT_FALSE(texts.oneLineHeight(widest, "DejaVu Sans 10", 200, &height));
    EXPECT_TRUE(texts.oneLineHeight("No picture /tmp/cases-12.png beside the record (ShowIt was not used for this block).",
                                    "DejaVu Sans 10", 483, &height));
}

}  // namespace
}  // namespace velmar::report
