/*
 * Turns a Document into the bytes of an A4 PDF, with Pango laying out the text and cairo drawing
 * it. SetPdf() runs the same pass twice, because the footer of the first page already names the
 * total: one run finds the count, the next prints it. Within a pass y_ holds the next free height
 * on the page, and room() closes the page with its footer when a block's measured height would go
 * past kBottom.
 */
#include "report/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

namespace velmar::report {
namespace {

constexpr double kPageWidth = 595.276, kPageHeight = 841.89;  // A4 in points
constexpr double kMargin = 56;
constexpr double kTextWidth = kPageWidth - 2 * kMargin;
// The footer starts at 795.89, 10 points under the end of the text, which leaves it 46 points to
// the edge of the page.
constexpr double kFooterTop = kPageHeight - kMargin + 10;
constexpr double kBottom = kPageHeight - kMargin;  // the text ends above the footer
constexpr double kCellPadding = 3;

const char* const kBodyFont = "DejaVu Sans 10";
const char* const kFixedFont = "DejaVu Sans Mono 9";
const char* const kHeadFont = "DejaVu Sans Bold 10";
const char* const kHeadingFont = "DejaVu Sans Bold 13";
const char* const kTitleFont = "DejaVu Sans Bold 17";
const char* const kFooterFont = "DejaVu Sans Mono 7.5";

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

// cairo hands over the PDF piece by piece; closure is the string that collects it, which must
// outlive the surface.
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
    // cairo needs exactly length bytes, so a file cut short is an error. at never passes the size,
    // so the subtraction cannot wrap round.
    if (source->bytes->size() - source->at < length) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(source->bytes->data() + source->at, length, data);
    source->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// The picture's surface, or none when the bytes are not a PNG that cairo reads.
SurfacePtr PngSurface(const std::string& png) {
    PngSource source{&png};
    SurfacePtr surface(cairo_image_surface_create_from_png_stream(ReadPngBytes, &source));
    // cairo returns a surface in an error state, not null, when it cannot read the bytes, so only
    // the status tells.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return surface;
}

// Sets one pass of the document; the first pass only counts the pages.
class PageSetter {
public:
    PageSetter(cairo_surface_t* surface, const Document& document, int pageCount)
        : cr_(cairo_create(surface)), layout_(pango_cairo_create_layout(cr_.get())), document_(document),
          pageCount_(pageCount) {
        // Font sizes in points: one point is one unit of the PDF page.
        pango_cairo_context_set_resolution(pango_layout_get_context(layout_.get()), 72);
        // The layout was made before the resolution was set and must be told that its context
        // changed.
        pango_layout_context_changed(layout_.get());
        // Breaks between words, and inside a word that is wider than the line, as may happen in a
        // narrow table column.
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    }

    int set() {
        text(document_.title, kTitleFont, kMargin, kTextWidth);
        y_ += 8;
        for (const Section& section : document_.sections) setSection(section);
        // The last page is still open here. A document without sections therefore still gives one
        // page.
        finishPage();
        return page_;
    }

private:
    // Lays the text out in the font and width; its height.
    double layOut(const std::string& content, const char* font, double width) {
        std::unique_ptr<PangoFontDescription, FontDeleter> description(pango_font_description_from_string(font));
        pango_layout_set_font_description(layout_.get(), description.get());
        // Pango counts in units of 1/PANGO_SCALE point, so widths are multiplied on the way in and
        // heights divided on the way out.
        pango_layout_set_width(layout_.get(), static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_text(layout_.get(), content.c_str(), static_cast<int>(content.size()));
        int w = 0, h = 0;
        pango_layout_get_size(layout_.get(), &w, &h);
        return static_cast<double>(h) / PANGO_SCALE;
    }

    // Draws the text of the latest layOut() call, with its top left corner, not its baseline, at
    // (x, top).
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
        // With y_ at 770 a block of 20 points would end at 790, past 785.89, and goes to a new
        // page. At the top margin nothing is moved, so a block taller than a page does not leave
        // an empty page before it.
        if (y_ + height > kBottom && y_ > kMargin) {
            finishPage();
            y_ = kMargin;
        }
    }

    // Draws the footer and ends the page, but leaves y_ alone; room() sets it back for the page
    // that follows. page_ is raised first, so numbers start at 1, and while the total is unknown
    // page_ stands in for it.
    void finishPage() {
        ++page_;
        const std::string number =
            "page " + std::to_string(page_) + " of " + std::to_string(pageCount_ > 0 ? pageCount_ : page_);
        cairo_set_source_rgb(cr_.get(), 0, 0, 0);
        cairo_set_line_width(cr_.get(), 0.5);
        cairo_move_to(cr_.get(), kMargin, kFooterTop - 4);
        cairo_line_to(cr_.get(), kPageWidth - kMargin, kFooterTop - 4);
        cairo_stroke(cr_.get());
        // Kept free at the right for the page number, so that the footer's lines wrap before they
        // reach it.
        const double numberWidth = 70;
        layOut(document_.footer, kFooterFont, kTextWidth - numberWidth);
        drawLaidOut(kMargin, kFooterTop);
        layOut(number, kFooterFont, numberWidth);
        // Right alignment works within the width layOut() set, so the number ends at the right
        // margin. The layout is shared, so the alignment is put back afterwards.
        pango_layout_set_alignment(layout_.get(), PANGO_ALIGN_RIGHT);
        drawLaidOut(kPageWidth - kMargin - numberWidth, kFooterTop);
        pango_layout_set_alignment(layout_.get(), PANGO_ALIGN_LEFT);
        cairo_show_page(cr_.get());
    }

