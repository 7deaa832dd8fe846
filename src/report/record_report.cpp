#include "report/record_report.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "damage/case_file.h"
#include "platform/beside_record.h"
#include "platform/cp437_unicode.h"
#include "platform/file_times.h"
#include "platform/files.h"

namespace velmar::report {
namespace {

// A picture is some kilobytes; far larger files are not a picture of ShowIt's.
using damage::kMaxCaseFile;
constexpr std::size_t kMaxPicture = 16 * 1024 * 1024;

std::string Utf8(std::string_view cp437) { return platform::Cp437ToUtf8(cp437); }

// A file beside the record: its name for the system and as the pages show it.
struct BesideFile {
    platform::SystemPath path;
    std::string shown;
};

BesideFile BesideRecord(const std::string& recordPath, const RecordFacts& facts, int block, const char* extension) {
    return {{platform::BesideRecordPath(recordPath, block, extension)},
            platform::BesideRecordPath(facts.shownName, block, extension)};
}

std::string After(const std::string& line, std::size_t width) {
    return Utf8(line.size() > width ? std::string_view(line).substr(width) : std::string_view());
}

std::string LinesText(const core::RecordedBlock& block) {
    const int last = block.firstLine + static_cast<int>(block.lines.size()) - 1;
    return "Lines " + std::to_string(block.firstLine) + " to " + std::to_string(last) + " of the record.";
}

// "18.6 (mph) 29.9 km/h" and "46541.1 FT/LB 63063.2 NT-M" as their two figures with units.
std::pair<std::string, std::string> Figures(const std::string& text, const char* middle, const char* end,
                                            const char* firstUnit, const char* secondUnit) {
    const std::size_t m = text.find(middle);
    const std::size_t e = text.rfind(end);
    if (m == std::string::npos || e == std::string::npos || e < m || e + std::strlen(end) != text.size())
        return {Utf8(text), ""};
    return {Utf8(text.substr(0, m)) + " " + firstUnit,
            Utf8(text.substr(m + std::strlen(middle), e - m - std::strlen(middle))) + " " + secondUnit};
}

// A case's value as the command line takes it; empty for a key the case does not give.
std::string ValueOf(const std::vector<damage::CaseLine>& lines, std::string_view key) {
    return damage::CaseValueOf(lines, key).value_or("");
}

struct InputRow {
    const char* key;
    const char* label;
};
constexpr InputRow kInputRows[] = {
    {"size", "Size class"},           {"weight", "Weight (lb)"},     {"cdc", "CDC"},
    {"pdof", "PDOF (degrees)"},       {"stiffness", "Stiffness class"}, {"crash-l", "Crush width L (in)"},
    {"c1", "C1 (in)"},                {"c2", "C2 (in)"},             {"c3", "C3 (in)"},
    {"c4", "C4 (in)"},                {"c5", "C5 (in)"},             {"c6", "C6 (in)"},
    {"d", "Offset D (in)"},           {"a", "a, typed (lb/in)"},     {"b", "b, typed (lb/in\xC2\xB2)"},
    {"g", "g, typed (lb)"},
};

// What the report found beside the record for one damage block.
struct BesideBlock {
    std::optional<std::vector<damage::CaseLine>> caseValues;
    std::string caseNote;  // why there are no inputs, when there are none
};

BesideBlock ReadCaseBeside(const BesideFile& caseFile, platform::FileTime* caseTime) {
    BesideBlock found;
    std::string bytes, where;
    const int err = platform::ReadWholeFile(caseFile.path, &bytes, &where, kMaxCaseFile);
    if (err == ENOENT) {
        found.caseNote = "No case file " + caseFile.shown + " beside the record: the inputs of this block are not known.";
    } else if (err != 0) {
        found.caseNote = "The case file " + caseFile.shown + " cannot be read (" + std::strerror(err) + ").";
    } else {
        found.caseValues = damage::ReadCaseLines(bytes);
        platform::FileModified(caseFile.path, caseTime);
    }
    return found;
}

void AddPicture(Section& section, const BesideFile& picture, const std::optional<platform::FileTime>& caseTime) {
    platform::FileTime pictureTime;
    if (platform::FileModified(picture.path, &pictureTime) == ENOENT) {
        section.pieces.push_back(Paragraph{"No picture " + picture.shown + " beside the record (ShowIt was not used for this block)."});
        return;
    }
    // The picture of a block is saved after its case file; one older than that is left over from an
    // earlier record of this name.
    if (caseTime && pictureTime < *caseTime) {
        section.pieces.push_back(Paragraph{"The picture " + picture.shown +
                                           " is older than this block's case file and is left out: it belongs to an "
                                           "earlier record of this name."});
        return;
    }
    std::string png, where;
    if (const int err = platform::ReadWholeFile(picture.path, &png, &where, kMaxPicture); err != 0) {
        section.pieces.push_back(Paragraph{"The picture " + picture.shown + " cannot be read (" + std::strerror(err) + ")."});
        return;
    }
    section.pieces.push_back(Picture{std::move(png), "The picture ShowIt saved for this block: " + picture.shown});
}

Section CalculationSection(const core::RecordedBlock& block) {
    const std::vector<std::string>& l = block.lines;
    Section section{After(l[0], 9), {}};
    Table table{{}, {{"Formula used", After(l[1], 14)}}, {0.22, 0.78}};
    if (const std::string second = After(l[2], 14); second != "***") table.rows.push_back({"", second});
    table.rows.push_back({"Substituting", After(l[3], 14)});
    table.rows.push_back({"Result", After(l[4], 14)});
    section.pieces.push_back(std::move(table));
    section.pieces.push_back(Paragraph{LinesText(block)});
    return section;
}

Section DecelerationSection(const core::RecordedBlock& block) {
    const std::vector<std::string>& l = block.lines;
    Section section{"Time and Distance to Decelerate", {}};
    section.pieces.push_back(Table{{},
                                   {{"Initial speed", After(l[0], 10)},
                                    {"Final speed", After(l[1], 10)},
                                    {"Braking time", After(l[3], 10)},
                                    {"Braking distance", After(l[4], 10)},
                                    {"Total time", After(l[6], 10)},
                                    {"Total distance", After(l[8], 10)},
                                    {"Drag factor used", After(l[10], 18)},
                                    {"Reaction time", After(l[11], 18)}},
                                   {0.3, 0.7}});
    section.pieces.push_back(Paragraph{LinesText(block)});
    return section;
}

Section DamageSection(const std::string& recordPath, const RecordFacts& facts, const core::RecordedBlock& block, int number,
                      std::vector<std::string>& caseNumbers) {
    const std::vector<std::string>& l = block.lines;
    const BesideFile caseFile = BesideRecord(recordPath, facts, number, ".case");
    platform::FileTime caseTime;
    const BesideBlock beside = ReadCaseBeside(caseFile, &caseTime);
    const std::string caseNumber = beside.caseValues ? ValueOf(*beside.caseValues, "case") : "";
    if (!caseNumber.empty()) caseNumbers.push_back(caseNumber);

    Section section{"Damage case " + (caseNumber.empty() ? std::string() : caseNumber + " ") + "(block " +
                        std::to_string(number) + ")",
                    {}};
    Table results{{"Result", "Vehicle 1", "", "Vehicle 2", ""}, {}, {0.28, 0.18, 0.18, 0.18, 0.18}};
    const char* labels[] = {"Total delta-V", "Longitudinal delta-V", "Lateral delta-V", "Energy absorbed"};
    for (std::size_t r = 0; r < 4; ++r) {
        const bool energy = r == 3;
        auto figures = [&](const std::string& line) {
            const std::string text = line.substr(27);
            return energy ? Figures(text, " FT/LB ", " NT-M", "ft-lb", "N\xC2\xB7m") : Figures(text, " (mph) ", " km/h", "mph", "km/h");
        };
        const auto [v1, v1Metric] = figures(l[5 + r]);
        const auto [v2, v2Metric] = figures(l[12 + r]);
        results.rows.push_back({labels[r], v1, v1Metric, v2, v2Metric});
    }
    section.pieces.push_back(std::move(results));

    if (beside.caseValues) {
        const auto& values = *beside.caseValues;
        section.pieces.push_back(Paragraph{"Inputs from " + caseFile.shown + (caseNumber.empty() ? "" : ", case number " + caseNumber) + ":"});
        Table inputs{{"Input", "Vehicle 1", "Vehicle 2"}, {}, {0.4, 0.3, 0.3}};
        for (const InputRow& row : kInputRows) {
            const std::string v1 = ValueOf(values, std::string("vehicle1.") + row.key);
            const std::string v2 = ValueOf(values, std::string("vehicle2.") + row.key);
            if (v1.empty() && v2.empty() && row.key[1] == '\0' && (row.key[0] == 'a' || row.key[0] == 'b' || row.key[0] == 'g'))
                continue;  // no coefficients typed: the table's served
            inputs.rows.push_back({row.label, v1, v2});
        }
        section.pieces.push_back(std::move(inputs));
        if (ValueOf(values, "vehicle2.stiffness") == "11")
            section.pieces.push_back(Paragraph{"Vehicle 2 is a fixed barrier (stiffness class 11): its figures are 0."});
        else if (ValueOf(values, "vehicle2.size") == "11")
            section.pieces.push_back(Paragraph{"Vehicle 2 has size class 11 and is recorded as a barrier, with figures of 0."});
    } else {
        section.pieces.push_back(Paragraph{beside.caseNote});
    }
    AddPicture(section, BesideRecord(recordPath, facts, number, ".png"),
               beside.caseValues ? std::optional(caseTime) : std::nullopt);
    section.pieces.push_back(Paragraph{LinesText(block)});
    return section;
}

Section StudySection(const core::RecordedBlock& block) {
    Section section{Utf8(block.lines[0]), {}};
    Table table{{}, {}, {0.45, 0.55}};
    for (std::size_t i = 1; i < block.lines.size(); ++i) {
        const std::string line = Utf8(block.lines[i]);
        if (block.lines[i] == std::string(48, '=') + " ") continue;
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos) table.rows.push_back({line, ""});
        else table.rows.push_back({line.substr(0, colon), line.substr(colon + 2)});
    }
    if (!table.rows.empty()) section.pieces.push_back(std::move(table));
    section.pieces.push_back(Paragraph{LinesText(block)});
    return section;
}

// "1 to 300000, 300002 and 300005 to 300010", and how many more runs there are.
std::string RunsText(const core::LineRuns& runs) {
    std::string text;
    for (std::size_t i = 0; i < runs.ranges.size(); ++i) {
        const core::LineRange& r = runs.ranges[i];
        const bool last = i + 1 == runs.ranges.size() && runs.moreRanges == 0;
        text += (i == 0 ? "" : last ? " and " : ", ") + std::to_string(r.first);
        if (r.last != r.first) text += " to " + std::to_string(r.last);
    }
    if (runs.moreRanges > 0) text += ", and " + std::to_string(runs.moreRanges) + " more runs of lines after them";
    return text;
}

std::string LinesCount(std::size_t count) { return count == 1 ? "1 line" : std::to_string(count) + " lines"; }

Section FirstSection(const core::RecordContents& record, const RecordFacts& facts, const std::vector<std::string>& caseNumbers) {
    std::string caseText;
    for (const std::string& n : caseNumbers) caseText += (caseText.empty() ? "" : ", ") + n;
    int calculations = 0, damage = 0, studies = 0;
    for (const core::RecordedBlock& b : record.blocks) {
        calculations += b.kind == core::BlockKind::Calculation || b.kind == core::BlockKind::Deceleration ? 1 : 0;
        damage += b.kind == core::BlockKind::Damage ? 1 : 0;
        studies += b.kind == core::BlockKind::Study ? 1 : 0;
    }
    std::string blocks = std::to_string(record.blocks.size());
    const std::pair<int, const char*> kinds[] = {{calculations, " calculation"}, {damage, " damage case"}, {studies, " study"}};
    std::string parts;
    for (const auto& [count, name] : kinds)
        if (count > 0) parts += (parts.empty() ? "" : ", ") + std::to_string(count) + name;
    if (!parts.empty()) blocks += ": " + parts;
    Section first{"", {}};
    first.pieces.push_back(Table{{},
                                 {{"Record", facts.shownName},
                                  {"Last modified", facts.modified},
                                  {"Blocks", blocks},
                                  {"Case numbers", caseText.empty() ? "none found" : caseText}},
                                 {0.22, 0.78}});
    first.pieces.push_back(Paragraph{"SHA-256 of the record: " + facts.sha256, true});
    if (!record.header)
        first.pieces.push_back(Paragraph{"The record does not begin with the header of a Velmar record (\"Summary of Session: \" and its line of equals signs)."});
    if (record.withoutCrLf.count > 0)
        first.pieces.push_back(Paragraph{LinesCount(record.withoutCrLf.count) + " of the record are not ended by CR LF: " +
                                         (record.withoutCrLf.count == 1 ? "line " : "lines ") + RunsText(record.withoutCrLf) + "."});
    if (record.foreignRuns.count == 0) {
        if (record.header) first.pieces.push_back(Paragraph{"Every line of the record belongs to its header or to one of its blocks."});
        return first;
    }
    first.pieces.push_back(Paragraph{LinesCount(record.foreignRuns.count) + " of the record fit no block of a Velmar record: " +
                                     (record.foreignRuns.count == 1 ? "line " : "lines ") + RunsText(record.foreignRuns) + "."});
    const std::size_t unlisted = record.foreignRuns.count - record.foreign.size();
    first.pieces.push_back(Paragraph{unlisted == 0 ? std::string("They read:")
                                                   : "The first " + std::to_string(record.foreign.size()) + " of them read (" +
                                                         LinesCount(unlisted) + " more are not listed):"});
    Table foreign{{"Line", "Text"}, {}, {0.12, 0.88}};
    for (const core::ForeignLine& f : record.foreign)
        foreign.rows.push_back({std::to_string(f.number), Utf8(f.text) + (f.cut ? "\xE2\x80\xA6 (the line goes on)" : "")});
    first.pieces.push_back(std::move(foreign));
    return first;
}

}  // namespace

