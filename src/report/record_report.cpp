/*
 * Turns a record that has already been parsed into a Document of a cover, one section per block,
 * and an appendix of the files read. Files beside the record are read and figure numbers given out
 * in one early pass over the blocks, because the cover and the appendix tell of them and come
 * before any block section is made. The block sections are made later, on request, from what that
 * pass kept. The builder refers to the caller's record, facts and options without copying them, so
 * they must outlive the Document.
 */
#include "report/record_report.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "core/sha256.h"
#include "damage/case_file.h"
#include "damage/case_of_lines.h"
#include "platform/beside_record.h"
#include "platform/cp437_unicode.h"
#include "platform/file_times.h"
#include "platform/files.h"
#include "platform/record_journal.h"
#include "report/si_figures.h"
#include "report/verification.h"

namespace velmar::report {
namespace {

using damage::kMaxCaseFile;
// A picture is some kilobytes; far larger files are not a picture of ShowIt's.
constexpr std::size_t kMaxPicture = 16 * 1024 * 1024;
// A journal line is a few hundred bytes (a study's some kilobytes).
constexpr std::size_t kMaxJournal = 256 * 1024 * 1024;

// Offsets into a recorded line are counted in its original one-byte characters, so the cutting is
// done before this conversion: a character outside ASCII takes more than one byte in UTF-8 and
// would shift the columns.
std::string Utf8(std::string_view cp437) { return platform::Cp437ToUtf8(cp437); }

// A file beside the record: its name for the system and as the pages show it.
struct BesideFile {
    // The path opens the file; the shown name is for pages and messages. Both are derived by the
    // same naming function, from the record's path and from its shown name.
    platform::SystemPath path;
    std::string shown;
};

// Drops the label at the start of a recorded line, counted in characters, and gives the rest for
// the page. A line no longer than the label gives empty text, where substr beyond the end would
// throw.
std::string After(std::string_view line, std::size_t width) {
    return Utf8(line.size() > width ? line.substr(width) : std::string_view());
}

std::string LinesText(const core::RecordedBlock& block) {
    const int last = block.firstLine + static_cast<int>(block.lines.size()) - 1;
    return "Lines " + std::to_string(block.firstLine) + " to " + std::to_string(last) + " of the record.";
}

// Reads the number a text begins with and ignores what follows it, so "18.6 (mph) 29.9 km/h" gives
// 18.6. Leading blanks are removed first because from_chars does not skip them. Blank text, text
// that does not begin with a number and a number out of double's range give nothing.
std::optional<double> NumberIn(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text.remove_prefix(first);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

// "18.6 (mph) 29.9 km/h" and "46541.1 FT/LB 63063.2 NT-M" as "18.6 mph" and "29.9 km/h" on two
// lines; the text as it is where it is not so written.
std::string RecordedFigures(const std::string& text, const char* middle, const char* end, const char* firstUnit,
                            const char* secondUnit) {
    // In "18.6 (mph) 29.9 km/h" the middle is found at 4 and the end at 15, so the second figure
    // starts at 4 + 7 = 11 and is 15 - 4 - 7 = 4 characters long: "29.9". The end must also close
    // the text (15 + 5 = 20, its whole length); otherwise whatever followed it would be lost, and
    // the text is given unchanged instead.
    const std::size_t m = text.find(middle);
    const std::size_t e = text.rfind(end);
    if (m == std::string::npos || e == std::string::npos || e < m || e + std::strlen(end) != text.size()) return Utf8(text);
    return Utf8(text.substr(0, m)) + " " + firstUnit + "\n" +
           Utf8(text.substr(m + std::strlen(middle), e - m - std::strlen(middle))) + " " + secondUnit;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& t : texts) joined += (joined.empty() ? "" : ", ") + t;
    return joined;
}

// "1 to 300000, 300002 and 300005 to 300010", and how many more runs there are.
std::string RunsText(const core::LineRuns& runs) {
    std::string text;
    for (std::size_t i = 0; i < runs.ranges.size(); ++i) {
        const core::LineRange& r = runs.ranges[i];
        // The word "and" goes before the final run just when nothing is left unlisted. With more
        // runs to come the listed ones are joined by commas alone, and the closing words of the
        // sentence bring the "and".
        const bool last = i + 1 == runs.ranges.size() && runs.moreRanges == 0;
        text += (i == 0 ? "" : last ? " and " : ", ") + std::to_string(r.first);
        if (r.last != r.first) text += " to " + std::to_string(r.last);
    }
    if (runs.moreRanges > 0) text += ", and " + std::to_string(runs.moreRanges) + " more runs of lines after them";
    return text;
}

std::string LinesCount(std::size_t count) { return count == 1 ? "1 line" : std::to_string(count) + " lines"; }

// The key is the case file's name for the input without its vehicle: damageCase puts "vehicle1."
// or "vehicle2." in front, so one row here serves both columns.
struct InputRow {
    const char* key;
    const char* label;
};
// The order here is the order of the rows on the page. The keys a, b and g are also tested by
// letter in damageCase, which leaves their rows out when neither vehicle has a value, so a change
// to one of those keys must be made there too.
constexpr InputRow kInputRows[] = {
    {"size", "Size class"},           {"weight", "Weight (lb)"},     {"cdc", "CDC"},
    {"pdof", "PDOF (degrees)"},       {"stiffness", "Stiffness class"}, {"crash-l", "Crush width L (in)"},
    {"c1", "C1 (in)"},                {"c2", "C2 (in)"},             {"c3", "C3 (in)"},
    {"c4", "C4 (in)"},                {"c5", "C5 (in)"},             {"c6", "C6 (in)"},
    {"d", "Offset D (in)"},           {"a", "a, typed (lb/in)"},     {"b", "b, typed (lb/in\xC2\xB2)"},
    {"g", "g, typed (lb)"},
};

// A file the report read, for the appendix.
struct UsedFile {
    std::string shown, role;
    // Size and SHA-256 are taken from the bytes the report worked on, not from a second look at
    // the file, so the appendix describes what was used even if the file changes while the report
    // is being made.
    std::size_t size = 0;
    std::string modified, sha256;
};

// Works in two stages. The constructor and Build do the reading and change the members; after that
// the block sections are made by const methods that look things up. Anything that reads a file,
// takes a figure number or adds a finding belongs in the first stage, since the cover and the
// appendix are already finished when the second begins.
class ReportBuilder {
public:
    ReportBuilder(const std::string& recordPath, const core::RecordContents& record, const RecordFacts& facts,
                  const ReportOptions& options)
        : recordPath_(recordPath), record_(record), facts_(facts), options_(options) {
        // The record is noted first and the journal next, then each damage block's files in block
        // order; the appendix lists them in this order.
        used_.push_back({facts.shownName, "the record", facts.bytes.size(), facts.modified, facts.sha256});
        const BesideFile journalFile{{platform::JournalPathOf(recordPath)}, platform::JournalPathOf(facts.shownName)};
        journalShown_ = journalFile.shown;
        int error = 0;
        if (std::optional<std::string> bytes = read(journalFile, "the journal", kMaxJournal, &error)) {
            // CheckRecord is given the member and not a local of this branch, because the entries
            // in check_ are used through pointers long after the constructor has returned.
            journal_ = core::ReadJournal(*bytes);
            check_ = CheckRecord(facts.bytes, record, &*journal_);
        } else {
            journalNote_ = ReadNote(journalFile, error);
            check_ = CheckRecord(facts.bytes, record, nullptr);
        }
    }

