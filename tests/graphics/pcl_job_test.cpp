// The PCL raster job read back by a small decoder of our own, row by row.
#include "graphics/pcl_job.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmar::graphics {
namespace {

const std::string kEsc = "\x1B";
// Reset, cursor to the top, then raster graphics at 100 dots per inch. Row positions are in 1/720
// inch, which makes one dot 7.2 units.
const std::string kHeader = kEsc + "E" + kEsc + "*p0Y" + kEsc + "*t100R";

// Positions stay as text so that the tests compare the exact digits sent: "690" would not match
// "690.0".
struct JobRow {
    std::string x;  // the positioning texts as sent
    std::string y;
    std::string data;
};

// Reads the job back; nothing when any row departs from the expected commands.
std::optional<std::vector<JobRow>> DecodeJob(const std::string& job) {
    if (job.compare(0, kHeader.size(), kHeader) != 0) return std::nullopt;
    std::vector<JobRow> rows;
    std::size_t at = kHeader.size();
    // Moves past the text only when it matches. The position never exceeds the job's length, which
    // compare needs in order not to throw.
    auto expect = [&](const std::string& text) {
        if (job.compare(at, text.size(), text) != 0) return false;
        at += text.size();
        return true;
    };
    // Returns the text before the end character and steps over that character too; when it is
    // missing, the position stays where it was.
    auto readUntil = [&](char end) -> std::optional<std::string> {
        const std::size_t stop = job.find(end, at);
        if (stop == std::string::npos) return std::nullopt;
        std::string text = job.substr(at, stop - at);
        at = stop + 1;
        return text;
    };
    // Anything left after the last row is read as the start of another row and so fails the
    // decoding.
    while (at < job.size()) {
        JobRow row;
        if (!expect(kEsc + "&a")) return std::nullopt;
        auto x = readUntil('h');
        auto y = readUntil('V');
        if (!x || !y || !expect(kEsc + "*r1A" + kEsc + "*b")) return std::nullopt;
        auto count = readUntil('W');
        if (!count) return std::nullopt;
        const std::size_t n = std::stoul(*count);
        // Writing the number back refuses forms such as "080". The length check matters because
        // substr would quietly return a shorter row.
        if (std::to_string(n) != *count || at + n > job.size()) return std::nullopt;
        row.x = *x;
        row.y = *y;
        // The data is taken by its count and not by searching for an end, since it may itself
        // contain an escape byte.
        row.data = job.substr(at, n);
        at += n;
        if (!expect(kEsc + "*rB")) return std::nullopt;
        rows.push_back(row);
    }
    return rows;
}

// The leftmost dot is the highest bit of a byte: column 9 is byte 1, shifted right by 6, so it is
// the bit 0x40.
bool DotAt(const JobRow& row, int column) {
    const auto byte = static_cast<unsigned char>(row.data[static_cast<std::size_t>(column / 8)]);
    return (byte >> (7 - column % 8)) & 1U;
}

void Set(Raster& raster, int x, int y, std::uint8_t colour) {
    raster.pixels[static_cast<std::size_t>(y * raster.width + x)] = colour;
}

// Every colour, a diagonal, the corners, and rows whose first bytes are 1A, 0D, 0A and 1B.
Raster Patterned() {
    Raster raster;
    // The colours run from 1 to 15 and never 0, so each pixel of the diagonal must print.
    for (int i = 0; i < 480; ++i) Set(raster, i, i, static_cast<std::uint8_t>(1 + i % 15));
    for (int x = 0; x < 640; ++x) Set(raster, x, 470, static_cast<std::uint8_t>(x % 16));
    Set(raster, 0, 0, 15);
    Set(raster, 639, 0, 8);
    Set(raster, 639, 479, 1);
    const unsigned char awkward[] = {0x1A, 0x0D, 0x0A, 0x1B};
    for (int b = 0; b < 4; ++b) {
        for (int bit = 0; bit < 8; ++bit) {
            // Writes each byte as eight pixels, highest bit first, from column 80 of row 300. That
            // makes them bytes 10 to 13 of the row; the diagonal crosses this row at column 300,
            // in byte 37, and does not disturb them.
            if ((awkward[b] >> (7 - bit)) & 1U) Set(raster, 80 + 8 * b + bit, 300, 7);
        }
    }
    return raster;
}

TEST(PclJob, DecodesBackToTheRasterPixelForPixel) {
    const Raster raster = Patterned();
    const std::string job = PclRasterJob(raster);
    const auto rows = DecodeJob(job);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 480u);  // MaxY + 1 rows, nothing after the last
    for (int y = 0; y < 480; ++y) {
        const JobRow& row = (*rows)[static_cast<std::size_t>(y)];
        ASSERT_EQ(row.data.size(), 80u) << "row " << y;
        EXPECT_EQ(row.x, "690.0");
        for (int x = 0; x < 640; ++x) {
            // Only lit or dark survives in the job: any colour other than 0 becomes a dot.
            ASSERT_EQ(DotAt(row, x), raster.at(x, y) != 0) << "pixel " << x << "," << y;
        }
    }
    EXPECT_EQ(job.substr(job.size() - 4), kEsc + "*rB");
}

