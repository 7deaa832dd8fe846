// `velmar damage CASEFILE`: the damage computation from a case file, its ranges, errors, record
// block and picture.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <regex>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/json_schema_check.h"
#include "support/session_files.h"
#include "damage/case_picture.h"
#include "damage/damage_scenario.h"
#include "damage/worked_cases.h"
#include "graphics/png.h"

namespace velmar::cli {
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

// The two streams are kept apart so that a test can demand an empty output beside an error
// message, or a result beside its notes.
struct CaseRun {
    int code;
    std::string out, err;
};

// googletest builds a fresh fixture for each test, so files written through one test's folder
// member do not come from another's. The tests run the command line inside the test process; a
// change of current folder or another process-wide setting therefore outlives the call that makes
// it.
class DamageCommand : public ::testing::Test {
protected:
    test_files::TempFolder folder;
    std::string path(const std::string& name) const { return (folder.path / name).string(); }

    // Binary mode keeps the bytes as given, so the CR LF ends of kBarrierCase and the byte-order
    // marks or control bytes of a test reach the reader unchanged.
    std::string write(const std::string& name, const std::string& text) const {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the path is handed out and the command opens the file.
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
    // Runs the command line in-process without an input stream. A case read from standard input
    // needs the overload with an input stream, which CaseFileConventions calls directly.
    CaseRun command(const std::vector<std::string>& args) const {
        std::ostringstream out, err;
        const int code = RunCommandLine(args, out, err);
        return {code, out.str(), err.str()};
    }
    // The text goes to "case.txt" on every call, replacing the one before, which is why the
    // expected messages can quote that name. The options follow the file name, so a test that
    // needs them first, or needs another file name, uses command().
    CaseRun run(const std::string& caseText, std::vector<std::string> options = {}) const {
        std::vector<std::string> args{"damage", write("case.txt", caseText)};
        args.insert(args.end(), options.begin(), options.end());
        return command(args);
    }
    // Taken when the fixture is built, before a test body can change the current folder. Tests
    // that move into the temporary folder go back through this value.
    const fs::path home = fs::current_path();
};

// Compares whole lines, so the indent, the column padding and the units are part of what is
// checked. It does not tell where the line stands: for two vehicles, only the differing figures
// show which one a line belongs to.
bool HasLine(const std::string& text, const std::string& line) {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (l == line) return true;
    return false;
}

// The expected figures hang together, which helps when a case is added. In the two-vehicle case
// 18.6 mph times 3000 lb and 15.9 mph times 3500 lb agree to rounding (55800 and 55650). Vehicle
// 1's parts follow from its PDOF of -20: 18.6 times cos 20 is about 17.5 and 18.6 times sin 20
// about 6.4, printed as 6.3 because the total is itself rounded.
TEST_F(DamageCommand, WorkedCasesGiveTheCaseRecordsBlock) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // kBarrierCase gives no PDOF, so 0 is used and the whole change of 20.2 mph is longitudinal.
    // The coefficients 317, 56 and 901 are the front row of stiffness class 3, the row vehicle 1
    // takes through its CDC with F, so typing them must leave 18.6 mph unchanged.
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
    // The error stream is only shown on failure here, not compared, because several of these cases
    // leave keys out and so print notes with a status of 0.
    for (const Case& c : cases) {
        const CaseRun r = run(c.text);
        EXPECT_EQ(r.code, 0) << c.name << ": " << r.err;
        EXPECT_TRUE(HasLine(r.out, "Dravik Results")) << c.name;
        for (const std::string& line : c.lines) EXPECT_TRUE(HasLine(r.out, line)) << c.name << ": " << line << "\n" << r.out;
    }
}

// Bad content of a case file ends with status 2, against 3 for a file the system cannot read or
// write. Errors tied to a line carry its number; a missing key has no line, so its message names
// just the file.
TEST_F(DamageCommand, AMalformedLineNamesItsNumberAndKey) {
    struct Case {
        std::string text;
        const char* says;
    };
    // kBarrierCase has eleven lines, so a line added to it is number 12; adding a line to that
    // constant shifts these expectations. The second crash-l is out of range as well as repeated,
    // and the repeat is what gets reported. A number too large for a double, 1e400, is still
    // quoted as typed and called out of range. The literal after \x9B is split because a hex
    // escape would otherwise take in the following 2.
    const Case cases[] = {
        {kBarrierCase + "vehicle1.wieght = 3000\n", "case.txt:12: unknown key 'vehicle1.wieght'; did you mean vehicle1.weight?\n"},
        {kBarrierCase + "vehicle3.size = 1\n", "case.txt:12: unknown key 'vehicle3.size'; did you mean vehicle1.size or vehicle2.size?"},
        {kBarrierCase + "colour = red\n", "case.txt:12: unknown key 'colour'; velmar damage --list shows the keys"},
        // Bytes that would act on the terminal are shown escaped.
        {kBarrierCase + "case = \x1B]0;x\x07\x1B[2J\n", "case.txt:12: case: '\\x1B]0;x\\x07\\x1B[2J' has a character"},
        {kBarrierCase + "vehicle1.pdof = \x9B" "2J\n", "vehicle1.pdof: '\\x9B2J' is not a number"},
        {"# a comment\n\nno equals sign\n", "case.txt:3: 'no equals sign' is not key = value"},
        {kBarrierCase + "vehicle1.pdof = left\n", "case.txt:12: vehicle1.pdof: 'left' is not a number"},
        {kBarrierCase + "vehicle1.pdof = 200\n", "case.txt:12: vehicle1.pdof: 200 is outside its range -180 to 180"},
        {kBarrierCase + "vehicle1.pdof = 1e400\n", "case.txt:12: vehicle1.pdof: 1e400 is outside its range -180 to 180"},
        {"vehicle1.c1 = 99.99\nvehicle1.c2 = 100\n", "case.txt:2: vehicle1.c2: 100 is outside its range 0 to 99.99"},
        {kBarrierCase + "vehicle1.crash-l = 0.4\n", "case.txt:12: vehicle1.crash-l is given twice (first on line 4)"},
        {"vehicle1.crash-l = 0.4\n", "case.txt:1: vehicle1.crash-l: 0.4 is outside its range 0.5 to 299.99"},
        // The form's default is taken alone, never as the end of a range.
        {"vehicle1.weight = 1..1000\n", "case.txt:1: vehicle1.weight: 1 is outside its range 1000 to 6000"},
        {"vehicle1.weight = 2\n", "case.txt:1: vehicle1.weight: 2 is outside its range 1000 to 6000"},
        {"vehicle1.size = 0\n", "case.txt:1: vehicle1.size: 0 is outside its range 1 to 11"},
        {kBarrierCase + "vehicle1.a = \n", "vehicle1.a: '' is not a number"},
        {kBarrierCase + "vehicle1.size = 2.5\n", "vehicle1.size: 2.5 is not a whole number (1 to 11)"},
        {kBarrierCase + "vehicle1.size = 1..3\n", "vehicle1.size: a class takes one whole number, not a range"},
        {kBarrierCase + "vehicle1.g = 2001\n", "vehicle1.g: 2001 is outside its range 0 to 2000"},
        {"vehicle1.cdc = 12FDEW22\n", "case.txt:1: vehicle1.cdc: '12FDEW22' is longer than the 7 characters of its field"},
        {"vehicle1.cdc = \" 12FDEW2\"\n", "vehicle1.cdc: '\" 12FDEW2\"' is longer than the 7 characters of its field"},
        {kBarrierCase + "case = 123456789012345678901\n", "longer than the 20 characters of its field"},
        // Without a weight or crush width the form's defaults would give figures without meaning.
        {"vehicle1.crash-l = 60\nvehicle2.stiffness = 11\n", "case.txt: vehicle1.weight is missing (1000 to 6000)"},
        {"vehicle1.crash-l = 60\nvehicle1.weight = 3000\n", "case.txt: vehicle2.weight is missing"},
    };
    // Each text must fail with one line on the error stream and nothing on the output. The count
    // of line ends also shows that checking stops at one message and that quoted input brings no
    // line break of its own. The search is for a part of the message, since the path before
    // "case.txt" changes with the temporary folder.
    for (const Case& c : cases) {
        const CaseRun r = run(c.text);
        EXPECT_EQ(r.code, 2) << c.says;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // A missing CASEFILE counts as wrong usage and shares status 2 with bad content.
    EXPECT_EQ(command({"damage"}).code, 2);
    // The text is one long comment, which would be valid content for its form, so the length alone
    // must cause the refusal. The file can be read, hence status 2 and not 3.
    const CaseRun big = command({"damage", write("big.txt", std::string(70000, '#'))});
    EXPECT_EQ(big.code, 2);
    EXPECT_NE(big.err.find("is longer than a case file can be"), std::string::npos) << big.err;
}

// These errors repeat the name as it was given, followed by the system's own reason, and end with
// status 3.
TEST_F(DamageCommand, FilesThatCannotBeReadOrWrittenEndWithStatusThree) {
    const CaseRun missing = command({"damage", path("none.txt")});
    EXPECT_EQ(missing.code, 3);
    EXPECT_EQ(missing.err, "velmar: " + path("none.txt") + ": No such file or directory\n");
    const CaseRun folderAsCase = command({"damage", folder.path.string()});
    EXPECT_EQ(folderAsCase.code, 3);
    EXPECT_EQ(folderAsCase.err, "velmar: " + folder.path.string() + ": Is a directory\n");

    // A picture that cannot be written adds no block to the record and prints nothing.
    const std::string record = path("cases.txt");
    // The two names fail for different reasons: the first lies in a folder that does not exist,
    // the second is itself a folder.
    for (const std::string& png : {path("no/case.png"), folder.path.string()}) {
        const CaseRun r = run(kBarrierCase, {"--record", record, "--png", png});
        EXPECT_EQ(r.code, 3) << png;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("velmar: " + png + ": "), std::string::npos) << r.err;
        // The record is named before the picture in the options, and still must not exist after
        // either failure. Writing the record first would leave a block behind for a run that
        // reported an error.
        EXPECT_FALSE(fs::exists(record));
    }
    // Names from the command line reach the system as given, whatever CP437 holds.
    const std::string euroCase = write("fall-\xE2\x82\xAC.txt", kBarrierCase);
    const CaseRun euro = command({"damage", euroCase, "--png", path("bild\xE2\x82\xAC.png")});
    EXPECT_EQ(euro.code, 0) << euro.err;
    EXPECT_TRUE(fs::exists(path("bild\xE2\x82\xAC.png")));

    // Here the record itself is the file that cannot be written, because its folder does not
    // exist.
    const CaseRun noRecord = run(kBarrierCase, {"--record", path("no/cases.txt")});
    EXPECT_EQ(noRecord.code, 3);
    EXPECT_EQ(noRecord.err, "velmar: " + path("no/cases.txt") + ": No such file or directory\n");
}

// A case file from standard input, with a byte-order mark, CR LF line ends, keys in capitals and
// a comment after a number, reads as the plain one.
TEST_F(DamageCommand, CaseFileConventions) {
    // Taken from the output alone. The marked file below also gives a case number, which the plain
    // one lacks, so the notes on the error stream differ while the printed block stays the same.
    const std::string plain = run(kBarrierCase).out;
    // An empty block would make the later comparisons pass when both runs print nothing, so the
    // test stops here in that case.
    ASSERT_FALSE(plain.empty());
    std::string marked = "\xEF\xBB\xBF" + kBarrierCase;
    // 18 and the 13 below are the lengths of the searched texts and must change with them. If
    // kBarrierCase no longer holds a text, find gives npos and replace throws instead of testing
    // an unchanged file.
    marked.replace(marked.find("vehicle2.stiffness"), 18, "VEHICLE2.Stiffness");
    marked.replace(marked.find("vehicle1.c6=8"), 13, "vehicle1.c6=8    # the last depth");
    marked += "case = Smith #2\n";  // a text keeps its "#"
    // In the plain round a closing "--" with nothing after it stands in for "--json", so it must
    // be accepted and change nothing.
    for (const bool json : {false, true}) {
        // A new stream for each round, since the run before has read the other one to its end.
        std::istringstream in(marked);
        std::ostringstream out, err;
        EXPECT_EQ(RunCommandLine({"damage", "-", json ? "--json" : "--"}, in, out, err), 0) << err.str();
        if (json) {
            // The printed block does not show the case number, so the JSON is where the kept "#"
            // can be seen.
            EXPECT_EQ(nlohmann::json::parse(out.str())["inputs"]["case"]["text"], "Smith #2");
        } else {
            EXPECT_EQ(out.str(), plain);
        }
    }
    // After "--" a name that starts with "-" is a file.
    write("-case.txt", kBarrierCase);
    // The name must begin with "-" to test this, and a full path would not, so the run happens
    // inside the folder. The current folder belongs to the whole process and is put back before
    // the result is checked.
    fs::current_path(folder.path);
    const CaseRun dashed = command({"damage", "--", "-case.txt"});
    fs::current_path(home);
    EXPECT_EQ(dashed.out, plain) << dashed.err;
}

TEST_F(DamageCommand, ListAndHelp) {
    const CaseRun list = command({"damage", "--list"});
    EXPECT_EQ(list.code, 0);
    // These are parts of lines, found anywhere in the list. Two tables have a row 3: the size
    // class with three figures, and the stiffness class whose front figures are the ones the
    // worked case uses. Where a side has no figures of its own, the list says whether the size
    // class's row serves or there is none.
    for (const char* line : {"  weight *   1000 to 6000 lb      default 1  weight, pounds",
                             "  c1 *       0 to 99.99 in        default 0  a crush depth, inches",
                             "  stiffness  1 to 11              default 1  stiffness class",
                             "  3   89.8, 106.4, 36.3\n",
                             "  3   front 317, 56, 901; back 401, 44, 1931; side 173, 57, 263",
                             "  8   front 480, 50, 2315; back 346, 25, 2373; side the size class's row",
                             "  9   front 373, 38, 1849; back the size class's row; side the size class's row",
                             "  10  front none; back none; side none"})
        EXPECT_NE(list.out.find(line), std::string::npos) << line << "\n" << list.out;
    const CaseRun help = command({"damage", "--help"});
    EXPECT_EQ(help.code, 0);
    // rfind with a start position of 0 finds a text only at the very beginning, so this is a test
    // for "starts with".
    EXPECT_EQ(help.out.rfind("Usage: velmar damage CASEFILE", 0), 0u);
}

// The ranges are centred on the worked case: -30 to -10 has its middle at -20, and 2900 to 3100 at
// 3000. A new range must keep to that, or the block would no longer match the known figures.
TEST_F(DamageCommand, RangesOfTheCasesNumbers) {
    std::string text = kTwoVehicleCase;
    // 19 and 22 are the lengths of the replaced texts. The new value goes in the place of the old
    // one, since a second line for the same key would be refused as a repeat.
    text.replace(text.find("vehicle1.pdof = -20"), 19, "vehicle1.pdof = -30..-10");
    text.replace(text.find("vehicle1.weight = 3000"), 22, "vehicle1.weight = 2900..3100");
    const CaseRun r = run(text);
    EXPECT_EQ(r.code, 0) << r.err;
    // The block is at the middles of the ranges, which are the worked case's own values.
    EXPECT_TRUE(HasLine(r.out, "     Total Delta V:        18.6 (mph) 29.9 km/h"));
    // The lateral part grows with the sine of the PDOF, so its ends lie near -10 and -30, and the
    // lighter vehicle changes speed more. That puts the highest at 2900 lb and -30.
    EXPECT_TRUE(HasLine(r.out, "Range of Vehicle 1 Lateral Delta V: 3.0 mph to 10.1 mph")) << r.out;
    EXPECT_TRUE(HasLine(r.out, "  highest:     10.1 mph at vehicle1.weight=2900 vehicle1.pdof=-30"));
    // Both ranged keys belong to vehicle 1 and vehicle 2's energy comes from its own crush, so its
    // two ends must be the same figure.
    EXPECT_TRUE(HasLine(r.out, "Range of Vehicle 2 Energy Absorbed: 17689.2 FT/LB to 17689.2 FT/LB"));
    // Weights are whole pounds at every point of the grid.
    const nlohmann::json j = nlohmann::json::parse(run(text, {"--json"}).out);
    // Both ends of every result name the inputs they were found at, and the weight there is
    // compared with its rounded value.
    for (const auto& n : j["range"]["results"].items())
        for (const char* end : {"lowest", "highest"}) {
            const double weight = n.value()[end]["inputs"]["vehicle1.weight"].get<double>();
            EXPECT_EQ(weight, std::round(weight)) << n.key();
        }
}

// Insists on status 0 and hands the output to the shared JSON check. The ordered type matters: it
// keeps keys as printed, where plain nlohmann::json would sort them and hide a change of order.
nlohmann::ordered_json JsonOf(const CaseRun& run) {
    EXPECT_EQ(run.code, 0) << run.err;
    return test::ConformingJson(run.out);
}

TEST_F(DamageCommand, JsonHasTheShapeOfCalcKeyedBySymbol) {
    const nlohmann::ordered_json j = JsonOf(run(kTwoVehicleCase, {"--json"}));
    std::vector<std::string> keys;
    for (const auto& item : j.items()) keys.push_back(item.key());
    // Compares names and order together, so a key that is added, dropped or moved fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"schema", "command", "name", "title", "inputs", "results", "formula",
                                              "substitution", "lines", "notes"}));
    EXPECT_EQ(j["command"], "damage");
    EXPECT_EQ(j["inputs"]["case"]["text"], "A-17");
    // A text input has its content in "text" and a null "value", so a reader need not guess
    // whether "A-17" is a number.
    EXPECT_TRUE(j["inputs"]["case"]["value"].is_null());
    // The case file has this code in small letters; the result gives it in capitals.
    EXPECT_EQ(j["inputs"]["vehicle1.cdc"]["text"], "12FDEW2");
    EXPECT_EQ(j["inputs"]["vehicle1.cdc"]["given"], true);
    EXPECT_EQ(j["inputs"]["vehicle1.weight"]["given"], true);
    EXPECT_EQ(j["inputs"]["vehicle1.d"]["given"], false);
    // The worked case leaves out just the d of each vehicle among the keys that are read, hence
    // two notes.
    EXPECT_EQ(j["notes"], nlohmann::ordered_json::array({"vehicle1.d not given; the form's preset 0 is used",
                                                         "vehicle2.d not given; the form's preset 0 is used"}));
    EXPECT_EQ(j["inputs"]["vehicle2.crash-l"]["value"], 72.0);
    EXPECT_EQ(j["inputs"]["vehicle2.crash-l"]["unit"], "in");
    EXPECT_EQ(j["inputs"]["vehicle1.pdof"]["unit"], "deg");
    // The coefficients appear among the inputs when the file gives one; here the stiffness class
    // supplies them.
    EXPECT_FALSE(j["inputs"].contains("vehicle1.a"));
    // Four figures for each of two vehicles: total, longitudinal and lateral Delta V, and energy
    // absorbed.
    EXPECT_EQ(j["results"].size(), 8u);
    const auto& total = j["results"]["vehicle1.total-delta-v"];
    EXPECT_EQ(total["label"], "Vehicle 1 Total Delta V");
    EXPECT_EQ(total["text"], "18.6");
    EXPECT_EQ(total["unit"], "mph");
    EXPECT_EQ(j["results"]["vehicle2.energy-absorbed"]["unit"], "ft-lb");
    EXPECT_EQ(j["lines"][0], "Dravik Results");
    EXPECT_EQ(j["lines"].size(), 18u);

    // A ranged input keeps its text as typed, "10..20", while its ends stand as numbers under
    // "range".
    const nlohmann::ordered_json coefficients = JsonOf(run(kBarrierCase + "vehicle1.a = 10..20\n", {"--json"}));
    EXPECT_EQ(coefficients["inputs"]["vehicle1.a"]["unit"], "lb/in");
    EXPECT_EQ(coefficients["inputs"]["vehicle1.a"]["text"], "10..20");
    EXPECT_EQ(coefficients["range"]["inputs"]["vehicle1.a"]["high"], 20.0);

    const nlohmann::ordered_json list = JsonOf(command({"damage", "--list", "--json"}));
    // The sum is 33. It agrees with the sixteen keys these tests use for a vehicle, times two,
    // plus the case number.
    EXPECT_EQ(list["calculations"][0]["inputs"].size(), 2u * 15 + 3);
    EXPECT_EQ(list["calculations"][0]["inputs"]["vehicle2.weight"]["min"], 1000.0);
    // The arrays count from 0 and the classes from 1: index 2 is stiffness class 3, index 8 is
    // class 9, and size index 10 is class 11, the barrier.
    EXPECT_EQ(list["stiffness_classes"][2]["front"], (nlohmann::ordered_json{{"a", 317.0}, {"b", 56.0}, {"g", 901.0}}));
    EXPECT_EQ(list["stiffness_classes"][8]["side"], "size class");
    EXPECT_EQ(list["size_classes"][10]["barrier"], true);
    EXPECT_EQ(list["size_classes"][0]["outline"]["half_width"], 30.4);
    EXPECT_EQ(list["calculations"][0]["aliases"], nlohmann::ordered_json::array());
}