    // The cover and the appendix, and the blocks between them made as they are set: a damage
    // block is made here (it reads the files beside the record, which the cover and the
    // appendix tell of), the others are made from the record and the journal alone.
    static Document Build(const std::shared_ptr<ReportBuilder>& builder) {
        // One pass over the blocks settles the figure numbers before any section exists. If block
        // 1 is a study with two results, block 2 a damage case with a case file and a picture, and
        // block 3 another study, their first figures are 1, 3 and 5.
        ReportBuilder& b = *builder;
        Document document;
        document.title = "Reconstruction report: " + b.facts_.shownName;
        document.footer = b.facts_.shownName + "\nSHA-256 " + b.facts_.sha256;
        document.paper = b.options_.paper;
        b.firstFigures_.resize(b.record_.blocks.size());
        for (std::size_t i = 0; i < b.record_.blocks.size(); ++i) {
            // Noted before the block takes any numbers. For a block without figures the value is
            // simply the next free number and is not used.
            b.firstFigures_[i] = b.figures_ + 1;
            const core::RecordedBlock& block = b.record_.blocks[i];
            if (block.kind == core::BlockKind::Damage) {
                b.readDamageFiles(i, core::DamageBlockNumber(b.record_, i));
            } else if (const core::JournalEntry* entry = b.check_.blocks[i].entry; entry && entry->study &&
                                                                                 block.kind == core::BlockKind::Study) {
                // The count must equal the number of histograms studyBlock draws, one for each
                // journal result. If one of the two changes alone, the captions of later figures
                // repeat or skip numbers.
                b.figures_ += static_cast<int>(entry->study->results.size());
            }
        }
        // The cover comes after the loop because it shows the case numbers and findings gathered
        // there, and the appendix needs the finished list of files read.
        document.sections.push_back(b.cover());
        document.sections.push_back(b.appendix());
        // Each function holds its own share of the builder, which therefore lives as long as the
        // document can still ask for a block. Pages are counted before they are written, so a
        // block may be asked for more than once and must come out the same each time; this is why
        // the section makers are const and look their figure numbers up.
        document.made = {b.record_.blocks.size(), 1, [builder](std::size_t i) { return builder->blockSection(i); },
                         [builder](std::size_t i) { return builder->blockHeading(i); }};
        return document;
    }

private:
    // Why a file beside the record cannot be read.
    static std::string ReadNote(const BesideFile& file, int error) {
        // Gives a clause without a capital or full stop, since callers set it in parentheses or
        // after a colon. A file that does not exist is told apart from one that exists but failed
        // to open or read.
        return error == ENOENT ? "there is no " + file.shown : file.shown + " cannot be read (" + std::strerror(error) + ")";
    }
    // Reads a file beside the record and notes it for the appendix; nothing (and *error says why)
    // where it cannot be read.
    std::optional<std::string> read(const BesideFile& file, const std::string& role, std::size_t most, int* error) {
        // A file enters the appendix's list once it has been read whole, so a missing or
        // unreadable one does not appear there. *error is written on failure alone; the callers
        // start it at 0.
        std::string bytes, where;
        if (const int err = platform::ReadWholeFile(file.path, &bytes, &where, most); err != 0) {
            *error = err;
            return std::nullopt;
        }
        platform::FileTime modified;
        platform::FileModified(file.path, &modified);
        used_.push_back({file.shown, role, bytes.size(), platform::UtcText(modified), core::Sha256Hex(bytes)});
        return bytes;
    }

