#pragma once
// The figures of a report and of an exhibit, drawn with cairo as vectors: a study's histogram and
// a damage case to scale. The same drawing serves a page of the report and a PNG, SVG or PDF
// exhibit. Texts are UTF-8.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/journal.h"
#include "damage/damage_case.h"

namespace velmar::report {

// The histogram of one result of a study.
struct HistogramFigure {
    std::string title;       // "Distribution of Speed to Slide to Stop"
    std::string caseNumber;  // empty: the place for it stays free
    long samples = 0;
    std::uint64_t seed = 0;
    double level = 95;
    core::JournalStudyResult result;
    std::vector<std::string> inputLines;  // "D  Distance of Skid (ft): normal, mean 100.00, sd 3.00"
    int decimals = 2;
};

// A damage case seen from above, both vehicles at true scale with their size class's outline.
struct CaseFigure {
    damage::DamageCase theCase;  // its texts CP437, as the case module keeps them
    std::string source;          // where the case came from, "cases-1.case"; may be empty
    std::string caseNumber;      // UTF-8; empty: the case's own
};

using Figure = std::variant<HistogramFigure, CaseFigure>;

// The histogram of one result of a study's journal entry, titled by the study's title and the
// result, its inputs listed with their distributions in words.
HistogramFigure StudyHistogram(const core::JournalEntry& study, std::size_t result, const std::string& caseNumber);
// "D  Distance of Skid (ft): normal, mean 100.00, sd 3.00", one per input.
std::vector<std::string> DistributionLines(const core::JournalEntry& study, int decimals);

// The figure's own size in points, before it is scaled to a page.
struct FigureSize {
    double width = 0, height = 0;
};
FigureSize SizeOf(const Figure& figure);

// Values for an axis from low to high at round steps (1, 2 or 5 times a power of ten), at most
// `most` of them, every one within [low, high].
std::vector<double> RoundTicks(double low, double high, int most);
// The decimals that write every multiple of the step exactly: 0 for 5, 1 for 0.5, 2 for 0.02.
int StepDecimals(double step);

// Where the case figure puts a vehicle's outline and its damage, in points of the figure.
struct VehiclePlacement {
    bool outline = false;  // the size class has dimensions
    double left = 0, top = 0, right = 0, bottom = 0;
    double cgX = 0, cgY = 0;
    bool damage = false;  // the CDC's area is F, B, R or L
    double damageX = 0, damageY = 0;
    std::vector<std::pair<double, double>> crush;  // the six crush points
    double pdofX1 = 0, pdofY1 = 0, pdofX2 = 0, pdofY2 = 0;  // the PDOF line, 1 at its labelled end
};
struct CaseLayout {
    double pointsPerInch = 0;
    VehiclePlacement vehicles[2];
    bool barrier = false;  // vehicle 2 is a barrier and drawn as one
};
CaseLayout LayOutCase(const CaseFigure& figure);

// Thousands apart by commas: 100000 -> "100,000".
std::string GroupedCount(long count);

enum class ExhibitFormat { Png, Svg, Pdf };
// By the file's extension, without regard to case; nothing for any other.
std::optional<ExhibitFormat> ExhibitFormatOf(const std::string& path);

// The file's bytes: the figure alone on a white page of its own size (PNG at 2 pixels a point).
std::string ExhibitBytes(const Figure& figure, ExhibitFormat format);

}  // namespace velmar::report