    void setSection(const Section& section) {
        if (!section.heading.empty()) {
            // This gap vanishes when room() starts a new page, and the heading then stands at the
            // top margin.
            y_ += 12;
            // A heading is not left alone at the foot of a page.
            room(layOut(section.heading, kHeadingFont, kTextWidth) + 40);
            // The space was made above, so the room() call inside text() does not break the page
            // again.
            text(section.heading, kHeadingFont, kMargin, kTextWidth);
            y_ += 4;
        }
        for (const Piece& piece : section.pieces) {
            if (const auto* p = std::get_if<Paragraph>(&piece)) {
                text(p->text, p->fixedPitch ? kFixedFont : kBodyFont, kMargin, kTextWidth);
                y_ += 3;
            } else if (const auto* t = std::get_if<Table>(&piece)) {
                setTable(*t);
            } else if (const auto* picture = std::get_if<Picture>(&piece)) {
                setPicture(*picture);
            }
        }
    }

    // The height of the tallest cell once wrapped, with padding above and below. A column with a
    // share of 0.25 is 120.8 points wide and gives its text 114.8. Cells beyond the widths given
    // are left out, as in drawRow(), which must use the same font and widths for the height to
    // fit.
    double rowHeight(const std::vector<std::string>& cells, const Table& table, const char* font) {
        double height = 0;
        for (std::size_t c = 0; c < cells.size() && c < table.widths.size(); ++c)
            height = std::max(height, layOut(cells[c], font, table.widths[c] * kTextWidth - 2 * kCellPadding));
        return height + 2 * kCellPadding;
    }

    // Lays each cell out again, since the one layout holds only the last cell measured. It does
    // not ask for room: the caller must have done so with the same height.
    void drawRow(const std::vector<std::string>& cells, const Table& table, const char* font, double height,
                 bool ruleBelow) {
        double x = kMargin;
        for (std::size_t c = 0; c < cells.size() && c < table.widths.size(); ++c) {
            const double width = table.widths[c] * kTextWidth;
            layOut(cells[c], font, width - 2 * kCellPadding);
            drawLaidOut(x + kCellPadding, y_ + kCellPadding);
            x += width;
        }
        y_ += height;
        cairo_set_line_width(cr_.get(), ruleBelow ? 0.8 : 0.25);
        cairo_move_to(cr_.get(), kMargin, y_);
        cairo_line_to(cr_.get(), kMargin + kTextWidth, y_);
        cairo_stroke(cr_.get());
    }

    void setTable(const Table& table) {
        const bool hasHeads = !table.heads.empty();
        const double headHeight = hasHeads ? rowHeight(table.heads, table, kHeadFont) : 0;
        bool headDrawn = false;
        // The head is drawn only along with a row, so a table without rows adds just the gap at
        // the end.
        for (const auto& row : table.rows) {
            const double height = rowHeight(row, table, kBodyFont);
            const int pageBefore = page_;
            // Until the head is drawn its height is asked for together with the row's, so a head
            // does not stand alone at the foot of a page.
            room((headDrawn ? 0 : headHeight) + height);
            // A page was closed in between, so the head is repeated above this row.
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
            text(picture.caption + " (not a picture that can be read)", kBodyFont, kMargin, kTextWidth);
            return;
        }
        const double width = cairo_image_surface_get_width(image.get());
        const double height = cairo_image_surface_get_height(image.get());
        const double captionHeight = layOut(picture.caption, kBodyFont, kTextWidth) + 4;
        double scale = kTextWidth / width;
        // The smaller scale wins, so that picture and caption fit on one page. At 300 x 900 pixels
        // with a captionHeight of 16, the width allows 1.61 but the height only 713.89 / 900 =
        // 0.79. A small picture is enlarged to the text width.
        scale = std::min(scale, (kBottom - kMargin - captionHeight) / height);
        room(height * scale + captionHeight);
        // Keeps the shift, the scale and the picture as source away from what is drawn later.
        // room() comes before it, so a footer drawn there is not scaled.
        cairo_save(cr_.get());
        cairo_translate(cr_.get(), kMargin, y_);
        cairo_scale(cr_.get(), scale, scale);
        cairo_set_source_surface(cr_.get(), image.get(), 0, 0);
        // The picture's pixels stay sharp edged, as the screen showed them.
        cairo_pattern_set_filter(cairo_get_source(cr_.get()), CAIRO_FILTER_NEAREST);
        cairo_paint(cr_.get());
        cairo_restore(cr_.get());
        // These 4 points are the ones counted in captionHeight, so the room asked for covers
        // picture, gap and caption.
        y_ += height * scale + 4;
        text(picture.caption, kBodyFont, kMargin, kTextWidth);
        y_ += 6;
    }

    // Declared before layout_, which is created from it; members are built in this order and
    // destroyed in reverse.
    std::unique_ptr<cairo_t, ContextDeleter> cr_;
    std::unique_ptr<PangoLayout, ObjectDeleter> layout_;
    const Document& document_;
    int pageCount_ = 0;
    int page_ = 0;
    double y_ = kMargin;
};

int SetPass(const Document& document, int pageCount, std::string* out) {
    SurfacePtr surface(cairo_pdf_surface_create_for_stream(AppendBytes, out, kPageWidth, kPageHeight));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, document.title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Velmar");
    const int pages = PageSetter(surface.get(), document, pageCount).set();
    // Writes what is left of the PDF through AppendBytes(). The PageSetter above was a temporary,
    // so its cairo context is already released.
    cairo_surface_finish(surface.get());
    return pages;
}

}  // namespace

std::string SetPdf(const Document& document) {
    std::string counted, pdf;
    // Zero marks the total as unknown. The bytes in counted are dropped; the total changes only
    // the footer's text, not y_, so both passes break pages at the same places.
    const int pages = SetPass(document, 0, &counted);
    SetPass(document, pages, &pdf);
    return pdf;
}

}  // namespace velmar::report