    BesideFile beside(int number, const char* extension) const {
        return {{platform::BesideRecordPath(recordPath_, number, extension)},
                platform::BesideRecordPath(facts_.shownName, number, extension)};
    }

    static std::string FigureCaption(int number, const std::string& text) {
        return "Figure " + std::to_string(number) + ": " + text;
    }
    // Takes the next number and so changes the count: it is for the reading pass. The section
    // makers use FigureCaption with a number already given, as otherwise a section made twice
    // would number its figures anew.
    std::string figureCaption(const std::string& text) { return FigureCaption(++figures_, text); }

    // Keeps the numbers in the order they are first met, without empty ones or repeats, so a
    // number found both in a case file and in the journal is shown once on the cover.
    void addCaseNumber(const std::string& number) {
        if (number.empty()) return;
        for (const std::string& n : caseNumbers_)
            if (n == number) return;
        caseNumbers_.push_back(number);
    }

    // What the journal says of the block: checked, changed or missing.
    void verification(Section& section, std::size_t i, const core::JournalEntry* entry) const {
        // The matching and the changed state use the entry without testing it, so CheckRecord must
        // supply one with both. Only the state without a line may come with a null entry.
        const std::string block = "Block " + std::to_string(i + 1);
        switch (check_.blocks[i].state) {
            case BlockCheck::State::kMatches:
                section.pieces.push_back(Paragraph{"Verified: the block's bytes are those Velmar wrote on " +
                                                   JournalTimeText(entry->time) + " (SHA-256 " + entry->sha256 + ")."});
                break;
            case BlockCheck::State::kChanged:
                section.pieces.push_back(Paragraph{block + " does not match what Velmar wrote on " +
                                                       JournalTimeText(entry->time) +
                                                       ": its bytes have been changed since.",
                                                   false, true});
                break;
            case BlockCheck::State::kNoLine:
                section.pieces.push_back(
                    Paragraph{check_.journal ? block + " has no line in the journal: nothing shows what Velmar wrote for it."
                                             : "There is no journal beside the record: this block cannot be checked.",
                              false, check_.journal});
                break;
        }
    }

    static void inputsUnknown(Section& section) {
        section.pieces.push_back(Paragraph{"The inputs of this block are not known: no journal line describes it. "
                                           "What follows is what the record holds."});
    }

    // An entry without inputs adds nothing, rather than a table with a head and no rows. The SI
    // cell stays empty when the journal has no number for the input or SiFigure has no figure for
    // its unit. The widths are shares of the table's width, one per column, and add up to 1.
    static void inputsTable(Section& section, const core::JournalEntry& entry) {
        if (entry.inputs.empty()) return;
        Table table{{"Symbol", "Input", "Value as typed", "Unit", "SI"}, {}, {0.11, 0.35, 0.2, 0.14, 0.2}};
        for (const core::JournalValue& in : entry.inputs) {
            const std::optional<std::string> si = in.value ? SiFigure(*in.value, in.unit) : std::nullopt;
            table.rows.push_back({in.symbol, in.label, in.text, in.unit, si.value_or("")});
        }
        section.pieces.push_back(std::move(table));
    }

    static void resultsTable(Section& section, const std::vector<core::JournalValue>& results) {
        Table table{{"Result", "Value", "Unit", "SI"}, {}, {0.4, 0.2, 0.16, 0.24}};
        for (const core::JournalValue& r : results) {
            // Where the journal holds a result as text without a separate number, the number is
            // read from the start of that text, so that an SI figure can still be given.
            const std::optional<double> value = r.value ? r.value : NumberIn(r.text);
            const std::optional<std::string> si = value ? SiFigure(*value, r.unit) : std::nullopt;
            table.rows.push_back({r.label, r.text, r.unit, si.value_or("")});
        }
        section.pieces.push_back(std::move(table));
    }

    Section blockSection(std::size_t i) const {
        const core::RecordedBlock& block = record_.blocks[i];
        switch (block.kind) {
            case core::BlockKind::Calculation: return calculation(i, block);
            case core::BlockKind::Deceleration: return deceleration(i, block);
            case core::BlockKind::Damage: return damageCase(i, block);
            case core::BlockKind::Study: return studyBlock(i, block);
        }
        return {};
    }

    // The section makers take their headings from here as well, so the heading the document asks
    // for separately and the one on the section agree. For a damage block this needs
    // readDamageFiles to have run: at() throws for a block it has not seen.
    std::string blockHeading(std::size_t i) const {
        const core::RecordedBlock& block = record_.blocks[i];
        const std::string number = "Block " + std::to_string(i + 1) + ": ";
        switch (block.kind) {
            case core::BlockKind::Calculation: return number + After(block.lines[0], 9);
            case core::BlockKind::Deceleration: return number + "Time and Distance to Decelerate";
            case core::BlockKind::Damage: {
                const std::string& caseNumber = damageFiles_.at(i).caseNumber;
                return number + "Damage case" + (caseNumber.empty() ? "" : " " + caseNumber);
            }
            case core::BlockKind::Study: return number + Utf8(block.lines[0]);
        }
        return {};
    }

