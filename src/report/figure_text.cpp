/*
 * Measures and draws a figure's texts through one Pango layout shared by the calls, and writes
 * counts with commas. The drawing methods measure first, and measuring goes through set, which
 * replaces the layout's font, text and wrap width, so that a call does not depend on what the last
 * one left there. Where a text is scaled or turned, the cairo state is saved and restored around
 * it and the layout brought back in step after.
 */
#include <algorithm>
#include <numbers>

#include "core/utf8_text.h"
#include "report/figure_drawing.h"

namespace velmar::report {

namespace {
// Indexed by the value of FigureText::Style, so the order here must stay that of the enum: Body,
// Small, Bold, Title.
const char* const kFonts[] = {"DejaVu Sans 8", "DejaVu Sans 7", "DejaVu Sans Bold 8.5", "DejaVu Sans Bold 11"};
}

FigureText::FigureText(cairo_t* cr) : cr_(cr), layout_(pango_cairo_create_layout(cr)) {
    // Sizes in points: one point is one unit of the figure.
    pango_cairo_context_set_resolution(pango_layout_get_context(layout_), 72);
    // The resolution was changed on the context behind the layout's back; this makes the layout
    // drop what it worked out at the old one.
    pango_layout_context_changed(layout_);
    for (int i = 0; i < 4; ++i) fonts_[i] = pango_font_description_from_string(kFonts[i]);
}

// Frees the fonts and the layout made here; cr_ is the caller's and stays open.
FigureText::~FigureText() {
    for (PangoFontDescription* f : fonts_) pango_font_description_free(f);
    g_object_unref(layout_);
}

void FigureText::set(const std::string& text, Style style) {
    pango_layout_set_font_description(layout_, fonts_[static_cast<int>(style)]);
    // A case file's text that is not UTF-8 is shown, not refused.
    const std::string valid = core::ValidUtf8(text);
    pango_layout_set_text(layout_, valid.c_str(), static_cast<int>(valid.size()));
    // Takes away a wrap width that drawWithin may have left, which would otherwise break the next
    // text over lines.
    pango_layout_set_width(layout_, -1);
}

std::pair<double, double> FigureText::size(const std::string& text, Style style) {
    set(text, style);
    int w = 0, h = 0;
    pango_layout_get_size(layout_, &w, &h);
    return {static_cast<double>(w) / PANGO_SCALE, static_cast<double>(h) / PANGO_SCALE};
}

double FigureText::draw(const std::string& text, Style style, double x, double y, Anchor anchor) {
    const double width = size(text, style).first;
    const double left = anchor == Anchor::Left ? x : anchor == Anchor::Centre ? x - width / 2 : x - width;
    cairo_move_to(cr_, left, y);
    pango_cairo_update_layout(cr_, layout_);
    pango_cairo_show_layout(cr_, layout_);
    return width;
}

double FigureText::drawWithin(const std::string& text, Style style, double x, double y, double room, Anchor anchor) {
    constexpr double kLeast = 0.6;
    const double natural = size(text, style).first;
    if (natural <= room) return draw(text, style, x, y, anchor);
    // A text 200 wide in a room of 150 is drawn at 0.75 on one line. One 300 wide would need 0.5,
    // is held at 0.6, still takes 180, and so is wrapped.
    const double scale = std::max(kLeast, room / natural);
    if (natural * scale > room) {
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        // The wrap width is in the layout's units before scaling: a room of 150 at 0.6 wraps at
        // 250, which is drawn 150 wide.
        pango_layout_set_width(layout_, static_cast<int>(room / scale * PANGO_SCALE));
    }
    int w = 0, h = 0;
    pango_layout_get_size(layout_, &w, &h);
    const double width = static_cast<double>(w) / PANGO_SCALE * scale;
    const double left = anchor == Anchor::Left ? x : anchor == Anchor::Centre ? x - width / 2 : x - width;
    cairo_save(cr_);
    cairo_translate(cr_, left, y);
    cairo_scale(cr_, scale, scale);
    cairo_move_to(cr_, 0, 0);
    pango_cairo_update_layout(cr_, layout_);
    pango_cairo_show_layout(cr_, layout_);
    cairo_restore(cr_);
    // The layout last saw the scaled matrix; it is shared, so it takes up the restored one before
    // the next text is measured.
    pango_cairo_update_layout(cr_, layout_);
    return width;
}

void FigureText::drawUpright(const std::string& text, Style style, double x, double y) {
    const auto [width, height] = size(text, style);
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    cairo_rotate(cr_, -std::numbers::pi / 2);
    // Half the size back along the turned axes, which puts the text's middle on (x, y).
    cairo_move_to(cr_, -width / 2, -height / 2);
    pango_cairo_update_layout(cr_, layout_);
    pango_cairo_show_layout(cr_, layout_);
    cairo_restore(cr_);
    pango_cairo_update_layout(cr_, layout_);
}

std::string GroupedCount(long count) {
    const std::string digits = std::to_string(count < 0 ? -count : count);
    std::string grouped = count < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left are a multiple of three: 1234567 gets
        // one with 6 left and one with 3 left. The test on i keeps 100000 from starting with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace velmar::report
