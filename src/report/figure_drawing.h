#pragma once
// Inside the report: a figure drawn on a cairo context at its origin, in its own size in points
// (figures.h). Pages and exhibits scale and place it.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>

#include "report/figures.h"

namespace velmar::report {

// Texts of a figure: one layout and the figure's few fonts, made once per figure.
class FigureText {
public:
    enum class Style { Body, Small, Bold, Title };
    enum class Anchor { Left, Centre, Right };

    explicit FigureText(cairo_t* cr);
    ~FigureText();
    FigureText(const FigureText&) = delete;
    FigureText& operator=(const FigureText&) = delete;

    // The text's width and height in points.
    std::pair<double, double> size(const std::string& text, Style style);
    // Draws the text with its top at y and its anchor at x; its width.
    double draw(const std::string& text, Style style, double x, double y, Anchor anchor = Anchor::Left);
    // Draws the text within `room` points of width: smaller where it is wider, down to 60 % of
    // its size, and over more lines of that size where even that is too wide; its width.
    double drawWithin(const std::string& text, Style style, double x, double y, double room,
                      Anchor anchor = Anchor::Left);
    // Draws the text turned a quarter anticlockwise, centred on (x, y).
    void drawUpright(const std::string& text, Style style, double x, double y);

private:
    void set(const std::string& text, Style style);
    cairo_t* cr_;
    PangoLayout* layout_;
    PangoFontDescription* fonts_[4];
};

FigureSize HistogramSize(const HistogramFigure& figure);
FigureSize CaseSize(const CaseFigure& figure);

void DrawHistogramFigure(cairo_t* cr, const HistogramFigure& figure);
void DrawCaseFigure(cairo_t* cr, const CaseFigure& figure);
void DrawFigure(cairo_t* cr, const Figure& figure);

}  // namespace velmar::report