TEST(PclJob, AwkwardDataBytesPassUnchanged) {
    const auto rows = DecodeJob(PclRasterJob(Patterned()));
    ASSERT_TRUE(rows);
    // Columns 80 to 111 are bytes 10 to 13. A job passed through text handling could have its line
    // ends changed or stop at 1A.
    EXPECT_EQ((*rows)[300].data.substr(10, 4), std::string("\x1A\x0D\x0A\x1B"));
}

TEST(PclJob, FirstRowIsSentByteForByte) {
    Raster raster;
    Set(raster, 0, 0, 15);
    Set(raster, 9, 0, 4);
    const std::string job = PclRasterJob(raster);
    // Columns 0 and 9 give the bytes 80 and 40, and 78 zero bytes fill the row to 80, so blank
    // ends are sent and not trimmed. The explicit length of 2 limits the literal to those two
    // bytes.
    const std::string firstRow = kEsc + "&a690.0h500.0V" + kEsc + "*r1A" + kEsc + "*b80W" +
                                 std::string("\x80\x40", 2) + std::string(78, '\0') + kEsc + "*rB";
    EXPECT_EQ(job.substr(0, kHeader.size() + firstRow.size()), kHeader + firstRow);
}

TEST(PclJob, AllBlackScreenStillSendsEveryRow) {
    const std::string job = PclRasterJob(Raster{});
    const auto rows = DecodeJob(job);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 480u);
    // A blank row is neither skipped nor shortened, which keeps the row number equal to the index
    // in the decoded list.
    for (const JobRow& row : *rows) EXPECT_EQ(row.data, std::string(80, '\0'));
}

TEST(PclJob, RowsArePlacedByTheCarriedStep) {
    struct Case {
        int xAspect, yAspect;
        std::vector<std::pair<std::size_t, std::string>> positions;
    };
    // The step is 7.2 x yAspect / xAspect. Row 69 lies at 500.0 + 496.8 = 996.8 and row 70 at
    // 1004.0, where the text gains a digit; row 479 would show any rounding error that had built
    // up on the way.
    const Case cases[] = {
        // square pixels: one dot apart, the last row at 500.0 + 479 x 7.2
        {1, 1, {{0, "500.0"}, {1, "507.2"}, {2, "514.4"}, {69, "996.8"}, {70, "1004.0"}, {479, "3948.8"}}},
        // pixels taller than wide: the rows lie further apart (7.2 / 0.75 = 9.6)
        {3, 4, {{0, "500.0"}, {1, "509.6"}, {479, "5098.4"}}},
        // wider than tall: closer together (7.2 / 2 = 3.6)
        {2, 1, {{1, "503.6"}, {479, "2224.4"}}},
    };
    for (const Case& c : cases) {
        const auto rows = DecodeJob(PclRasterJob(Raster{}, c.xAspect, c.yAspect));
        ASSERT_TRUE(rows);
        for (const auto& [row, y] : c.positions) {
            EXPECT_EQ((*rows)[row].y, y) << c.xAspect << ":" << c.yAspect << " row " << row;
        }
    }
}

}  // namespace
}  // namespace velmar::graphics
