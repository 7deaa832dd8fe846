// Values with units on the command line and in case files: each the same as the value in the
// screen's unit, refused where the unit does not fit the field.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/json_schema_check.h"
#include "support/session_files.h"

namespace velmar::cli {
namespace {

// What one command left behind: its exit code and the full text of both streams, kept apart so
// that a test can check that a refusal prints nothing on the output.
struct VelmarRun {
    int code;
    std::string out, err;
};

// Runs the command in this process, without an input stream or an environment. The arguments begin
// with the command word, such as "calc" or "damage", not with a program name.
VelmarRun Velmar(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunCommandLine(args, out, err);
    return {code, out.str(), err.str()};
}

// Two argument lists that must give the same output. In each, element 0 is the calculation and
// element 1 its first value, which the tests use as a label when a check fails.
struct SameValue {
    std::vector<std::string> withUnit, inScreenUnit;  // the arguments after "calc"
};

// One value of each family, and of each unit the family takes, against the screen's own.
const SameValue kSameValues[] = {
    {{"speed-to-slide-to-stop", "D=36.576m", "F=0.7"}, {"speed-to-slide-to-stop", "D=120", "F=0.7"}},
    {{"speed-to-slide-to-stop", "D=3657.6cm", "F=0.7"}, {"speed-to-slide-to-stop", "D=120", "F=0.7"}},
    {{"speed-to-slide-to-stop", "D=36576 mm", "F=0.7"}, {"speed-to-slide-to-stop", "D=120", "F=0.7"}},
    {{"speed-to-slide-to-stop", "D=0.036576km", "F=0.7"}, {"speed-to-slide-to-stop", "D=120", "F=0.7"}},
    {{"speed-to-slide-to-stop", "D=120ft", "F=0.7"}, {"speed-to-slide-to-stop", "D=120", "F=0.7"}},
    {{"speed-to-slide-to-stop", "D=1440in", "F=0.7"}, {"speed-to-slide-to-stop", "D=120", "F=0.7"}},
    {{"speed-to-slide-to-stop", "D=40yd", "F=0.7"}, {"speed-to-slide-to-stop", "D=120", "F=0.7"}},
    {{"velocity-known-distance-known-time", "D=0.5mi", "T=40"}, {"velocity-known-distance-known-time", "D=2640", "T=40"}},
    {{"combined-speeds", "S1=80.4672km/h", "S2=40"}, {"combined-speeds", "S1=50", "S2=40"}},
    {{"combined-speeds", "S1=22.352m/s", "S2=40"}, {"combined-speeds", "S1=50", "S2=40"}},
    {{"combined-speeds", "S1=50MPH", "S2=40"}, {"combined-speeds", "S1=50", "S2=40"}},
    {{"combined-speeds", "S1=73.3333333333333ft/s", "S2=40"}, {"combined-speeds", "S1=50", "S2=40"}},
    {{"time-known-distance-known-velocity", "D=100", "V=60mph"}, {"time-known-distance-known-velocity", "D=100", "V=88"}},
    {{"determine-drag-factor", "F=1500", "W=1360.777kg"}, {"determine-drag-factor", "F=1500", "W=3000"}},
    {{"determine-drag-factor", "F=1500", "W=1.360777t"}, {"determine-drag-factor", "F=1500", "W=3000"}},
    {{"determine-drag-factor", "F=1500", "W=3000 lb"}, {"determine-drag-factor", "F=1500", "W=3000"}},
    {{"velocity-known-distance-known-time", "D=100", "T=4000ms"}, {"velocity-known-distance-known-time", "D=100", "T=4"}},
    {{"velocity-known-distance-known-time", "D=100", "T=4s"}, {"velocity-known-distance-known-time", "D=100", "T=4"}},
    {{"velocity-ad-rate-and-time-known", "A=-4.572m/s2", "T=2"}, {"velocity-ad-rate-and-time-known", "A=-15", "T=2"}},
    {{"conservation-of-momentum-oblique", "s1=30", "W1=3000", "b1=30deg", "s2=20", "W2=1587.5733kg", "a=90", "b2=60"},
     {"conservation-of-momentum-oblique", "s1=30", "W1=3000", "b1=30", "s2=20", "W2=3500", "a=90", "b2=60"}},
    // Ranges and uncertainties, each number with its unit or the unit of the number beside it.
    {{"speed-to-slide-to-stop", "D=36..37m", "F=0.7"},
     {"speed-to-slide-to-stop", "D=118.110236220472..121.391076115486", "F=0.7"}},
    {{"speed-to-slide-to-stop", "D=36m..1456.69in", "F=0.7"},
     {"speed-to-slide-to-stop", "D=118.110236220472..121.390833333333", "F=0.7"}},
    {{"speed-to-slide-to-stop", "D=36.5m+-0.2m", "F=0.7", "--samples", "2000"},
     {"speed-to-slide-to-stop", "D=119.750656167979+-0.656167979002625", "F=0.7", "--samples", "2000"}},
    {{"speed-to-slide-to-stop", "D=36.5m+-20cm", "F=0.7", "--samples", "2000"},
     {"speed-to-slide-to-stop", "D=119.750656167979+-0.656167979002625", "F=0.7", "--samples", "2000"}},
    {{"speed-to-slide-to-stop", "D=35m..36.5m..38m", "F=0.7", "--samples", "2000"},
     {"speed-to-slide-to-stop", "D=114.829396325459..119.750656167979..124.671916010499", "F=0.7", "--samples",
      "2000"}},
};

// The whole printed text is compared, not only the result. For D=36.576m that means the screen
// shows 120 (36.576 / 0.3048) wherever it shows the input, with no trace of the unit typed. The
// study cases give no --seed, so they also need both commands to draw the same samples from the
// default seed.
TEST(UnitValues, EachUnitGivesWhatTheValueInTheScreensUnitGives) {
    for (const SameValue& c : kSameValues) {
        std::vector<std::string> a{"calc"}, b{"calc"};
        a.insert(a.end(), c.withUnit.begin(), c.withUnit.end());
        b.insert(b.end(), c.inScreenUnit.begin(), c.inScreenUnit.end());
        const VelmarRun withUnit = Velmar(a), inScreenUnit = Velmar(b);
        // Both exit codes are asserted first, because two refused commands would both print
        // nothing on the output and would pass the comparison.
        ASSERT_EQ(withUnit.code, 0) << c.withUnit[1] << ": " << withUnit.err;
        ASSERT_EQ(inScreenUnit.code, 0) << inScreenUnit.err;
        EXPECT_EQ(withUnit.out, inScreenUnit.out) << c.withUnit[1];
    }
}

// The JSON differs from the printed text here: it carries the input as typed beside the converted
// number, so 36.576m appears next to 120.0.
TEST(UnitValues, TheJsonKeepsWhatWasTypedAndTheValueInTheScreensUnit) {
    const VelmarRun run = Velmar({"calc", "speed-to-slide-to-stop", "D=36.576m", "F=0.7", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\"text\": \"36.576m\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"value\": 120.0"), std::string::npos) << run.out;
}

TEST(UnitValues, AUnitThatDoesNotFitTheFieldIsRefusedNamingTheFieldsUnit) {
    // The arguments after "calc", and the entire error text. The comparison is exact, so a change
    // to the wording, the list of units or the final line end has to be made here too.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } refused[] = {
        {{"speed-to-slide-to-stop", "D=120", "F=3m"}, "velmar: F: '3m' has a unit (m), but F takes a number without one\n"},
        {{"speed-to-slide-to-stop", "D=3kg"},
         "velmar: D: '3kg' is a mass or weight; D takes a length in ft (give m, cm, mm, km, ft, in, yd or mi, or a "
         "number in ft)\n"},
        {{"combined-speeds", "S1=30m"},
         "velmar: S1: '30m' is a length; S1 takes a speed in mph (give km/h, m/s, mph or ft/s, or a number in mph)\n"},
        {{"speed-to-slide-to-stop", "D=36..37kg"},
         "velmar: D: '36..37kg' is a mass or weight; D takes a length in ft (give m, cm, mm, km, ft, in, yd or mi, or "
         "a number in ft)\n"},
        {{"speed-to-slide-to-stop", "D=36 furlongs"},
         "velmar: D: '36 furlongs' is not a number; give V, LOW..HIGH, V+-U or LOW..MODE..HIGH ('furlongs' is not a "
         "unit Velmar knows; the units are m, cm, mm, km, ft, in, yd, mi, km/h, m/s, mph, ft/s, kg, t, lb, J, kJ, "
         "ft-lb, s, ms, m/s2, ft/s2 and deg)\n"},
        // Outside the range once converted: the message says both.
        {{"speed-to-slide-to-stop", "D=400m"}, "velmar: D: 400m (1312.34 ft) is outside its range 0 to 1000\n"},
        // A count takes no unit.
        {{"full-size", "N=2m", "C1=1", "C2=2"}, "velmar: N: '2m' has a unit (m), but N takes a number without one\n"},
    };
    // A refusal has three parts that hold together: exit code 2, one message on the error stream
    // and an empty output, so that a script never takes half a result for a whole one.
    for (const auto& r : refused) {
        std::vector<std::string> args{"calc"};
        args.insert(args.end(), r.args.begin(), r.args.end());
        const VelmarRun run = Velmar(args);
        EXPECT_EQ(run.code, 2) << r.args[1];
        EXPECT_EQ(run.err, r.message);
        EXPECT_EQ(run.out, "");
    }
}

TEST(UnitValues, ACaseFileTakesUnitsAndKeepsTheFormsOwnInItsBlock) {
    test_files::TempFolder folder;
    // Writes one case file and returns its path. The temporary stream is closed at the end of its
    // statement, so the file is complete before the path is handed to a command. Binary mode keeps
    // the LF line ends on every platform.
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream((folder.path / name).string(), std::ios::binary) << text;
        return (folder.path / name).string();
    };
    // The lines shared by all the files below. Weight, crash length and vehicle1.c3 are left out,
    // so that each file can add its own spelling of them without giving a key twice.
    const std::string common = "vehicle1.cdc = 12FDEW2\nvehicle1.pdof = -20\nvehicle1.stiffness = 3\n"
                               "vehicle1.c1 = 10\nvehicle1.c2 = 12\nvehicle1.c4 = 12\nvehicle1.c5 = 10\n"
                               "vehicle1.c6 = 8\nvehicle2.stiffness = 11\n";
    const std::string inches = write("in.case", common + "vehicle1.weight = 3000\nvehicle1.crash-l = 60\n"
                                                         "vehicle1.c3 = 14\n");
    // 1360.78 kg is 2999.99 lb: the weight field takes the nearest whole pound.
    const std::string metric = write("si.case", common + "vehicle1.weight = 1360.78kg\nvehicle1.crash-l = 152.4 cm\n"
                                                         "vehicle1.c3 = 355.6mm  # the deepest\n");
    // The other two lengths convert exactly: 152.4 cm / 2.54 is 60 in and 355.6 mm / 25.4 is 14
    // in. With the weight taken as 3000 lb the two forms are the same, and so must be their
    // blocks. The metric file also shows that a remark may follow a value with a unit.
    const VelmarRun a = Velmar({"damage", inches}), b = Velmar({"damage", metric});
    ASSERT_EQ(a.code, 0) << a.err;
    ASSERT_EQ(b.code, 0) << b.err;
    EXPECT_EQ(a.out, b.out);

