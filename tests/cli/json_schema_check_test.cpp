// The schema check that the command line's tests rely on: it must find what breaks the schema.
#include "cli/json_schema_check.h"

#include <gtest/gtest.h>

namespace velmar::test {
namespace {

using nlohmann::json;

// The smallest sound document the cases start from. It must conform itself, or each spoiled copy
// would be refused for a reason that has nothing to do with its case.
json Computation() {
    return json::parse(R"({"schema": 2, "command": "calc", "name": "n", "title": "t",
        "inputs": {"D": {"label": "D:", "value": 1, "text": "1", "given": true, "unit": "ft", "unit_text": "ft"}},
        "results": {"result": {"label": "Result", "value": null, "text": null, "unit": null, "unit_text": ""}},
        "formula": null, "substitution": null, "lines": [], "notes": []})");
}

TEST(JsonSchemaCheck, AcceptsTheShapeAndFindsWhatBreaksIt) {
    // Comparing with an empty list, instead of asking empty(), makes a failure print the faults
    // found.
    EXPECT_EQ(SchemaViolations(VelmarSchema(), Computation()), std::vector<std::string>{});
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each one edits
        // the document in place.
        void (*spoil)(json&);
    } cases[] = {
        {"a unit outside the vocabulary", [](json& j) { j["inputs"]["D"]["unit"] = "MPH"; }},
        {"a number as text", [](json& j) { j["inputs"]["D"]["value"] = "1"; }},
        {"a missing key", [](json& j) { j["results"]["result"].erase("text"); }},
        {"a key of its own", [](json& j) { j["extra"] = true; }},
        {"another schema number", [](json& j) { j["schema"] = 1; }},
        {"a range without its points", [](json& j) {
             j["range"] = json::parse(R"({"inputs": {}, "without_value": 0, "sampled": false, "results": {}})");
         }},
        {"a key in the old style", [](json& j) { j["inputs"]["D"]["unitText"] = j["inputs"]["D"]["unit_text"]; }},
        {"an input that does not say whether it was given", [](json& j) { j["inputs"]["D"].erase("given"); }},
        {"a study that is not keyed by result", [](json& j) {
             // The statistics stand directly under "study", with no result's name between, as
             // "result" stands under "results" above.
             j["study"] = json::parse(R"({"samples": 1, "seed": 1, "level": 95, "mean": 1, "sd": 0, "median": 1,
                 "interval": null, "without_value": 0, "sensitivity": [], "histogram": {"edges": [], "counts": []}})");
         }},
    };
    for (const auto& c : cases) {
        // A fresh document for each case, so that one case's damage cannot hide whether the next
        // is found.
        json j = Computation();
        c.spoil(j);
        // Asks only that some fault is reported, not which one, so a new case should break a
        // single thing. A miss is named by its description and the remaining cases still run.
        EXPECT_FALSE(SchemaViolations(VelmarSchema(), j).empty()) << c.what;
    }
}

}  // namespace
}  // namespace velmar::test