    // Lines are taken by position and their number is not tested: the block must have at least
    // five. Formula, substitution and result come from the record even when there is a journal
    // entry, which supplies the inputs and, if it has them, the results.
    Section calculation(std::size_t i, const core::RecordedBlock& block) const {
        const std::vector<std::string_view>& l = block.lines;
        Section section{blockHeading(i), {}};
        const core::JournalEntry* entry = check_.blocks[i].entry;
        verification(section, i, entry);
        if (entry) inputsTable(section, *entry);
        else inputsUnknown(section);
        Table formula{{}, {{"Formula used", After(l[1], 14)}}, {0.22, 0.78}};
        // Three asterisks in the place of the second formula mean there is none, and the row is
        // left out. A real second formula gets a row with an empty label, so that it reads on from
        // the first.
        if (const std::string second = After(l[2], 14); second != "***") formula.rows.push_back({"", second});
        formula.rows.push_back({"Substituting", After(l[3], 14)});
        section.pieces.push_back(std::move(formula));
        const std::string result = After(l[4], 14);
        if (entry && !entry->results.empty()) {
            resultsTable(section, entry->results);
        } else {
            // Without journal results the recorded text is split at its first blank: "52.3 mph"
            // becomes the value "52.3" and the unit "mph". Text without a blank is all value and
            // has no unit.
            const std::size_t blank = result.find(' ');
            const std::string value = result.substr(0, blank), unit = blank == std::string::npos ? "" : result.substr(blank + 1);
            resultsTable(section, {{"result", "Result", NumberIn(value), value, unit}});
        }
        section.pieces.push_back(Paragraph{LinesText(block)});
        return section;
    }

    // The table is filled from the record whether or not the journal knows the block; the journal
    // adds the inputs. Lines are taken by position up to l[11], so the block must have at least
    // twelve.
    Section deceleration(std::size_t i, const core::RecordedBlock& block) const {
        const std::vector<std::string_view>& l = block.lines;
        Section section{blockHeading(i), {}};
        const core::JournalEntry* entry = check_.blocks[i].entry;
        verification(section, i, entry);
        if (entry) inputsTable(section, *entry);
        else inputsUnknown(section);
        // An empty unit marks a figure that gets no SI value, such as a time or the drag factor;
        // *unit tests its first character. A figure that does not begin with a number is still
        // shown as recorded, with the SI cell empty.
        const auto row = [](const char* label, const std::string& text, const char* unit) {
            const std::optional<double> v = NumberIn(text);
            const std::optional<std::string> si = v && *unit ? SiFigure(*v, unit) : std::nullopt;
            return std::vector<std::string>{label, text, si.value_or("")};
        };
        section.pieces.push_back(Table{{"Figure", "As recorded", "SI"},
                                       {row("Initial speed", After(l[0], 10), "MPH"),
                                        row("Final speed", After(l[1], 10), "MPH"),
                                        row("Braking time", After(l[3], 10), ""),
                                        row("Braking distance", After(l[4], 10), "ft"),
                                        row("Total time", After(l[6], 10), ""),
                                        row("Total distance", After(l[8], 10), "ft"),
                                        row("Drag factor used", After(l[10], 18), ""),
                                        row("Reaction time", After(l[11], 18), "")},
                                       {0.3, 0.4, 0.3}});
        section.pieces.push_back(Paragraph{LinesText(block)});
        return section;
    }

    Section studyBlock(std::size_t i, const core::RecordedBlock& block) const {
        Section section{blockHeading(i), {}};
        const core::JournalEntry* entry = check_.blocks[i].entry;
        verification(section, i, entry);
        if (entry) {
            Table inputs{{"Symbol", "Input", "As typed", "Distribution"}, {}, {0.11, 0.33, 0.2, 0.36}};
            // Used by index beside the inputs below, so it must hold a line for each input, in the
            // same order. The distribution is what follows the last ": " of its line; searching
            // from the end keeps a colon earlier in the line from cutting it in the wrong place.
            const std::vector<std::string> words = DistributionLines(*entry, 2);
            for (std::size_t k = 0; k < entry->inputs.size(); ++k) {
                const core::JournalValue& in = entry->inputs[k];
                const std::string& line = words[k];
                inputs.rows.push_back({in.symbol, in.label + (in.unit.empty() ? "" : " (" + in.unit + ")"), in.text,
                                       line.substr(line.rfind(": ") + 2)});
            }
            section.pieces.push_back(std::move(inputs));
        } else {
            inputsUnknown(section);
        }
        Table figures{{"Figure", "Value"}, {}, {0.45, 0.55}};
        for (std::size_t k = 1; k < block.lines.size(); ++k) {
            if (block.lines[k] == std::string(48, '=') + " ") continue;
            const std::string line = Utf8(block.lines[k]);
            // Split at the first ": ", so "Mean: 41.2" gives the cells "Mean" and "41.2", and a
            // later colon stays in the value. A line without one is kept whole in the first
            // column, so that nothing recorded is dropped.
            const std::size_t colon = line.find(": ");
            if (colon == std::string::npos) figures.rows.push_back({line, ""});
            else figures.rows.push_back({line.substr(0, colon), line.substr(colon + 2)});
        }
        if (!figures.rows.empty()) section.pieces.push_back(std::move(figures));
        if (entry && entry->study) {
            for (std::size_t r = 0; r < entry->study->results.size(); ++r) {
                const HistogramFigure h = StudyHistogram(*entry, r, "");
                // The number is worked out from the block's first figure and not counted up: a
                // study that starts at figure 5 with three results has figures 5, 6 and 7 however
                // often the section is made.
                section.pieces.push_back(FigurePiece{h, FigureCaption(firstFigures_[i] + static_cast<int>(r),
                                                                      h.title + ", " + GroupedCount(entry->study->samples) + " samples")});
            }
        }
        section.pieces.push_back(Paragraph{LinesText(block)});
        return section;
    }

