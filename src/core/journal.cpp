/*
 * Writes and reads a journal of one JSON object per line, chained by hashes: each written line
 * carries the SHA-256 of the line before it. JournalForBlocks numbers the entries and hashes their
 * blocks, then JournalLinesAfter serialises them through JournalLine and links them. ReadJournal
 * goes the other way, recomputing the hashes and comparing them with the stored ones. Both
 * directions must hash the same bytes, a line without its line end, or the chain breaks. Malformed
 * lines are reported as problems in the result instead of stopping the reading.
 */
#include "core/journal.h"

#include <nlohmann/json.hpp>

#include "core/record_reading.h"
#include "core/sha256.h"

namespace velmar::core {
namespace {

using Json = nlohmann::ordered_json;

// A missing value is written as null, which ValuesOf reads back as missing and not as 0.
Json Number(const std::optional<double>& value) { return value ? Json(*value) : Json(nullptr); }

// Keyed by symbol, in the order given, since ordered_json keeps insertion order. A repeated symbol
// overwrites the earlier value.
Json ValuesJson(const std::vector<JournalValue>& values) {
    Json object = Json::object();
    for (const JournalValue& v : values)
        object[v.symbol] = Json{{"label", v.label}, {"value", Number(v.value)}, {"text", v.text}, {"unit", v.unit}};
    return object;
}

// The keys must match those StudyOf reads, which replaces a missing key with a default without
// reporting it.
Json StudyJson(const JournalStudy& study) {
    Json results = Json::object();
    for (const JournalStudyResult& r : study.results)
        results[r.symbol] = Json{{"label", r.label},
                                 {"unit", r.unit},
                                 {"mean", r.mean},
                                 {"sd", r.sd},
                                 {"median", r.median},
                                 {"interval", Json{{"low", r.low}, {"high", r.high}}},
                                 {"with_value", r.withValue},
                                 {"without_value", r.withoutValue},
                                 {"histogram", Json{{"edges", r.histogram.edges}, {"counts", r.histogram.counts}}}};
    return Json{{"samples", study.samples}, {"seed", study.seed}, {"level", study.level}, {"results", results}};
}

Json Optional(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// A missing key or a value of another type gives an empty string, so a damaged line does not throw
// here.
std::string Text(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Keeps an absent or null text apart from an empty one. The chain needs this: a null "previous"
// marks a first line.
std::optional<std::string> OptionalText(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

double NumberOf(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : 0.0;
}

// Entries that are not objects are skipped; a "value" that is not a number leaves the value unset
// while its label, text and unit are kept.
std::vector<JournalValue> ValuesOf(const Json& object, const char* key) {
    std::vector<JournalValue> values;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_object()) return values;
    for (const auto& [symbol, v] : it->items()) {
        if (!v.is_object()) continue;
        JournalValue value{symbol, Text(v, "label"), std::nullopt, Text(v, "text"), Text(v, "unit")};
        if (const auto n = v.find("value"); n != v.end() && n->is_number()) value.value = n->get<double>();
        values.push_back(std::move(value));
    }
    return values;
}

std::optional<JournalStudy> StudyOf(const Json& object) {
    const auto it = object.find("study");
    if (it == object.end() || !it->is_object()) return std::nullopt;
    JournalStudy study;
    study.samples = static_cast<long>(NumberOf(*it, "samples"));
    // Read as an integer, not through NumberOf: a double cannot hold each 64-bit seed, and
    // 9007199254740993 would come back as 9007199254740992. A negative or fractional seed leaves
    // the default.
    if (const auto seed = it->find("seed"); seed != it->end() && seed->is_number_unsigned())
        study.seed = seed->get<std::uint64_t>();
    study.level = NumberOf(*it, "level");
    if (const auto results = it->find("results"); results != it->end() && results->is_object()) {
        for (const auto& [symbol, r] : results->items()) {
            if (!r.is_object()) continue;
            JournalStudyResult result;
            result.symbol = symbol;
            result.label = Text(r, "label");
            result.unit = Text(r, "unit");
            result.mean = NumberOf(r, "mean");
            result.sd = NumberOf(r, "sd");
            result.median = NumberOf(r, "median");
            if (const auto interval = r.find("interval"); interval != r.end() && interval->is_object()) {
                result.low = NumberOf(*interval, "low");
                result.high = NumberOf(*interval, "high");
            }
            result.withValue = static_cast<long>(NumberOf(r, "with_value"));
            result.withoutValue = static_cast<long>(NumberOf(r, "without_value"));
            if (const auto h = r.find("histogram"); h != r.end() && h->is_object()) {
                const auto edges = h->find("edges"), counts = h->find("counts");
                // A histogram with 10 counts needs 11 edges. If the sizes disagree, both lists
                // stay empty, so a reader can rely on that relation.
                if (edges != h->end() && counts != h->end() && edges->is_array() && counts->is_array() &&
                    edges->size() == counts->size() + 1) {
                    // An element that is not a number becomes 0 instead of being dropped, which
                    // keeps the two sizes in step.
                    for (const Json& e : *edges) result.histogram.edges.push_back(e.is_number() ? e.get<double>() : 0.0);
                    for (const Json& c : *counts) result.histogram.counts.push_back(c.is_number() ? c.get<long>() : 0);
                }
            }
            study.results.push_back(std::move(result));
        }
    }
    return study;
}

// The entry of a line Velmar wrote; nothing when it is not one (*problem says why).
std::optional<JournalEntry> EntryOf(const Json& object, std::string* problem) {
    if (!object.is_object()) {
        *problem = "not a JSON object";
        return std::nullopt;
    }
    const auto schema = object.find("schema");
    // The type is tested before get, which would throw on a text. The schema is checked before any
    // other field, because the keys read below belong to this schema.
    if (schema == object.end() || !schema->is_number_integer() || schema->get<int>() != kJournalSchema) {
        *problem = "not a journal line of schema " + std::to_string(kJournalSchema);
        return std::nullopt;
    }
    const auto block = object.find("block");
    // Compared as long long first, so that the number is known to fit when it is read as int
    // below.
    if (block == object.end() || !block->is_number_integer() || block->get<long long>() < 1 ||
        block->get<long long>() > 1000000000) {
        *problem = "no block number";
        return std::nullopt;
    }
    JournalEntry entry;
    entry.block = block->get<int>();
    // From here on nothing rejects the line: missing texts become empty and missing groups stay
    // empty or unset.
    entry.kind = Text(object, "kind");
    entry.title = Text(object, "title");
    entry.name = Text(object, "name");
    entry.time = Text(object, "time");
    entry.inputs = ValuesOf(object, "inputs");
    entry.results = ValuesOf(object, "results");
    entry.study = StudyOf(object);
    entry.caseNumber = OptionalText(object, "case");
    entry.caseFile = OptionalText(object, "case_file");
    entry.caseSha256 = OptionalText(object, "case_sha256");
    entry.sha256 = Text(object, "sha256");
    return entry;
}

}  // namespace

// The order of the keys is part of the line's bytes and so of its hash. previous is the hash of
// the line before, or nothing for a first line, which is written as null.
std::string JournalLine(const JournalEntry& e, const std::optional<std::string>& previous) {
    Json line{{"schema", kJournalSchema}, {"block", e.block},   {"kind", e.kind},
              {"title", e.title},         {"name", e.name},     {"time", e.time},
              {"inputs", ValuesJson(e.inputs)}, {"results", ValuesJson(e.results)}};
    if (e.study) line["study"] = StudyJson(*e.study);
    // Damage entries carry all three case keys, null where unset; other kinds leave the keys out.
    if (e.kind == "damage") {
        line["case"] = Optional(e.caseNumber);
        line["case_file"] = Optional(e.caseFile);
        line["case_sha256"] = Optional(e.caseSha256);
    }
    line["sha256"] = e.sha256;
    line["previous"] = Optional(previous);
    // A text that is not UTF-8 is written with U+FFFD where it breaks: the line stays one JSON value.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Returns only the text to append, not the journal as a whole. With nothing but line ends in
// before, the first new line gets a null "previous".
std::string JournalLinesAfter(std::string_view before, const std::vector<JournalEntry>& entries) {
    std::optional<std::string> previous;
    // The last line of the journal, without its line end; a line left without one is ended first.
    std::string out;
    std::string_view rest = before;
    if (!rest.empty() && rest.back() != '\n') out += '\n';
    while (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
    // Trailing newlines are gone by now, so for "A\nB\n" the last line is "B". Its '\r' is dropped
    // as well because ReadJournal hashes lines without it.
    if (!rest.empty()) {
        const std::size_t start = rest.rfind('\n');
        std::string_view last = rest.substr(start == std::string_view::npos ? 0 : start + 1);
        if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
        previous = Sha256Hex(last);
    }
    for (const JournalEntry& entry : entries) {
        const std::string line = JournalLine(entry, previous);
        out += line;
        out += '\n';
        // Hashed without the newline just added, as ReadJournal will see it; the next entry then
        // links to this one.
        previous = Sha256Hex(line);
    }
    return out;
}

JournalWrite JournalForBlocks(std::string_view recordBefore, std::string_view journalBefore,
                              std::vector<JournalEntry> entries, const std::vector<std::string>& blocks) {
    // An empty record starts the journal anew: numbering begins at 1, journalBefore is ignored and
    // the chain has no predecessor. Otherwise a record of 3 blocks makes the first new entry
    // number 4.
    const bool fresh = recordBefore.empty();
    int number = fresh ? 1 : static_cast<int>(ReadRecord(recordBefore).blocks.size()) + 1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].block = number++;
        // entries[i] describes blocks[i]; an entry without a block gets an empty hash. Number and
        // hash must be set before the lines are built, as both go into the bytes that the next
        // line's "previous" covers.
        entries[i].sha256 = i < blocks.size() ? Sha256Hex(blocks[i]) : std::string();
    }
    return {JournalLinesAfter(fresh ? std::string_view() : journalBefore, entries), fresh};
}

JournalContents ReadJournal(std::string_view bytes) {
    JournalContents contents;
    std::optional<std::string> lastSha;
    int number = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // A last line without a newline runs to the end of the bytes: find gives npos and min cuts
        // it to the size.
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        std::string_view text = bytes.substr(at, end - at);
        at = end + 1;
        // Counted before blank lines are skipped, so lineNumber matches the line's place in the
        // file.
        ++number;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (text.empty()) continue;
        JournalLineRead line;
        line.lineNumber = number;
        line.sha256 = Sha256Hex(text);
        // The last argument turns exceptions off; broken JSON comes back as a discarded value.
        const Json object = Json::parse(text.begin(), text.end(), nullptr, false);
        if (object.is_discarded()) {
            line.problem = "not JSON";
        } else {
            line.entry = EntryOf(object, &line.problem);
            line.previous = object.is_object() ? OptionalText(object, "previous") : std::nullopt;
        }
        line.chained = line.entry && line.previous == lastSha;
        if (line.entry && !line.chained)
            line.problem = lastSha ? "its \"previous\" is not the SHA-256 of the line before it"
                                   : "the first line names a line before it";
        // One line that is unreadable or out of chain makes this false for the rest of the
        // reading.
        contents.chainWhole = contents.chainWhole && line.chained;
        // Taken over even from a line with a problem, so the next line is compared with its actual
        // neighbour and not with the last good one.
        lastSha = line.sha256;
        contents.lines.push_back(std::move(line));
    }
    return contents;
}

}  // namespace velmar::core