    // The kg after 1400 serves 1300 as well. 1300 kg is 2866.01 lb, which the block shows as the
    // whole pound 2866; read without its unit, the low end would have stayed 1300. The search
    // stops after that number, so the upper end of the range is not checked here.
    const VelmarRun ranged = Velmar({"damage", write("r.case", common + "vehicle1.weight = 1300..1400kg\n"
                                                                  "vehicle1.crash-l = 150..155cm\nvehicle1.c3 = 14\n")});
    EXPECT_EQ(ranged.code, 0) << ranged.err;
    EXPECT_NE(ranged.out.find("vehicle1.weight=2866"), std::string::npos) << ranged.out;

    // A speed unit in a length field. The message is checked in two pieces, around the text
    // between them; the doubled "in in" is right, the second being the field's unit, inches.
    const VelmarRun wrong = Velmar({"damage", write("w.case", common + "vehicle1.weight = 3000\nvehicle1.crash-l = 60ft/s\n")});
    EXPECT_EQ(wrong.code, 2);
    EXPECT_NE(wrong.err.find("vehicle1.crash-l: '60ft/s' is a speed; "), std::string::npos) << wrong.err;
    EXPECT_NE(wrong.err.find("takes a length in in"), std::string::npos) << wrong.err;
    // The size field takes a bare number, so any unit is refused, even one that is known and would
    // fit another field.
    const VelmarRun size = Velmar({"damage", write("s.case", common + "vehicle1.weight = 3000\nvehicle1.crash-l = 60\n"
                                                                "vehicle1.size = 3m\n")});
    EXPECT_EQ(size.code, 2);
    EXPECT_NE(size.err.find("but vehicle1.size takes a number without one"), std::string::npos) << size.err;
}

