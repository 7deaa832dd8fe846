#include "report/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string_view>

#include "core/utf8_text.h"
#include "report/figure_drawing.h"
#include "report/text_layouts.h"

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
const char* const kEllipsis = "\xE2\x80\xA6";
const char* const kUnreadable = " (not a picture that can be read)";

const char* const kBodyFont = "DejaVu Sans 10";
const char* const kFixedFont = "DejaVu Sans Mono 9";
const char* const kHeadFont = "DejaVu Sans Bold 10";
const char* const kHeadingFont = "DejaVu Sans Bold 13";
const char* const kTitleFont = "DejaVu Sans Bold 17";
const char* const kFooterFont = "DejaVu Sans Mono 7.5";
const char* const kWarningFont = "DejaVu Sans Bold 10";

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

// A PNG's width and height from its header, without decoding it; none where the bytes do not
// begin as a PNG does.
std::optional<std::pair<double, double>> PngSize(const std::string& png) {
    static constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    if (png.size() < 24 || std::string_view(png).substr(0, 16) != kStart) return std::nullopt;
    const auto number = [&png](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(png[at + i]);
        return static_cast<double>(value);
    };
    const double width = number(16), height = number(20);
    if (!(width > 0 && height > 0)) return std::nullopt;
    return std::pair(width, height);
}

// The two passes over a document: the first counts the pages and finds where each section
// begins, drawing nothing; the second writes each page to the PDF as it is finished, with its
// footer ("page N of M") and the contents' page numbers from the first.
enum class PassMode { kCount, kWrite };

// What a pass found: its pages and the page each section began on.
struct Pass {
    int pages = 0;
    std::vector<int> sectionPages;
};