    // What a damage block's section shows of the files beside the record: read before the pages
    // are set, since the cover and the appendix tell of them, and kept small (the case's bytes,
    // the picture's) so that a record of many cases is not held as pages.
    struct DamageFiles {
        int number = 0;  // as the case module numbers damage blocks, which names the files
        // The bytes are kept and not the parsed lines; damageCase parses them again when the
        // section is made. What is drawn is thus the file as it was read for the appendix, not as
        // it may stand later.
        std::optional<std::string> caseBytes;
        int caseError = 0;  // why there is none
        // From the case file when it gives one, otherwise from the journal, and empty when neither
        // does.
        std::string caseNumber;
        std::string caseChanged;  // the finding where it is not the case Velmar wrote with the block
        int caseFigure = 0;       // the number of the figure drawn from it
        std::optional<Picture> picture;
        std::string pictureNote;  // in the picture's place where there is none and it was not left out
        bool noPicture = false;   // none beside the record
    };

    void readDamageFiles(std::size_t i, int number) {
        DamageFiles f;
        f.number = number;
        const BesideFile caseFile = beside(number, ".case");
        f.caseBytes = read(caseFile, "the case of block " + std::to_string(i + 1), kMaxCaseFile, &f.caseError);
        std::optional<std::vector<damage::CaseLine>> lines;
        if (f.caseBytes) lines = damage::ReadCaseLines(*f.caseBytes);
        const core::JournalEntry* entry = check_.blocks[i].entry;
        f.caseNumber = lines ? damage::CaseValueOf(*lines, "case").value_or("") : "";
        if (f.caseNumber.empty() && entry && entry->caseNumber) f.caseNumber = *entry->caseNumber;
        addCaseNumber(f.caseNumber);
        // Needs both a hash in the journal and a case file that was read. A missing case file is
        // no finding here; damageCase says so in the block's own section.
        if (entry && entry->caseSha256 && f.caseBytes && core::Sha256Hex(*f.caseBytes) != *entry->caseSha256) {
            f.caseChanged = "The case file " + caseFile.shown + " is not the one Velmar wrote with block " +
                            std::to_string(i + 1) + " on " + JournalTimeText(entry->time) + ".";
            besideFindings_.push_back(f.caseChanged);
        }
        // A number is taken exactly when the case could be parsed, the same condition under which
        // damageCase draws the figure. It comes before the picture is read, because the drawing
        // precedes the picture on the page.
        if (lines) f.caseFigure = ++figures_;
        // The case's time is passed on only when the case was read; without it there is nothing to
        // compare the picture with, and its age is not tested.
        readPicture(&f, beside(number, ".png"), i, f.caseBytes ? std::optional(caseTime(caseFile)) : std::nullopt);
        damageFiles_.emplace(i, std::move(f));
    }