std::vector<FileRead> FilesBesideRead(const std::string& recordPath, const std::string& shownRecord,
                                      const core::RecordContents& record) {
    std::vector<FileRead> names;
    for (std::size_t i = 0; i < record.blocks.size(); ++i) {
        if (record.blocks[i].kind != core::BlockKind::Damage) continue;
        const int number = core::DamageBlockNumber(record, i);
        for (const char* extension : {".case", ".png"})
            names.push_back({platform::BesideRecordPath(recordPath, number, extension),
                             platform::BesideRecordPath(shownRecord, number, extension)});
    }
    return names;
}

Document RecordDocument(const std::string& recordPath, const core::RecordContents& record, const RecordFacts& facts) {
    Document document;
    document.title = "Velmar record " + facts.shownName;
    document.footer = facts.shownName + "\nSHA-256 " + facts.sha256;
    std::vector<Section> blocks;
    std::vector<std::string> caseNumbers;
    for (std::size_t i = 0; i < record.blocks.size(); ++i) {
        const core::RecordedBlock& block = record.blocks[i];
        switch (block.kind) {
            case core::BlockKind::Calculation: blocks.push_back(CalculationSection(block)); break;
            case core::BlockKind::Deceleration: blocks.push_back(DecelerationSection(block)); break;
            case core::BlockKind::Damage:
                blocks.push_back(DamageSection(recordPath, facts, block, core::DamageBlockNumber(record, i), caseNumbers));
                break;
            case core::BlockKind::Study: blocks.push_back(StudySection(block)); break;
        }
    }
    document.sections.push_back(FirstSection(record, facts, caseNumbers));
    for (Section& s : blocks) document.sections.push_back(std::move(s));
    return document;
}

}  // namespace velmar::report
