// The fuzzers' judge of record files: sound records pass, every way a record can be cut or
// mixed up is named.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/session_files.h"
#include "support/record_check.h"

namespace velmar::app {
namespace {

using test_files::kHeader;
using test_files::kSeparator;
using test_files::TempFolder;

// Builds a block of count lines, with the first line and the separator counted in. For a count of
// 6 the loop runs from 2 to 5 and adds four filler lines: 1 + 4 + 1 = 6.
std::string Lines(const std::string& first, int count) {
    std::string s = first + "\r\n";
    for (int i = 2; i < count; ++i) s += "x\r\n";
    return s + kSeparator;
}

struct RecordCase {
    const char* name;
    std::string bytes;
    bool sound;
};

TEST(RecordCheck, WholeBlocksPassAndEveryCutIsFound) {
    const std::string calc = Lines("Program: Fall", 6);
    const std::string decel = Lines("Initial:  1.00 MPH 1.47 fps", 13);
    const std::string damage = Lines("Dravik Results", 18);
    // The first line decides how long a block must be: 6 lines for a calculation, 13 for a
    // deceleration, 18 for damage. That is why the damage heading with 6 lines fails although a
    // calculation of 6 passes.
    const RecordCase cases[] = {
        {"header only", kHeader, true},
        {"blocks of every kind", kHeader + calc + decel + damage + calc, true},
        {"no header", calc, false},
        {"header cut", kHeader.substr(0, 30), false},
        {"block cut before its separator", kHeader + calc.substr(0, calc.size() - kSeparator.size()), false},
        {"last line without CR LF", kHeader + calc.substr(0, calc.size() - 2), false},
        {"LF alone", kHeader + "Program: Fall\n" + calc, false},
        {"calculation block one line short", kHeader + Lines("Program: Fall", 5), false},
        {"damage block of calculation length", kHeader + Lines("Dravik Results", 6), false},
        {"block of no known kind", kHeader + Lines("Hello", 6), false},
    };
    TempFolder folder;
    for (const RecordCase& c : cases) {
        const auto path = (folder.path / "record").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        // An empty result means a sound record; otherwise it holds the fault's text, which is
        // added to the message when the verdict is not the expected one.
        const auto fault = velmar::test::RecordFault(path);
        EXPECT_EQ(!fault.has_value(), c.sound) << c.name << (fault ? ": " + *fault : "");
    }
}

}  // namespace
}  // namespace velmar::app