    Section damageCase(std::size_t i, const core::RecordedBlock& block) const {
        const std::vector<std::string_view>& l = block.lines;
        const DamageFiles& f = damageFiles_.at(i);
        const BesideFile caseFile = beside(f.number, ".case");
        std::optional<std::vector<damage::CaseLine>> lines;
        if (f.caseBytes) lines = damage::ReadCaseLines(*f.caseBytes);
        const core::JournalEntry* entry = check_.blocks[i].entry;
        const std::string& caseNumber = f.caseNumber;

        Section section{blockHeading(i), {}};
        verification(section, i, entry);
        if (!f.caseChanged.empty()) section.pieces.push_back(Paragraph{f.caseChanged, false, true});
        // If the case file has no number of its own, caseNumber was filled from this same entry
        // and the two are equal, so the notice appears only when both sources give a number and
        // they differ.
        if (entry && entry->caseNumber && lines && *entry->caseNumber != caseNumber)
            section.pieces.push_back(Paragraph{"The journal gives this block the case number " + *entry->caseNumber +
                                                   ", its case file " + caseNumber + ".",
                                               false, true});

        Table results{{"Result", "Vehicle 1 as recorded", "SI", "Vehicle 2 as recorded", "SI"}, {}, {0.2, 0.22, 0.18, 0.22, 0.18}};
        const char* labels[] = {"Total delta-V", "Longitudinal delta-V", "Lateral delta-V", "Energy absorbed"};
        for (std::size_t r = 0; r < 4; ++r) {
            const bool energy = r == 3;
            const char* unit = energy ? "ft-lb" : "mph";
            const auto cells = [&](std::string_view line) -> std::pair<std::string, std::string> {
                const std::string text(line.size() > 27 ? line.substr(27) : "");
                const std::string recorded = energy ? RecordedFigures(text, " FT/LB ", " NT-M", "ft-lb", "N\xC2\xB7m")
                                                    : RecordedFigures(text, " (mph) ", " km/h", "mph", "km/h");
                // NumberIn stops after the first figure, which is the one in mph or ft-lb, so the
                // SI value does not come from the record's own metric figure. For "46541.1 FT/LB
                // 63063.2 NT-M" the cell is worked out from 46541.1 and comes to about 63101 J.
                const std::optional<double> v = NumberIn(text);
                return {recorded, v ? SiFigure(*v, unit).value_or("") : ""};
            };
            const auto [v1, si1] = cells(l[5 + r]);
            const auto [v2, si2] = cells(l[12 + r]);
            results.rows.push_back({labels[r], v1, si1, v2, si2});
        }
        section.pieces.push_back(std::move(results));
        section.pieces.push_back(Paragraph{"The record writes km/h and N\xC2\xB7m with the factors 1.609 and 1.355; the SI "
                                           "figures beside them are from its mph and ft-lb with the exact factors "
                                           "(1 mph = 1.609344 km/h, 1 ft-lb = 1.3558179483 J)."});

        if (lines) {
            Table inputs{{"Input", "Vehicle 1", "Vehicle 2"}, {}, {0.4, 0.3, 0.3}};
            const auto value = [&](const std::string& key) { return damage::CaseValueOf(*lines, key).value_or(""); };
            for (const InputRow& row : kInputRows) {
                const std::string v1 = value(std::string("vehicle1.") + row.key), v2 = value(std::string("vehicle2.") + row.key);
                // Leaves out the rows a, b and g when both vehicles have them empty. The letters
                // are tested as well as the length because d is also a one-letter key, and its row
                // stays even when empty. A coefficient typed for one vehicle alone keeps its row,
                // with the other cell blank.
                if (v1.empty() && v2.empty() && row.key[1] == '\0' && (row.key[0] == 'a' || row.key[0] == 'b' || row.key[0] == 'g'))
                    continue;  // no coefficients typed: the table's served
                inputs.rows.push_back({row.label, v1, v2});
            }
            section.pieces.push_back(Paragraph{"The case's inputs, from " + caseFile.shown +
                                               (caseNumber.empty() ? "" : ", case number " + caseNumber) + ":"});
            section.pieces.push_back(std::move(inputs));
            // Stiffness is tested before size, so a vehicle with 11 in both gets one sentence and
            // not two.
            if (value("vehicle2.stiffness") == "11")
                section.pieces.push_back(Paragraph{"Vehicle 2 is a fixed barrier (stiffness class 11): its figures are 0."});
            else if (value("vehicle2.size") == "11")
                section.pieces.push_back(Paragraph{"Vehicle 2 has size class 11 and is recorded as a barrier, with figures of 0."});
            section.pieces.push_back(FigurePiece{
                CaseFigure{damage::CaseOfLines(*lines), caseFile.shown, caseNumber},
                FigureCaption(f.caseFigure, "Case " + (caseNumber.empty() ? std::string("without a number") : caseNumber) +
                                                " (block " + std::to_string(i + 1) + ") drawn to scale from " +
                                                caseFile.shown +
                                                ": both vehicles in their size class's outline, the crush profiles, the "
                                                "centres of damage and the PDOF lines")});
        } else if (entry && !entry->inputs.empty()) {
            section.pieces.push_back(Paragraph{"No case file beside the record (" + ReadNote(caseFile, f.caseError) + "); the inputs as the journal gives them:"});
            inputsTable(section, *entry);
        } else {
            section.pieces.push_back(Paragraph{"No case file beside the record (" + ReadNote(caseFile, f.caseError) + "): the inputs of this block are not known."});
        }
        // Three outcomes that readPicture has already settled: a picture with its caption, no
        // picture file at all, or a note on why the file found was not used.
        if (f.picture) section.pieces.push_back(*f.picture);
        else if (f.noPicture)
            section.pieces.push_back(Paragraph{"No picture " + beside(f.number, ".png").shown +
                                               " beside the record (ShowIt was not used for this block)."});
        else section.pieces.push_back(Paragraph{f.pictureNote});
        section.pieces.push_back(Paragraph{LinesText(block)});
        return section;
    }

    static platform::FileTime caseTime(const BesideFile& file) {
        platform::FileTime time;
        platform::FileModified(file.path, &time);
        return time;
    }

    // ShowIt's picture of the block, after the figure drawn to scale, or what stands in its place.
    void readPicture(DamageFiles* f, const BesideFile& picture, std::size_t i, const std::optional<platform::FileTime>& caseTime) {
        platform::FileTime pictureTime;
        // Asking for the time also serves as the test of existence. Other failures are not decided
        // here: the read further down meets them and gives the reason.
        if (platform::FileModified(picture.path, &pictureTime) == ENOENT) {
            f->noPicture = true;
            return;
        }
        // The picture of a block is saved after its case file; one older than that is left over
        // from an earlier record of this name.
        if (caseTime && pictureTime < *caseTime) {
            f->pictureNote = "The picture " + picture.shown +
                             " is older than this block's case file and is left out: it belongs to an earlier record of "
                             "this name.";
            return;
        }
        int error = 0;
        // The caption is made after the read has succeeded, so an unreadable picture leaves no gap
        // in the figure numbers.
        if (std::optional<std::string> png = read(picture, "the picture of block " + std::to_string(i + 1), kMaxPicture, &error))
            f->picture = Picture{std::move(*png), figureCaption("The picture as shown on the screen (ShowIt), " + picture.shown)};
        else
            f->pictureNote = "The picture: " + ReadNote(picture, error) + ".";
    }

