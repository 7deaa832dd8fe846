// Studies on the command line: uncertain values in arguments and case files, the study after the
// result, its JSON, the options and their errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/command_line.h"
#include "support/command_run.h"
#include "cli/json_schema_check.h"
#include "support/session_files.h"
#include "graphics/png.h"

namespace velmar::cli {
namespace {

namespace fs = std::filesystem;

using test::Command;
using test::CommandRun;

const std::vector<std::string> kSlide = {"calc", "speed-to-slide-to-stop", "D=120+-5", "F=0.70\xC2\xB1" "0.05"};

TEST(StudyCommand, PrintsTheStudyAfterTheResultWithItsHistogramAndInterval) {
    const CommandRun run = Command(kSlide);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::size_t result = run.out.find("Result:        50.41 MPH");
    const std::size_t study = run.out.find("Study:                Samples: 100000, seed 1");
    ASSERT_NE(result, std::string::npos) << run.out;
    ASSERT_NE(study, std::string::npos) << run.out;
    EXPECT_LT(result, study);
    EXPECT_NE(run.out.find("Input D:              120\xC2\xB1" "5\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Sensitivity:          F 7"), std::string::npos) << run.out;
    // The histogram: one line of eighths, the interval's bins marked under it.
    const std::size_t bars = run.out.find("Histogram:            ");
    ASSERT_NE(bars, std::string::npos);
    const std::string line = run.out.substr(bars, run.out.find('\n', bars) - bars);
    EXPECT_NE(line.find("\xE2\x96\x88"), std::string::npos) << line;  // a full bar
    const std::size_t next = run.out.find('\n', bars) + 1;
    const std::string marks = run.out.substr(next, run.out.find('\n', next) - next);
    EXPECT_NE(marks.find('['), std::string::npos) << marks;
    EXPECT_NE(marks.find("] "), std::string::npos) << marks;
    EXPECT_NE(marks.find(" to "), std::string::npos) << marks;
    // Plain values and ranges alone print what they printed before, ranges now with a study.
    EXPECT_EQ(Command({"calc", "speed-to-slide-to-stop", "D=120", "F=0.7"}).out.find("Study:"), std::string::npos);
}

TEST(StudyCommand, JsonHasTheStudyObjectAndASeedRepeatsIt) {
    std::vector<std::string> args = kSlide;
    args.insert(args.end(), {"--json", "--samples", "20000", "--seed=9", "--level", "90"});
    const CommandRun run = Command(args);
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::ordered_json json = test::ConformingJson(run.out);
    // Keyed by the result's symbol, as results are, whatever the count of results.
    ASSERT_EQ(json.at("study").size(), 1u);
    const auto& s = json.at("study").at("result");
    EXPECT_EQ(s.at("samples"), 20000);
    EXPECT_EQ(s.at("seed"), 9);
    EXPECT_EQ(s.at("level"), 90.0);
    EXPECT_NEAR(s.at("mean").get<double>(), 50.4, 0.1);
    EXPECT_NEAR(s.at("interval").at("high").get<double>() - s.at("interval").at("low").get<double>(),
                2 * 1.645 * 2.09, 0.2);
    EXPECT_EQ(s.at("without_value"), 0);
    ASSERT_EQ(s.at("sensitivity").size(), 2u);
    EXPECT_EQ(s.at("sensitivity")[0].at("symbol"), "F");
    EXPECT_NEAR(s.at("sensitivity")[0].at("share").get<double>(), 0.75, 0.01);
    long counted = 0;
    for (const auto& c : s.at("histogram").at("counts")) counted += c.get<long>();
    EXPECT_EQ(counted, 20000);
    EXPECT_EQ(s.at("histogram").at("edges").size(), s.at("histogram").at("counts").size() + 1);
    EXPECT_EQ(Command(args).out, run.out);
}

TEST(StudyCommand, ScreensWithSeveralResultsStudyEach) {
    const CommandRun run = Command({"calc", "time-and-distance-to-decelerate", "Vi=50+-2", "Vf=0", "Tr=1.5", "F=0.7", "--json", "--samples", "2000"});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::ordered_json json = test::ConformingJson(run.out);
    ASSERT_TRUE(json.at("study").is_object());
    EXPECT_EQ(json.at("study").size(), json.at("results").size());
    for (const auto& [symbol, result] : json.at("results").items()) EXPECT_TRUE(json.at("study").contains(symbol)) << symbol;
}

TEST(StudyCommand, RefusesMalformedValuesAndOptions) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"calc", "speed-to-slide-to-stop", "D=120+-"}, "D: '120+-' is not an uncertainty; give V, LOW..HIGH, V+-U or LOW..MODE..HIGH"},
        {{"calc", "speed-to-slide-to-stop", "D=1..5..3"}, "is not LOW..MODE..HIGH in order"},
        {{"calc", "speed-to-slide-to-stop", "D=12x"}, "'12x' is not a number; give V, LOW..HIGH, V+-U or LOW..MODE..HIGH"},
        {{"calc", "speed-to-slide-to-stop", "D=2000+-5"}, "outside its range"},
        {{"calc", "speed-to-slide-to-stop", "D=120+-5", "--samples", "0"}, "--samples takes a number from 1 to"},
        {{"calc", "speed-to-slide-to-stop", "D=120+-5", "--level", "100"}, "--level takes a percentage above 0 and below 100"},
        {{"calc", "speed-to-slide-to-stop", "D=120+-5", "--seed"}, "--seed needs a number"},
        {{"calc", "speed-to-slide-to-stop", "D=120+-5", "--threads", "0"}, "--threads takes a number from 1 to 1024, not '0'"},
        {{"calc", "speed-to-slide-to-stop", "D=120+-5", "--threads=two"}, "--threads takes a number from 1 to 1024, not 'two'"},
        {{"calc", "speed-to-slide-to-stop", "D=120+-5", "--threads"}, "--threads needs a number"},
    };
    for (const auto& c : cases) {
        const CommandRun run = Command(c.args);
        EXPECT_EQ(run.code, 2) << c.args.back();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// The marks under the histogram are "[---]" or a single "|", whatever the samples: one, two, an
// interval of a tiny level; a result that is the same in every sample gets no histogram.
TEST(StudyCommand, HistogramMarksAreWellFormedAndAConstantResultHasNone) {
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{"--samples", "1"}, {"--samples", "2"}, {"--level", "1e-9"}, {"--samples", "3"}, {}}) {
        std::vector<std::string> args = kSlide;
        args.insert(args.end(), extra.begin(), extra.end());
        const CommandRun r = Command(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const std::size_t histogram = r.out.find("Histogram:");
        ASSERT_NE(histogram, std::string::npos) << r.out;
        const std::size_t start = r.out.find('\n', histogram) + 1;
        const std::string line = r.out.substr(start, r.out.find('\n', start) - start);
        const std::string marks = line.substr(22, line.rfind("  ") - 22);  // before the interval's numbers
        const std::size_t first = marks.find_first_not_of(' ');
        const std::string mark = marks.substr(first, marks.find_last_not_of(' ') + 1 - first);
        const bool single = mark == "|";
        const bool span = mark.size() >= 2 && mark.front() == '[' && mark.back() == ']' &&
                          mark.find_first_not_of('-', 1) == mark.size() - 1;
        EXPECT_TRUE(single || span) << "'" << mark << "' in\n" << r.out;
    }
    const std::string barrier = "vehicle1.weight = 3000+-100\nvehicle1.cdc = 12FDEW2\nvehicle1.stiffness = 3\n"
                                "vehicle1.crash-l = 60\nvehicle1.c1 = 10\nvehicle1.c2 = 12\nvehicle2.stiffness = 11\n";
    std::istringstream in(barrier);
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine({"damage", "-"}, in, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("Constant:             0.0 mph in every sample\n"), std::string::npos) << out.str();
    const std::size_t lateral = out.str().find("Vehicle 1 Lateral Delta V\n");
    ASSERT_NE(lateral, std::string::npos);
    // From vehicle 1's lateral delta-V on, every result is constant in a barrier case.
    EXPECT_EQ(out.str().find("Histogram", lateral), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("[["), std::string::npos);
}