class PageSetter {
public:
    // pdf: the PDF surface the pages go to, whose font options the texts are laid out with;
    // before: what the counting pass found, for kWrite.
    PageSetter(cairo_surface_t* pdf, const Document& document, TextLayouts& texts, PassMode mode, const Pass& before = {})
        : mode_(mode), before_(before), pdf_(pdf), texts_(texts), layout_(texts.newLayout()),
          footerLayout_(texts.newLayout()), writeLayout_(texts.newLayout()), document_(document),
          footer_(FooterText(document.footer)), pageWidth_(document.paper.width), textWidth_(pageWidth_ - 2 * kMargin),
          footerTop_(document.paper.height - kMargin + 10), bottom_(document.paper.height - kMargin) {
        if (mode_ == PassMode::kWrite) {
            cr_.reset(cairo_create(pdf_));
        } else {
            const cairo_rectangle_t extents{0, 0, document.paper.width, document.paper.height};
            counting_.reset(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
            cr_.reset(cairo_create(counting_.get()));
        }
        // What a figure lays out on the page measures as the PDF sets it too.
        cairo_set_font_options(cr_.get(), texts_.fontOptions());
    }

    // Sets every page; what the pass found.
    Pass set() {
        text(document_.title, kTitleFont, kMargin, textWidth_);
        y_ += 8;
        for (std::size_t i = 0; i < sectionCount(); ++i) {
            withSection(i, [this](const Section& section) {
                if (section.newPage && y_ > kMargin) finishPage();
                setSection(section);
            });
        }
        finishPage();
        return {page_, pagesSet_};
    }

    // What went wrong in cairo, if anything did: the first failure.
    cairo_status_t status() const { return status_; }

private:
    // The document's sections, the made ones among them.
    std::size_t sectionCount() const { return document_.sections.size() + document_.made.count; }
    template <typename F>
    void withSection(std::size_t i, const F& f) const {
        const MadeSections& made = document_.made;
        if (i < made.after || made.count == 0) return f(document_.sections[i]);
        if (i >= made.after + made.count) return f(document_.sections[i - made.count]);
        f(made.make(i - made.after));
    }
    // A section's heading for the contents; empty for one not listed there.
    std::string contentsHeading(std::size_t i) const {
        const MadeSections& made = document_.made;
        if (made.count > 0 && i >= made.after && i < made.after + made.count) return made.heading(i - made.after);
        const Section& s = document_.sections[i < made.after ? i : i - made.count];
        return s.inContents ? s.heading : std::string();
    }

    // A text measured ahead, with its layout.
    struct Ahead {
        std::string content;
        const char* font;
        double width;
        LayoutPtr layout;
        double height;
    };

    double layOutInto(PangoLayout* layout, std::string_view content, const char* font, double width) {
        return texts_.layOutInto(layout, content, font, width);
    }
    // The text's layout and height: a short text's as laid out before, a longer one's into the
    // slot, which takes the layout already made where the text was measured ahead (a heading's
    // followers, a figure's caption): each text is laid out once.
    // The pass that counts takes a one-line text's height without laying it out, and draws nothing.
    TextLayouts::Kept layOut(LayoutPtr& slot, std::string_view content, const char* font, double width) {
        TextLayouts::Kept laid;
        if (counting() && texts_.oneLineHeight(content, font, width, &laid.height)) return laid;
        for (auto it = ahead_.begin(); it != ahead_.end(); ++it) {
            if (it->font != font || it->width != width || it->content != content) continue;
            laid.height = it->height;
            std::swap(slot, it->layout);
            ahead_.erase(it);
            laid.layout = LayoutRef(slot.get());
            return laid;
        }
        if (texts_.kept(content, font, width, &laid, counting())) return laid;
        laid.height = layOutInto(slot.get(), content, font, width);
        laid.layout = LayoutRef(slot.get());
        return laid;
    }

    // The height of a text measured before it is set, its layout kept to be set as it is.
    double measureAhead(std::string_view content, const char* font, double width) {
        if (double height = 0; counting() && texts_.oneLineHeight(content, font, width, &height)) return height;
        for (const Ahead& a : ahead_)
            if (a.font == font && a.width == width && a.content == content) return a.height;
        if (TextLayouts::Kept laid; texts_.kept(content, font, width, &laid, counting())) return laid.height;
        LayoutPtr layout = texts_.newLayout();
        const double height = layOutInto(layout.get(), content, font, width);
        ahead_.push_back({std::string(content), font, width, std::move(layout), height});
        return height;
    }

    static void DrawLaidOut(cairo_t* cr, PangoLayout* layout, double x, double top) {
        cairo_move_to(cr, x, top);
        pango_cairo_show_layout(cr, layout);
    }
    void drawLaidOut(PangoLayout* layout, double x, double top) {
        if (!counting()) DrawLaidOut(cr_.get(), layout, x, top);
    }

    // The pass that counts draws nothing.
    bool counting() const { return mode_ == PassMode::kCount; }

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
        const TextLayouts::Kept laid = layOut(layout_, content, font, width);
        const double height = laid.height;
        if (y_ + height <= bottom_ || height <= bottom_ - kMargin) {
            room(height);
            drawLaidOut(laid.layout.get(), x, y_);
            y_ += height;
            return;
        }
        std::unique_ptr<PangoLayoutIter, IterDeleter> iter(pango_layout_get_iter(laid.layout.get()));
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

    void note(cairo_status_t status) {
        if (status_ == CAIRO_STATUS_SUCCESS) status_ = status;
    }

    void finishPage() {
        note(cairo_status(cr_.get()));
        ++page_;
        y_ = kMargin;
        if (mode_ != PassMode::kWrite) return;
        drawFooter(cr_.get(), page_, before_.pages);
        cairo_show_page(cr_.get());
        note(cairo_status(cr_.get()));
    }

    // The footer's text is laid out once; each page's number on the page.
    void drawFooter(cairo_t* cr, int page, int pageCount) {
        const double numberWidth = 70;
        if (!footerHeight_) footerHeight_ = layOutInto(footerLayout_.get(), footer_, kFooterFont, textWidth_ - numberWidth);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 0.5);
        cairo_move_to(cr, kMargin, footerTop_ - 4);
        cairo_line_to(cr, pageWidth_ - kMargin, footerTop_ - 4);
        cairo_stroke(cr);
        DrawLaidOut(cr, footerLayout_.get(), kMargin, footerTop_);
        const std::string number = "page " + std::to_string(page) + " of " + std::to_string(pageCount);
        PangoLayout* numberLayout = writeLayout_.get();
        layOutInto(numberLayout, number, kFooterFont, numberWidth);
        pango_layout_set_alignment(numberLayout, PANGO_ALIGN_RIGHT);
        DrawLaidOut(cr, numberLayout, pageWidth_ - kMargin - numberWidth, footerTop_);
        pango_layout_set_alignment(numberLayout, PANGO_ALIGN_LEFT);
    }