    Section cover() {
        Section first{"", {}};
        // Keeps the cover out of the table of contents that it ends with.
        first.inContents = false;
        std::string firstTime, lastTime;
        int calculations = 0, damage = 0, studies = 0;
        for (std::size_t i = 0; i < record_.blocks.size(); ++i) {
            const core::BlockKind kind = record_.blocks[i].kind;
            // Decelerations are counted among the calculations; the three counts together cover
            // the four kinds of block.
            calculations += kind == core::BlockKind::Calculation || kind == core::BlockKind::Deceleration ? 1 : 0;
            damage += kind == core::BlockKind::Damage ? 1 : 0;
            studies += kind == core::BlockKind::Study ? 1 : 0;
            if (const core::JournalEntry* e = check_.blocks[i].entry) {
                // Finds the earliest and the latest time, whatever order the blocks stand in. The
                // times are compared as text, which is right as long as the journal writes them in
                // a form that sorts by date.
                if (firstTime.empty() || e->time < firstTime) firstTime = e->time;
                if (lastTime.empty() || e->time > lastTime) lastTime = e->time;
                // Has to come before the table below is filled. When a block's case file and its
                // journal entry give different numbers, the cover lists both.
                if (e->caseNumber) addCaseNumber(*e->caseNumber);
            }
        }
        std::string blocks = std::to_string(record_.blocks.size());
        std::vector<std::string> parts;
        const std::tuple<int, const char*, const char*> kinds[] = {{calculations, " calculation", " calculations"},
                                                                   {damage, " damage case", " damage cases"},
                                                                   {studies, " study", " studies"}};
        // Kinds with no blocks are left out, so the cell reads like "5: 3 calculations, 2
        // studies"; a record without blocks shows just "0".
        for (const auto& [count, one, more] : kinds)
            if (count > 0) parts.push_back(std::to_string(count) + (count == 1 ? one : more));
        if (!parts.empty()) blocks += ": " + Joined(parts);
        const std::string unknown = check_.journal ? "not known" : "not known (no journal)";
        const auto given = [](const std::string& text) { return text.empty() ? std::string("not given") : text; };
        first.pieces.push_back(Table{{},
                                     {{"Record", facts_.shownName},
                                      {"Investigator", given(options_.investigator)},
                                      {"Agency", given(options_.agency)},
                                      {"Case numbers", caseNumbers_.empty() ? "none found" : Joined(caseNumbers_)},
                                      {"First block", firstTime.empty() ? unknown : JournalTimeText(firstTime)},
                                      {"Last block", lastTime.empty() ? unknown : JournalTimeText(lastTime)},
                                      {"Blocks", blocks},
                                      {"Last modified", facts_.modified},
                                      {"Journal", check_.journal ? journalShown_ + ", " + std::to_string(journal_->lines.size()) + " line(s)"
                                                                 : "none (" + journalNote_ + ")"}},
                                     {0.22, 0.78}});
        first.pieces.push_back(Paragraph{"Record SHA-256: " + facts_.sha256, true});
        first.pieces.push_back(Paragraph{"Verification", false, true});
        // Collected before anything is shown, because the sentence that all is well depends on
        // there being none. A missing journal is itself a finding, so that sentence cannot appear
        // without one. What follows about the header, line ends and foreign lines is told
        // separately and does not affect it.
        std::vector<std::string> findings;
        for (std::size_t i = 0; i < check_.blocks.size(); ++i) {
            const BlockCheck& b = check_.blocks[i];
            const std::string block = "Block " + std::to_string(i + 1);
            if (b.state == BlockCheck::State::kChanged)
                findings.push_back(block + " does not match what Velmar wrote on " + JournalTimeText(b.entry->time) + ".");
            else if (b.state == BlockCheck::State::kNoLine && check_.journal)
                findings.push_back(block + " has no line in the journal.");
        }
        findings.insert(findings.end(), besideFindings_.begin(), besideFindings_.end());
        if (check_.journal && !check_.chainWhole)
            findings.push_back("The journal's chain is broken: " + Joined(check_.chainBreaks) + ".");
        for (const int line : check_.linesWithoutBlock)
            findings.push_back("Journal line " + std::to_string(line) + " names a block the record does not hold.");
        if (!check_.journal)
            findings.push_back("There is no journal beside the record (" + journalNote_ +
                               "): no block can be checked against what Velmar wrote.");
        for (const std::string& f : findings) first.pieces.push_back(Paragraph{f, false, true});
        if (findings.empty())
            first.pieces.push_back(Paragraph{"Every block matches the line Velmar wrote for it in the journal, and the "
                                             "journal's chain of SHA-256 is whole."});
        if (!record_.header)
            first.pieces.push_back(Paragraph{"The record does not begin with the header of a Velmar record (\"Summary of Session: \" and its line of equals signs).", false, true});
        if (record_.withoutCrLf.count > 0)
            first.pieces.push_back(Paragraph{LinesCount(record_.withoutCrLf.count) + " of the record are not ended by CR LF: " +
                                                 (record_.withoutCrLf.count == 1 ? "line " : "lines ") +
                                                 RunsText(record_.withoutCrLf) + ".",
                                             false, true});
        if (record_.foreignRuns.count > 0) {
            first.pieces.push_back(Paragraph{LinesCount(record_.foreignRuns.count) +
                                                 " of the record fit no block of a Velmar record: " +
                                                 (record_.foreignRuns.count == 1 ? "line " : "lines ") +
                                                 RunsText(record_.foreignRuns) + ".",
                                             false, true});
            // The count covers all foreign lines while the list may hold just the first of them:
            // with 250 counted and 100 listed, 150 are said to be missing from the table. The
            // subtraction is unsigned, so the list must not be longer than the count.
            const std::size_t unlisted = record_.foreignRuns.count - record_.foreign.size();
            first.pieces.push_back(Paragraph{unlisted == 0 ? std::string("They read:")
                                                           : "The first " + std::to_string(record_.foreign.size()) +
                                                                 " of them read (" + LinesCount(unlisted) +
                                                                 " more are not listed):"});
            Table foreign{{"Line", "Text"}, {}, {0.12, 0.88}};
            for (const core::ForeignLine& f : record_.foreign)
                foreign.rows.push_back({std::to_string(f.number), Utf8(f.text) + (f.cut ? "\xE2\x80\xA6 (the line goes on)" : "")});
            first.pieces.push_back(std::move(foreign));
        } else if (record_.header) {
            first.pieces.push_back(Paragraph{"Every line of the record belongs to its header or to one of its blocks."});
        }
        first.pieces.push_back(Contents{});
        return first;
    }

