// The report as a court reads it: the cover, labelled inputs with their SI figures, figures drawn
// as vectors with numbered captions, each block checked against the journal, the appendix's
// SHA-256 of every file, and the paper.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/command_line.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/tool_output.h"

namespace fs = std::filesystem;

namespace velmar::report {
namespace {

using test::Slurp;

std::string Output(const std::string& command) { return test::ToolOutput(command); }

// Blanks and line ends as one blank, so that a text wrapped in a cell reads as one.
std::string Words(const std::string& text) {
    std::string words;
    for (const char c : text) {
        // pdftotext ends each page with a form feed, so that counts as a blank too. Blanks at the
        // very start are dropped, while one at the end stays.
        const bool blank = c == ' ' || c == '\n' || c == '\f';
        if (!blank) words += c;
        else if (!words.empty() && words.back() != ' ') words += ' ';
    }
    return words;
}

// Runs the real commands in this process on files in a temporary folder, then reads the PDF back
// with the poppler tools. A test makes a record first, since the report is built from it and from
// the journal that is written beside it.
struct CourtReport : test::WithTempDir {
    std::string at(const std::string& name) const { return (folder_.path / name).string(); }
    int run(std::vector<std::string> args) {
        std::ostringstream out, err;
        // A failure is noted with the command's error text but does not stop the test, so the
        // checks that follow still run.
        const int code = cli::RunCommandLine(args, out, err);
        EXPECT_EQ(code, 0) << err.str();
        return code;
    }
    // The text of the PDF (raw order: each cell's text whole), or of one page.
    std::string text(const std::string& pdf, int page = 0) const {
        // Page 0 means the whole document. For page 3 the options are -f 3 -l 3, the first and
        // last page to read.
        const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
        return Words(Output("pdftotext -raw" + pages + " '" + pdf + "' -"));
    }
    // The page that holds the text first; 0 where none does.
    int pageOf(const std::string& pdf, const std::string& wanted) const {
        const std::string info = Output("pdfinfo '" + pdf + "'");
        const int pages = std::stoi(info.substr(info.find("Pages:") + 6));
        // Each page is read by itself, so a text that runs over a page break is not found.
        for (int p = 1; p <= pages; ++p)
            if (text(pdf, p).find(wanted) != std::string::npos) return p;
        return 0;
    }
    std::string pageSize(const std::string& pdf) const {
        const std::string info = Output("pdfinfo '" + pdf + "'");
        // The label is 10 characters long, and the size ends before its unit: "Page size: 612 x
        // 792 pts (letter)" gives "612 x 792".
        const std::size_t from = info.find("Page size:") + 10;
        return Words(info.substr(from, info.find(" pts", from) - from));
    }