// A triangular value is held to its field's range as a range is; --level says one thing; a
// value drawn outside its field's range is said to be why its samples have none.
TEST(StudyCommand, ValuesAndOptionsAreCheckedAlikeAndSamplesWithoutValueSayWhy) {
    EXPECT_EQ(Command({"calc", "speed-to-slide-to-stop", "D=-5..5..10", "F=0.7"}).err,
              Command({"calc", "speed-to-slide-to-stop", "D=-5..10", "F=0.7"}).err);
    EXPECT_EQ(Command({"calc", "speed-to-slide-to-stop", "D=5..10..2000", "F=0.7"}).err,
              "velmar: D: 2000 is outside its range 0 to 1000\n");
    for (const char* level : {"nan", "100", "0", "-1", "x", "inf"}) {
        std::vector<std::string> args = kSlide;
        args.insert(args.end(), {"--level", level});
        const CommandRun r = Command(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, std::string("velmar: --level takes a percentage above 0 and below 100, not '") + level + "'\n");
    }
    const CommandRun edge = Command({"calc", "speed-to-slide-to-stop", "D=0+-5", "F=0.7"});
    ASSERT_EQ(edge.code, 0) << edge.err;
    EXPECT_NE(edge.out.find("samples; in each a value drawn outside its field's range (D)\n"), std::string::npos) << edge.out;
}