    Section appendix() {
        Section section{"Appendix: the files this report used", {}};
        section.newPage = true;
        section.pieces.push_back(Paragraph{"Each file as it stood when the report was made."});
        Table files{{"File", "Used as", "Bytes", "Modified"}, {}, {0.34, 0.26, 0.12, 0.28}};
        for (const UsedFile& f : used_) files.rows.push_back({f.shown, f.role, std::to_string(f.size), f.modified});
        section.pieces.push_back(std::move(files));
        section.pieces.push_back(Paragraph{"Their SHA-256, as sha256sum writes them in the record's folder "
                                           "(sha256sum -c checks them there):"});
        // The hash, two blanks and the bare file name are the form sha256sum -c reads. The folder
        // is cut off because the check is run inside it; for a name without a slash find_last_of
        // gives npos, and npos + 1 is 0, which keeps the whole name.
        for (const UsedFile& f : used_)
            section.pieces.push_back(Paragraph{f.sha256 + "  " + f.shown.substr(f.shown.find_last_of('/') + 1), true});
        return section;
    }

    // These four refer to the caller's objects. The document's functions keep the builder alive
    // but not what it refers to, and block sections made later still use the path, the record and
    // the facts.
    const std::string& recordPath_;
    const core::RecordContents& record_;
    const RecordFacts& facts_;
    const ReportOptions& options_;
    // Empty when the journal could not be read; journalNote_ then says why. The cover tests
    // check_.journal before it uses this.
    std::optional<core::JournalContents> journal_;
    std::string journalShown_, journalNote_;
    RecordCheck check_;
    std::vector<UsedFile> used_;
    std::vector<std::string> caseNumbers_;
    std::vector<std::string> besideFindings_;  // files beside the record that are not as Velmar wrote them
    // The last number given out. It no longer changes once Build has gone through the blocks.
    int figures_ = 0;
    std::vector<int> firstFigures_;                      // each block's first figure's number
    // Keyed by the block's index in the record, which differs from DamageFiles::number as soon as
    // blocks of other kinds stand between damage blocks.
    std::unordered_map<std::size_t, DamageFiles> damageFiles_;  // by block
};

}  // namespace

// Works out names alone and opens nothing, so the list may hold files that do not exist. It must
// follow the builder's naming: the journal, then a case and a picture for each damage block, so a
// record with three damage blocks gives 1 + 3 * 2 = 7 names.
std::vector<FileRead> FilesBesideRead(const std::string& recordPath, const std::string& shownRecord,
                                      const core::RecordContents& record) {
    std::vector<FileRead> names{{platform::JournalPathOf(recordPath), platform::JournalPathOf(shownRecord)}};
    for (std::size_t i = 0; i < record.blocks.size(); ++i) {
        if (record.blocks[i].kind != core::BlockKind::Damage) continue;
        const int number = core::DamageBlockNumber(record, i);
        for (const char* extension : {".case", ".png"})
            names.push_back({platform::BesideRecordPath(recordPath, number, extension),
                             platform::BesideRecordPath(shownRecord, number, extension)});
    }
    return names;
}

// The files are read during this call, but the blocks are not set yet: the path, record and facts
// passed in must stay alive and unchanged until the document has been set.
Document RecordDocument(const std::string& recordPath, const core::RecordContents& record, const RecordFacts& facts,
                        const ReportOptions& options) {
    return ReportBuilder::Build(std::make_shared<ReportBuilder>(recordPath, record, facts, options));
}

}  // namespace velmar::report
