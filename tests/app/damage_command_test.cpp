// `velmar damage CASEFILE`: the damage computation from a case file, its ranges, errors, record
// block and picture.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/session_files.h"
#include "damage/case_picture.h"
#include "damage/damage_scenario.h"
#include "damage/worked_cases.h"
#include "graphics/png.h"

namespace velmar::app {
namespace {

namespace fs = std::filesystem;
using test_files::kHeader;
using test_files::Slurp;

// The two-vehicle worked case: vehicle 1's front against vehicle 2's right side.
const std::string kTwoVehicleCase =
    "# vehicle 1 front, PDOF -20, into vehicle 2's right side\n"
    "case = A-17\n"
    "vehicle1.size = 1\n"
    "vehicle1.weight = 3000\n"
    "vehicle1.cdc = 12fdew2\n"
    "vehicle1.pdof = -20\n"
    "vehicle1.stiffness = 3\n"
    "vehicle1.crash-l = 60\n"
    "vehicle1.c1 = 10\nvehicle1.c2 = 12\nvehicle1.c3 = 14\nvehicle1.c4 = 12\nvehicle1.c5 = 10\nvehicle1.c6 = 8\n"
    "\n"
    "vehicle2.size = 1\n"
    "vehicle2.weight = 3500\n"
    "vehicle2.cdc = 03rpew2\n"
    "vehicle2.pdof = 90\n"
    "vehicle2.stiffness = 3\n"
    "vehicle2.crash-l = 72\n"
    "vehicle2.c1 = 5\nvehicle2.c2 = 8\nvehicle2.c3 = 10\nvehicle2.c4 = 8\nvehicle2.c5 = 5\nvehicle2.c6 = 2\n";

// Vehicle 1 of that case with PDOF 0 against a fixed barrier.
const std::string kBarrierCase =
    "vehicle1.weight=3000\r\nvehicle1.cdc=12FDEW2\r\nvehicle1.stiffness=3\r\nvehicle1.crash-l=60\r\n"
    "vehicle1.c1=10\r\nvehicle1.c2=12\r\nvehicle1.c3=14\r\nvehicle1.c4=12\r\nvehicle1.c5=10\r\nvehicle1.c6=8\r\n"
    "  vehicle2.stiffness = 11  \r\n";

struct CaseRun {
    int code;
    std::string out, err;
};

class DamageCommand : public ::testing::Test {
protected:
    test_files::TempFolder folder;
    std::string path(const std::string& name) const { return (folder.path / name).string(); }

