/*
 * Sends a figure to the drawing code for its kind and turns it into the bytes of a PNG, SVG or
 * PDF. ExhibitFormatOf() picks the format from a path's extension; ExhibitBytes() makes the
 * matching cairo surface, draws on it and collects the output in a string through AppendToString.
 * A failure of cairo at any step gives an empty string, never part of an exhibit.
 */
#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <memory>

#include "core/plain_text.h"
#include "report/cairo_bytes.h"
#include "report/figure_drawing.h"

namespace velmar::report {

namespace {

// A case figure of 560 x 430 points becomes 1120 x 860 pixels.
constexpr double kPngPixelsPerPoint = 2;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

}  // namespace

FigureSize SizeOf(const Figure& figure) {
    if (const auto* h = std::get_if<HistogramFigure>(&figure)) return HistogramSize(*h);
    // std::get throws if the variant holds anything else, so a further kind of figure needs its
    // own branch here and in DrawFigure().
    return CaseSize(std::get<CaseFigure>(figure));
}

void DrawFigure(cairo_t* cr, const Figure& figure) {
    if (const auto* h = std::get_if<HistogramFigure>(&figure)) DrawHistogramFigure(cr, *h);
    else DrawCaseFigure(cr, std::get<CaseFigure>(figure));
}

std::optional<ExhibitFormat> ExhibitFormatOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a directory: "out.d/figure" has no extension.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::nullopt;
    const std::string extension = core::LowerCase(path.substr(dot + 1));
    if (extension == "png") return ExhibitFormat::Png;
    if (extension == "svg") return ExhibitFormat::Svg;
    if (extension == "pdf") return ExhibitFormat::Pdf;
    return std::nullopt;
}

std::string ExhibitBytes(const Figure& figure, ExhibitFormat format) {
    const FigureSize size = SizeOf(figure);
    // Declared before the surface so that it is destroyed after it: on an early return, destroying
    // an SVG or PDF surface can still write into this string.
    std::string bytes;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
    double scale = 1;
    switch (format) {
        case ExhibitFormat::Png:
            scale = kPngPixelsPerPoint;
            surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(size.width * scale),
                                                     static_cast<int>(size.height * scale)));
            break;
        case ExhibitFormat::Svg:
            surface.reset(cairo_svg_surface_create_for_stream(AppendToString, &bytes, size.width, size.height));
            break;
        case ExhibitFormat::Pdf:
            surface.reset(cairo_pdf_surface_create_for_stream(AppendToString, &bytes, size.width, size.height));
            cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Velmar");
            break;
    }
    // cairo reports a failed creation through the surface's status, not by a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    {
        std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
        cairo_scale(cr.get(), scale, scale);
        // A new image surface is black, so the white ground has to be painted first.
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
        DrawFigure(cr.get(), figure);
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return {};
    }
    if (format == ExhibitFormat::Png) {
        cairo_surface_flush(surface.get());
        if (cairo_surface_write_to_png_stream(surface.get(), AppendToString, &bytes) != CAIRO_STATUS_SUCCESS) return {};
    }
    // Finishing writes out what an SVG or PDF surface still holds. Only after it does the status
    // tell whether all the bytes arrived, so the string must not be returned earlier.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    return bytes;
}

}  // namespace velmar::report
