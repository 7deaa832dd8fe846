#pragma once
// A JSON Schema check for the part of the language that docs/velmar.schema.json uses: type,
// enum, const, properties, required, additionalProperties, items, anyOf and "$ref" into
// "#/$defs/". Anything else in a schema is a fault of the schema, reported as such.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmar::test {

// The places where the document breaks the schema, each as "/path: what"; empty: it conforms.
std::vector<std::string> SchemaViolations(const nlohmann::json& schema, const nlohmann::json& document);

// docs/velmar.schema.json, read from the source tree.
const nlohmann::json& VelmarSchema();

// The command line's output parsed, each place where it breaks VelmarSchema() a test failure.
nlohmann::ordered_json ConformingJson(const std::string& output);

}  // namespace velmar::test
