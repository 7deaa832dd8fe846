#pragma once
// A PDF's texts laid out with pango: one context for every pass over the document (sizes in
// points, the PDF's font options, so that a text measures as the PDF sets it), the fonts by name,
// and the short texts laid out before. A record's labels, heads, formulas and sentences come
// again and again: each is shaped once, within a bound, and drawn as often as it is set.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace velmar::report {

struct GObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;

// A reference of one's own to a layout another holds.
inline LayoutPtr LayoutRef(PangoLayout* layout) { return LayoutPtr(static_cast<PangoLayout*>(g_object_ref(layout))); }

class TextLayouts {
public:
    // pdf: a PDF surface, whose font options every PDF surface shares.
    explicit TextLayouts(cairo_surface_t* pdf);
    ~TextLayouts();
    TextLayouts(const TextLayouts&) = delete;
    TextLayouts& operator=(const TextLayouts&) = delete;

    // A layout that wraps at words, and within a word where it must, without a hyphen: the
    // record's text is shown as it stands.
    LayoutPtr newLayout() const;

    // Lays the text out in the font ("DejaVu Sans 10") and width; its height. Bytes that are not
    // UTF-8 are shown as \xHH.
    double layOutInto(PangoLayout* layout, std::string_view content, const char* font, double width);

    // A short text's layout as laid out before, or now, and its height; none for a longer text,
    // or one not seen before unless firstTime (the pass that counts keeps what it lays out for
    // the pass that writes), which the caller lays out. The layout is the caller's reference: the
    // texts kept are let go when there are too many.
    struct Kept {
        LayoutPtr layout;
        double height = 0;
    };
    bool kept(std::string_view content, const char* font, double width, Kept* out, bool firstTime = false);

    // The height of a text known to stand on one line in the width, without laying it out: it is
    // printable ASCII, in one font, and its characters' widths with room to spare for kerning
    // fit. None where that is not known.
    bool oneLineHeight(std::string_view content, const char* font, double width, double* height);

    const cairo_font_options_t* fontOptions() const { return fontOptions_; }

private:
    struct Entry {
        LayoutPtr layout;
        double height;
    };
    struct AsciiMeasure {
        double widths[95] = {};  // of ' ' to '~', each alone
        double lineHeight = 0;
    };
    PangoFontDescription* fontOf(const char* font);

    cairo_font_options_t* fontOptions_;
    std::unique_ptr<PangoContext, GObjectDeleter> context_;
    std::unordered_map<std::string, PangoFontDescription*> fonts_;
    std::unordered_map<std::string, Entry> kept_;
    std::unordered_map<std::string, AsciiMeasure> ascii_;
    std::unordered_set<std::size_t> seen_;
};

}  // namespace velmar::report
