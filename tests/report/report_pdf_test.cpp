// `velmar report`: the PDF read back with poppler's tools, as a reader of the report would.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/command_line.h"
#include "damage/case_file.h"
#include "damage/case_picture.h"
#include "damage/worked_cases.h"
#include "graphics/png.h"
#include "report/pdf_pages.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/tool_output.h"

namespace fs = std::filesystem;

namespace velmar::report {
namespace {

using test::Slurp;

const std::string kHeader = "Summary of Session: \r\n" + std::string(49, '=') + " \r\n";
const std::string kRule = std::string(48, '=') + " \r\n";

// Keeps the fixed lines of a calculation as the record has them, so that the block is recognised
// whatever the two varying texts are.
std::string CalcBlock(const std::string& substitution, const std::string& result) {
    return "Program: Speed to Slide to Stop\r\nFormula Used: 5.5 \xFB" "distance x friction x braking\r\n"
           "              ***\r\nSubstituting: " + substitution + "\r\nResults:      " + result + " MPH\r\n" + kRule;
}

// The command's standard output, or what a tool printed.
std::string Output(const std::string& command) { return test::ToolOutput(command); }

struct ReportTest : test::WithTempDir {
    fs::path at(const std::string& name) const { return folder_.path / name; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(at(name), std::ios::binary) << bytes;
    }
    int report(std::vector<std::string> args) {
        args.insert(args.begin(), "report");
        out.str("");
        err.str("");
        return cli::RunCommandLine(args, out, err);
    }
    // The text of the PDF, or of one page of it, each run of blanks and line ends as one blank.
    std::string text(const fs::path& pdf, int page = 0) const {
        const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
        std::string words;
        for (const char c : Output("pdftotext -layout" + pages + " '" + pdf.string() + "' -")) {
            const bool blank = c == ' ' || c == '\n' || c == '\f';
            if (!blank) words += c;
            else if (!words.empty() && words.back() != ' ') words += ' ';
        }
        return words;
    }
    int pageCount(const fs::path& pdf) const {
        const std::string info = Output("pdfinfo '" + pdf.string() + "'");
        const std::size_t at = info.find("Pages:");
        return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
    }
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ReportTest, ASessionRecordOverPagesWithItsResultsItsDigestAndPageNumbers) {
    std::string record = kHeader;
    for (int d = 1; d <= 40; ++d)
        record += CalcBlock("5.5 \xFB" + std::to_string(d) + ".00 x 0.70 x 1.00", std::to_string(100 + d) + ".25");
    record += "Study: Speed to Slide to Stop\r\nF: 0.65..0.75\r\nMean: 46.01 MPH\r\n" + kRule;
    write("session.txt", record);

    ASSERT_EQ(report({at("session.txt").string()}), 0) << err.str();
    const fs::path pdf = at("session.pdf");  // the default name
    const std::string all = text(pdf);
    for (int d = 1; d <= 40; ++d) {
        EXPECT_NE(all.find("5.5 \xE2\x88\x9A" + std::to_string(d) + ".00 x 0.70 x 1.00"), std::string::npos) << d;
        EXPECT_NE(all.find(std::to_string(100 + d) + ".25 MPH"), std::string::npos) << d;
    }
    EXPECT_NE(all.find("Study: Speed to Slide to Stop"), std::string::npos);
    EXPECT_NE(all.find("46.01 MPH"), std::string::npos);

    const std::string digest = Output("sha256sum '" + at("session.txt").string() + "'").substr(0, 64);
    const int pages = pageCount(pdf);
    ASSERT_GE(pages, 3);
    for (int p = 1; p <= pages; ++p) {
        const std::string page = text(pdf, p);
        EXPECT_NE(page.find("page " + std::to_string(p) + " of " + std::to_string(pages)), std::string::npos) << p;
        EXPECT_NE(page.find("SHA-256 " + digest), std::string::npos) << p;
        EXPECT_NE(page.find(at("session.txt").string()), std::string::npos) << p;
    }
    EXPECT_NE(text(pdf, 1).find("Every line of the record belongs"), std::string::npos);

    // The contents give the page each block begins on, written in once every page is set.
    const std::string contents = text(pdf, 1) + text(pdf, 2);
    for (int d : {1, 20, 40}) {
        const std::string name = "Block " + std::to_string(d) + ": Speed to Slide to Stop ";
        const std::size_t row = contents.find(name);
        ASSERT_NE(row, std::string::npos) << d << "\n" << contents;
        const int begins = std::stoi(contents.substr(row + name.size()));
        EXPECT_NE(text(pdf, begins).find("Block " + std::to_string(d) + ": "), std::string::npos) << d << " on " << begins;
        EXPECT_GT(begins, 1);
    }
}

TEST_F(ReportTest, ACaseRecordWithItsInputsAndItsPictureOnThePage) {
    const damage::DamageCase theCase = damage::test_cases::TwoVehicleCase();
    write("cases.txt", kHeader + damage::test_cases::kTwoVehicleBlock);
    write("cases-1.case", damage::CaseFileText(theCase, {}));
    write("cases-1.png", graphics::EncodePng(damage::DrawCase(theCase)));

    ASSERT_EQ(report({at("cases.txt").string(), "-o", at("out.pdf").string()}), 0) << err.str();
    const std::string all = text(at("out.pdf"));
    for (const char* figure : {"18.6 mph", "29.9 km/h", "-17.5 mph", "-28.1 km/h", "6.3 mph", "10.2 km/h",
                               "46541.1 ft-lb", "63063.2 N\xC2\xB7m", "15.9 mph", "-25.6 km/h", "17689.2 ft-lb",
                               "23968.9 N\xC2\xB7m", "12FDEW2", "03RPEW2", "Case numbers A-17"})
        EXPECT_NE(all.find(figure), std::string::npos) << figure;
    EXPECT_NE(all.find("Block 1: Damage case A-17"), std::string::npos);

    // The picture on the damage block's page, in its own pixels, across the text width.
    const std::string images = Output("pdfimages -list '" + at("out.pdf").string() + "'");
    std::istringstream rows(images.substr(images.rfind("---") + 4));
    int page = 0, number = 0, width = 0, height = 0;
    std::string type;
    ASSERT_TRUE(rows >> page >> number >> type >> width >> height) << images;
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_NE(text(at("out.pdf"), page).find("The picture as shown on the screen (ShowIt)"), std::string::npos);
}

// Sections made one at a time as they are set are the sections held whole: the same pages,
// footers and contents, sections after them and a section beginning on a page of its own.
TEST_F(ReportTest, SectionsMadeAsTheyAreSetAreTheSectionsHeldWhole) {
    Document document{"Two passes", {{"", {Contents{}}, false, false}}, "a footer\nits second line", kA4, {}};
    for (int s = 1; s <= 30; ++s) {
        Section section{"Section " + std::to_string(s), {}, s % 10 == 0, true};
        section.pieces.push_back(Paragraph{std::string(400 + 37 * s, 'x') + " the end of " + std::to_string(s)});
        Table table{{"Name", "Value"}, {}, {0.5, 0.5}};
        for (int r = 0; r < 12; ++r) table.rows.push_back({"row " + std::to_string(r), std::to_string(s * r)});
        section.pieces.push_back(table);
        document.sections.push_back(section);
    }
    std::string whole, made, failure;
    ASSERT_TRUE(SetPdf(document, &whole, &failure)) << failure;
    Document madeDocument = document;
    madeDocument.sections = {document.sections.front(), document.sections.back()};
    madeDocument.made = {document.sections.size() - 2, 1, [&document](std::size_t i) { return document.sections[i + 1]; },
                         [&document](std::size_t i) { return document.sections[i + 1].heading; }};
    ASSERT_TRUE(SetPdf(madeDocument, &made, &failure)) << failure;
    write("whole.pdf", whole);
    write("made.pdf", made);
    ASSERT_GT(pageCount(at("whole.pdf")), 4);
    EXPECT_EQ(text(at("made.pdf")), text(at("whole.pdf")));
    // The contents give the page each section begins on, as the pass that counts found it.
    const std::string contents = text(at("whole.pdf"), 1);
    for (const int s : {1, 10, 17, 30}) {
        const std::string row = "Section " + std::to_string(s) + " ";
        const std::size_t at = contents.find(row);
        ASSERT_NE(at, std::string::npos) << row;
        const int page = std::stoi(contents.substr(at + row.size()));
        EXPECT_NE(text(this->at("whole.pdf"), page).find(row + "xxx"), std::string::npos) << row << "on page " << page;
        if (page > 1) {
            EXPECT_EQ(text(this->at("whole.pdf"), page - 1).find(row + "xxx"), std::string::npos) << row << "before page " << page;
        }
    }
}

// A picture whose header reads as a PNG's and whose pixels do not is said in its place, once
// its page is set.
TEST_F(ReportTest, APictureThatCannotBeDecodedIsSaidInItsPlace) {
    const damage::DamageCase theCase = damage::test_cases::TwoVehicleCase();
    write("cases.txt", kHeader + damage::test_cases::kTwoVehicleBlock);
    write("cases-1.case", damage::CaseFileText(theCase, {}));
    std::string png = graphics::EncodePng(damage::DrawCase(theCase));
    png.resize(40);  // the header, the start of the pixels
    write("cases-1.png", png);

    ASSERT_EQ(report({at("cases.txt").string(), "-o", at("out.pdf").string()}), 0) << err.str();
    EXPECT_NE(text(at("out.pdf")).find("(not a picture that can be read)"), std::string::npos);
    const std::string images = Output("pdfimages -list '" + at("out.pdf").string() + "'");
    EXPECT_EQ(images.find("image", images.rfind("---")), std::string::npos) << images;
}

// A case file edited by hand shows its values as velmar damage takes them: a text without the
// quotes that keep its blanks, a CDC in the capitals of its field, a number without the comment
// after it, an empty number as 0.
TEST_F(ReportTest, ACaseFileEditedByHandShowsItsValuesAsTheyAreTaken) {
    std::string caseText = damage::CaseFileText(damage::test_cases::TwoVehicleCase(), {});
    for (const auto& [written, edited] : std::vector<std::pair<std::string, std::string>>{
             {"case = A-17\n", "case = \"A-17\"\n"},
             {"vehicle1.cdc = 12FDEW2\n", "vehicle1.cdc = \" 2FDEW2\"\n"},
             {"vehicle1.crash-l = 60\n", "vehicle1.crash-l = 60 # measured twice\n"},
             {"vehicle2.cdc = 03RPEW2\n", "vehicle2.cdc = 03rpew2\n"},
             {"vehicle2.pdof = 90\n", "VEHICLE2.PDOF =\n"}}) {
        ASSERT_NE(caseText.find(written), std::string::npos) << written;
        caseText.replace(caseText.find(written), written.size(), edited);
    }
    write("cases.txt", kHeader + damage::test_cases::kTwoVehicleBlock);
    write("cases-1.case", caseText);

    ASSERT_EQ(report({at("cases.txt").string(), "-o", at("out.pdf").string()}), 0) << err.str();
    const std::string all = text(at("out.pdf"));
    for (const char* shown : {"Block 1: Damage case A-17", "CDC 2FDEW2 03RPEW2",
                              "Crush width L (in) 60 72", "PDOF (degrees) -20 0"})
        EXPECT_NE(all.find(shown), std::string::npos) << shown << "\n" << all;
    for (const char* left : {"\"", "measured"}) EXPECT_EQ(all.find(left), std::string::npos) << left << "\n" << all;
}

// Names from the command line go to the system as given, "\xE2\x82\xAC" (the euro sign) too, which
// no DOS code page holds; the report names its record as given and finds its companions by it.
TEST_F(ReportTest, ARecordNamedOutsideTheDosCharactersIsReportedUnderItsOwnName) {
    const std::string name = "bericht\xE2\x82\xAC.txt";
    write(name, kHeader + damage::test_cases::kTwoVehicleBlock);
    write("bericht\xE2\x82\xAC-1.case", damage::CaseFileText(damage::test_cases::TwoVehicleCase(), {}));
    write("bericht\xE2\x82\xAC-1.png", graphics::EncodePng(damage::DrawCase(damage::test_cases::TwoVehicleCase())));

    ASSERT_EQ(report({at(name).string()}), 0) << err.str();
    const fs::path pdf = at("bericht\xE2\x82\xAC.pdf");
    const std::string all = text(pdf);
    EXPECT_NE(all.find("Record " + at(name).string()), std::string::npos) << all;
    EXPECT_NE(all.find("Case numbers A-17"), std::string::npos) << all;
    EXPECT_NE(all.find("The picture as shown on the screen (ShowIt)"), std::string::npos) << all;
    for (int p = 1; p <= pageCount(pdf); ++p) EXPECT_NE(text(pdf, p).find(at(name).string()), std::string::npos) << p;

    ASSERT_EQ(report({at(name).string(), "-o", at("\xE2\x82\xAC.pdf").string()}), 0) << err.str();
    EXPECT_EQ(Slurp(at("\xE2\x82\xAC.pdf")).substr(0, 5), "%PDF-");
    // A name that is not UTF-8 at all is still a name the system takes; the report shows it escaped.
    write("raw\xFF.txt", kHeader);
    ASSERT_EQ(report({at("raw\xFF.txt").string()}), 0) << err.str();
    EXPECT_NE(text(at("raw\xFF.pdf"), 1).find("raw\\xFF.txt"), std::string::npos);
}

TEST_F(ReportTest, WhatIsMissingOrLeftOverBesideARecordIsSaid) {
    write("cases.txt", kHeader + damage::test_cases::kTwoVehicleBlock + damage::test_cases::kTwoVehicleBlock);
    // Block 1: its picture is older than its case, left from an earlier record of this name.
    write("cases-1.png", graphics::EncodePng(damage::DrawCase(damage::test_cases::TwoVehicleCase())));
    // A whole day back, so that no coarse file clock can make the two times look equal.
    fs::last_write_time(at("cases-1.png"), fs::file_time_type::clock::now() - std::chrono::hours(24));
    write("cases-1.case", damage::CaseFileText(damage::test_cases::TwoVehicleCase(), {}));
    // Block 2: no case file, no picture.
    ASSERT_EQ(report({at("cases.txt").string()}), 0) << err.str();
    const std::string all = text(at("cases.pdf"));
    EXPECT_NE(all.find("is older than this block's case file and is left out"), std::string::npos) << all;
    EXPECT_NE(all.find("No case file"), std::string::npos);
    EXPECT_NE(all.find("the inputs of this block are not known"), std::string::npos);
    // The first two lines are the list's heading; nothing behind them means that neither block got
    // a picture.
    EXPECT_EQ(Output("pdfimages -list '" + at("cases.pdf").string() + "' | tail -n +3"), "");
}

TEST_F(ReportTest, AForeignLineIsNamedOnTheFirstPageAndTheRecordsGlyphsAreDecoded) {
    write("odd.log", kHeader + CalcBlock("90\xF8 and 4\xFD", "2.00") + "my own note\r\n" +
                         CalcBlock("5.5 \xFB" "1.00", "5.50"));
    ASSERT_EQ(report({at("odd.log").string()}), 0) << err.str();
    const std::string first = text(at("odd.pdf"), 1);
    EXPECT_NE(first.find("fit no block"), std::string::npos) << first;
    EXPECT_NE(first.find("9 my own note"), std::string::npos) << first;
    EXPECT_NE(first.find("90\xC2\xB0 and 4\xC2\xB2"), std::string::npos) << first;
    EXPECT_NE(first.find("5.5 \xE2\x88\x9A" "1.00"), std::string::npos) << first;
}

// Every page is whole whatever the files hold: a byte that is not UTF-8 shows as \xHH and the
// rest still stands; a long line wraps, within a word where it must, and goes on over the next
// pages above the footer; a long heading is cut and stands whole in its block.
TEST_F(ReportTest, AReportIsWholeWhateverItsTextsHold) {
    const damage::DamageCase theCase = damage::test_cases::TwoVehicleCase();
    write("cases.txt", kHeader + damage::test_cases::kTwoVehicleBlock);
    std::string caseText = damage::CaseFileText(theCase, {});
    caseText.replace(caseText.find("case = A-17"), 11, "case = A\xFF" "B-\xE9t\xE9");  // Latin-1
    write("cases-1.case", caseText);
    ASSERT_EQ(report({at("cases.txt").string()}), 0) << err.str();
    const std::string all = text(at("cases.pdf"));
    EXPECT_NE(all.find("Block 1: Damage case A\\xFFB-\\xE9t\\xE9"), std::string::npos) << all;
    EXPECT_NE(all.find("Case A\\xFFB-\\xE9t\\xE9"), std::string::npos) << "the case drawn to scale: " << all;
    EXPECT_NE(all.find("Record SHA-256"), std::string::npos);
    EXPECT_NE(all.find("46541.1 ft-lb"), std::string::npos);
    EXPECT_NE(all.find("page 1 of "), std::string::npos);

    const std::string formula(20000, 'x');
    const std::string title(40000, 'T');
    write("long.txt", kHeader + "Program: " + title + "\r\nFormula Used: " + formula +
                          "\r\n              ***\r\nSubstituting: s\r\nResults:      1 MPH\r\n" + kRule +
                          std::string(1000000, 'y') + "\r\n");
    ASSERT_EQ(report({at("long.txt").string()}), 0) << err.str();
    const fs::path pdf = at("long.pdf");
    std::string joined;  // every page's text above its footer
    const int pages = pageCount(pdf);
    ASSERT_GT(pages, 2);
    for (int p = 1; p <= pages; ++p) {
        const std::string page = text(pdf, p);
        const std::string footer = "page " + std::to_string(p) + " of " + std::to_string(pages);
        ASSERT_NE(page.find(footer), std::string::npos) << p;
        EXPECT_EQ(page.find_first_of("xT", page.find(footer)), std::string::npos) << "text under the footer, page " << p;
        joined += page.substr(0, page.rfind(at("long.txt").string()));  // the footer left out
    }
    std::string letters;
    for (char c : joined) if (c != ' ') letters += c;
    EXPECT_NE(letters.find("Formulaused,infull:" + formula), std::string::npos) << "the formula's line, whole";
    EXPECT_NE(letters.find("Infull:Block1:" + title), std::string::npos) << "the heading, whole";
    EXPECT_EQ(letters.find(std::string(1000, 'y')), std::string::npos) << "a foreign line is listed cut";
    EXPECT_NE(joined.find("(the line goes on)"), std::string::npos);
}

// Lines that fit no block are said as runs and a bounded list, so that a report of a record of
// empty lines is a page or two, not a line number a row.
TEST_F(ReportTest, ForeignLinesAreReportedAsRunsWithABoundedList) {
    write("empty.txt", std::string(300000, '\n'));
    ASSERT_EQ(report({at("empty.txt").string()}), 0) << err.str();
    const std::string first = text(at("empty.pdf"), 1);
    EXPECT_NE(first.find("300000 lines of the record are not ended by CR LF: lines 1 to 300000."), std::string::npos) << first;
    EXPECT_NE(first.find("300000 lines of the record fit no block of a Velmar record: lines 1 to 300000."),
              std::string::npos);
    EXPECT_NE(first.find("The first 300 of them read (299700 lines more are not listed)"), std::string::npos) << first;
    EXPECT_LT(pageCount(at("empty.pdf")), 12);
}

TEST_F(ReportTest, WrongArgumentsAndFilesThatCannotBeUsed) {
    write("r.txt", kHeader);
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    const std::string r = at("r.txt").string();
    const Case cases[] = {
        {{}, 2},
        {{r, r}, 2},
        {{r, "--pages"}, 2},
        {{r, "-o"}, 2},
        {{r, "-o", r}, 2},  // never over the record itself
        {{at("none.txt").string()}, 3},
        {{folder_.path.string()}, 3},
        {{r, "-o", at("no/such/dir.pdf").string()}, 3},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        EXPECT_EQ(report(c.args), c.code) << shown;
        EXPECT_EQ(err.str().rfind("velmar: ", 0), 0u) << shown << err.str();
    }
    EXPECT_EQ(Slurp(at("r.txt")), kHeader);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path), fs::directory_iterator()), 1);

    // An option that carries terminal controls reaches the message with them shown, not sent.
    err.str("");
    EXPECT_EQ(report({r, "-\x1B]0;x\x07"}), 2);
    EXPECT_NE(err.str().find("'-\\x1B]0;x\\x07'"), std::string::npos) << err.str();

    // --help is the usage and writes nothing; after -- a record may start with "-".
    for (const char* help : {"--help", "-h"}) {
        EXPECT_EQ(report({r, help}), 0) << help;
        EXPECT_EQ(out.str().rfind("Usage: velmar report RECORD [-o FILE] [--investigator NAME]", 0), 0u) << out.str();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path), fs::directory_iterator()), 1);
    write("-r.txt", kHeader);
    const fs::path current = fs::current_path();
    fs::current_path(folder_.path);
    EXPECT_EQ(report({"--", "-r.txt"}), 0) << err.str();
    fs::current_path(current);
    EXPECT_EQ(Slurp(at("-r.pdf")).substr(0, 5), "%PDF-");

    // A record named like its report keeps its bytes; the report takes another name.
    write("r.pdf", kHeader);
    ASSERT_EQ(report({at("r.pdf").string()}), 0) << err.str();
    EXPECT_EQ(Slurp(at("r.pdf")), kHeader);
    EXPECT_EQ(Slurp(at("r.pdf.pdf")).substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace velmar::report