    std::string write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed on. Binary mode keeps the CR LF of the barrier case
        // as it stands.
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
    // Overwrites case.txt at each call, so one test can run many cases in turn; the messages
    // looked for below carry that file name.
    CaseRun run(const std::string& caseText, std::vector<std::string> options = {}) const {
        std::vector<std::string> args{"damage", write("case.txt", caseText)};
        args.insert(args.end(), options.begin(), options.end());
        std::ostringstream out, err;
        const int code = RunCommandLine(args, out, err);
        return {code, out.str(), err.str()};
    }
};

// Compares whole lines, leading blanks included. getline takes off the LF alone, so a line ending
// in CR LF would not match.
bool HasLine(const std::string& text, const std::string& line) {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (l == line) return true;
    return false;
}

TEST_F(DamageCommand, WorkedCasesGiveTheCaseRecordsBlock) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // The figures hang together: vehicle 1's components give sqrt(17.5² + 6.3²) = 18.6 mph, and
    // 18.6 x 1.609 = 29.9 km/h. Weight times Delta V is about equal on the two sides, 3000 x 18.6
    // = 55800 against 3500 x 15.9 = 55650. Both vehicles' lines carry the same labels, so a line
    // is looked for anywhere in the output.
    const Case cases[] = {
        {"two vehicles", kTwoVehicleCase,
         {"     Total Delta V:        18.6 (mph) 29.9 km/h", "     Longitudinal Delta V: -17.5 (mph) -28.1 km/h",
          "     Lateral Delta V:      6.3 (mph) 10.2 km/h", "     Total Delta V:        15.9 (mph) 25.6 km/h",
          "     Longitudinal Delta V: -0.1 (mph) -0.1 km/h", "     Lateral Delta V:      -15.9 (mph) -25.6 km/h"}},
        {"barrier", kBarrierCase,
         {"     Total Delta V:        20.2 (mph) 32.5 km/h", "     Longitudinal Delta V: -20.2 (mph) -32.5 km/h",
          "     Lateral Delta V:      0.0 (mph) 0.0 km/h", "     Energy Absorbed:      0.0 FT/LB 0.0 NT-M"}},
        // The table's own coefficients typed in give the table's result ...
        {"coefficients as the table's", kTwoVehicleCase + "vehicle1.a = 317\nvehicle1.b = 56\nvehicle1.g = 901\n",
         {"     Total Delta V:        18.6 (mph) 29.9 km/h"}},
        // ... and those not given count 0, as prompts left empty: no energy at all for vehicle 1.
        {"coefficients of 0", kBarrierCase + "vehicle1.a = 0\n",
         {"     Total Delta V:        0.0 (mph) 0.0 km/h", "     Energy Absorbed:      0.0 FT/LB 0.0 NT-M"}},
    };
    for (const Case& c : cases) {
        const CaseRun r = run(c.text);
        EXPECT_EQ(r.code, 0) << c.name << ": " << r.err;
        EXPECT_TRUE(HasLine(r.out, "Dravik Results")) << c.name;
        for (const std::string& line : c.lines) EXPECT_TRUE(HasLine(r.out, line)) << c.name << ": " << line << "\n" << r.out;
    }
}

TEST_F(DamageCommand, AMalformedLineNamesItsNumberAndKey) {
    struct Case {
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {kBarrierCase + "vehicle1.wieght = 3000\n", "case.txt:12: unknown key 'vehicle1.wieght'; the keys are case, "},
        {kBarrierCase + "vehicle3.size = 1\n", "case.txt:12: unknown key 'vehicle3.size'"},
        {"# a comment\n\nno equals sign\n", "case.txt:3: 'no equals sign' is not key = value"},
        {kBarrierCase + "vehicle1.pdof = left\n", "case.txt:12: vehicle1.pdof: 'left' is not a number"},
        {kBarrierCase + "vehicle1.pdof = 200\n", "case.txt:12: vehicle1.pdof: 200 is outside its range -180 to 180"},
        {"vehicle1.c1 = 99.99\nvehicle1.c2 = 100\n", "case.txt:2: vehicle1.c2: 100 is outside its range 0 to 99.99"},
        {kBarrierCase + "vehicle1.crash-l = 0.4\n", "case.txt:12: vehicle1.crash-l is given twice (first on line 4)"},
        {"vehicle1.crash-l = 0.4\n", "case.txt:1: vehicle1.crash-l: 0.4 is outside its range 0.5 to 299.99"},
        {kBarrierCase + "vehicle1.size = 2.5\n", "vehicle1.size: 2.5 is not a whole number (1 to 11)"},
        {kBarrierCase + "vehicle1.size = 1..3\n", "vehicle1.size: a class takes one whole number, not a range"},
        {kBarrierCase + "vehicle1.g = 2001\n", "vehicle1.g: 2001 is outside its range 0 to 2000"},
        {"vehicle1.cdc = 12FDEW22\n", "case.txt:1: vehicle1.cdc: '12FDEW22' is longer than the 7 characters of its field"},
        {kBarrierCase + "case = 123456789012345678901\n", "longer than the 20 characters of its field"},
        // Without a weight or crush width the form's defaults would give figures without meaning.
        {"vehicle1.crash-l = 60\nvehicle2.stiffness = 11\n", "case.txt: vehicle1.weight is missing (1000 to 6000)"},
        {"vehicle1.crash-l = 60\nvehicle1.weight = 3000\n", "case.txt: vehicle2.weight is missing"},
    };
    for (const Case& c : cases) {
        const CaseRun r = run(c.text);
        // A refused case gives one line of error even where more is wrong: the case holding
        // nothing but a crash-l of 0.4 lacks its weights as well.
        EXPECT_EQ(r.code, 2) << c.says;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({"damage", path("none.txt")}, out, err), 2);
    EXPECT_NE(err.str().find("cannot be read: error 2 at open"), std::string::npos) << err.str();
    EXPECT_EQ(RunCommandLine({"damage"}, out, err), 2);
    // One comment line of 70000 characters has nothing malformed in it, so the message must be
    // about the size.
    EXPECT_EQ(RunCommandLine({"damage", write("big.txt", std::string(70000, '#'))}, out, err), 2);
    EXPECT_NE(err.str().find("is longer than a case file can be"), std::string::npos) << err.str();
}

TEST_F(DamageCommand, RangesOfTheCasesNumbers) {
    std::string text = kTwoVehicleCase;
    // The counts 19 and 22 are the lengths of the replaced texts and must change with them; were a
    // text not found, replace would throw. The middles stay put: (-30 + -10) / 2 = -20 and (2900 +
    // 3100) / 2 = 3000.
    text.replace(text.find("vehicle1.pdof = -20"), 19, "vehicle1.pdof = -30..-10");
    text.replace(text.find("vehicle1.weight = 3000"), 22, "vehicle1.weight = 2900..3100");
    const CaseRun r = run(text);
    EXPECT_EQ(r.code, 0) << r.err;
    // The block is at the middles of the ranges, which are the worked case's own values.
    EXPECT_TRUE(HasLine(r.out, "     Total Delta V:        18.6 (mph) 29.9 km/h"));
    EXPECT_TRUE(HasLine(r.out, "Range of Vehicle 1 Lateral Delta V: 3.0 mph to 10.1 mph")) << r.out;
    EXPECT_TRUE(HasLine(r.out, "  highest:     10.1 mph at vehicle1.weight=2900 vehicle1.pdof=-30"));
    // Neither range touches vehicle 2's energy, so both ends are the same figure, and the line is
    // printed all the same.
    EXPECT_TRUE(HasLine(r.out, "Range of Vehicle 2 Energy Absorbed: 17689.2 FT/LB to 17689.2 FT/LB"));
    // Weights are whole pounds at every point of the grid.
    const nlohmann::json j = nlohmann::json::parse(run(text, {"--json"}).out);
    for (const auto& n : j["range"]["numbers"])
        for (const char* end : {"lowest", "highest"}) {
            const double weight = n[end]["inputs"]["vehicle1.weight"].get<double>();
            EXPECT_EQ(weight, std::round(weight)) << n["name"];
        }
}

TEST_F(DamageCommand, JsonHoldsTheCaseItsNumbersAndTheBlock) {
    // ordered_json keeps the keys as they were written; the plain json type sorts them and would
    // hide their order from the comparison below.
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(run(kTwoVehicleCase, {"--json"}).out);
    std::vector<std::string> keys;
    for (const auto& item : j.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"case", "inputs", "barrier", "numbers", "block"}));
    EXPECT_EQ(j["case"], "A-17");
    // The case file has this in small letters; it comes back in capitals.
    EXPECT_EQ(j["inputs"]["vehicle1.cdc"], "12FDEW2");
    EXPECT_EQ(j["inputs"]["vehicle2.crash-l"], 72.0);
    // Coefficients that were not typed in are left out, not shown as 0, since a typed 0 means
    // something else: it leaves the barrier case without energy.
    EXPECT_FALSE(j["inputs"].contains("vehicle1.a"));
    EXPECT_EQ(j["barrier"], false);
    EXPECT_EQ(j["numbers"].size(), 8u);
    // The value is taken from the result itself, so this pins the member names and the rounded
    // text but leaves the unrounded figure open.
    EXPECT_EQ(j["numbers"][0], (nlohmann::ordered_json{{"name", "Vehicle 1 Total Delta V"},
                                                        {"value", j["numbers"][0]["value"]},
                                                        {"text", "18.6"},
                                                        {"unit", "mph"}}));
    EXPECT_EQ(j["block"][0], "Dravik Results");
    EXPECT_EQ(j["block"].size(), 18u);
}