// The expected text is built from the same command's plain output, so these cases fix only what
// --units si adds or replaces. Lines for seconds and for a factor have nothing in brackets, which
// makes the SI output equal to the plain one.
TEST(SiUnits, EachResultHasItsSiFigureBesideTheScreensOwn) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> lines;  // the lines that change, in their order
    } cases[] = {
        // The exact result converted (50.4083 MPH is 81.1246 km/h), written with the screen's decimals.
        {{"speed-to-slide-to-stop", "D=120", "F=0.70"}, {"Result:        50.41 MPH (81.12 km/h)"}},
        {{"velocity-known-distance-known-time", "D=100", "T=4"}, {"Result:        25.00 feet-per-second (7.62 m/s)"}},
        {{"distance-known-velocity-known-time", "V=44", "T=2.5"}, {"Result:        110.00 feet (33.53 m)"}},
        {{"compute-acceleration-and-or-deceleration-rate", "factor=0.7"},
         {"Result:        22.54 feet per second per second (6.87 m/s2)"}},
        // Seconds are SI already, and a factor has no unit: nothing beside them.
        {{"time-known-distance-known-velocity", "D=100", "V=44"}, {"Result:        2.27 seconds"}},
        {{"determine-drag-factor", "F=1500", "W=3000"}, {"Result:        0.50"}},
        // Tables and several results: a line per result after the screen's lines.
        {{"time-and-distance-to-decelerate", "Vi=50", "F=0.7"},
         {"Distance To Stop: 119.84 feet (36.53 m)", "Total Distance:   193.34 feet (58.93 m)"}},
        {{"conservation-of-momentum-oblique", "s1=30", "W1=3000", "b1=30", "s2=20", "W2=3500", "a=90", "b2=60"},
         {"Vehicle along 0\xC2\xB0 axis:    37.57 MPH (60.46 km/h)", "Vehicle along other axis: 30.11 MPH (48.46 km/h)"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"calc"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The plain run has to come before the two pushes below, since both runs use the same
        // argument list.
        const VelmarRun screen = Velmar(args);
        args.push_back("--units");
        args.push_back("si");
        const VelmarRun si = Velmar(args);
        ASSERT_EQ(si.code, 0) << si.err;
        // The screen's lines stand as they are; the SI figures come beside or after them.
        std::string expected = screen.out;
        // With one result, the figure joins the screen's own line: the text is cut at the last
        // "Result:" and the line from the table takes its place. Converting the printed 50.41 MPH
        // would give 81.127, shown as 81.13, so the expected 81.12 holds only if the exact result
        // is converted.
        if (c.lines.size() == 1) {
            expected = expected.substr(0, expected.rfind("Result:")) + c.lines.front() + "\n";
        } else {
            // With several results the screen's text stays whole and the table's lines follow it
            // in order, one for each result.
            for (const std::string& line : c.lines) expected += line + "\n";
        }
        EXPECT_EQ(si.out, expected) << c.args.front();
    }
}

// The block itself must not change; eight lines are added after it, zeros included. The lateral
// figure shows that exact results are converted: the printed 7.3 mph would be 11.748 km/h, shown
// as 11.7, while the line expected here says 11.8.
TEST(SiUnits, TheDamageCaseListsItsEightResultsInSiAfterItsBlock) {
    test_files::TempFolder folder;
    const std::string file = (folder.path / "case.txt").string();
    std::ofstream(file) << "vehicle1.weight = 3000\nvehicle1.cdc = 12FDEW2\nvehicle1.pdof = -20\n"
                           "vehicle1.stiffness = 3\nvehicle1.crash-l = 60\nvehicle1.c1 = 10\nvehicle1.c2 = 12\n"
                           "vehicle1.c3 = 14\nvehicle1.c4 = 12\nvehicle1.c5 = 10\nvehicle1.c6 = 8\n"
                           "vehicle2.stiffness = 11\n";
    const VelmarRun screen = Velmar({"damage", file}), si = Velmar({"damage", file, "--units=si"});
    ASSERT_EQ(si.code, 0) << si.err;
    EXPECT_EQ(si.out, screen.out +
                          "Vehicle 1 Total Delta V:        21.5 mph (34.6 km/h)\n"
                          "Vehicle 1 Longitudinal Delta V: -20.2 mph (-32.5 km/h)\n"
                          "Vehicle 1 Lateral Delta V:      7.3 mph (11.8 km/h)\n"
                          "Vehicle 1 Energy Absorbed:      46541.1 FT/LB (63101.3 J)\n"
                          "Vehicle 2 Total Delta V:        0.0 mph (0.0 km/h)\n"
                          "Vehicle 2 Longitudinal Delta V: 0.0 mph (0.0 km/h)\n"
                          "Vehicle 2 Lateral Delta V:      0.0 mph (0.0 km/h)\n"
                          "Vehicle 2 Energy Absorbed:      0.0 FT/LB (0.0 J)\n");
}

TEST(SiUnits, TheEnvironmentSetsItWhereTheArgumentsDoNot) {
    // Passes the units setting in as a value, so the test neither reads nor changes the
    // environment of its own process. The input stream is empty, as none of these commands reads
    // from it.
    const auto run = [](std::vector<std::string> args, std::optional<std::string> units) {
        std::istringstream in;
        std::ostringstream out, err;
        const int code = RunCommandLine(args, in, out, err, CommandEnvironment{std::move(units)});
        return VelmarRun{code, out.str(), err.str()};
    };
    const std::vector<std::string> calc{"calc", "speed-to-slide-to-stop", "D=120", "F=0.70"};
    // The setting alone turns the SI figures on. "screen" and an empty setting both give the plain
    // output, as if nothing were set.
    EXPECT_NE(run(calc, "si").out.find("50.41 MPH (81.12 km/h)"), std::string::npos);
    EXPECT_EQ(run(calc, "screen").out, Velmar(calc).out);
    EXPECT_EQ(run(calc, "").out, Velmar(calc).out);
    // An option on the command line outranks the setting: with --units=screen the output is the
    // plain one although the setting says si.
    std::vector<std::string> screen = calc;
    screen.push_back("--units=screen");
    EXPECT_EQ(run(screen, "si").out, Velmar(calc).out);

    // A wrong value in the setting is refused just as a wrong option is, with exit code 2, but the
    // message names VELMAR_UNITS, so the user knows which of the two to correct.
    const VelmarRun wrong = run(calc, "metric");
    EXPECT_EQ(wrong.code, 2);
    EXPECT_EQ(wrong.err, "velmar: VELMAR_UNITS is 'metric'; it takes si or screen, as --units does\n");
    std::vector<std::string> imperial = calc;
    imperial.push_back("--units=imperial");
    EXPECT_EQ(Velmar(imperial).code, 2);
    EXPECT_EQ(Velmar(imperial).err,
              "velmar: --units takes si (each result's SI figure beside the screen's) or screen, not 'imperial'\n");
    // The report has no results to convert: the setting is not its.
    EXPECT_EQ(run({"report", "--help"}, "metric").code, 0);
}

TEST(SiUnits, TheJsonGivesEveryNumberWithAKnownUnitItsSiFigure) {
    // A range in metres with few samples gives one document that holds all the places where an SI
    // figure can stand: inputs, results, the range and the study.
    const VelmarRun run = Velmar({"calc", "speed-to-slide-to-stop", "D=36..37m", "F=0.7", "--units", "si", "--json",
                                  "--samples", "500"});
    ASSERT_EQ(run.code, 0) << run.err;
    // The parsed document is const, so [] cannot add a key and needs the key to be there. Where a
    // key may rightly be absent, the checks ask with contains.
    const nlohmann::ordered_json j = test::ConformingJson(run.out);
    EXPECT_EQ(j["inputs"]["D"]["si"]["unit"], "m");
    // The single value of a range is its middle: 36..37m gives 36.5, back in metres after its
    // passage through feet. DOUBLE_EQ allows for the last bits lost on the way.
    EXPECT_DOUBLE_EQ(j["inputs"]["D"]["si"]["value"].get<double>(), 36.5);
    EXPECT_FALSE(j["inputs"]["F"].contains("si"));  // a factor has no unit
    EXPECT_EQ(j["results"]["result"]["si"]["unit"], "km/h");
    // The SI value is compared with the JSON's own mph value times 1.609344, the exact kilometres
    // in a mile, so the check does not depend on what the calculation returns.
    EXPECT_DOUBLE_EQ(j["results"]["result"]["si"]["value"].get<double>(),
                     j["results"]["result"]["value"].get<double>() * 1.609344);
    EXPECT_DOUBLE_EQ(j["range"]["inputs"]["D"]["si"]["low"].get<double>(), 36);
    EXPECT_DOUBLE_EQ(j["range"]["inputs"]["D"]["si"]["high"].get<double>(), 37);
    EXPECT_DOUBLE_EQ(j["range"]["results"]["result"]["highest"]["si"]["value"].get<double>(),
                     j["range"]["results"]["result"]["highest"]["value"].get<double>() * 1.609344);
    // A study has one "si" object with a single unit for all its figures, and the mean and
    // interval inside it keep the names they have outside.
    const auto& study = j["study"]["result"];
    EXPECT_EQ(study["si"]["unit"], "km/h");
    EXPECT_DOUBLE_EQ(study["si"]["mean"].get<double>(), study["mean"].get<double>() * 1.609344);
    EXPECT_DOUBLE_EQ(study["si"]["interval"]["low"].get<double>(), study["interval"]["low"].get<double>() * 1.609344);

    // Without --units si the shape is as it was.
    const VelmarRun plain = Velmar({"calc", "speed-to-slide-to-stop", "D=120", "F=0.7", "--json"});
    // The quotes are part of the search, so only a key or text that is exactly "si" counts, not a
    // word that contains those letters.
    EXPECT_EQ(plain.out.find("\"si\""), std::string::npos);

    test_files::TempFolder folder;
    const std::string file = (folder.path / "case.txt").string();
    std::ofstream(file) << "vehicle1.weight = 1360.78kg\nvehicle1.cdc = 12FDEW2\nvehicle1.stiffness = 3\n"
                           "vehicle1.crash-l = 60\nvehicle1.c1 = 10\nvehicle2.stiffness = 11\n";
    const VelmarRun damage = Velmar({"damage", file, "--json", "--units=si"});
    ASSERT_EQ(damage.code, 0) << damage.err;
    const nlohmann::ordered_json d = test::ConformingJson(damage.out);
    // The SI figure comes from the value the form holds, not from the text typed. 1360.78kg
    // becomes 3000 lb, and 3000 * 0.45359237 is 1360.77711 kg. The objects are compared exactly,
    // without a tolerance, so the conversion must be this same product.
    EXPECT_EQ(d["inputs"]["vehicle1.weight"]["si"], (nlohmann::ordered_json{{"value", 3000 * 0.45359237}, {"unit", "kg"}}));
    // Crush depths go from inches to centimetres, not to metres, so the SI unit belongs to the
    // field and not just to its being a length.
    EXPECT_EQ(d["inputs"]["vehicle1.c1"]["si"]["unit"], "cm");
    EXPECT_EQ(d["results"]["vehicle1.energy-absorbed"]["si"]["unit"], "J");
    // The file does not set vehicle1.size, yet the lookup counts on the JSON listing it among the
    // inputs. Having no unit, it gets no SI figure.
    EXPECT_FALSE(d["inputs"]["vehicle1.size"].contains("si"));
}

}  // namespace
}  // namespace velmar::cli
