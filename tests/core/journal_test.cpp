/*
 * Checks the SHA-256 helper against known digests, then the journal built on it: lines of JSON in
 * which an entry after the first names the hash of the line before. The tests make bytes with
 * JournalLinesAfter, damage or join them, and look at what ReadJournal reports. JournalLinesAfter
 * is given the text already there but returns just the new bytes, so the caller has to join the
 * two in order.
 */
#include "core/journal.h"

#include <gtest/gtest.h>

#include "core/sha256.h"

namespace velmar::core {
namespace {

TEST(Sha256, KnownDigests) {
    const struct {
        std::string bytes, hex;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first padded chunk.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sha256Hex(c.bytes), c.hex) << c.bytes.size();
}

// Everything but the block number and its digest is fixed, the time included, so a test can call
// Entry again with the same number to get the expected value.
JournalEntry Entry(int block) {
    JournalEntry e;
    e.block = block;
    e.kind = "calc";
    e.title = "Speed to Slide to Stop";
    e.name = "speed-to-slide-to-stop";
    e.time = "2027-01-02T14:03:11Z";
    e.inputs = {{"D", "Distance of Skid", 100.0, "100", "ft"}, {"F", "Friction \xC2\xB5", 0.7, "0.7", ""}};
    e.results = {{"S", "Speed", 46.02, "46.02", "MPH"}};
    e.sha256 = Sha256Hex("block " + std::to_string(block));
    return e;
}

TEST(Journal, LinesChainAndReadBack) {
    const std::string first = JournalLinesAfter("", {Entry(1), Entry(2)});
    // The third line must name the hash of the second, which this call can learn only from the
    // text in `first`.
    const std::string all = first + JournalLinesAfter(first, {Entry(3)});
    const JournalContents read = ReadJournal(all);
    ASSERT_EQ(read.lines.size(), 3u);
    EXPECT_TRUE(read.chainWhole);
    EXPECT_FALSE(read.lines[0].previous.has_value());
    EXPECT_EQ(read.lines[1].previous, read.lines[0].sha256);
    EXPECT_EQ(read.lines[2].previous, read.lines[1].sha256);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(read.lines[i].entry) << read.lines[i].problem;
        EXPECT_EQ(*read.lines[i].entry, Entry(i + 1));
    }
    // Each line is one JSON object ending in LF, and its hash is the hash of its bytes.
    const std::string line1 = all.substr(0, all.find('\n'));
    // The hash leaves out the LF, which is why `line1` is cut just before it.
    EXPECT_EQ(read.lines[0].sha256, Sha256Hex(line1));
    EXPECT_EQ(line1.substr(0, 12), "{\"schema\":1,");
}

TEST(Journal, ChangedOrMissingLineBreaksTheChain) {
    const std::string all = JournalLinesAfter("", {Entry(1), Entry(2), Entry(3)});
    const std::size_t second = all.find('\n') + 1;
    std::string changed = all;
    changed.replace(changed.find("46.02", second), 5, "56.02");
    JournalContents read = ReadJournal(changed);
    EXPECT_FALSE(read.chainWhole);
    EXPECT_TRUE(read.lines[1].chained);  // the changed line itself still names its predecessor
    EXPECT_FALSE(read.lines[2].chained);

    std::string removed = all;
    removed.erase(second, all.find('\n', second) + 1 - second);
    read = ReadJournal(removed);
    EXPECT_FALSE(read.chainWhole);
    EXPECT_FALSE(read.lines[1].chained);
    EXPECT_FALSE(read.lines[1].problem.empty());
}

TEST(Journal, ForeignLinesAreNamedNotTaken) {
    const JournalContents read = ReadJournal("not json\n{\"schema\":7,\"block\":1}\n");
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_FALSE(read.lines[0].entry);
    EXPECT_EQ(read.lines[0].problem, "not JSON");
    EXPECT_FALSE(read.lines[1].entry);
    EXPECT_FALSE(read.chainWhole);
}

TEST(Journal, AppendAfterALineWithoutItsEnd) {
    const std::string all = JournalLinesAfter("", {Entry(1)});
    const std::string cut = all.substr(0, all.size() - 1);
    const std::string more = JournalLinesAfter(cut, {Entry(2)});
    // The missing LF comes first in the new bytes, or the two objects would share a line.
    EXPECT_EQ(more.front(), '\n');
    EXPECT_TRUE(ReadJournal(cut + more).chainWhole);
}

TEST(Journal, StudyAndCaseRoundTrip) {
    JournalEntry e = Entry(4);
    e.kind = "damage";
    e.caseNumber = "A-17";
    e.caseFile = "cases-1.case";
    e.caseSha256 = Sha256Hex("case = A-17\n");
    JournalEntry s = Entry(5);
    s.kind = "study";
    // One entry has case fields and no study, the other a study and no case fields, so absent
    // parts must read back as absent too.
    s.study = JournalStudy{100000, 7, 95, {{"S", "Speed", "MPH", 46, 1.5, 46.1, 43, 49, 99990, 10, {{40, 45, 50}, {3, 4}}}}};
    const JournalContents read = ReadJournal(JournalLinesAfter("", {e, s}));
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(*read.lines[0].entry, e);
    EXPECT_EQ(*read.lines[1].entry, s);
}

}  // namespace
}  // namespace velmar::core
