/*
 * Draws a damage case as a picture from above: two vehicles side by side, or a vehicle and a
 * barrier, with their crush profiles, PDOF lines, labels and scale bars. LayOutCase() first picks
 * one scale for both halves and has Place() turn each vehicle's inches into points;
 * DrawCaseFigure() then only draws from that layout. Lengths named in inches become points when
 * multiplied by pointsPerInch, while margins, labels and line widths are points already. As in
 * cairo, y grows downward, so a vehicle's front has the smaller y.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/units.h"
#include "damage/vehicle_outline.h"
#include "platform/cp437_unicode.h"
#include "report/figure_drawing.h"

namespace velmar::report {
namespace {

using Style = FigureText::Style;
using Anchor = FigureText::Anchor;

constexpr double kPi = std::numbers::pi;
constexpr double kWidth = 560, kHeight = 430;
// The area is split into two columns of 270 points, one for each vehicle; the titles stand above
// it, the labels and scale bars below.
constexpr double kAreaLeft = 10, kAreaTop = 44, kAreaWidth = 540, kAreaHeight = 290;
// Room around each vehicle for its PDOF line and its labels, in inches.
constexpr double kRoomAround = 70;
constexpr double kPdofReach = 60;  // inches each way from the centre of damage
constexpr double kInchesPerFoot = 12;

// The outline that sets the scale where no vehicle has one of its own.
constexpr int kScaleClass = 3;

std::string Number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Only the second vehicle can stand for a barrier; the first is laid out and drawn as a vehicle
// whatever it holds.
bool IsBarrier(const CaseFigure& f) { return damage::ShownAsBarrier(f.theCase.Vehicle[1]); }

// Fills the placement in stages and stops where the data ends: the centre of gravity first, then
// the outline if the size class has dimensions, then the damage if the CDC names a known area.
// DrawVehicle() checks outline and damage before it uses the fields that go with them.
VehiclePlacement Place(const damage::CaseVehicle& v, double cgX, double cgY, double s) {
    VehiclePlacement p;
    p.cgX = cgX;
    p.cgY = cgY;
    const std::optional<damage::VehicleDimensions> dims = damage::DimensionsOf(v.SizeClass);
    if (!dims) return p;
    const double F = dims->front * s, R = dims->rear * s, W = dims->halfWidth * s;
    p.outline = true;
    p.left = cgX - W;
    p.right = cgX + W;
    p.top = cgY - F;
    p.bottom = cgY + R;
    const char area = damage::DamageArea(v.Cdc);
    if (!damage::KnownDamageArea(area)) return p;
    p.damage = true;
    const double D = v.DamageOffset * s;
    // The centre of damage lies on the damaged edge itself. A positive offset moves it to the
    // vehicle's right on the front and rear, and toward the front on the sides. Any known area
    // other than F, B and R is placed on the left side.
    switch (area) {
        case 'F': p.damageX = cgX + D, p.damageY = p.top; break;
        case 'B': p.damageX = cgX + D, p.damageY = p.bottom; break;
        case 'R': p.damageX = p.right, p.damageY = cgY - D; break;
        default: p.damageX = p.left, p.damageY = cgY - D; break;
    }
    // The crush depths point into the vehicle, spaced L / 5 along the damaged edge, C1 at the
    // left of the front and rear and at the front of the sides.
    const double spacing = v.CrushWidth / 5 * s, half = v.CrushWidth / 2 * s;
    // Six depths have five gaps between them, so the points cover the whole crush width: with a
    // CrushWidth of 50 inches they stand at -25, -15, -5, 5, 15 and 25 inches from the centre of
    // damage, times the scale. On the sides a growing offset runs down the page, toward the rear.
    for (std::size_t k = 0; k < 6; ++k) {
        const double along = -half + static_cast<double>(k) * spacing, depth = v.Crush[k] * s;
        switch (area) {
            case 'F': p.crush.emplace_back(p.damageX + along, p.damageY + depth); break;
            case 'B': p.crush.emplace_back(p.damageX + along, p.damageY - depth); break;
            case 'R': p.crush.emplace_back(p.damageX - depth, p.damageY + along); break;
            default: p.crush.emplace_back(p.damageX + depth, p.damageY + along); break;
        }
    }
    // The PDOF as the picture draws it: 0 toward the front, positive to the right side, in
    // degrees of 0.0174 radians.
    const double theta = (90 - v.Pdof) * core::RadiansPerDegree;
    // A Pdof of 0 gives a theta of 90 degrees, so dx is 0 and dy negative: the line points up, to
    // the front. A Pdof of 90 gives a theta of 0 and points right. The sine is negated because y
    // grows downward.
    const double dx = std::cos(theta) * kPdofReach * s, dy = -std::sin(theta) * kPdofReach * s;
    p.pdofX1 = p.damageX + dx;
    p.pdofY1 = p.damageY + dy;
    p.pdofX2 = p.damageX - dx;
    p.pdofY2 = p.damageY - dy;
    return p;
}

// The centre of gravity's symbol: a circle with its upper-right and lower-left quarters filled.
void Symbol(cairo_t* cr, double x, double y, double r) {
    // cairo_arc joins the arc to a current point with a straight line, so any path left over must
    // go first.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Preserving the path lets the stroke below outline the same circle.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // y grows downward: the upper right quarter runs from -90 to 0 degrees.
    for (const double start : {-kPi / 2, kPi / 2}) {
        // Starting from the centre makes each arc a closed quarter slice rather than a segment cut
        // off by its chord.
        cairo_move_to(cr, x, y);
        cairo_arc(cr, x, y, r, start, start + kPi / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

}  // namespace

// Takes the largest half width, front and rear found among the vehicles, each on its own, so that
// one scale leaves room for both.
CaseLayout LayOutCase(const CaseFigure& f) {
    CaseLayout layout;
    layout.barrier = IsBarrier(f);
    double halfWidth = 0, length = 0, front = 0, rear = 0;
    for (int i = 0; i < 2; ++i) {
        // A barrier is drawn at a fixed size, so its size class must not affect the scale.
        if (i == 1 && layout.barrier) continue;
        if (const auto dims = damage::DimensionsOf(f.theCase.Vehicle[static_cast<std::size_t>(i)].SizeClass)) {
            halfWidth = std::max(halfWidth, dims->halfWidth);
            front = std::max(front, dims->front);
            rear = std::max(rear, dims->rear);
        }
    }
    // No vehicle had dimensions. The scale is still needed for the bars and for placing the
    // centres, so a standing class supplies it; that class must be one with dimensions.
    if (front == 0) {
        const auto dims = *damage::DimensionsOf(kScaleClass);
        halfWidth = dims.halfWidth, front = dims.front, rear = dims.rear;
    }
    length = front + rear;
    const double columnWidth = kAreaWidth / 2;
    // The tighter direction decides. With a half width of 36, a front of 90 and a rear of 100
    // inches, the width allows 270 / 212 = 1.27 points an inch and the height 290 / 330 = 0.88, so
    // 0.88 is used.
    layout.pointsPerInch = std::min(columnWidth / (2 * halfWidth + 2 * kRoomAround), kAreaHeight / (length + 2 * kRoomAround));
    const double s = layout.pointsPerInch;
    for (std::size_t i = 0; i < 2; ++i) {
        const damage::CaseVehicle& v = f.theCase.Vehicle[i];
        const auto dims = damage::DimensionsOf(v.SizeClass);
        // Each outline stands in the middle of its half of the drawing.
        const double ownFront = dims ? dims->front : front, ownRear = dims ? dims->rear : rear;
        // The columns' middles fall at x = 145 and x = 415.
        const double cgX = kAreaLeft + columnWidth * (static_cast<double>(i) + 0.5);
        // The centre of gravity is seldom halfway along the vehicle, so it is moved by half the
        // difference to bring the outline's middle to y = 189. At one point an inch, a front of 90
        // and a rear of 100 put it at 184, with the outline from 94 to 284.
        const double cgY = kAreaTop + kAreaHeight / 2 + (ownFront - ownRear) / 2 * s;
        layout.vehicles[i] = Place(v, cgX, cgY, s);
    }
    return layout;
}

// The size is the same for every case; the vehicles are scaled to fit it, not the other way round.
FigureSize CaseSize(const CaseFigure&) { return {kWidth, kHeight}; }

namespace {

void DrawVehicle(cairo_t* cr, FigureText& text, const damage::CaseVehicle& v, const VehiclePlacement& p) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Centre lines through the centre of gravity.
    const double dash[] = {6, 2, 1.5, 2};
    cairo_set_dash(cr, dash, 4, 0);
    cairo_set_line_width(cr, 0.4);
    // The centre lines run 14 points past the outline on each side, or 40 points each way from the
    // centre where there is no outline.
    const double reach = p.outline ? std::max(p.right - p.cgX, p.bottom - p.cgY) + 14 : 40;
    cairo_move_to(cr, p.cgX - (p.outline ? p.right - p.cgX + 14 : 40), p.cgY);
    cairo_line_to(cr, p.cgX + (p.outline ? p.right - p.cgX + 14 : 40), p.cgY);
    cairo_move_to(cr, p.cgX, p.outline ? p.top - 14 : p.cgY - reach);
    cairo_line_to(cr, p.cgX, p.outline ? p.bottom + 14 : p.cgY + reach);
    cairo_stroke(cr);
    // The dash pattern stays in the context until it is changed; without this the outline and the
    // crush profile would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    if (p.outline) {
        cairo_set_line_width(cr, 1.2);
        cairo_rectangle(cr, p.left, p.top, p.right - p.left, p.bottom - p.top);
        cairo_stroke(cr);
        text.draw("front", Style::Small, p.cgX, p.top - 24, Anchor::Centre);
    }
    // The first and last crush points are read below, so the profile must be there in full.
    if (p.damage && p.crush.size() == 6) {
        // The crushed area between the edge and the profile, then the profile itself.
        const bool across = p.damageY == p.top || p.damageY == p.bottom;
        // Starts on the undamaged edge level with C1, follows the six points and returns to the
        // edge level with C6; closing the path runs back along the edge. Across the front or rear
        // the edge has one y, along a side one x.
        cairo_move_to(cr, across ? p.crush.front().first : p.damageX, across ? p.damageY : p.crush.front().second);
        for (const auto& [x, y] : p.crush) cairo_line_to(cr, x, y);
        cairo_line_to(cr, across ? p.crush.back().first : p.damageX, across ? p.damageY : p.crush.back().second);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.95, 0.72, 0.68);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.65, 0.05, 0.05);
        cairo_set_line_width(cr, 1.3);
        // The fill used up the path, so the profile is traced again, this time open, to leave the
        // edge itself unstroked in red.
        cairo_move_to(cr, p.crush.front().first, p.crush.front().second);
        for (const auto& [x, y] : p.crush) cairo_line_to(cr, x, y);
        cairo_stroke(cr);
        // The PDOF line through the centre of damage, labelled at its end in the PDOF's direction.
        cairo_set_source_rgb(cr, 0.05, 0.20, 0.60);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, p.pdofX2, p.pdofY2);
        cairo_line_to(cr, p.pdofX1, p.pdofY1);
        cairo_stroke(cr);
        // The label grows away from the line: to the right of an end that lies right of the damage
        // or straight above or below it, to the left otherwise.
        const bool right = p.pdofX1 >= p.damageX;
        text.draw("PDOF " + Number(v.Pdof, 0) + "\xC2\xB0", Style::Small, p.pdofX1 + (right ? 3 : -3), p.pdofY1 - 4.5,
                  right ? Anchor::Left : Anchor::Right);
        cairo_set_source_rgb(cr, 0, 0, 0);
        Symbol(cr, p.damageX, p.damageY, 3.5);
    }
    // Drawn last so that its white disc covers the centre lines crossing there.
    Symbol(cr, p.cgX, p.cgY, 5);
}

}  // namespace

void DrawCaseFigure(cairo_t* cr, const CaseFigure& f) {
    FigureText text(cr);
    const CaseLayout layout = LayOutCase(f);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // A case number given with the figure is used as it is; the one in the case record is in code
    // page 437 and must be converted before it is drawn as UTF-8.
    const std::string caseNumber = f.caseNumber.empty() ? platform::Cp437ToUtf8(f.theCase.CaseNumber) : f.caseNumber;
    // A long case number or path keeps within the figure.
    text.drawWithin(caseNumber.empty() ? "Damage case (no case number)" : "Case " + caseNumber, Style::Title, 10, 8,
                    kWidth - 20);
    text.drawWithin("Seen from above, fronts up; both vehicles to one scale" + (f.source.empty() ? std::string() : ", from " + f.source),
                    Style::Body, 10, 26, kWidth - 20);
    for (std::size_t i = 0; i < 2; ++i) {
        const damage::CaseVehicle& v = f.theCase.Vehicle[i];
        const VehiclePlacement& p = layout.vehicles[i];
        const double labelTop = kAreaTop + kAreaHeight + 4;
        const std::string name = "Vehicle " + std::to_string(i + 1);
        if (i == 1 && layout.barrier) {
            // A fixed barrier: a hatched wall across the middle of its half.
            const double w = 40, h = 150, x = p.cgX - w / 2, y = kAreaTop + (kAreaHeight - h) / 2;
            cairo_rectangle(cr, x, y, w, h);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            // The clip trims the hatching to the wall. It can only be undone by restoring the
            // state; left in place it would cut off the labels and all that is drawn later.
            cairo_save(cr);
            cairo_rectangle(cr, x, y, w, h);
            cairo_clip(cr);
            cairo_set_line_width(cr, 0.5);
            // Each line rises 40 points over the wall's width of 40. Starting at -w and not 0 lets
            // the first ones enter from above, so the upper left corner is hatched as well.
            for (double k = -w; k < h; k += 6) {
                cairo_move_to(cr, x, y + k + w);
                cairo_line_to(cr, x + w, y + k);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
            text.draw("BARRIER", Style::Bold, p.cgX, y + h + 6, Anchor::Centre);
            text.draw(name + ": fixed barrier", Style::Bold, p.cgX, labelTop, Anchor::Centre);
            continue;
        }
        DrawVehicle(cr, text, v, p);
        cairo_set_source_rgb(cr, 0, 0, 0);
        std::string first = name + ": size class " + std::to_string(v.SizeClass);
        // The length is front plus rear, as both are measured from the centre of gravity; the
        // width is twice the half width.
        if (const auto dims = damage::DimensionsOf(v.SizeClass))
            first += ", " + Number(dims->front + dims->rear, 1) + " \xC3\x97 " + Number(2 * dims->halfWidth, 1) + " in";
        else
            first += " (no outline for this class)";
        text.draw(first, Style::Bold, p.cgX, labelTop, Anchor::Centre);
        std::string second = std::to_string(v.Weight) + " lb, CDC " + (v.Cdc.empty() ? std::string("none") : platform::Cp437ToUtf8(v.Cdc)) + ", PDOF " +
                             Number(v.Pdof, 0) + "\xC2\xB0, L " + Number(v.CrushWidth, 1) + " in";
        text.draw(second, Style::Small, p.cgX, labelTop + 12, Anchor::Centre);
        std::string crush = "C1..C6";
        for (const double c : v.Crush) crush += " " + Number(c, 1);
        crush += " in, D " + Number(v.DamageOffset, 1) + " in";
        text.draw(crush, Style::Small, p.cgX, labelTop + 23, Anchor::Centre);
    }

    // Scale bars in feet and in metres, at the figure's scale.
    const double s = layout.pointsPerInch;
    const double barTop = kHeight - 50, left = 20;
    // Draws a bar of equal boxes, one for each unit, with a number under every step-th boundary
    // and the unit's name after the last. The step must divide the number of units, or the end
    // gets neither number nor name.
    const auto bar = [&](double unitInches, int units, int step, const char* unit, double y) {
        cairo_set_line_width(cr, 0.6);
        for (int k = 0; k < units; ++k) {
            cairo_rectangle(cr, left + k * unitInches * s, y, unitInches * s, 4);
            // Even boxes are filled black and keep their path for the outline; odd ones are only
            // outlined.
            if (k % 2 == 0) cairo_fill_preserve(cr);
            cairo_stroke(cr);
        }
        for (int k = 0; k <= units; k += step)
            text.draw(std::to_string(k) + (k == units ? std::string(" ") + unit : ""), Style::Small,
                      left + k * unitInches * s, y + 6, Anchor::Centre);
    };
    cairo_set_source_rgb(cr, 0, 0, 0);
    bar(kInchesPerFoot, 10, 2, "ft", barTop);
    // Three metres are about 118 inches, close to the 120 of ten feet, so the two bars come out
    // nearly the same length.
    bar(core::Converted(1, *core::UnitById("m"), *core::UnitById("in")), 3, 1, "m", barTop + 20);
    text.draw("\xE2\x97\x90 centre of gravity (large) and centre of damage (small); red: crush profile; blue: PDOF",
              Style::Small, left + 10 * kInchesPerFoot * s + 40, barTop + 6, Anchor::Left);
}

}  // namespace velmar::report
