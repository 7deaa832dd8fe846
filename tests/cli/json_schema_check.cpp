/*
 * Walks a schema and a document side by side and gathers each mismatch as a line of text that
 * starts with the path to the value. SchemaViolations starts a Checker at the root of both, and
 * check() then calls itself through references, alternatives, object members and array items. The
 * calls on one Checker share a single fault list, while each anyOf alternative is tried on a
 * separate Checker so that its faults can be thrown away. ConformingJson turns what is left into
 * test failures against the schema that VelmarSchema() loads.
 */
#include "cli/json_schema_check.h"

#include <fstream>

#include <gtest/gtest.h>
#include <set>

namespace velmar::test {
namespace {

using nlohmann::json;

// A type name that is not listed matches nothing, so a misspelt type in the schema shows up as a
// fault and does not pass unnoticed.
bool HasType(const json& value, const std::string& type) {
    if (type == "object") return value.is_object();
    if (type == "array") return value.is_array();
    if (type == "string") return value.is_string();
    if (type == "boolean") return value.is_boolean();
    if (type == "null") return value.is_null();
    if (type == "number") return value.is_number();
    // A float with no fractional part counts as an integer: 3.0 survives the trip through long
    // long unchanged, while 3.5 comes back as 3 and fails.
    if (type == "integer") return value.is_number_integer() || (value.is_number_float() && value.get<double>() == static_cast<double>(static_cast<long long>(value.get<double>())));
    return false;
}

class Checker {
public:
    explicit Checker(const json& root) : root_(root) {}
    // Grows over the whole walk and is not cleared by check(), so a verdict on one document needs
    // a new Checker.
    std::vector<std::string> faults;

    // A reference that cannot be resolved or a wrong type ends the check of this value; after
    // other faults it goes on, so one run can report several.
    void check(const json& schema, const json& value, const std::string& path) {
        // Keywords such as title and description are accepted but test nothing. A keyword missing
        // from this set is reported because it would otherwise be skipped in silence and the
        // document would seem to conform.
        static const std::set<std::string> kKnown = {"$schema", "$id", "title", "description", "$defs", "type",
                                                     "enum", "const", "properties", "required",
                                                     "additionalProperties", "items", "anyOf", "$ref"};
        for (const auto& item : schema.items())
            if (!kKnown.count(item.key())) faults.push_back(path + ": the schema uses '" + item.key() + "'");
        if (schema.contains("$ref")) {
            const std::string ref = schema["$ref"];
            const std::string prefix = "#/$defs/";
            // rfind with position 0 tests only the start of the string. For "#/$defs/unit" the
            // prefix is 8 characters long, and the name looked up is "unit".
            if (ref.rfind(prefix, 0) != 0 || !root_["$defs"].contains(ref.substr(prefix.size()))) {
                faults.push_back(path + ": unknown $ref " + ref);
                return;
            }
            // The value and path stay the same, since a reference does not descend into the
            // document. Keywords that stand beside $ref are still applied afterwards.
            check(root_["$defs"][ref.substr(prefix.size())], value, path);
        }
        if (schema.contains("anyOf")) {
            bool any = false;
            for (const json& option : schema["anyOf"]) {
                // A separate fault list keeps a failed alternative from counting against the
                // document when another one matches. An unsupported keyword inside an alternative
                // makes that alternative fail.
                Checker inner(root_);
                inner.check(option, value, path);
                any = any || inner.faults.empty();
            }
            if (!any) faults.push_back(path + ": matches none of anyOf: " + value.dump());
        }
        if (schema.contains("type")) {
            const json& type = schema["type"];
            bool ok = false;
            if (type.is_string()) ok = HasType(value, type);
            // The type may be one name or a list of names; for a single name this loop runs over
            // an empty array. With ["string", "null"], a null value fails the first name and
            // passes the second.
            for (const json& t : type.is_array() ? type : json::array()) ok = ok || HasType(value, t);
            if (!ok) {
                faults.push_back(path + ": " + value.dump() + " is not of type " + type.dump());
                // Further checks on a value of the wrong type would only add faults that follow
                // from this one.
                return;
            }
        }
        if (schema.contains("enum")) {
            bool found = false;
            // The library compares numbers by value, so 2 and 2.0 are equal here and in const.
            for (const json& e : schema["enum"]) found = found || e == value;
            if (!found) faults.push_back(path + ": " + value.dump() + " is not one of " + schema["enum"].dump());
        }
        if (schema.contains("const") && schema["const"] != value)
            faults.push_back(path + ": " + value.dump() + " is not " + schema["const"].dump());
        // The object keywords are passed over for other kinds of value; only "type" can demand
        // that the value be an object.
        if (value.is_object()) checkObject(schema, value, path);
        if (value.is_array() && schema.contains("items"))
            for (std::size_t i = 0; i < value.size(); ++i) check(schema["items"], value[i], path + "/" + std::to_string(i));
    }

private:
    void checkObject(const json& schema, const json& value, const std::string& path) {
        for (const json& name : schema.value("required", json::array()))
            if (!value.contains(name.get<std::string>())) faults.push_back(path + ": lacks " + name.dump());
        const json properties = schema.value("properties", json::object());
        for (const auto& item : value.items()) {
            const std::string at = path + "/" + item.key();
            if (properties.contains(item.key())) {
                // Listed properties are checked only when present; their absence is a fault only
                // if "required" names them.
                check(properties[item.key()], item.value(), at);
            } else if (schema.contains("additionalProperties")) {
                // An unlisted key passes if this keyword is absent or true, is a fault if it is
                // false, and is checked against the keyword's value if that is a schema.
                const json& extra = schema["additionalProperties"];
                if (extra.is_boolean()) {
                    if (!extra.get<bool>()) faults.push_back(at + ": is not allowed");
                } else {
                    check(extra, item.value(), at);
                }
            }
        }
    }

    // Held by reference and passed on to the inner checkers, so the root schema must outlive them
    // all. References are resolved from here, however deep the current schema lies.
    const json& root_;
};

}  // namespace

std::vector<std::string> SchemaViolations(const nlohmann::json& schema, const nlohmann::json& document) {
    Checker checker(schema);
    // The empty path makes a top-level key read as "/inputs", and the first item of a list as
    // "/lines/0".
    checker.check(schema, document, "");
    return checker.faults;
}

const nlohmann::json& VelmarSchema() {
    // Parsed once, on the first call. A file that cannot be opened makes the parse throw.
    // VELMAR_SOURCE_DIR must expand to a string literal, because it is joined to the one after it.
    static const nlohmann::json schema = nlohmann::json::parse(std::ifstream(VELMAR_SOURCE_DIR "/docs/velmar.schema.json"));
    return schema;
}

nlohmann::ordered_json ConformingJson(const std::string& output) {
    // The output is parsed twice: the check takes plain json, while callers get ordered_json,
    // which keeps the keys in the order printed. ADD_FAILURE does not stop the test, so every
    // fault is reported and the document is still returned.
    for (const std::string& fault : SchemaViolations(VelmarSchema(), nlohmann::json::parse(output))) ADD_FAILURE() << fault;
    return nlohmann::ordered_json::parse(output);
}

}  // namespace velmar::test
