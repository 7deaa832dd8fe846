// The journal beside a record that `--record` appends to: one line per block, labelled inputs as
// typed, a study's block after its calculation's, the chain, and a journal that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/command_line.h"
#include "core/journal.h"
#include "core/sha256.h"
#include "support/file_bytes.h"
#include "support/record_check.h"
#include "support/temp_dir.h"

namespace velmar::cli {
namespace {

namespace fs = std::filesystem;
using test::Slurp;

// Runs the command line inside the test process. Standard output is dropped, and the error text is
// handed back only if the caller passes a place for it. The returned exit code is what the tests
// compare: 0 for success, 3 for a file error.
int RunVelmar(const std::vector<std::string>& args, std::string* err = nullptr) {
    std::ostringstream out, errors;
    const int code = RunCommandLine(args, out, errors);
    if (err) *err = errors.str();
    return code;
}

// The result points into the given vector, so that vector must outlive it. A missing symbol gives
// null, which is why callers assert on the pointer before they read through it.
const core::JournalValue* Find(const std::vector<core::JournalValue>& values, const std::string& symbol) {
    for (const core::JournalValue& v : values)
        if (v.symbol == symbol) return &v;
    return nullptr;
}

// GoogleTest builds a new fixture for each test, so each gets its own folder object. Names go
// through path(), and the process's working directory stays as it is.
struct JournalTest : ::testing::Test {
    test::TempFolder folder;
    std::string path(const std::string& name) const { return (folder.path / name).string(); }
    // Reads the file anew on each call and returns the contents by value. Tests keep them in a
    // local because the entries they look at are references into it.
    core::JournalContents journal(const std::string& name) const { return core::ReadJournal(Slurp(path(name))); }
};

TEST_F(JournalTest, ACalculationWithAnUncertainInputAppendsItsStudyAfterIt) {
    // The +- on F makes this one command append two journal lines, the calculation and then its
    // study. The next command has only exact inputs and appends one, so three lines are expected
    // below.
    ASSERT_EQ(RunVelmar({"calc", "speed-to-slide-to-stop", "D=100", "F=0.7+-0.05", "--samples", "2000", "--record", path("s.txt")}), 0);
    ASSERT_EQ(RunVelmar({"calc", "conservation-of-momentum-90-degrees", "s1=30", "W1=3000", "b1=30", "s2=25", "W2=2500", "b2=60", "--record", path("s.txt")}), 0);
    EXPECT_EQ(test::RecordFault(path("s.txt")), std::nullopt);
    EXPECT_EQ(test::JournalFault(path("s.txt")), std::nullopt) << Slurp(path("s.journal"));
    const core::JournalContents j = journal("s.journal");
    // An assertion that stops the test, since the lines below index up to 2.
    ASSERT_EQ(j.lines.size(), 3u);
    const core::JournalEntry& calc = *j.lines[0].entry;
    const core::JournalEntry& study = *j.lines[1].entry;
    EXPECT_EQ(calc.kind, "calc");
    EXPECT_EQ(study.kind, "study");
    // In the record, the single byte F1 stands where the input had +-, and lines end in CR LF. The
    // literal is split after \xF1 because a hex escape would otherwise take in the digits 05 that
    // follow.
    EXPECT_NE(Slurp(path("s.txt")).find("Study: Speed to Slide to Stop\r\nF: 0.7\xF1" "0.05\r\n"), std::string::npos)
        << Slurp(path("s.txt"));
    const core::JournalValue* f = Find(study.inputs, "F");
    ASSERT_NE(f, nullptr);
    // Unlike the record, the journal keeps the uncertain input exactly as it was typed.
    EXPECT_EQ(f->text, "0.7+-0.05");
    EXPECT_EQ(f->label, "Coefficient of Friction");
    const core::JournalValue* d = Find(calc.inputs, "D");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->text, "100");
    EXPECT_EQ(d->unit, "ft");
    ASSERT_TRUE(study.study.has_value());
    EXPECT_EQ(study.study->samples, 2000);
    ASSERT_EQ(study.study->results.size(), 1u);
    // Neighbouring bins share an edge, so n counts need n + 1 edges.
    EXPECT_EQ(study.study->results[0].histogram.edges.size(), study.study->results[0].histogram.counts.size() + 1);

    // The momentum block's speeds, weights and angles, each labelled with its unit.
    const core::JournalEntry& momentum = *j.lines[2].entry;
    EXPECT_EQ(momentum.name, "conservation-of-momentum-90-degrees");
    const core::JournalValue* w1 = Find(momentum.inputs, "W1");
    ASSERT_NE(w1, nullptr);
    EXPECT_FALSE(w1->label.empty());
    EXPECT_EQ(w1->text, "3000");
    EXPECT_GE(momentum.results.size(), 2u);
}

TEST_F(JournalTest, ADamageBlockNamesItsCaseAndItsCaseFile) {
    std::ofstream(path("in.case")) << "case = A-17\nvehicle1.weight = 3200\nvehicle1.cdc = 12FDEW2\n"
                                      "vehicle1.crash-l = 60\nvehicle1.c1 = 9\nvehicle2.stiffness = 11\n";
    // The second run appends to the same record with the same input, which shows that each block
    // gets a case file of its own instead of sharing the first one's.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(RunVelmar({"damage", path("in.case"), "--record", path("cases.txt")}), 0);
    EXPECT_EQ(test::JournalFault(path("cases.txt")), std::nullopt) << Slurp(path("cases.journal"));
    const core::JournalContents j = journal("cases.journal");
    ASSERT_EQ(j.lines.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const core::JournalEntry& e = *j.lines[static_cast<std::size_t>(i)].entry;
        EXPECT_EQ(e.kind, "damage");
        EXPECT_EQ(e.caseNumber, "A-17");
        // Case files are numbered from 1 in block order: i = 0 expects cases-1.case and i = 1
        // expects cases-2.case.
        EXPECT_EQ(e.caseFile, "cases-" + std::to_string(i + 1) + ".case");
        // The digest is taken from the case file as it lies beside the record, so the journal line
        // is tied to those exact bytes.
        EXPECT_EQ(e.caseSha256, core::Sha256Hex(Slurp(path(*e.caseFile))));
        const core::JournalValue* weight = Find(e.inputs, "vehicle1.weight");
        ASSERT_NE(weight, nullptr);
        EXPECT_EQ(weight->text, "3200");
        EXPECT_EQ(weight->unit, "lb");
    }
}

TEST_F(JournalTest, AJournalThatCannotBeWrittenIsAFileErrorAndLeavesTheRecordAsItWas) {
    ASSERT_EQ(RunVelmar({"calc", "speed-to-slide-to-stop", "D=100", "F=0.7", "--record", path("s.txt")}), 0);
    // The second run uses D=120 instead of 100, so any block it managed to append would show up
    // against this copy.
    const std::string before = Slurp(path("s.txt"));
    // A directory in the journal's place cannot be opened for writing, even by root, whereas a
    // read-only file would not stop root. The journal has to be removed first because a directory
    // cannot be created over a file.
    fs::remove(path("s.journal"));
    fs::create_directory(path("s.journal"));
    std::string err;
    EXPECT_EQ(RunVelmar({"calc", "speed-to-slide-to-stop", "D=120", "F=0.7", "--record", path("s.txt")}, &err), 3);
    EXPECT_NE(err.find("s.journal"), std::string::npos) << err;
    EXPECT_EQ(Slurp(path("s.txt")), before);
}

}  // namespace
}  // namespace velmar::cli