// The module, asked to keep a case record, and --record write the same bytes; --png writes the
// picture that ShowIt draws.
TEST_F(DamageCommand, RecordAndPictureAreTheModulesOwn) {
    // The working directory belongs to the whole process, and the module is given the bare name
    // module.txt, so the directory is switched for its run and put back before the command runs.
    const fs::path home = fs::current_path();
    fs::current_path(folder.path);
    {
        test::VirtualPlatform vp;
        ui::Ui ui{vp};
        vp.type("Enter \"Y\" \"module.txt\" Enter " + damage::CaseKeys(damage::kTwoVehicleFields) +
                "F10 Enter Enter " + damage::kChooseQuit);
        // False means that the module returned by itself; true would mean that it was still
        // waiting for keys when the script ran out.
        EXPECT_FALSE(test::RunUntilScriptEnds([&] { damage::DamageModule(ui); }));
    }
    fs::current_path(home);
    // The comparisons below need the files of this run, hence ASSERT. The options use both
    // spellings, the name as the next argument and the name after an equals sign.
    ASSERT_EQ(run(kTwoVehicleCase, {"--record", path("line.txt"), "--png=" + path("case.png")}).code, 0);
    EXPECT_EQ(Slurp(path("line.txt")), Slurp(path("module.txt")));
    EXPECT_EQ(Slurp(path("line.txt")).rfind(kHeader, 0), 0u);
    ASSERT_EQ(run(kTwoVehicleCase, {"--record", path("line.txt")}).code, 0);
    // The second run adds its block without a second header. With a header of 74 bytes and a block
    // of B bytes the file holds 74 + 2B, which is twice (74 + B) less 74.
    EXPECT_EQ(Slurp(path("line.txt")).size(), 2 * Slurp(path("module.txt")).size() - kHeader.size());

    // The expected picture is drawn and encoded here from the same worked case, so a change in the
    // drawing or the encoder moves both sides together.
    EXPECT_EQ(Slurp(path("case.png")), graphics::EncodePng(damage::DrawCase(damage::test_cases::TwoVehicleCase())));
}

}  // namespace
}  // namespace velmar::app
