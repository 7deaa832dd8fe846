// The case picture, pixel by pixel at the points its layout defines (640x480, square pixels:
// kx = 639 / 300, ky = 479 / 300).
#include "damage/case_picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "damage/world_mapping.h"
#include "support/picture_cases.h"

namespace velmar::damage {
namespace {

using graphics::Point;
using graphics::Raster;
using test::ExampleVehicle;

// Both corners belong to the box, so a text cell 6 pixels wide that starts at x ends at x + 5.
// That is why the text boxes below end in "- 1".
struct Box {
    int x1, y1, x2, y2;  // inclusive
    bool contains(Point p) const { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }
};

// Points outside the raster count as unlit, so a box or a probe may hang over the edge without
// reading past the pixels. The price is that EXPECT_FALSE on such a point passes whatever was
// drawn.
bool Lit(const Raster& r, Point p) {
    return p.x >= 0 && p.y >= 0 && p.x < r.width && p.y < r.height && r.at(p.x, p.y) != 0;
}

int LitIn(const Raster& r, Box box) {
    int lit = 0;
    for (int y = box.y1; y <= box.y2; ++y) {
        for (int x = box.x1; x <= box.x2; ++x) lit += Lit(r, {x, y});
    }
    return lit;
}

// Lit pixels of the box that none of the allowed places explains.
std::vector<Point> StrayPixels(const Raster& r, Box box, const std::function<bool(Point)>& allowed) {
    // Filled row by row, so stray[0] is the topmost stray pixel, and the leftmost of its row.
    std::vector<Point> stray;
    for (int y = box.y1; y <= box.y2; ++y) {
        for (int x = box.x1; x <= box.x2; ++x) {
            if (Lit(r, {x, y}) && !allowed({x, y})) stray.push_back({x, y});
        }
    }
    return stray;
}

// The centre symbol: upper-right and lower-left quarters solid, the other two open.
void ExpectCentreSymbol(const Raster& r, Point c, int radius, const std::string& what) {
    // Half the radius along both axes stays well inside the circle: radius 15 gives 7, and (7, 7)
    // lies about 9.9 from the centre; radius 10 gives 5, about 7.1 away.
    const int in = radius / 2;
    EXPECT_TRUE(Lit(r, {c.x + in, c.y - in})) << what << ": upper right";
    EXPECT_TRUE(Lit(r, {c.x - in, c.y + in})) << what << ": lower left";
    EXPECT_FALSE(Lit(r, {c.x - in, c.y - in})) << what << ": upper left";
    EXPECT_FALSE(Lit(r, {c.x + in, c.y + in})) << what << ": lower right";
    // the open quarters still carry the circle
    EXPECT_GT(LitIn(r, {c.x - radius, c.y - radius, c.x - 1, c.y - 1}), 0) << what;
    // Both boxes stop one pixel short of the centre's row and column, so neither the centre lines
    // nor the solid quarters can satisfy these two checks.
    EXPECT_GT(LitIn(r, {c.x + 1, c.y + 1, c.x + radius, c.y + radius}), 0) << what;
    // A column two pixels left of the circle must be empty, which keeps the radius from being too
    // large. It ends at c.y - 1 because a horizontal centre line may light row c.y out there.
    EXPECT_EQ(LitIn(r, {c.x - radius - 2, c.y - radius - 2, c.x - radius - 2, c.y - 1}), 0) << what;
}

// As vehicle 2 this leaves the right half with nothing but its word, so a test can look at vehicle
// 1 alone.
CaseVehicle Barrier() {
    CaseVehicle v;
    v.StiffnessClass = kBarrierClass;
    return v;
}

DamageCase CaseOf(const CaseVehicle& first, const CaseVehicle& second) {
    DamageCase c;
    c.Vehicle[0] = first;
    c.Vehicle[1] = second;
    return c;
}

TEST(WorldMapping, RoundsHalvesAwayFromZero) {
    WorldMapping picture;
    picture.SetWorldWindow(0, 300, 0, 300);
    picture.SetScreenWindow(0, 639, 0, 479);
    EXPECT_EQ(picture.WorldToScreen(75, 150), (Point{160, 240}));  // 159.75, 239.5
    EXPECT_EQ(picture.WorldToScreen(225, 285), (Point{479, 455}));
    EXPECT_EQ(picture.WorldToScreen(300, 300), (Point{639, 479}));
    // 12 x 2.13 = 25.56 and 30 x 2.13 = 63.9. Both lengths come back in the damage profile, as the
    // step between two depths and as half the crush width.
    EXPECT_EQ(picture.X(12), 26);
    EXPECT_EQ(picture.X(30), 64);

    WorldMapping halves;  // kx = ky = 0.5: every odd world value lands on a half
    halves.SetWorldWindow(0, 4, 0, 4);
    halves.SetScreenWindow(0, 2, 0, 2);
    EXPECT_EQ(halves.WorldToScreen(1, 3), (Point{1, 2}));
    // -0.5 goes to -1 and -1.5 to -2. Adding a half and rounding down would give 0 and -1, so the
    // negative side needs its own check.
    EXPECT_EQ(halves.WorldToScreen(-1, -3), (Point{-1, -2}));
    EXPECT_EQ(halves.X(-5), -3);

    WorldMapping shifted;  // a screen window away from the origin moves the picture with it
    shifted.SetWorldWindow(0, 300, 0, 300);
    shifted.SetScreenWindow(10, 310, 20, 320);
    EXPECT_EQ(shifted.WorldToScreen(0, 0), (Point{10, 20}));
    EXPECT_EQ(shifted.WorldToScreen(150, 75), (Point{160, 95}));
    // X() turns a length into pixels, so the window's left edge of 10 is not added: 150 stays 150,
    // while WorldToScreen puts the same 150 at 160.
    EXPECT_EQ(shifted.X(150), 150);
}

TEST(CasePicture, WorkedExampleOfVehicleOne) {
    const Raster r = DrawCase(CaseOf(ExampleVehicle(), Barrier()));
    const Point g{160, 240};
    ExpectCentreSymbol(r, g, 15, "G");

    for (Point corner : {Point{82, 96}, Point{237, 96}, Point{82, 409}, Point{237, 409}}) {
        EXPECT_TRUE(Lit(r, corner)) << corner.x << "," << corner.y;
    }
    // One pixel beyond each edge of the outline (82..237 by 96..409), at rows and columns away
    // from the centre lines, which do cross the edges.
    for (Point outside : {Point{81, 200}, Point{238, 200}, Point{120, 95}, Point{120, 410}}) {
        EXPECT_FALSE(Lit(r, outside)) << outside.x << "," << outside.y;
    }

    // centre lines on G's row and column, ending where the layout puts them
    EXPECT_TRUE(Lit(r, {53, 240}));
    EXPECT_FALSE(Lit(r, {52, 240}));
    EXPECT_TRUE(Lit(r, {266, 240}));
    EXPECT_FALSE(Lit(r, {267, 240}));
    EXPECT_TRUE(Lit(r, {160, 439}));
    EXPECT_FALSE(Lit(r, {160, 440}));
    // These 88 pixels run from the line's left end to column 140, short of the symbol, which
    // begins at 160 - 15 = 145. The two limits are half of them and all of them.
    const int dashes = LitIn(r, {53, 240, 140, 240});
    EXPECT_GT(dashes, 44) << "dash-dot, mostly drawn";
    EXPECT_LT(dashes, 88) << "dash-dot, not solid";

    // label with its top-left corner at (160, 455)
    EXPECT_GT(LitIn(r, {160, 455, 160 + 9 * 6 - 1, 467}), 20);
    // Both boxes start at row 441, just below the end of the vertical centre line. Together they
    // show that the label begins neither left of column 160 nor above row 455.
    EXPECT_EQ(LitIn(r, {100, 441, 159, 479}), 0);
    EXPECT_EQ(LitIn(r, {100, 441, 240, 454}), 0);

    // The force line reaches 100 pixels to each side of M. Its upper end would be at 96 - 100 =
    // -4, above the picture, so row 0 is the highest point that can be checked.
    const Point m{160, 96};
    ExpectCentreSymbol(r, m, 10, "M");
    // p = 0: up through the front; 0.0174 per degree moves the far end one pixel left
    EXPECT_TRUE(Lit(r, {160, 0}));
    EXPECT_TRUE(Lit(r, {159, 196}));
    EXPECT_FALSE(Lit(r, {158, 196}));
    EXPECT_FALSE(Lit(r, {159, 197}));

    // The first point is half the crush width left of M, 160 - 64 = 96, and each next one is 26
    // further. The rounded step is what adds up, so the last stands at 96 + 5 x 26 = 226 and not
    // at 224. The depths 21, 26, 30, 26, 21, 17 below the edge are X() of 10, 12, 14, 12, 10, 8.
    const Point profile[] = {{96, 117}, {122, 122}, {148, 126}, {174, 122}, {200, 117}, {226, 113}};
    for (Point p : profile) EXPECT_TRUE(Lit(r, p)) << p.x << "," << p.y;
    EXPECT_FALSE(Lit(r, {95, 117}));
    EXPECT_FALSE(Lit(r, {227, 113}));
    EXPECT_FALSE(Lit(r, {122, 121}));  // a vertex, not a thick line
    EXPECT_FALSE(Lit(r, {122, 123}));
}

TEST(CasePicture, DamageCentreAndProfileOnEachEdge) {
    struct Case {
        const char* cdc;
        Real offset;
        Point m;
        std::array<Point, 6> profile;
        // M's edge moved outwards by the first depth, 21 pixels: 96 - 21 = 75 at the front, 237 +
        // 21 = 258 on the right.
        Point wrongWay;  // P1 had the depth pointed out of the vehicle
    };
    // An offset of 10 moves M by 21 pixels to the right at the front (x scale), but by 16 pixels
    // up on a side (y scale). Steps and depths use the x scale on every edge: on the right side
    // the points are again 26 apart, starting at 240 - 64 = 176.
    const Case cases[] = {
        {"12FDEW2", 10, {181, 96},
         {{{117, 117}, {143, 122}, {169, 126}, {195, 122}, {221, 117}, {247, 113}}}, {117, 75}},
        {"06BDEW2", 0, {160, 409},
         {{{96, 388}, {122, 383}, {148, 379}, {174, 383}, {200, 388}, {226, 392}}}, {96, 430}},
        {"03RDEW2", 0, {237, 240},
         {{{216, 176}, {211, 202}, {207, 228}, {211, 254}, {216, 280}, {220, 306}}}, {258, 176}},
        {"03RDEW2", 10, {237, 224},
         {{{216, 160}, {211, 186}, {207, 212}, {211, 238}, {216, 264}, {220, 290}}}, {258, 160}},
        {"09LDEW2", 0, {82, 240},
         {{{103, 176}, {108, 202}, {112, 228}, {108, 254}, {103, 280}, {99, 306}}}, {61, 176}},
    };
    for (const Case& c : cases) {
        CaseVehicle v = ExampleVehicle();
        v.Cdc = c.cdc;
        v.DamageOffset = c.offset;
        v.Pdof = 45;  // through the solid quarters, clear of the checked pixels
        const Raster r = DrawCase(CaseOf(v, Barrier()));
        const std::string what = std::string(c.cdc) + " D=" + std::to_string(c.offset);
        ExpectCentreSymbol(r, c.m, 10, what);
        for (Point p : c.profile) EXPECT_TRUE(Lit(r, p)) << what << " at " << p.x << "," << p.y;
        EXPECT_FALSE(Lit(r, c.wrongWay)) << what;
    }
}

TEST(CasePicture, ForceLineEndsAroundTheDamageCentre) {
    // right-side damage of the example vehicle: M = (237, 240)
    struct Case {
        Real pdof;
        Point p1, p2;
    };
    // The ends fit an angle of 90 - p counted from the right, with 180 added for P2, each degree
    // taken as 0.0174. For p = -90, P2 is at 360 x 0.0174 = 6.264, a little short of a full turn;
    // its sine of -0.0192 times 100 puts it two pixels low, at 242.
    const Case cases[] = {
        {0, {237, 140}, {236, 340}},   {90, {337, 240}, {137, 239}},
        {-90, {137, 239}, {337, 242}}, {180, {237, 340}, {237, 140}},
        {45, {308, 169}, {165, 310}},  {-135, {165, 310}, {309, 171}},
    };
    for (const Case& c : cases) {
        CaseVehicle v = ExampleVehicle();
        v.Cdc = "03RDEW2";
        v.Pdof = c.pdof;
        const Raster r = DrawCase(CaseOf(v, Barrier()));
        const std::string what = "p=" + std::to_string(c.pdof);
        EXPECT_TRUE(Lit(r, c.p1)) << what << " P1";
        EXPECT_TRUE(Lit(r, c.p2)) << what << " P2";
        // " PDOF" with its top-left corner at P1: a blank, then the letters
        EXPECT_GT(LitIn(r, {c.p1.x + 6, c.p1.y + 1, c.p1.x + 29, c.p1.y + 12}), 15) << what;
    }
}

TEST(CasePicture, PdofIsRoundedToWholeDegrees) {
    auto withPdof = [](Real p) {
        CaseVehicle v = ExampleVehicle();
        v.Pdof = p;
        return DrawCase(CaseOf(v, Barrier()));
    };
    EXPECT_TRUE(withPdof(44.6) == withPdof(45));
    EXPECT_TRUE(withPdof(45.4) == withPdof(45));
    // Without this line a picture that ignored the angle would pass the whole test.
    EXPECT_FALSE(withPdof(45.6) == withPdof(45));
    EXPECT_TRUE(withPdof(-44.5) == withPdof(-45));  // halves away from zero
}

TEST(CasePicture, VehicleTwoStandsOnTheRightHalf) {
    CaseVehicle first = ExampleVehicle();
    first.Cdc = "12ZZZZ";  // no damage drawn: the upper centre line end is free
    CaseVehicle second = first;
    second.StiffnessClass = 4;
    const Raster r = DrawCase(CaseOf(first, second));
    for (int half = 0; half < 2; ++half) {
        // The vehicles stand 150 world units apart, which is 319.5 pixels. G moves by 319, from
        // 159.75 rounded to 160 to 479.25 rounded to 479.
        const int dx = half * 319;  // 479 - 160
        const std::string what = "vehicle " + std::to_string(half + 1);
        ExpectCentreSymbol(r, {160 + dx, 240}, 15, what);
        EXPECT_TRUE(Lit(r, {160 + dx, 40})) << what;
        EXPECT_FALSE(Lit(r, {160 + dx, 39})) << what;
        EXPECT_TRUE(Lit(r, {160 + dx, 439})) << what;
        EXPECT_GT(LitIn(r, {160 + dx, 455, 160 + dx + 53, 467}), 20) << what;
    }
    // These points are 320 right of vehicle 1's, one more than G moves, because each point is
    // rounded by itself: 82 becomes 402 and 53 becomes 373.
    for (Point p : {Point{402, 96}, Point{557, 96}, Point{402, 409}, Point{557, 409},
                    Point{373, 240}, Point{586, 240}}) {
        EXPECT_TRUE(Lit(r, p)) << p.x << "," << p.y;
    }
    EXPECT_FALSE(Lit(r, {372, 240}));
    EXPECT_FALSE(Lit(r, {587, 240}));
}

TEST(CasePicture, BarrierIsOnlyItsWord) {
    CaseVehicle byStiffness = ExampleVehicle();
    byStiffness.StiffnessClass = kBarrierClass;
    CaseVehicle bySize = ExampleVehicle();
    bySize.SizeClass = kBarrierClass;
    // Either class alone makes vehicle 2 a barrier. The other fields still describe a full
    // vehicle, so an outline or damage would show up as stray pixels.
    for (const CaseVehicle& second : {byStiffness, bySize}) {
        const Raster r = DrawCase(CaseOf(ExampleVehicle(), second));
        const Box word{479, 240, 479 + 7 * 6 - 1, 252};
        EXPECT_GT(LitIn(r, word), 30);
        EXPECT_TRUE(StrayPixels(r, {320, 0, 639, 479}, [&](Point p) { return word.contains(p); }).empty());
        ExpectCentreSymbol(r, {160, 96}, 10, "vehicle 1 in full");
    }
}

TEST(CasePicture, UnknownDamageAreaDrawsNoDamage) {
    CaseVehicle plain = ExampleVehicle();
    plain.Cdc = "12XDEW2";
    // Everything that shapes the damage differs here, yet the picture must be identical: without a
    // known area letter none of these values may reach it.
    CaseVehicle otherDamage = plain;
    otherDamage.Crush = {30, 30, 30, 30, 30, 30};
    otherDamage.Pdof = 77;
    otherDamage.DamageOffset = 20;
    // A code too short to have a third character is treated like one with an unknown letter.
    CaseVehicle shortCdc = plain;
    shortCdc.Cdc = "12";
    const Raster r = DrawCase(CaseOf(plain, Barrier()));
    EXPECT_TRUE(r == DrawCase(CaseOf(otherDamage, Barrier())));
    EXPECT_TRUE(r == DrawCase(CaseOf(shortCdc, Barrier())));
    // inside the outline only the symbol and the centre lines
    const auto stray = StrayPixels(r, {83, 97, 236, 408}, [](Point p) {
        return p.x == 160 || p.y == 240 || (std::abs(p.x - 160) <= 15 && std::abs(p.y - 240) <= 15);
    });
    // The message reads stray[0] only when the check fails, and then the vector has at least one
    // element.
    EXPECT_TRUE(stray.empty()) << stray.size() << " stray, first at " << stray[0].x << "," << stray[0].y;
    EXPECT_TRUE(Lit(r, {82, 96}));
    EXPECT_TRUE(Lit(r, {160, 40}));
}

TEST(CasePicture, SizeClassWithoutOutline) {
    struct Case {
        int vehicle;  // 0 or 1
        std::uint8_t sizeClass;
    };
    for (const Case c : {Case{0, 8}, Case{0, 11}, Case{1, 9}, Case{1, 10}}) {
        CaseVehicle v = ExampleVehicle();
        v.SizeClass = c.sizeClass;
        // The other vehicle keeps its outline, but only the half of the changed one is searched
        // for stray pixels.
        DamageCase damageCase = CaseOf(ExampleVehicle(), ExampleVehicle());
        damageCase.Vehicle[static_cast<std::size_t>(c.vehicle)] = v;
        const Raster r = DrawCase(damageCase);
        const std::string what = "vehicle " + std::to_string(c.vehicle + 1) + " class " +
                                 std::to_string(c.sizeClass);
        const int gx = c.vehicle == 0 ? 160 : 479;
        const int leftEnd = c.vehicle == 0 ? 53 : 373;
        const Box label{gx, 455, gx + 53, 467};
        // Two lines of 14 cells, each cell 6 wide and 13 high, placed 20 right of G and 20 below
        // it.
        const Box note{gx + 20, 260, gx + 20 + 14 * 6 - 1, 260 + 2 * 13 - 1};
        ExpectCentreSymbol(r, {gx, 240}, 15, what);
        EXPECT_GT(LitIn(r, note), 40) << what;
        EXPECT_GT(LitIn(r, label), 20) << what;
        EXPECT_TRUE(Lit(r, {leftEnd, 240})) << what;  // centre line ends
        EXPECT_TRUE(Lit(r, {gx, 40})) << what;
        // nothing else: no outline, no damage centre, no force line, no profile
        const Box half{c.vehicle * 320, 0, c.vehicle * 320 + 319, 479};
        const auto stray = StrayPixels(r, half, [&](Point p) {
            return p.x == gx || p.y == 240 || label.contains(p) || note.contains(p) ||
                   (std::abs(p.x - gx) <= 15 && std::abs(p.y - 240) <= 15);
        });
        EXPECT_TRUE(stray.empty()) << what << ": " << stray.size() << " stray pixels";
    }
    // the note names the class
    CaseVehicle eight = ExampleVehicle();
    eight.SizeClass = 8;
    CaseVehicle nine = eight;
    nine.SizeClass = 9;
    EXPECT_FALSE(DrawCase(CaseOf(eight, Barrier())) == DrawCase(CaseOf(nine, Barrier())));
}

}  // namespace
}  // namespace velmar::damage