// What the case took without being told is named on standard error, one note a line, and the
// status stays 0: each key the computation reads that the file does not give, and a CDC without a
// damage area as the results window says it.
TEST_F(DamageCommand, KeysNotGivenAndACdcWithoutADamageAreaAreNoted) {
    // The notes are listed in the order they must be printed. In the one-coefficient case only b
    // is given, so a and g are noted. In the last case the replacement turns 12fdew2 into 12XDEW2
    // and 03rpew2 into 03XDEW2; both d keys are given there so that the one note shared by the two
    // vehicles stands alone.
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> notes;
    } cases[] = {
        {"every key given", kTwoVehicleCase + "vehicle1.d = 0\nvehicle2.d = 0\n", {}},
        // A fixed barrier reads nothing of vehicle 2 but its stiffness.
        {"a barrier", kBarrierCase,
         {"case not given; the form's preset '' is used", "vehicle1.size not given; the form's preset 1 is used",
          "vehicle1.pdof not given; the form's preset 0 is used", "vehicle1.d not given; the form's preset 0 is used"}},
        // Coefficients are read only where the file gives one; those not given are 0.
        {"one coefficient", "case = 1\nvehicle1.size = 1\nvehicle1.pdof = 0\nvehicle1.d = 0\nvehicle1.b = 5\n" + kBarrierCase,
         {"vehicle1.a not given; 0 is used, as for a stiffness prompt left empty",
          "vehicle1.g not given; 0 is used, as for a stiffness prompt left empty"}},
        {"no CDC", "case = 1\nvehicle1.size = 1\nvehicle1.pdof = 0\nvehicle1.d = 0\nvehicle1.weight = 3000\n"
                   "vehicle1.crash-l = 60\nvehicle1.c1 = 10\nvehicle1.c2 = 10\nvehicle1.c3 = 10\nvehicle1.c4 = 10\n"
                   "vehicle1.c5 = 10\nvehicle1.c6 = 10\nvehicle1.stiffness = 3\nvehicle2.stiffness = 11\n",
         {"vehicle1.cdc not given; the form's preset '' is used",
          "Vehicle 1 CDC: no damage area F, B, R or L - energy not corrected"}},
        {"two CDCs without a damage area",
         "vehicle1.d = 0\nvehicle2.d = 0\n" + std::regex_replace(kTwoVehicleCase, std::regex("(fdew2|rpew2)"), "XDEW2"),
         {"Vehicle 1 and 2 CDCs: no damage area F, B, R or L - energies not corrected"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CaseRun r = run(c.text);
        EXPECT_EQ(r.code, 0) << r.err;
        // The whole error stream is compared, so an extra note, a missing one or another order
        // fails. With no notes the stream must be empty.
        std::string expected;
        for (const std::string& note : c.notes) expected += "velmar: note: " + note + "\n";
        EXPECT_EQ(r.err, expected);
        // The JSON carries the same notes without the "velmar: note: " prefix. With none, an empty
        // array is expected, not a missing key.
        EXPECT_EQ(JsonOf(run(c.text, {"--json"}))["notes"], nlohmann::ordered_json(c.notes));
    }
}

// Every key of a case file ranged: the box is sampled within the limit, and the block still
// stands at the middles.
TEST_F(DamageCommand, EveryKeyRangedStaysWithinTheLimit) {
    // Size, stiffness and CDC stay fixed because a class takes one whole number and a CDC is a
    // text. The other thirteen keys of each vehicle get a range.
    std::string text = "vehicle1.size = 1\nvehicle2.size = 1\nvehicle1.stiffness = 3\nvehicle2.stiffness = 3\n"
                       "vehicle1.cdc = 12FDEW2\nvehicle2.cdc = 03RPEW2\n";
    for (const char* vehicle : {"vehicle1.", "vehicle2."})
        for (const char* key : {"weight = 2900..3100", "pdof = -5..5", "crash-l = 50..70", "c1 = 5..10", "c2 = 5..10",
                                "c3 = 5..10", "c4 = 5..10", "c5 = 5..10", "c6 = 5..10", "d = -1..1", "a = 300..320",
                                "b = 50..60", "g = 800..900"})
            text += std::string(vehicle) + key + "\n";
    const nlohmann::ordered_json j = JsonOf(run(text, {"--json"}));
    // 26 ranges with only their two ends each would make 2 to the 26th, about 67 million points,
    // so a full grid cannot fit the limit of 50000 checked below.
    EXPECT_EQ(j["range"]["inputs"].size(), 26u);
    EXPECT_EQ(j["range"]["sampled"], true);
    EXPECT_LE(j["range"]["points"].get<long>(), 50000);
    const auto& energy = j["range"]["results"]["vehicle1.energy-absorbed"];
    // Energy grows with every depth and coefficient and the width: its highest is the corner.
    EXPECT_EQ(energy["highest"]["inputs"]["vehicle1.c3"], 10.0);
    // A sample of the inside alone would come near the ends of the ranges without reaching them.
    // Exact equality with 900, and with 50 for the lowest width, requires the search to visit the
    // corners.
    EXPECT_EQ(energy["highest"]["inputs"]["vehicle1.g"], 900.0);
    EXPECT_EQ(energy["lowest"]["inputs"]["vehicle1.crash-l"], 50.0);
}

// Thirteen ranges, too many for a grid: the range report and the study's bounds over the ranges
// come from the one search and give the same pair of figures for every number.
TEST_F(DamageCommand, TheRangeAndTheStudyGiveTheSameBounds) {
    // Starts from the worked case and swaps thirteen of its values for ranges centred on them.
    std::string text = kTwoVehicleCase;
    // The search includes the line end so that a value matches in full, not as the start of a
    // longer one; the replaced length leaves that line end in place. A pair whose first text is
    // not in the case makes replace throw.
    for (const auto& [given, ranged] : std::vector<std::pair<std::string, std::string>>{
             {"vehicle1.weight = 3000", "vehicle1.weight = 2900..3100"}, {"vehicle1.pdof = -20", "vehicle1.pdof = -25..-15"},
             {"vehicle1.crash-l = 60", "vehicle1.crash-l = 55..65"},     {"vehicle1.c1 = 10", "vehicle1.c1 = 9..11"},
             {"vehicle1.c2 = 12", "vehicle1.c2 = 11..13"},               {"vehicle1.c3 = 14", "vehicle1.c3 = 13..15"},
             {"vehicle1.c4 = 12", "vehicle1.c4 = 11..13"},               {"vehicle1.c5 = 10", "vehicle1.c5 = 9..11"},
             {"vehicle1.c6 = 8", "vehicle1.c6 = 7..9"},                  {"vehicle2.weight = 3500", "vehicle2.weight = 3400..3600"},
             {"vehicle2.pdof = 90", "vehicle2.pdof = 85..95"},           {"vehicle2.crash-l = 72", "vehicle2.crash-l = 70..74"},
             {"vehicle2.c1 = 5", "vehicle2.c1 = 4..6"}})
        text.replace(text.find(given + "\n"), given.size(), ranged);
    const CaseRun r = run(text);
    ASSERT_EQ(r.code, 0) << r.err;
    // Without this line the ranges went through a full grid and the test would not reach the
    // sampled search it is about.
    ASSERT_NE(r.out.find("Sampled: "), std::string::npos) << r.out;
    // "Range of Vehicle 1 Total Delta V: 16.4 mph to 21.2 mph" and "Over the ranges:      16.4 to 21.2 mph".
    std::vector<std::pair<std::string, std::string>> ranges, overTheRanges;
    std::istringstream lines(r.out);
    // The figures are read after the colon, and the two kinds of line differ in shape: one has the
    // unit after both figures, the other only after the last. The words are read only once the
    // start of the line has matched, so the first test does not use up words the second needs.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(line.find(':') + 1));
        std::string low, lowUnit, to, high;
        if (line.rfind("Range of ", 0) == 0 && words >> low >> lowUnit >> to >> high) ranges.emplace_back(low, high);
        if (line.rfind("Over the ranges:", 0) == 0 && words >> low >> to >> high) overTheRanges.emplace_back(low, high);
    }
    // Also keeps the comparison below from passing on two empty lists if the wording of the lines
    // changes.
    EXPECT_EQ(ranges.size(), 8u);
    // Compares the printed figures as text and in the order of the results, so both reports must
    // round alike.
    EXPECT_EQ(ranges, overTheRanges) << r.out;
}

