#include "report/text_layouts.h"

#include "core/utf8_text.h"

namespace velmar::report {
namespace {

// Texts up to this length are kept once laid out; longer ones are laid out where they are set.
constexpr std::size_t kMaxKeptBytes = 512;
// So many short texts are kept at most (some kilobytes each); then all are let go and the ones
// that come again are laid out anew.
constexpr std::size_t kMaxKeptTexts = 4096;
// The texts seen once, by their hash.
constexpr std::size_t kMaxSeenTexts = 65536;

}  // namespace

TextLayouts::TextLayouts(cairo_surface_t* pdf)
    : fontOptions_(cairo_font_options_create()),
      context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    pango_cairo_context_set_resolution(context_.get(), 72);
    cairo_surface_get_font_options(pdf, fontOptions_);
    pango_cairo_context_set_font_options(context_.get(), fontOptions_);
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
}

TextLayouts::~TextLayouts() {
    kept_.clear();
    for (auto& [name, font] : fonts_) pango_font_description_free(font);
    cairo_font_options_destroy(fontOptions_);
}

LayoutPtr TextLayouts::newLayout() const {
    LayoutPtr layout(pango_layout_new(context_.get()));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    return layout;
}

PangoFontDescription* TextLayouts::fontOf(const char* font) {
    auto [it, added] = fonts_.try_emplace(font, nullptr);
    if (added) it->second = pango_font_description_from_string(font);
    return it->second;
}

double TextLayouts::layOutInto(PangoLayout* layout, std::string_view content, const char* font, double width) {
    pango_layout_set_font_description(layout, fontOf(font));
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    const std::string valid = core::ValidUtf8(content);
    pango_layout_set_text(layout, valid.c_str(), static_cast<int>(valid.size()));
    int w = 0, h = 0;
    pango_layout_get_size(layout, &w, &h);
    return static_cast<double>(h) / PANGO_SCALE;
}

bool TextLayouts::oneLineHeight(std::string_view content, const char* font, double width, double* height) {
    for (const char c : content)
        if (c < ' ' || c > '~') return false;
    auto [it, added] = ascii_.try_emplace(font);
    AsciiMeasure& m = it->second;
    if (added) {
        // Each printable character alone, and the height of a line of them (one font holds them
        // all, so every line of them is as high).
        LayoutPtr layout = newLayout();
        for (char c = ' '; c <= '~'; ++c) {
            layOutInto(layout.get(), std::string_view(&c, 1), font, 1000);
            int w = 0, h = 0;
            pango_layout_get_size(layout.get(), &w, &h);
            m.widths[c - ' '] = static_cast<double>(w) / PANGO_SCALE;
        }
        m.lineHeight = layOutInto(layout.get(), "Ag", font, 1000);
    }
    // A kerned pair may stand a little wider than its characters alone: a point to spare, and a
    // third of one for each character, far more than a font's kerning gives.
    double sum = 1 + static_cast<double>(content.size()) / 3;
    for (const char c : content) sum += m.widths[c - ' '];
    if (sum > width) return false;
    *height = m.lineHeight;
    return true;
}

bool TextLayouts::kept(std::string_view content, const char* font, double width, Kept* out, bool firstTime) {
    if (content.size() > kMaxKeptBytes) return false;
    std::string key(font);
    key += '\0';
    key += std::to_string(static_cast<long long>(width * PANGO_SCALE));
    key += '\0';
    key += content;
    auto it = kept_.find(key);
    if (it == kept_.end()) {
        // A text is kept the second time it comes (most that come once, a block's number, its
        // lines, never come again), or the first where it is to be set later.
        if (seen_.size() >= kMaxSeenTexts) seen_.clear();
        if (seen_.insert(std::hash<std::string>{}(key)).second && !firstTime) return false;
        if (kept_.size() >= kMaxKeptTexts) kept_.clear();
        LayoutPtr layout = newLayout();
        const double height = layOutInto(layout.get(), content, font, width);
        it = kept_.emplace(std::move(key), Entry{std::move(layout), height}).first;
    }
    out->layout = LayoutRef(it->second.layout.get());
    out->height = it->second.height;
    return true;
}

}  // namespace velmar::report
