#include "report/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

#include "report/figure_drawing.h"

namespace velmar::report {
namespace {

constexpr double kMargin = 56;
constexpr double kCellPadding = 3;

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
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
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
        : cr_(cairo_create(surface)), layout_(pango_cairo_create_layout(cr_.get())), document_(document),
          pageCount_(pageCount), sectionPages_(sectionPages), pageWidth_(document.paper.width),
          pageHeight_(document.paper.height), textWidth_(pageWidth_ - 2 * kMargin),
          footerTop_(pageHeight_ - kMargin + 10), bottom_(pageHeight_ - kMargin) {
        // Font sizes in points: one point is one unit of the PDF page.
        pango_cairo_context_set_resolution(pango_layout_get_context(layout_.get()), 72);
        pango_layout_context_changed(layout_.get());
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    }

    int set() {
        text(document_.title, kTitleFont, kMargin, textWidth_);
        y_ += 8;
        for (const Section& section : document_.sections) {
            if (section.newPage && y_ > kMargin) {
                finishPage();
                y_ = kMargin;
            }
            setSection(section);
        }
        finishPage();
        return page_;
    }

    // The page each section began on.
    const std::vector<int>& pagesSet() const { return pagesSet_; }

private:
    // Lays the text out in the font and width; its height.
    double layOut(const std::string& content, const char* font, double width) {
        std::unique_ptr<PangoFontDescription, FontDeleter> description(pango_font_description_from_string(font));
        pango_layout_set_font_description(layout_.get(), description.get());
        pango_layout_set_width(layout_.get(), static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_text(layout_.get(), content.c_str(), static_cast<int>(content.size()));
        int w = 0, h = 0;
        pango_layout_get_size(layout_.get(), &w, &h);
        return static_cast<double>(h) / PANGO_SCALE;
    }

    void drawLaidOut(double x, double top) {
        cairo_move_to(cr_.get(), x, top);
        pango_cairo_show_layout(cr_.get(), layout_.get());
    }

    // A text block at the current line, on the next page when it does not fit here.
    void text(const std::string& content, const char* font, double x, double width) {
        const double height = layOut(content, font, width);
        room(height);
        drawLaidOut(x, y_);
        y_ += height;
    }

    void room(double height) {
        if (y_ + height > bottom_ && y_ > kMargin) {
            finishPage();
            y_ = kMargin;
        }
    }

    void finishPage() {
        ++page_;
        const std::string number =
            "page " + std::to_string(page_) + " of " + std::to_string(pageCount_ > 0 ? pageCount_ : page_);
        cairo_set_source_rgb(cr_.get(), 0, 0, 0);
        cairo_set_line_width(cr_.get(), 0.5);
        cairo_move_to(cr_.get(), kMargin, footerTop_ - 4);
        cairo_line_to(cr_.get(), pageWidth_ - kMargin, footerTop_ - 4);
        cairo_stroke(cr_.get());
        const double numberWidth = 70;
        layOut(document_.footer, kFooterFont, textWidth_ - numberWidth);
        drawLaidOut(kMargin, footerTop_);
        layOut(number, kFooterFont, numberWidth);
        pango_layout_set_alignment(layout_.get(), PANGO_ALIGN_RIGHT);
        drawLaidOut(pageWidth_ - kMargin - numberWidth, footerTop_);
        pango_layout_set_alignment(layout_.get(), PANGO_ALIGN_LEFT);
        cairo_show_page(cr_.get());
    }

    // The height of a piece's start: a paragraph, a table's head and first rows, a figure.
    double startHeight(const Piece& piece) {
        if (const auto* p = std::get_if<Paragraph>(&piece))
            return layOut(p->text, p->fixedPitch ? kFixedFont : kBodyFont, textWidth_) + 3;
        if (const auto* t = std::get_if<Table>(&piece)) {
            double h = t->heads.empty() ? 0 : rowHeight(t->heads, *t, kHeadFont);
            for (std::size_t r = 0; r < t->rows.size() && r < 2; ++r) h += rowHeight(t->rows[r], *t, kBodyFont);
            return h;
        }
        if (const auto* f = std::get_if<FigurePiece>(&piece)) return figureHeight(*f);
        return 40;
    }

    // What must stand on the heading's page with it: the first piece and the start of the next.
    double firstPieceHeight(const Section& section) {
        double h = 0;
        for (std::size_t i = 0; i < section.pieces.size() && i < 2; ++i) h += startHeight(section.pieces[i]);
        return h;
    }

    void setSection(const Section& section) {
        pagesSet_.push_back(page_ + 1);
        if (!section.heading.empty()) {
            y_ += 12;
            // A heading is not left alone at the foot of a page: what follows it comes along.
            const double headingHeight = layOut(section.heading, kHeadingFont, textWidth_);
            room(headingHeight + 4 + std::min(firstPieceHeight(section), bottom_ - kMargin - headingHeight - 4));
            pagesSet_.back() = page_ + 1;
            text(section.heading, kHeadingFont, kMargin, textWidth_);
            y_ += 4;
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

    // The sections listed with their pages (as the pass before found them).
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
        cairo_save(cr_.get());
        cairo_translate(cr_.get(), kMargin, y_);
        cairo_scale(cr_.get(), scale, scale);
        DrawFigure(cr_.get(), f.figure);
        cairo_restore(cr_.get());
        cairo_set_source_rgb(cr_.get(), 0, 0, 0);
        y_ += SizeOf(f.figure).height * scale + 4;
        text(f.caption, kBodyFont, kMargin, textWidth_);
        y_ += 8;
    }

    double rowHeight(const std::vector<std::string>& cells, const Table& table, const char* font) {
        double height = 0;
        for (std::size_t c = 0; c < cells.size() && c < table.widths.size(); ++c)
            height = std::max(height, layOut(cells[c], font, table.widths[c] * textWidth_ - 2 * kCellPadding));
        return height + 2 * kCellPadding;
    }

    void drawRow(const std::vector<std::string>& cells, const Table& table, const char* font, double height,
                 bool ruleBelow) {
        double x = kMargin;
        for (std::size_t c = 0; c < cells.size() && c < table.widths.size(); ++c) {
            const double width = table.widths[c] * textWidth_;
            layOut(cells[c], font, width - 2 * kCellPadding);
            drawLaidOut(x + kCellPadding, y_ + kCellPadding);
            x += width;
        }
        y_ += height;
        cairo_set_line_width(cr_.get(), ruleBelow ? 0.8 : 0.25);
        cairo_move_to(cr_.get(), kMargin, y_);
        cairo_line_to(cr_.get(), kMargin + textWidth_, y_);
        cairo_stroke(cr_.get());
    }

    void setTable(const Table& table) {
        const bool hasHeads = !table.heads.empty();
        const double headHeight = hasHeads ? rowHeight(table.heads, table, kHeadFont) : 0;
        bool headDrawn = false;
        for (const auto& row : table.rows) {
            const double height = rowHeight(row, table, kBodyFont);
            const int pageBefore = page_;
            room((headDrawn ? 0 : headHeight) + height);
            if (page_ != pageBefore) headDrawn = false;
            if (hasHeads && !headDrawn) {
                room(headHeight + height);
                drawRow(table.heads, table, kHeadFont, headHeight, true);
                headDrawn = true;
            }
            drawRow(row, table, kBodyFont, height, false);
        }
        y_ += 6;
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
        cairo_save(cr_.get());
        cairo_translate(cr_.get(), kMargin, y_);
        cairo_scale(cr_.get(), scale, scale);
        cairo_set_source_surface(cr_.get(), image.get(), 0, 0);
        // The picture's pixels stay sharp edged, as the screen showed them.
        cairo_pattern_set_filter(cairo_get_source(cr_.get()), CAIRO_FILTER_NEAREST);
        cairo_paint(cr_.get());
        cairo_restore(cr_.get());
        y_ += height * scale + 4;
        text(picture.caption, kBodyFont, kMargin, textWidth_);
        y_ += 6;
    }

    std::unique_ptr<cairo_t, ContextDeleter> cr_;
    std::unique_ptr<PangoLayout, ObjectDeleter> layout_;
    const Document& document_;
    int pageCount_ = 0;
    const std::vector<int>& sectionPages_;
    std::vector<int> pagesSet_;
    int page_ = 0;
    // The page's measures, from the document's paper.
    const double pageWidth_, pageHeight_, textWidth_, footerTop_, bottom_;
    double y_ = kMargin;
};

struct Pass {
    int pages = 0;
    std::vector<int> sectionPages;
};

Pass SetPass(const Document& document, const Pass& before, std::string* out) {
    SurfacePtr surface(
        cairo_pdf_surface_create_for_stream(AppendBytes, out, document.paper.width, document.paper.height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, document.title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Velmar");
    PageSetter setter(surface.get(), document, before.pages, before.sectionPages);
    Pass pass;
    pass.pages = setter.set();
    pass.sectionPages = setter.pagesSet();
    cairo_surface_finish(surface.get());
    return pass;
}

}  // namespace

std::string SetPdf(const Document& document) {
    std::string counted, pdf;
    const Pass first = SetPass(document, {}, &counted);
    SetPass(document, first, &pdf);
    return pdf;
}

}  // namespace velmar::report
