#include "damage/case_picture.h"

#include <cmath>
#include <string>

#include "damage/vehicle_outline.h"
#include "platform/cell.h"
#include "damage/world_mapping.h"
#include "graphics/canvas.h"

namespace velmar::damage {

namespace {

using graphics::Canvas;
using graphics::LineStyle;
using graphics::Point;

constexpr int kCentreSymbolRadius = 15;
constexpr int kDamageSymbolRadius = 10;
constexpr int kForceLineRadius = 100;

// Where a vehicle stands, in world inches.
struct VehicleLayout {
    Real cx, cy;              // centre of gravity
    Real labelX, labelY;
    const char* label;
    Real leftEnd, rightEnd;   // centre line ends on the centre's row
    Real upperEnd, lowerEnd;  // and on its column
};

constexpr VehicleLayout kLayouts[2] = {
    {.cx = 75, .cy = 150, .labelX = 75, .labelY = 285, .label = "Vehicle 1",
     .leftEnd = 25, .rightEnd = 125, .upperEnd = 25, .lowerEnd = 275},
    {.cx = 225, .cy = 150, .labelX = 225, .labelY = 285, .label = "Vehicle 2",
     .leftEnd = 175, .rightEnd = 275, .upperEnd = 25, .lowerEnd = 275},
};

// A circle with its upper-right and lower-left quarters solid.
void DrawCentreSymbol(Canvas& canvas, Point at, int radius) {
    canvas.circle(at, radius);
    canvas.pieSlice(at, 0, 90, radius);
    canvas.pieSlice(at, 180, 270, radius);
}

// Drawn from each far end toward the centre, so the ends stand where the layout puts them.
void DrawCentreLines(Canvas& canvas, const WorldMapping& mapping, const VehicleLayout& layout,
                     Point g) {
    canvas.setLineStyle(LineStyle::CentreLine);
    canvas.line({mapping.WorldToScreen(layout.leftEnd, layout.cy).x, g.y}, g);
    canvas.line({mapping.WorldToScreen(layout.rightEnd, layout.cy).x, g.y}, g);
    canvas.line({g.x, mapping.WorldToScreen(layout.cx, layout.upperEnd).y}, g);
    canvas.line({g.x, mapping.WorldToScreen(layout.cx, layout.lowerEnd).y}, g);
    canvas.setLineStyle(LineStyle::Solid);
}

// The point at `degrees` (counterclockwise from the right) on the aspect-corrected circle of
// the force line around m.
Point OnForceCircle(const Canvas& canvas, Point m, Real degrees) {
    const Real radians = degrees * RadiansPerDegree;
    return {m.x + RoundToPixel(kForceLineRadius * std::cos(radians)),
            m.y - RoundToPixel(canvas.verticalRadius(kForceLineRadius) * std::sin(radians))};
}

// The principal direction of force through the damage centre: 0 points to the front (up), 90
// to the right side; the line is labelled at the end the force points to.
void DrawForceLine(Canvas& canvas, Point m, Real pdof) {
    const Real theta = 90 - std::round(pdof);
    const Point p1 = OnForceCircle(canvas, m, theta);
    const Point p2 = OnForceCircle(canvas, m, theta + 180);
    canvas.line(m, p1);
    canvas.text(p1, " PDOF");
    canvas.line(m, p2);
}

// The six crush depths as a polyline along the damaged edge, the depths pointing into the
// vehicle; C1 at the left end of the front and rear, at the front end of the sides.
void DrawCrushProfile(Canvas& canvas, const WorldMapping& mapping, const CaseVehicle& vehicle,
                      char area, Point m) {
    const int s = mapping.X(vehicle.CrushWidth / 5);
    const int h = mapping.X(vehicle.CrushWidth / 2);
    Point previous{};
    for (int k = 0; k < 6; ++k) {
        const int depth = mapping.X(vehicle.Crush[static_cast<std::size_t>(k)]);
        const int along = -h + k * s;
        Point point{};
        switch (area) {
            case 'F': point = {m.x + along, m.y + depth}; break;
            case 'B': point = {m.x + along, m.y - depth}; break;
            case 'R': point = {m.x - depth, m.y + along}; break;
            default: point = {m.x + depth, m.y + along}; break;  // 'L'
        }
        if (k > 0) canvas.line(previous, point);
        previous = point;
    }
}

// The damage centre on the damaged edge; a positive offset moves it right on the front and
// rear, toward the front on the sides.
Point DamageCentre(const WorldMapping& mapping, const VehicleLayout& layout,
                   const VehicleDimensions& size, char area, Real offset) {
    switch (area) {
        case 'F': return mapping.WorldToScreen(layout.cx + offset, layout.cy - size.front);
        case 'B': return mapping.WorldToScreen(layout.cx + offset, layout.cy + size.rear);
        case 'R': return mapping.WorldToScreen(layout.cx + size.halfWidth, layout.cy - offset);
        default: return mapping.WorldToScreen(layout.cx - size.halfWidth, layout.cy - offset);
    }
}

void DrawVehicle(Canvas& canvas, const WorldMapping& mapping, const CaseVehicle& vehicle,
                 const VehicleLayout& layout) {
    canvas.text(mapping.WorldToScreen(layout.labelX, layout.labelY), layout.label);
    const Point g = mapping.WorldToScreen(layout.cx, layout.cy);
    DrawCentreSymbol(canvas, g, kCentreSymbolRadius);

    const auto size = DimensionsOf(vehicle.SizeClass);
    if (!size) {
        // Without dimensions there is no edge to place the damage on: say so beside the symbol.
        DrawCentreLines(canvas, mapping, layout, g);
        const Point note{g.x + 20, g.y + 20};
        canvas.text(note, "Size class " + std::to_string(vehicle.SizeClass));
        canvas.text({note.x, note.y + Canvas::textHeight()}, "has no outline");
        return;
    }
    canvas.rectangle(mapping.WorldToScreen(layout.cx - size->halfWidth, layout.cy - size->front),
                     mapping.WorldToScreen(layout.cx + size->halfWidth, layout.cy + size->rear));
    DrawCentreLines(canvas, mapping, layout, g);

    const char area = DamageArea(vehicle.Cdc);
    if (!KnownDamageArea(area)) return;
    const Point m = DamageCentre(mapping, layout, *size, area, vehicle.DamageOffset);
    DrawCentreSymbol(canvas, m, kDamageSymbolRadius);
    DrawForceLine(canvas, m, vehicle.Pdof);
    DrawCrushProfile(canvas, mapping, vehicle, area, m);
}

}  // namespace

graphics::Raster DrawCase(const DamageCase& damageCase) {
    Canvas canvas;  // square pixels
    canvas.setColour(platform::kWhite);
    WorldMapping mapping;
    mapping.SetWorldWindow(0, 300, 0, 300);
    mapping.SetScreenWindow(0, canvas.maxX(), 0, canvas.maxY());

    DrawVehicle(canvas, mapping, damageCase.Vehicle[0], kLayouts[0]);
    const CaseVehicle& second = damageCase.Vehicle[1];
    if (ShownAsBarrier(second)) {
        canvas.text(mapping.WorldToScreen(kLayouts[1].cx, kLayouts[1].cy), "BARRIER");
    } else {
        DrawVehicle(canvas, mapping, second, kLayouts[1]);
    }
    return canvas.raster();
}

}  // namespace velmar::damage