    // The height of a piece's start: a paragraph, a table's head and first rows, a figure.
    double startHeight(const Piece& piece) {
        if (const auto* p = std::get_if<Paragraph>(&piece))
            return measureAhead(Cut(p->text, kPieceBytes), p->fixedPitch ? kFixedFont : kBodyFont, textWidth_) + 3;
        if (const auto* t = std::get_if<Table>(&piece)) {
            double h = t->heads.empty() ? 0 : rowHeight(t->heads, *t, kHeadFont, headPool_, true);
            for (std::size_t r = 0; r < t->rows.size() && r < 2; ++r)
                h += rowHeight(t->rows[r], *t, kBodyFont, rowPool_, true);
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
            const double headingHeight = measureAhead(heading, kHeadingFont, textWidth_) + 4;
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
        ahead_.clear();  // measured ahead and not set as measured (a long text set in pieces)
    }

    // The sections listed with the page each begins on, as the pass that counts found it (blank
    // while counting, which takes no more room).
    void setContents() {
        const Table table{{"Contents", "Page"}, {}, {0.85, 0.15}};
        contentsRows_.clear();
        for (std::size_t i = 0; i < sectionCount(); ++i)
            if (!contentsHeading(i).empty()) contentsRows_.push_back(i);
        setRows(table, contentsRows_.size(), [this](std::size_t k) {
            const std::size_t i = contentsRows_[k];
            // Known where the pass before counted the pages.
            const bool known = mode_ == PassMode::kWrite && i < before_.sectionPages.size();
            return std::vector<std::string>{contentsHeading(i), known ? std::to_string(before_.sectionPages[i]) : ""};
        });
    }

    double figureScale(const FigurePiece& f) const {
        const FigureSize size = SizeOf(f.figure);
        return std::min(textWidth_ / size.width, (bottom_ - kMargin - 40) / size.height);
    }

    double figureHeight(const FigurePiece& f) {
        return SizeOf(f.figure).height * figureScale(f) + 4 + measureAhead(f.caption, kBodyFont, textWidth_);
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

    // A row's cells: a layout each to lay a long text into, and the layout each was laid out in.
    struct LayoutPool {
        std::vector<LayoutPtr> slots, laid;
    };

    // Lays a row's cells out, for drawRow to draw as they are (ahead: measured before the row is
    // set); the row's height.
    double rowHeight(const std::vector<std::string>& cells, const Table& table, const char* font, LayoutPool& pool,
                     bool ahead = false) {
        double height = 0;
        for (std::size_t c = 0; c < cells.size() && c < table.widths.size(); ++c) {
            if (pool.slots.size() <= c) pool.slots.push_back(texts_.newLayout());
            if (pool.laid.size() <= c) pool.laid.emplace_back();
            const double width = table.widths[c] * textWidth_ - 2 * kCellPadding;
            if (ahead) {
                height = std::max(height, measureAhead(cells[c], font, width));
                continue;
            }
            TextLayouts::Kept laid = layOut(pool.slots[c], cells[c], font, width);
            height = std::max(height, laid.height);
            pool.laid[c] = std::move(laid.layout);
        }
        return height + 2 * kCellPadding;
    }

    void drawRow(std::size_t cells, const Table& table, LayoutPool& pool, double height, bool ruleBelow) {
        y_ += height;
        double x = kMargin;
        for (std::size_t c = 0; c < cells && c < table.widths.size(); ++c) {
            drawLaidOut(pool.laid[c].get(), x + kCellPadding, y_ - height + kCellPadding);
            x += table.widths[c] * textWidth_;
        }
        if (counting()) return;
        cairo_set_line_width(cr_.get(), ruleBelow ? 0.8 : 0.25);
        cairo_move_to(cr_.get(), kMargin, y_);
        cairo_line_to(cr_.get(), kMargin + textWidth_, y_);
        cairo_stroke(cr_.get());
    }

    void setTable(const Table& table) {
        setRows(table, table.rows.size(), [&table](std::size_t r) { return table.rows[r]; });
    }

    // The table's head and rows (each made when it is set), continued on the next page with its
    // head. Cells too long for a table are cut there and set whole below it.
    template <typename Row>
    void setRows(const Table& table, std::size_t rows, const Row& rowAt) {
        std::vector<std::string> inFull;
        const bool hasHeads = !table.heads.empty();
        const double headHeight = hasHeads ? rowHeight(table.heads, table, kHeadFont, headPool_) : 0;
        bool headDrawn = false;
        for (std::size_t r = 0; r < rows; ++r) {
            std::vector<std::string> row = rowAt(r);
            for (std::size_t c = 0; c < row.size(); ++c) {
                if (row[c].size() <= kMaxCellBytes) continue;
                std::string label = c < table.heads.size() ? table.heads[c] : "";
                if (c > 0 && !row[0].empty()) label = row[0] + (label.empty() ? "" : ", " + label);
                inFull.push_back((label.empty() ? std::string("In full") : label + ", in full") + ": " + row[c]);
                row[c] = Cut(row[c], kMaxCellBytes) + " (in full below the table)";
            }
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

    // A picture's place comes from the size in its header: it is decoded once, in the pass that
    // writes, and let go after.
    void setPicture(const Picture& picture) {
        const std::optional<std::pair<double, double>> size = PngSize(picture.png);
        if (!size) {
            text(picture.caption + kUnreadable, kBodyFont, kMargin, textWidth_);
            return;
        }
        const auto [width, height] = *size;
        const TextLayouts::Kept caption = layOut(layout_, picture.caption, kBodyFont, textWidth_);
        const double captionHeight = caption.height + 4;
        double scale = textWidth_ / width;
        scale = std::min(scale, (bottom_ - kMargin - captionHeight) / height);
        room(height * scale + captionHeight);
        if (!counting()) paintPicture(picture, y_, scale);
        y_ += height * scale + 4;
        drawLaidOut(caption.layout.get(), kMargin, y_);
        y_ += captionHeight - 4 + 6;
    }

    void paintPicture(const Picture& picture, double top, double scale) {
        cairo_t* cr = cr_.get();
        const SurfacePtr image = PngSurface(picture.png);
        if (!image) {
            // Its header was a PNG's and the rest is not: said in its place.
            layOutInto(writeLayout_.get(), picture.caption + kUnreadable, kBodyFont, textWidth_);
            DrawLaidOut(cr, writeLayout_.get(), kMargin, top);
            return;
        }
        cairo_save(cr);
        cairo_translate(cr, kMargin, top);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, image.get(), 0, 0);
        // The picture's pixels stay sharp edged, as the screen showed them.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
    }

    const PassMode mode_;
    const Pass& before_;
    cairo_surface_t* pdf_;
    TextLayouts& texts_;
    LayoutPtr layout_;
    LayoutPtr footerLayout_;
    // What is drawn as a page is finished or a picture is painted (a page number, a picture that
    // cannot be read), which may be while a text in layout_ is set over the pages.
    LayoutPtr writeLayout_;
    std::vector<Ahead> ahead_;  // of the section being set
    std::optional<double> footerHeight_;
    LayoutPool rowPool_, headPool_;  // a table's cells, laid out once to be measured and drawn
    SurfacePtr counting_;  // what the pass that counts draws on: nothing
    std::unique_ptr<cairo_t, ContextDeleter> cr_;  // on the PDF's page, or while counting on counting_
    const Document& document_;
    const std::string footer_;
    std::vector<int> pagesSet_;  // the page each section began on
    std::vector<std::size_t> contentsRows_;  // the section of each contents row
    // The page's measures, from the document's paper.
    const double pageWidth_, textWidth_, footerTop_, bottom_;
    int page_ = 0;
    double y_ = kMargin;
    cairo_status_t status_ = CAIRO_STATUS_SUCCESS;
};

}  // namespace

namespace {

// Where a pass's bytes go.
struct PassOutput {
    const PdfOutput* out = nullptr;  // none while counting: the bytes are let go
};

// cairo's write callback, called from C: nothing is thrown through it; a failure is cairo's
// write error (or out of memory), which the surface's status then says.
cairo_status_t WritePassBytes(void* closure, const unsigned char* data, unsigned int length) noexcept {
    auto* output = static_cast<PassOutput*>(closure);
    if (output->out == nullptr) return CAIRO_STATUS_SUCCESS;
    try {
        return (*output->out)(std::string_view(reinterpret_cast<const char*>(data), length)) ? CAIRO_STATUS_SUCCESS
                                                                                             : CAIRO_STATUS_WRITE_ERROR;
    } catch (...) {
        return CAIRO_STATUS_NO_MEMORY;
    }
}

// A pass into a new PDF of the document; what it found, or nothing with *failure saying why cairo
// could not set it.
std::optional<Pass> SetPass(const Document& document, TextLayouts& texts, PassMode mode, const Pass& before,
                            PassOutput* output, std::string* failure) {
    SurfacePtr surface(
        cairo_pdf_surface_create_for_stream(WritePassBytes, output, document.paper.width, document.paper.height));
    const std::string title = core::ValidUtf8(document.title);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Velmar");
    Pass pass;
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    {
        PageSetter setter(surface.get(), document, texts, mode, before);
        pass = setter.set();
        status = setter.status();
    }
    cairo_surface_finish(surface.get());
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface.get());
    if (status == CAIRO_STATUS_SUCCESS && pass.pages > 0) return pass;
    *failure = cairo_status_to_string(status);
    return std::nullopt;
}

}  // namespace

bool SetPdf(const Document& document, const PdfOutput& out, std::string* failure) {
    // Both passes lay their texts out alike: with the font options every PDF surface has.
    SurfacePtr fonts(cairo_pdf_surface_create_for_stream(nullptr, nullptr, document.paper.width, document.paper.height));
    TextLayouts texts(fonts.get());
    fonts.reset();
    PassOutput counted;  // its bytes are let go
    const std::optional<Pass> count = SetPass(document, texts, PassMode::kCount, {}, &counted, failure);
    if (!count) return false;
    PassOutput written{&out};
    const std::optional<Pass> pass = SetPass(document, texts, PassMode::kWrite, *count, &written, failure);
    return pass && pass->pages == count->pages;
}

bool SetPdf(const Document& document, std::string* pdf, std::string* failure) {
    pdf->clear();
    const PdfOutput append = [pdf](std::string_view bytes) {
        pdf->append(bytes);
        return true;
    };
    return SetPdf(document, append, failure);
}

}  // namespace velmar::report