// The module, asked to keep a case record, and --record write the same bytes; --png writes the
// picture that ShowIt draws.
TEST_F(DamageCommand, RecordAndPictureAreTheModulesOwn) {
    // The file name typed into the module is relative, so the module must run inside the temporary
    // folder for path("module.txt") to find its record.
    fs::current_path(folder.path);
    {
        test::VirtualPlatform vp;
        ui::Ui ui{vp};
        // The keys are queued before the module starts: the answer to keep a record, its file
        // name, the fields of the worked case, then the way out.
        vp.type("Enter \"Y\" \"module.txt\" Enter " + damage::CaseKeys(damage::kTwoVehicleFields) +
                "F10 Enter Enter " + damage::kChooseQuit);
        EXPECT_FALSE(test::RunUntilScriptEnds([&] { damage::DamageModule(ui); }));
    }
    fs::current_path(home);
    ASSERT_EQ(run(kTwoVehicleCase, {"--record", path("line.txt"), "--png=" + path("case.png")}).code, 0);
    EXPECT_EQ(Slurp(path("line.txt")), Slurp(path("module.txt")));
    // The file begins with the header, which the size sum below relies on.
    EXPECT_EQ(Slurp(path("line.txt")).rfind(kHeader, 0), 0u);
    ASSERT_EQ(run(kTwoVehicleCase, {"--record", path("line.txt")}).code, 0);
    // A second run adds its block to the existing record without a second header. With a header of
    // 100 bytes and a block of 900, the file would go from 1000 to 1900 bytes, twice 1000 less
    // 100.
    EXPECT_EQ(Slurp(path("line.txt")).size(), 2 * Slurp(path("module.txt")).size() - kHeader.size());

    // Compared byte for byte with the encoded drawing of the same worked case, so kTwoVehicleCase
    // and TwoVehicleCase must keep the same values.
    EXPECT_EQ(Slurp(path("case.png")), graphics::EncodePng(damage::DrawCase(damage::test_cases::TwoVehicleCase())));

    // --exhibit is the case drawn to scale, in the format its name says; its case number may be given.
    ASSERT_EQ(run(kTwoVehicleCase, {"--exhibit", path("case.svg"), "--case", "B-2"}).code, 0);
    // The exhibits are checked by how they begin, which shows that the ending of the name chose
    // the format; their drawing is not compared.
    const std::string svg = Slurp(path("case.svg"));
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    ASSERT_EQ(run(kTwoVehicleCase, {"--exhibit=" + path("case.pdf")}).code, 0);
    EXPECT_EQ(Slurp(path("case.pdf")).rfind("%PDF-", 0), 0u);
}

}  // namespace
}  // namespace velmar::cli