    // Leaves three blocks: the speed is block 1, its study is block 2 because F has a spread, and
    // the momentum is block 3. The tests below count on these numbers.
    void sessionRecord() {
        run({"calc", "speed-to-slide-to-stop", "D=100", "F=0.7+-0.05", "--samples", "20000", "--record", at("s.txt")});
        run({"calc", "conservation-of-momentum-90-degrees", "s1=30", "W1=3000", "b1=30", "s2=25", "W2=2500", "b2=60",
             "--record", at("s.txt")});
    }
    void caseRecord() {
        // The stream is a temporary that closes at the end of this statement, so the whole case is
        // on disk before the damage command reads it.
        std::ofstream(at("in.case")) << "case = A-17\nvehicle1.size = 3\nvehicle1.weight = 3200\nvehicle1.cdc = 12FDEW2\n"
                                        "vehicle1.crash-l = 60\nvehicle1.c1 = 9\nvehicle1.c3 = 12\nvehicle2.stiffness = 11\n";
        run({"damage", at("in.case"), "--record", at("cases.txt")});
    }
};

TEST_F(CourtReport, TheCoverNamesTheRecordWhoReportsTheCasesTheTimesAndTheContents) {
    // The agency comes from the environment, which the later tests in this process share, so it is
    // unset again as soon as the report is made.
    caseRecord();
    ::setenv("VELMAR_AGENCY", "County Sheriff", 1);
    run({"report", at("cases.txt"), "--investigator", "J. Smith"});
    ::unsetenv("VELMAR_AGENCY");
    const std::string cover = text(at("cases.pdf"), 1);
    // sha256sum prints 64 hex digits and then the file's name; the digits alone are kept.
    const std::string digest = Output("sha256sum '" + at("cases.txt") + "'").substr(0, 64);
    for (const std::string& wanted : std::vector<std::string>{"Investigator J. Smith", "Agency County Sheriff", "Case numbers A-17",
                                      "Record SHA-256: " + digest, "Contents",
                                      "Every block matches the line Velmar wrote for it in the journal"})
        EXPECT_NE(cover.find(wanted), std::string::npos) << wanted << "\n" << cover;
    const std::string journal = Slurp(at("cases.journal"));
    // The key with its quotes and colon is 8 characters long, and 16 characters reach as far as
    // the minutes. The cover shows a blank where the journal has the T.
    const std::string time = journal.substr(journal.find("\"time\":\"") + 8, 16);  // 2027-01-02T14:03
    EXPECT_NE(cover.find("First block " + time.substr(0, 10) + " " + time.substr(11) + " UTC"), std::string::npos) << cover;
}

TEST_F(CourtReport, EveryInputLabelledWithItsValueAsTypedItsUnitAndItsSiFigure) {
    sessionRecord();
    run({"report", at("s.txt")});
    const std::string all = text(at("s.pdf"));
    // The momentum block's speeds, weights and angles, each with its unit; MPH and lb in SI.
    for (const char* row : {"s1 Post impact speed 30 MPH 48.28 km/h", "W1 Weight 3000 lb 1360.8 kg",
                            "b1 Travel angle after impact 30 degrees", "W2 Weight 2500 lb 1134.0 kg",
                            "D Distance of Skid 100 ft 30.48 m"})
        EXPECT_NE(all.find(row), std::string::npos) << row << "\n" << all;
    // The study's inputs with their distributions in words, and its histogram as a numbered figure.
    EXPECT_NE(all.find("F Coefficient of Friction 0.7+-0.05 normal, mean 0.70, sd 0.05"), std::string::npos) << all;
    EXPECT_NE(all.find("Figure 1: Distribution of Speed to Slide to Stop, 20,000 samples"), std::string::npos) << all;
}

TEST_F(CourtReport, AChangedBlockIsFlaggedOnItsPageAndOnTheCover) {
    sessionRecord();
    std::string record = Slurp(at("s.txt"));
    // Changes the friction in the first block from 0.70 to 0.80 and leaves its result as it was.
    // The journal is not touched, so the two no longer agree.
    record.replace(record.find("0.70 x 1.00"), 4, "0.80");
    std::ofstream(at("s.txt"), std::ios::binary) << record;
    run({"report", at("s.txt")});
    const std::string flag = "Block 1 does not match what Velmar wrote on ";
    EXPECT_NE(text(at("s.pdf"), 1).find(flag), std::string::npos);
    // The block's heading and the flag stand on lines of their own in the PDF; Words joins them
    // with one blank, so finding both as one text shows that the flag follows its heading.
    const int page = pageOf(at("s.pdf"), "Block 1: Speed to Slide to Stop Block 1 does not match");
    EXPECT_GE(page, 1);
    // The change must not spread: the study after the altered block still counts as verified.
    EXPECT_NE(text(at("s.pdf")).find("Block 2: Study: Speed to Slide to Stop Verified:"), std::string::npos);
}

TEST_F(CourtReport, ABlockWithoutAJournalLineAndABrokenChainAreSaid) {
    // The three blocks of the session make the one added by hand block 4. Its literals are split
    // after \xFB because the d or 9 that follows would be read as another hex digit.
    sessionRecord();
    // A block appended by hand, and the journal's first line removed.
    std::ofstream(at("s.txt"), std::ios::binary | std::ios::app)
        << "Program: Speed to Slide to Stop\r\nFormula Used: 5.5 \xFB" "distance x friction x braking\r\n"
           "              ***\r\nSubstituting: 5.5 \xFB" "90.00 x 0.70 x 1.00\r\nResults:      43.66 MPH\r\n"
        << std::string(48, '=') << " \r\n";
    std::string journal = Slurp(at("s.journal"));
    journal.erase(0, journal.find('\n') + 1);
    std::ofstream(at("s.journal"), std::ios::binary) << journal;
    run({"report", at("s.txt")});
    const std::string cover = text(at("s.pdf"), 1);
    EXPECT_NE(cover.find("Block 1 has no line in the journal."), std::string::npos) << cover;
    EXPECT_NE(cover.find("Block 4 has no line in the journal."), std::string::npos) << cover;
    EXPECT_NE(cover.find("The journal's chain is broken: line 1:"), std::string::npos) << cover;
    const std::string all = text(at("s.pdf"));
    EXPECT_NE(all.find("Block 4: Speed to Slide to Stop Block 4 has no line in the journal"), std::string::npos);
    EXPECT_NE(all.find("The inputs of this block are not known"), std::string::npos);
    // The result is still read from the record's own text and converted, 43.66 x 1.609344 = 70.26,
    // although the inputs are not known.
    EXPECT_NE(all.find("Result 43.66 MPH 70.26 km/h"), std::string::npos) << all;
}

// The blocks are made as their pages are set, the damage blocks' files read before: the figures
// are numbered in the record's order all the same.
TEST_F(CourtReport, FiguresAreNumberedInTheOrderOfTheBlocks) {
    caseRecord();
    // The spread in F makes two blocks here, the result and its study, so the second damage case
    // is block 4. Its saved file is still cases-2.case, as those are numbered by case and not by
    // block.
    run({"calc", "speed-to-slide-to-stop", "D=100", "F=0.7+-0.05", "--samples", "2000", "--record", at("cases.txt")});  // blocks 2, 3
    run({"damage", at("in.case"), "--record", at("cases.txt")});
    run({"report", at("cases.txt")});
    const std::string all = text(at("cases.pdf"));
    // The elements of a braced list in a range-for must have one type, so the plain literal is
    // made a std::string like its neighbours.
    for (const std::string& wanted : {"Figure 1: Case A-17 (block 1) drawn to scale from " + at("cases-1.case"),
                                      std::string("Figure 2: Distribution of Speed to Slide to Stop, 2,000 samples"),
                                      "Figure 3: Case A-17 (block 4) drawn to scale from " + at("cases-2.case")})
        EXPECT_NE(all.find(wanted), std::string::npos) << wanted << "\n" << all;
}

TEST_F(CourtReport, TheCaseIsAFigureDrawnAsVectorsAndTheAppendixGivesEveryFilesSha256) {
    caseRecord();
    run({"report", at("cases.txt")});
    const std::string all = text(at("cases.pdf"));
    EXPECT_NE(all.find("Figure 1: Case A-17 (block 1) drawn to scale from " + at("cases-1.case")), std::string::npos) << all;
    EXPECT_NE(all.find("Vehicle 1: size class 3, 196.2 \xC3\x97 72.6 in"), std::string::npos);
    // No picture beside the record: the figure is drawn, not a raster.
    EXPECT_EQ(Output("pdfimages -list '" + at("cases.pdf") + "' | tail -n +3"), "");
    for (const char* file : {"cases.txt", "cases.journal", "cases-1.case"}) {
        const std::string line = Output("sha256sum '" + at(file) + "'");
        // The appendix gives the bare file name, while sha256sum prints the full path, so the line
        // wanted is put together from the digest and the name.
        const std::string wanted = line.substr(0, 64) + " " + file;
        EXPECT_NE(all.find(wanted), std::string::npos) << wanted;
    }
}

TEST_F(CourtReport, ACaseFileChangedSinceItsBlockIsFlagged) {
    caseRecord();
    // This local hides the fixture's text(), which is why the calls below go through this->.
    std::string text = Slurp(at("cases-1.case"));
    text.replace(text.find("vehicle1.c1 = 9"), 15, "vehicle1.c1 = 5");
    std::ofstream(at("cases-1.case"), std::ios::binary) << text;
    run({"report", at("cases.txt")});
    const std::string flag = "The case file " + at("cases-1.case") + " is not the one Velmar wrote with block 1 on ";
    EXPECT_NE(this->text(at("cases.pdf"), 1).find(flag), std::string::npos) << this->text(at("cases.pdf"), 1);
    // The record itself was not changed, so the block still matches its journal line; the file is
    // flagged apart from it.
    EXPECT_NE(this->text(at("cases.pdf")).find("Block 1: Damage case A-17 Verified:"), std::string::npos);
}

TEST_F(CourtReport, LetterOrA4AsAskedOrAsTheSystemSays) {
    caseRecord();
    run({"report", at("cases.txt"), "--paper", "letter", "-o", at("letter.pdf")});
    EXPECT_EQ(pageSize(at("letter.pdf")), "612 x 792");
    run({"report", at("cases.txt"), "--paper", "A4", "-o", at("a4.pdf")});
    EXPECT_EQ(pageSize(at("a4.pdf")), "595.276 x 841.89");
    ::setenv("PAPERSIZE", "letter", 1);
    run({"report", at("cases.txt"), "-o", at("system.pdf")});
    ::unsetenv("PAPERSIZE");
    EXPECT_EQ(pageSize(at("system.pdf")), "612 x 792");
    // Goes round run(), which would count the exit code 2 wanted here as a failure.
    std::ostringstream out, err;
    EXPECT_EQ(cli::RunCommandLine({"report", at("cases.txt"), "--paper", "legal"}, out, err), 2);
    EXPECT_NE(err.str().find("the papers are letter and a4"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace velmar::report
