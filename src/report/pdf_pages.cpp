#include "report/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string_view>

#include "core/utf8_text.h"
#include "report/cairo_bytes.h"
#include "report/figure_drawing.h"

namespace velmar::report {
namespace {

constexpr double kMargin = 56;
constexpr double kCellPadding = 3;

// Pango lays a paragraph out in time that grows faster than its length: a long text is laid out
// in pieces of about this many bytes, each continuing where the last ended.
constexpr std::size_t kPieceBytes = 6000;
// A table cell or a heading longer than this is cut with an ellipsis, its whole text set below.
constexpr std::size_t kMaxCellBytes = 400;
constexpr std::size_t kMaxHeadingBytes = 160;
constexpr std::size_t kMaxFooterLineBytes = 110;
// Texts up to this length are measured once in the counting pass and known by heart after.
constexpr std::size_t kMaxMeasuredBytes = 200;
const char* const kEllipsis = "\xE2\x80\xA6";

const char* const kBodyFont = "DejaVu Sans 10";
const char* const kFixedFont = "DejaVu Sans Mono 9";
const char* const kHeadFont = "DejaVu Sans Bold 10";
const char* const kHeadingFont = "DejaVu Sans Bold 13";
const char* const kTitleFont = "DejaVu Sans Bold 17";
const char* const kFooterFont = "DejaVu Sans Mono 7.5";
const char* const kWarningFont = "DejaVu Sans Bold 10";

struct FontDeleter {
    void operator()(PangoFontDescription* f) const { pango_font_description_free(f); }
};
struct ObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct IterDeleter {
    void operator()(PangoLayoutIter* i) const { pango_layout_iter_free(i); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// The pass that counts the pages keeps none of its bytes.
cairo_status_t DropBytes(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

// The start of a long text up to a piece's length, ending after a line break or a blank near
// the end where there is one, so that a piece's end falls where a line would wrap anyway.
std::string_view NextPiece(std::string_view text) {
    std::string_view piece = core::Utf8Prefix(text, kPieceBytes);
    if (piece.size() == text.size()) return piece;
    const std::size_t breakAt = piece.find_last_of("\n ");
    if (breakAt != std::string_view::npos && breakAt > piece.size() * 3 / 4) piece = piece.substr(0, breakAt + 1);
    return piece;
}

std::string Cut(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    return std::string(core::Utf8Prefix(text, bytes)) + kEllipsis;
}

// The footer's lines, each cut to what one line of it holds.
std::string FooterText(const std::string& footer) {
    std::string text;
    std::size_t at = 0;
    while (at <= footer.size()) {
        const std::size_t end = std::min(footer.find('\n', at), footer.size());
        text += (at == 0 ? "" : "\n") + Cut(std::string_view(footer).substr(at, end - at), kMaxFooterLineBytes);
        at = end + 1;
    }
    return text;
}

struct PngSource {
    const std::string* bytes;
    std::size_t at = 0;
};

cairo_status_t ReadPngBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* source = static_cast<PngSource*>(closure);
    if (source->bytes->size() - source->at < length) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(source->bytes->data() + source->at, length, data);
    source->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// The picture's surface, or none when the bytes are not a PNG that cairo reads.
SurfacePtr PngSurface(const std::string& png) {
    PngSource source{&png};
    SurfacePtr surface(cairo_image_surface_create_from_png_stream(ReadPngBytes, &source));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return surface;
}

// Sets one pass of the document; the first pass only counts the pages.
class PageSetter {
public:
    // sectionPages: the page each section began on in the pass before (empty in the first).
    PageSetter(cairo_surface_t* surface, const Document& document, int pageCount, const std::vector<int>& sectionPages)
        : cr_(cairo_create(surface)), layout_(NewLayout(cr_.get())), footerLayout_(NewLayout(cr_.get())),
          document_(document), footer_(FooterText(document.footer)), pageCount_(pageCount),
          sectionPages_(sectionPages), pageWidth_(document.paper.width), textWidth_(pageWidth_ - 2 * kMargin),
          footerTop_(document.paper.height - kMargin + 10), bottom_(document.paper.height - kMargin) {}

    int set() {
        text(document_.title, kTitleFont, kMargin, textWidth_);
        y_ += 8;
        for (const Section& section : document_.sections) {
            if (section.newPage && y_ > kMargin) finishPage();
            setSection(section);
        }
        finishPage();
        return page_;
    }

    // The page each section began on.
    const std::vector<int>& pagesSet() const { return pagesSet_; }

    // What went wrong in cairo, if anything did: the first failure.
    cairo_status_t status() const { return status_; }

private:
    static PangoLayout* NewLayout(cairo_t* cr) {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        // Font sizes in points: one point is one unit of the PDF page.
        pango_cairo_context_set_resolution(pango_layout_get_context(layout), 72);
        pango_layout_context_changed(layout);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        // A line broken within a word gets no hyphen: the record's text is shown as it stands.
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
        return layout;
    }

    // Lays the text out in the font and width; its height. Bytes that are not UTF-8 are shown.
    double layOut(PangoLayout* layout, std::string_view content, const char* font, double width) {
        std::unique_ptr<PangoFontDescription, FontDeleter> description(pango_font_description_from_string(font));
        pango_layout_set_font_description(layout, description.get());
        pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
        const std::string valid = core::ValidUtf8(content);
        pango_layout_set_text(layout, valid.c_str(), static_cast<int>(valid.size()));
        int w = 0, h = 0;
        pango_layout_get_size(layout, &w, &h);
        return static_cast<double>(h) / PANGO_SCALE;
    }
    double layOut(std::string_view content, const char* font, double width) {
        return layOut(layout_.get(), content, font, width);
    }

    void drawLaidOut(PangoLayout* layout, double x, double top) {
        if (counting()) return;
        cairo_move_to(cr_.get(), x, top);
        pango_cairo_show_layout(cr_.get(), layout);
    }
    void drawLaidOut(double x, double top) { drawLaidOut(layout_.get(), x, top); }

    // A text block at the current line: here when it fits, on the next page when it fits there,
    // else line by line, continuing on as many pages as it takes. A long text goes in pieces.
    void text(std::string_view content, const char* font, double x, double width) {
        do {
            const std::string_view piece = NextPiece(content);
            textPiece(piece, font, x, width);
            content.remove_prefix(piece.size());
        } while (!content.empty());
    }

    void textPiece(std::string_view content, const char* font, double x, double width) {
        const std::optional<double> known = counting() ? measured(content, font, width) : std::nullopt;
        const double height = known ? *known : layOut(content, font, width);
        if (counting() && !known) remember(content, font, width, height);
        if (y_ + height <= bottom_ || height <= bottom_ - kMargin) {
            room(height);
            drawLaidOut(x, y_);
            y_ += height;
            return;
        }
        std::unique_ptr<PangoLayoutIter, IterDeleter> iter(pango_layout_get_iter(layout_.get()));
        double base = y_;  // where the layout's top stands on this page
        do {
            PangoRectangle line{};
            pango_layout_iter_get_line_extents(iter.get(), nullptr, &line);
            const double top = static_cast<double>(line.y) / PANGO_SCALE;
            const double lineHeight = static_cast<double>(line.height) / PANGO_SCALE;
            if (base + top + lineHeight > bottom_ && base + top > kMargin) {
                finishPage();
                base = kMargin - top;
            }
            const double baseline = static_cast<double>(pango_layout_iter_get_baseline(iter.get())) / PANGO_SCALE;
            if (!counting()) {
                cairo_move_to(cr_.get(), x, base + baseline);
                pango_cairo_show_layout_line(cr_.get(), pango_layout_iter_get_line_readonly(iter.get()));
            }
            y_ = base + top + lineHeight;
        } while (pango_layout_iter_next_line(iter.get()));
    }

    void room(double height) {
        if (y_ + height > bottom_ && y_ > kMargin) {
            finishPage();
        }
    }

    void finishPage() {
        ++page_;
        if (!counting()) drawFooter();
        cairo_show_page(cr_.get());
        if (status_ == CAIRO_STATUS_SUCCESS) status_ = cairo_status(cr_.get());
        y_ = kMargin;
    }

    void drawFooter() {
        const std::string number =
            "page " + std::to_string(page_) + " of " + std::to_string(pageCount_ > 0 ? pageCount_ : page_);
        cairo_set_source_rgb(cr_.get(), 0, 0, 0);
        cairo_set_line_width(cr_.get(), 0.5);
        cairo_move_to(cr_.get(), kMargin, footerTop_ - 4);
        cairo_line_to(cr_.get(), pageWidth_ - kMargin, footerTop_ - 4);
        cairo_stroke(cr_.get());
        const double numberWidth = 70;
        PangoLayout* footer = footerLayout_.get();
        layOut(footer, footer_, kFooterFont, textWidth_ - numberWidth);
        drawLaidOut(footer, kMargin, footerTop_);
        layOut(footer, number, kFooterFont, numberWidth);
        pango_layout_set_alignment(footer, PANGO_ALIGN_RIGHT);
        drawLaidOut(footer, pageWidth_ - kMargin - numberWidth, footerTop_);
        pango_layout_set_alignment(footer, PANGO_ALIGN_LEFT);
    }

    // The first pass only counts the pages: it lays every text out and draws nothing.
    bool counting() const { return pageCount_ == 0; }

    // The height of a piece's start: a paragraph, a table's head and first rows, a figure.
    double startHeight(const Piece& piece) {
        if (const auto* p = std::get_if<Paragraph>(&piece))
            return layOut(Cut(p->text, kPieceBytes), p->fixedPitch ? kFixedFont : kBodyFont, textWidth_) + 3;
        if (const auto* t = std::get_if<Table>(&piece)) {
            double h = t->heads.empty() ? 0 : rowHeight(t->heads, *t, kHeadFont, headPool_);
            for (std::size_t r = 0; r < t->rows.size() && r < 2; ++r) h += rowHeight(t->rows[r], *t, kBodyFont, rowPool_);
            return h;
        }
        if (const auto* f = std::get_if<FigurePiece>(&piece)) return figureHeight(*f);
        return 40;
    }

    // What must stand on the heading's page with it: the first piece and the start of the next,
    // as far as a page holds them.
    double keptWithHeading(const Section& section, double headingHeight) {
        double h = 0;
        for (std::size_t i = 0; i < section.pieces.size() && i < 2; ++i) h += startHeight(section.pieces[i]);
        return std::min(h, bottom_ - kMargin - headingHeight);
    }

    void setSection(const Section& section) {
        pagesSet_.push_back(page_ + 1);
        if (!section.heading.empty()) {
            const std::string heading = Cut(section.heading, kMaxHeadingBytes);
            y_ += 12;
            // A heading is not left alone at the foot of a page: what follows it comes along.
            const double headingHeight = layOut(heading, kHeadingFont, textWidth_) + 4;
            room(headingHeight + keptWithHeading(section, headingHeight));
            pagesSet_.back() = page_ + 1;
            text(heading, kHeadingFont, kMargin, textWidth_);
            y_ += 4;
            if (heading.size() != section.heading.size()) {
                text("In full: " + section.heading, kBodyFont, kMargin, textWidth_);
                y_ += 3;
            }
        }
        for (const Piece& piece : section.pieces) {
            if (const auto* p = std::get_if<Paragraph>(&piece)) {
                text(p->text, p->warning ? kWarningFont : p->fixedPitch ? kFixedFont : kBodyFont, kMargin, textWidth_);
                y_ += 3;
            } else if (const auto* t = std::get_if<Table>(&piece)) {
                setTable(*t);
            } else if (const auto* picture = std::get_if<Picture>(&piece)) {
                setPicture(*picture);
            } else if (const auto* figure = std::get_if<FigurePiece>(&piece)) {
                setFigure(*figure);
            } else if (std::holds_alternative<Contents>(piece)) {
                setContents();
            }
        }
    }

    // The sections listed with their pages, as the pass before found them.
    void setContents() {
        Table table{{"Contents", "Page"}, {}, {0.85, 0.15}};
        for (std::size_t i = 0; i < document_.sections.size(); ++i) {
            const Section& s = document_.sections[i];
            if (!s.inContents || s.heading.empty()) continue;
            table.rows.push_back({s.heading, i < sectionPages_.size() ? std::to_string(sectionPages_[i]) : "?"});
        }
        setTable(table);
    }

    double figureScale(const FigurePiece& f) const {
        const FigureSize size = SizeOf(f.figure);
        return std::min(textWidth_ / size.width, (bottom_ - kMargin - 40) / size.height);
    }

    double figureHeight(const FigurePiece& f) {
        return SizeOf(f.figure).height * figureScale(f) + 4 + layOut(f.caption, kBodyFont, textWidth_);
    }

    // A figure drawn as vectors at the text width, its caption under it, both on one page.
    void setFigure(const FigurePiece& f) {
        const double scale = figureScale(f);
        room(figureHeight(f));
        if (!counting()) {
            cairo_save(cr_.get());
            cairo_translate(cr_.get(), kMargin, y_);
            cairo_scale(cr_.get(), scale, scale);
            DrawFigure(cr_.get(), f.figure);
            cairo_restore(cr_.get());
            cairo_set_source_rgb(cr_.get(), 0, 0, 0);
        }
        y_ += SizeOf(f.figure).height * scale + 4;
        text(f.caption, kBodyFont, kMargin, textWidth_);
        y_ += 8;
    }

    using LayoutPool = std::vector<std::unique_ptr<PangoLayout, ObjectDeleter>>;

    // Lays a row's cells out, one layout of the pool each, for drawRow to draw as they are; the
    // row's height.
    double rowHeight(const std::vector<std::string>& cells, const Table& table, const char* font, LayoutPool& pool) {
        double height = 0;
        for (std::size_t c = 0; c < cells.size() && c < table.widths.size(); ++c) {
            if (pool.size() <= c) pool.emplace_back(NewLayout(cr_.get()));
            const double width = table.widths[c] * textWidth_ - 2 * kCellPadding;
            std::optional<double> cell = counting() ? measured(cells[c], font, width) : std::nullopt;
            if (!cell) {
                cell = layOut(pool[c].get(), cells[c], font, width);
                if (counting()) remember(cells[c], font, width, *cell);
            }
            height = std::max(height, *cell);
        }
        return height + 2 * kCellPadding;
    }

    // The counting pass measures a text it has seen before (a label, a formula set again) from
    // what it measured then: laying a text out is most of a report's time.
    static std::string MeasureKey(std::string_view content, const char* font, double width) {
        std::string key(font);
        key += '\0';
        key += std::to_string(width);
        key += '\0';
        key += content;
        return key;
    }
    std::optional<double> measured(std::string_view content, const char* font, double width) const {
        if (content.size() > kMaxMeasuredBytes) return std::nullopt;
        const auto it = heights_.find(MeasureKey(content, font, width));
        if (it == heights_.end()) return std::nullopt;
        return it->second;
    }
    void remember(std::string_view content, const char* font, double width, double height) {
        if (content.size() <= kMaxMeasuredBytes && height <= bottom_ - kMargin)
            heights_.emplace(MeasureKey(content, font, width), height);
    }

    void drawRow(std::size_t cells, const Table& table, LayoutPool& pool, double height, bool ruleBelow) {
        y_ += height;
        if (counting()) return;
        double x = kMargin;
        for (std::size_t c = 0; c < cells && c < table.widths.size(); ++c) {
            drawLaidOut(pool[c].get(), x + kCellPadding, y_ - height + kCellPadding);
            x += table.widths[c] * textWidth_;
        }
        cairo_set_line_width(cr_.get(), ruleBelow ? 0.8 : 0.25);
        cairo_move_to(cr_.get(), kMargin, y_);
        cairo_line_to(cr_.get(), kMargin + textWidth_, y_);
        cairo_stroke(cr_.get());
    }

    void setTable(const Table& given) {
        // Cells too long for a table are cut there and set whole below it.
        Table table = given;
        std::vector<std::string> inFull;
        for (std::vector<std::string>& row : table.rows) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                if (row[c].size() <= kMaxCellBytes) continue;
                std::string label = c < table.heads.size() ? table.heads[c] : "";
                if (c > 0 && !row[0].empty()) label = row[0] + (label.empty() ? "" : ", " + label);
                inFull.push_back((label.empty() ? std::string("In full") : label + ", in full") + ": " + row[c]);
                row[c] = Cut(row[c], kMaxCellBytes) + " (in full below the table)";
            }
        }
        const bool hasHeads = !table.heads.empty();
        const double headHeight = hasHeads ? rowHeight(table.heads, table, kHeadFont, headPool_) : 0;
        bool headDrawn = false;
        for (const auto& row : table.rows) {
            const double height = rowHeight(row, table, kBodyFont, rowPool_);
            const int pageBefore = page_;
            room((headDrawn ? 0 : headHeight) + height);
            if (page_ != pageBefore) headDrawn = false;
            if (hasHeads && !headDrawn) {
                room(headHeight + height);
                drawRow(table.heads.size(), table, headPool_, headHeight, true);
                headDrawn = true;
            }
            drawRow(row.size(), table, rowPool_, height, false);
        }
        y_ += 6;
        for (const std::string& full : inFull) {
            text(full, kBodyFont, kMargin, textWidth_);
            y_ += 3;
        }
    }

    void setPicture(const Picture& picture) {
        SurfacePtr image = PngSurface(picture.png);
        if (!image) {
            text(picture.caption + " (not a picture that can be read)", kBodyFont, kMargin, textWidth_);
            return;
        }
        const double width = cairo_image_surface_get_width(image.get());
        const double height = cairo_image_surface_get_height(image.get());
        const double captionHeight = layOut(picture.caption, kBodyFont, textWidth_) + 4;
        double scale = textWidth_ / width;
        scale = std::min(scale, (bottom_ - kMargin - captionHeight) / height);
        room(height * scale + captionHeight);
        if (!counting()) paintPicture(image.get(), scale);
        y_ += height * scale + 4;
        text(picture.caption, kBodyFont, kMargin, textWidth_);
        y_ += 6;
    }

    void paintPicture(cairo_surface_t* image, double scale) {
        cairo_save(cr_.get());
        cairo_translate(cr_.get(), kMargin, y_);
        cairo_scale(cr_.get(), scale, scale);
        cairo_set_source_surface(cr_.get(), image, 0, 0);
        // The picture's pixels stay sharp edged, as the screen showed them.
        cairo_pattern_set_filter(cairo_get_source(cr_.get()), CAIRO_FILTER_NEAREST);
        cairo_paint(cr_.get());
        cairo_restore(cr_.get());
    }

    std::unique_ptr<cairo_t, ContextDeleter> cr_;
    std::unique_ptr<PangoLayout, ObjectDeleter> layout_;
    std::unique_ptr<PangoLayout, ObjectDeleter> footerLayout_;
    LayoutPool rowPool_, headPool_;  // a table's cells, laid out once to be measured and drawn
    std::unordered_map<std::string, double> heights_;
    const Document& document_;
    const std::string footer_;
    int pageCount_ = 0;
    const std::vector<int>& sectionPages_;
    std::vector<int> pagesSet_;
    // The page's measures, from the document's paper.
    const double pageWidth_, textWidth_, footerTop_, bottom_;
    int page_ = 0;
    double y_ = kMargin;
    cairo_status_t status_ = CAIRO_STATUS_SUCCESS;
};

struct Pass {
    int pages = 0;  // 0: cairo could not set them
    std::vector<int> sectionPages;
};

// One pass, after the pass before (none for the first); the pages it set, or none with *failure
// saying why cairo could not set them.
Pass SetPass(const Document& document, const Pass& before, std::string* out, std::string* failure) {
    SurfacePtr surface(cairo_pdf_surface_create_for_stream(out != nullptr ? AppendToString : DropBytes, out,
                                                           document.paper.width, document.paper.height));
    const std::string title = core::ValidUtf8(document.title);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Velmar");
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    Pass pass;
    {
        PageSetter setter(surface.get(), document, before.pages, before.sectionPages);
        pass.pages = setter.set();
        pass.sectionPages = setter.pagesSet();
        status = setter.status();
    }
    cairo_surface_finish(surface.get());
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface.get());
    if (status == CAIRO_STATUS_SUCCESS) return pass;
    *failure = cairo_status_to_string(status);
    return {};
}

}  // namespace

bool SetPdf(const Document& document, std::string* pdf, std::string* failure) {
    pdf->clear();
    const Pass first = SetPass(document, {}, nullptr, failure);
    return first.pages > 0 && SetPass(document, first, pdf, failure).pages == first.pages;
}

}  // namespace velmar::report