TEST(StudyCommand, ACaseFileWithUncertainValuesStudiesTheEightResults) {
    test_files::TempFolder folder;
    const std::string file = (folder.path / "case.txt").string();
    std::ofstream(file, std::ios::binary)
        << "vehicle1.weight=3000\nvehicle1.cdc=12FDEW2\nvehicle1.stiffness=3\nvehicle1.crash-l=60\n"
           "vehicle1.c1=10\nvehicle1.c2=12\nvehicle1.c3=13..14..16\nvehicle1.c4=12\nvehicle1.c5=10\nvehicle1.c6=8\n"
           "vehicle1.pdof = 0+-20\nvehicle2.stiffness = 11\n";
    const CommandRun run = Command({"damage", file, "--json", "--samples", "5000"});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::ordered_json json = test::ConformingJson(run.out);
    // The barrier's four results are 0 in every sample: they have no study.
    ASSERT_EQ(json.at("study").size(), 4u);
    for (const auto& [symbol, study] : json.at("study").items()) EXPECT_EQ(symbol.rfind("vehicle1.", 0), 0u) << symbol;
    const auto& total = json.at("study").at("vehicle1.total-delta-v");
    EXPECT_EQ(total.at("without_value"), 0);
    ASSERT_EQ(total.at("sensitivity").size(), 2u);
    // No range alone: no bounds over ranges.
    EXPECT_FALSE(json.contains("range"));
    const CommandRun text = Command({"damage", file, "--samples", "5000"});
    EXPECT_NE(text.out.find("Input vehicle1.c3:    13..14..16"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Vehicle 2 Total Delta V\nConstant:             0.0 mph in every sample\n"), std::string::npos)
        << text.out;
}

TEST(StudyCommand, PngIsTheHistogramExhibitAndTheExhibitTakesItsFormatFromItsName) {
    test_files::TempFolder folder;
    const auto at = [&](const char* name) { return (folder.path / name).string(); };
    std::vector<std::string> args = kSlide;
    args.insert(args.end(), {"--png", at("study.png"), "--exhibit", at("study.svg"), "--case", "A-17"});
    ASSERT_EQ(Command(args).code, 0);
    const std::string png = test_files::Slurp(at("study.png"));
    ASSERT_EQ(png.rfind("\x89PNG\r\n\x1A\n", 0), 0u);
    EXPECT_EQ(png[25], 2) << "a true-colour picture, not the screen's sixteen colours";
    const std::string svg = test_files::Slurp(at("study.svg"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    args = kSlide;
    args.insert(args.end(), {"--exhibit", at("study.pdf")});
    ASSERT_EQ(Command(args).code, 0);
    EXPECT_EQ(test_files::Slurp(at("study.pdf")).rfind("%PDF-", 0), 0u);
    // Without an uncertain input there is no histogram to draw; a name without a known
    // extension names no format.
    EXPECT_EQ(Command({"calc", "speed-to-slide-to-stop", "D=120", "--png", at("x.png")}).code, 2);
    // Nor where the result is the same in every sample.
    const CommandRun constant = Command({"calc", "speed-to-slide-to-stop", "D=0", "F=0.6..0.8", "--png", at("x.png")});
    EXPECT_EQ(constant.code, 2);
    EXPECT_EQ(constant.err, "velmar: --png draws the histogram of a study: Result is 0.00 MPH in every sample\n");
    args = kSlide;
    args.insert(args.end(), {"--exhibit", at("study.jpg")});
    EXPECT_EQ(Command(args).code, 2);
    EXPECT_FALSE(fs::exists(at("x.png")));
}

// The words of a PDF as pdftotext reads them, blanks and line ends as one blank.
std::string PdfWords(const std::string& pdf) {
    std::string words;
    if (std::FILE* pipe = ::popen(("pdftotext '" + pdf + "' -").c_str(), "r")) {
        for (int c; (c = std::fgetc(pipe)) != EOF;) {
            const bool blank = c == ' ' || c == '\n' || c == '\f';
            if (!blank) words += static_cast<char>(c);
            else if (!words.empty() && words.back() != ' ') words += ' ';
        }
        ::pclose(pipe);
    }
    return words;
}

// The screen's texts are code page 437; the exhibit shows them decoded once: a momentum
// screen's degree sign is a degree sign, not the two bytes of its UTF-8 taken one by one.
TEST(StudyCommand, TheExhibitsTextsAreTheScreensGlyphs) {
    test_files::TempFolder folder;
    const std::string pdf = (folder.path / "momentum.pdf").string();
    const CommandRun run = Command({"calc", "conservation-of-momentum-90-degrees", "s1=30+-2", "W1=3000", "b1=45",
                                    "s2=20", "W2=4000", "b2=30", "--samples", "2000", "--exhibit", pdf});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string words = PdfWords(pdf);
    EXPECT_NE(words.find("Vehicle along 90\xC2\xB0 axis"), std::string::npos) << words;
    EXPECT_EQ(words.find("\xC3\x82"), std::string::npos) << words;  // no "Â"
}

}  // namespace
}  // namespace velmar::cli
