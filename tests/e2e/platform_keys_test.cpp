// Keys as terminals send them arrive as the PC key codes, in each common terminal type.
#include <gtest/gtest.h>
#include <unistd.h>

#include "pty_terminal.h"

namespace velmar::e2e {
namespace {

struct KeyCase {
    std::string bytes;
    std::string codes;  // as the probe reports them: decimal, 'x' for extended, blank after each
};

// What every terminal type below sends alike (keypad in application mode).
const std::vector<KeyCase> kCommonKeys = {
    {"\r", "13 "},          {"\t", "9 "},          {"\x7f", "8 "},        {"\b", "8 "},
    {"q", "113 "},          {"Q", "81 "},          {" ", "32 "},          {"\x01", "1 "},
    {"\xc3\xa9", "130 "},   {"\xe2\x96\x92", "177 "}, {"\xc2\xb0", "248 "},
    {"\x1b" "d", "160x "},  {"\x1b" "e", "146x "}, {"\x1b" "D", "160x "},
    {"\x1b[2~", "210x "},   {"\x1b[3~", "211x "},  {"\x1b[5~", "201x "},  {"\x1b[6~", "209x "},
    {"\x1b[15~", "191x "},  {"\x1b[17~", "192x "}, {"\x1b[18~", "193x "}, {"\x1b[19~", "194x "},
    {"\x1b[20~", "195x "},  {"\x1b[21~", "196x "},
    // The numeric keypad in application mode types its characters; its Enter is Enter.
    {"\x1bOp", "48 "},     {"\x1bOn", "46 "},    {"\x1bOm", "45 "},    {"\x1bOk", "43 "},
    {"\x1bOM", "13 "},
    // F11, F12, the function keys with Shift, Ctrl and Alt in xterm's forms, the Linux console's
    // and rxvt's, Ctrl-Home/End/PgUp/PgDn and Alt with the top row.
    {"\x1b[23~", "139x "},  {"\x1b[24~", "140x "},
    {"\x1b[1;2P", "212x "}, {"\x1b[1;2S", "215x "}, {"\x1b[15;2~", "216x "}, {"\x1b[21;2~", "221x "},
    {"\x1b[23;2~", "141x "}, {"\x1b[24;2~", "142x "}, {"\x1b[25~", "214x "},  {"\x1b[34~", "221x "},
    {"\x1b[1;5P", "222x "}, {"\x1b[21;5~", "231x "}, {"\x1b[23;5~", "143x "}, {"\x1b[24;5~", "144x "},
    {"\x1b[1;3P", "232x "}, {"\x1b[21;3~", "241x "}, {"\x1b[23;3~", "145x "}, {"\x1b[24;3~", "146x "},
    {"\x1b[1;5H", "247x "}, {"\x1b[1;5F", "245x "}, {"\x1b[5;5~", "138x "}, {"\x1b[6;5~", "246x "},
    {"\x1b[7^", "247x "},   {"\x1b[23^", "143x "},
    {"\x1b" "1", "248x "},  {"\x1b" "8", "255x "},  {"\x1b" "9", "134x "},  {"\x1b" "0", "135x "},
    {"\x1b-", "136x "},     {"\x1b=", "137x "},
    // Keys without a PC code and sequences nobody knows are dropped whole.
    {"\x1b[1;6P", ""},      {"\x1b[1;2A", ""},     {"\x1b[99;9z", ""},    {"\xe4\xb8\xad", ""},
    // Broken UTF-8 is dropped, and the byte that cuts it short is the next key.
    {"\xc3(", "40 "},       {"\xe2\x96" "a", "97 "}, {"\xff" "b", "98 "},    {"\xc0\xaf", ""},
    {"\xed\xa0\x80", ""},
};

struct TermKeys {
    const char* term;
    std::vector<KeyCase> keys;
    friend void PrintTo(const TermKeys& k, std::ostream* os) { *os << k.term; }
};

const std::vector<KeyCase> kXtermKeys = {
    {"\x1bOP", "187x "},  {"\x1bOQ", "188x "},  {"\x1bOR", "189x "},  {"\x1bOS", "190x "},
    {"\x1bOA", "200x "},  {"\x1bOB", "208x "},  {"\x1bOD", "203x "},  {"\x1bOC", "205x "},
    {"\x1bOH", "199x "},  {"\x1bOF", "207x "},  {"\x1b[Z", "143x "},
    {"\x1b[1;5D", "243x "}, {"\x1b[1;5C", "244x "},
    {"\x1b[A", "200x "},  {"\x1b[H", "199x "},  {"\x1b[F", "207x "},  // cursor keys in normal mode
    // SGR mouse reports: wheel up, a left press with its release.
    {"\x1b[<64;10;5M", "128x "}, {"\x1b[<0;10;5M\x1b[<0;10;5m", "133x "},
};

const std::vector<KeyCase> kScreenKeys = {
    {"\x1bOP", "187x "},  {"\x1bOS", "190x "},  {"\x1bOA", "200x "},  {"\x1bOB", "208x "},
    {"\x1bOD", "203x "},  {"\x1bOC", "205x "},  {"\x1b[1~", "199x "}, {"\x1b[4~", "207x "},
    {"\x1b[Z", "143x "},  {"\x1b[1;5D", "243x "}, {"\x1b[1;5C", "244x "},
    {"\x1bOq", "49 "},    {"\x1bOy", "57 "},  // keypad digits, which xterm names as cursor keys
    // X10 mouse reports: wheel up, a left press with its release.
    {"\x1b[M`*%", "128x "}, {"\x1b[M *%\x1b[M#*%", "133x "},
};

const std::vector<KeyCase> kLinuxKeys = {
    {"\x1b[[A", "187x "}, {"\x1b[[B", "188x "}, {"\x1b[[C", "189x "}, {"\x1b[[D", "190x "},
    {"\x1b[[E", "191x "}, {"\x1b[A", "200x "},  {"\x1b[B", "208x "},  {"\x1b[D", "203x "},
    {"\x1b[C", "205x "},  {"\x1b[1~", "199x "}, {"\x1b[4~", "207x "},
};

// The probe's line of keys, which runs on over the rows.
std::string KeyLine(const PtyTerminal& t) {
    std::string line;
    for (int row = 1; row <= 25; ++row) line += t.row(row);
    return line;
}

// rxvt: the function keys with Shift and Ctrl in its own forms, and Alt as Esc before the key.
const std::vector<KeyCase> kRxvtKeys = {
    {"\x1b[11~", "187x "},    {"\x1b[14~", "190x "},    {"\x1b[25~", "214x "},    {"\x1b[23$", "141x "},
    {"\x1b[11^", "222x "},    {"\x1b[24^", "144x "},    {"\x1b\x1b[11~", "232x "}, {"\x1b\x1b[15~", "236x "},
    {"\x1b\x1b[21~", "241x "}, {"\x1b\x1b[24~", "146x "}, {"\x1b\x1b[A", "27 200x "},
    // Its Shift forms of the cursor keys, like xterm's, have no PC code; they never take the next key.
    {"\x1b[5$", ""},         {"\x1b[7$", ""},         {"\x1b[a", ""},
};

class ProbeKeys : public ::testing::TestWithParam<TermKeys> {};

TEST_P(ProbeKeys, EveryKeyArrivesAsItsCode) {
    PtyTerminal t(VELMAR_PROBE, {.term = GetParam().term, .args = {"keys"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 1, "keys:")) << t.screenDump();
    std::vector<KeyCase> keys = kCommonKeys;
    keys.insert(keys.end(), GetParam().keys.begin(), GetParam().keys.end());
    // Each key is followed by a marker key, so that a dropped key shows as nothing between markers.
    std::string expected = "keys: ";
    for (const KeyCase& key : keys) {
        t.send(key.bytes);
        t.send("_");
        expected += key.codes + "95 ";
        ASSERT_TRUE(t.waitUntil([&] { return KeyLine(t).rfind(expected, 0) == 0; }, 5000))
            << "after bytes of " << key.codes << ":\n" << t.screenDump();
    }
}

INSTANTIATE_TEST_SUITE_P(Terminals, ProbeKeys,
                         ::testing::Values(TermKeys{"xterm-256color", kXtermKeys}, TermKeys{"xterm", kXtermKeys},
                                           TermKeys{"screen", kScreenKeys}, TermKeys{"tmux-256color", kScreenKeys},
                                           TermKeys{"linux", kLinuxKeys}, TermKeys{"rxvt-unicode-256color", kRxvtKeys}),
                         [](const auto& param) { return TermTestName(param.param.term); });

TEST(ProbeKeysTiming, ALoneEscTakesEffectAtOnceAndALaterLetterIsALetter) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"keys"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 1, "keys:")) << t.screenDump();
    // Each step waits for its key to show before the next is sent.
    const std::pair<const char*, const char*> steps[] = {
        {"\x1b", "keys: 27 "}, {"d", "keys: 27 100 "}, {"\x1b\x1b", "keys: 27 100 27 27 "}};
    for (const auto& [bytes, shown] : steps) {
        t.send(bytes);
        ASSERT_TRUE(t.waitForText(1, 1, shown, 2000)) << t.screenDump();
    }
}

// A sequence whose bytes arrive in two reads, within the Esc delay, is still one key. The delay
// is long here, so that the second read comes within it however busy the machine is.
TEST(ProbeKeysTiming, ASequenceCutAcrossTwoReadsIsOneKey) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"keys"}, .env = {{"ESCDELAY", "2000"}}});
    ASSERT_TRUE(t.waitForText(1, 1, "keys:")) << t.screenDump();
    t.send("\x1b");
    ASSERT_TRUE(t.waitInputTaken()) << t.screenDump();
    t.send("OA");
    ASSERT_TRUE(t.waitForText(1, 1, "keys: 200x ", 2000)) << t.screenDump();
}

TEST(ProbeKeysAfterEsc, AnEscBeforeAnotherKeyIsAnEscAndBeforeAPrintableCharacterAlt) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"keys"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 1, "keys:")) << t.screenDump();
    // Each case in one burst; the marker follows once its keys have shown, which for a case
    // that ends in bytes held (an Esc, "Esc O") is once the Esc delay is over. A case that
    // holds bytes which then show as nothing is the key input's own test's.
    const KeyCase cases[] = {
        {"\x1b\x1b[A", "27 200x "},          {"\x1b\x1bOP", "27 187x "},         {"\x1b\x1b[<0;10;5M", "27 133x "},
        {"\x1b\x1b[23~", "27 139x "},        {"\x1b\x1b\x1b[B", "27 27 208x "},   {"\x1b\x1b" "d", "27 160x "},
        {"\x1b\r", "27 13 "},               {"\x1b\x7f", "27 8 "},              {"\x1b\x1bOA\x1b", "27 200x 27 "},
        {"\x1b" "d\x1b", "160x 27 "},       {"\x1bO", "152x "},
        {"\x1b[\x1b[B", "208x "},           {"\x1bO\x1b\x1b[A", "152x 27 200x "},
        // An unknown sequence is dropped, also one cut short by the next key.
        {"\x1b[99;9z\x1b[A", "200x "},      {"\x1b[1;\x1b[A", "200x "},        {"\x1b[1;\r", "13 "},
        {"\x1b[\r", "13 "},                 {"\x1bO\t", "152x 9 "},
    };
    for (const KeyCase& c : cases) {
        t.send("\x0c");
        ASSERT_TRUE(t.waitUntil([&] { return KeyLine(t).rfind("keys: ", 0) == 0 && KeyLine(t).find("95") == std::string::npos; }, 5000));
        t.send(c.bytes);
        ASSERT_TRUE(t.waitInputTaken()) << t.screenDump();
        ASSERT_TRUE(t.waitUntil([&] { return KeyLine(t).rfind("keys: " + c.codes, 0) == 0; }, 3000))
            << "bytes for " << c.codes << ":\n" << t.screenDump();
        t.send("_");
        const std::string expected = "keys: " + c.codes + "95 ";
        EXPECT_TRUE(t.waitUntil([&] { return KeyLine(t).rfind(expected, 0) == 0; }, 3000))
            << "bytes for " << c.codes << ":\n" << t.screenDump();
    }
}

// Random runs of keys, each run written in one burst: with no Esc directly before a printable
// character, every key arrives, in order.
class ProbeKeyBursts : public ::testing::TestWithParam<TermKeys> {};

TEST_P(ProbeKeyBursts, EveryKeyOfABurstArrivesInOrder) {
    PtyTerminal t(VELMAR_PROBE, {.term = GetParam().term, .args = {"keys"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 1, "keys:")) << t.screenDump();
    std::vector<KeyCase> pool = {{"\x1b", "27 "}};
    for (const auto* list : {&kCommonKeys, &GetParam().keys})
        for (const KeyCase& key : *list)
            if (!key.codes.empty()) pool.push_back(key);
    auto printableFirst = [](const KeyCase& key) {
        const auto first = static_cast<unsigned char>(key.bytes[0]);
        return first >= 32 && first != 127;
    };
    std::uint32_t seed = 20261222;
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int run = 0; run < 40; ++run) {
        std::string bytes, expected = "keys: ";
        bool afterEsc = false;
        for (int n = 1 + static_cast<int>(next() % 12); n > 0; --n) {
            const KeyCase* key = &pool[next() % pool.size()];
            while (afterEsc && printableFirst(*key)) key = &pool[next() % pool.size()];
            bytes += key->bytes;
            expected += key->codes;
            afterEsc = key->bytes == "\x1b";
        }
        t.send(bytes + "\x02");  // Ctrl-B marks the end of the run
        expected += "2 ";
        ASSERT_TRUE(t.waitUntil([&] { return KeyLine(t).rfind(expected, 0) == 0; }, 3000))
            << "run " << run << ", expected\n" << expected << "\n" << t.screenDump();
        t.send("\x0c");
        ASSERT_TRUE(t.waitUntil([&] { return KeyLine(t).rfind("keys:  ", 0) == 0; }, 3000)) << t.screenDump();
    }
}

INSTANTIATE_TEST_SUITE_P(Terminals, ProbeKeyBursts,
                         ::testing::Values(TermKeys{"xterm-256color", kXtermKeys}, TermKeys{"xterm", kXtermKeys},
                                           TermKeys{"screen", kScreenKeys}, TermKeys{"tmux-256color", kScreenKeys},
                                           TermKeys{"linux", kLinuxKeys}),
                         [](const auto& param) { return TermTestName(param.param.term); });

// In a form of the real program: the keys beyond F10 do what their codes do. F11 and Ctrl-F12
// have no meaning there and beep; Alt-F12 is Alt-E's code and asks to erase all entries.
TEST(ExtendedKeysInAForm, AreRejectedOrActAsTheKeyOfTheirCode) {
    PtyTerminal t(VELMAR_BINARY);
    ASSERT_TRUE(t.waitForText(29, 5, "Velmar 2.4 - Main Menu")) << t.screenDump();
    t.settle();
    t.send("\x1bOB\r");
    ASSERT_TRUE(t.waitUntil([&] { return t.screenDump().find("Speed to Slide to Stop") != std::string::npos; })) << t.screenDump();
    t.settle();
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return t.screenDump().find("PRESS F10 TO END INPUT") != std::string::npos; })) << t.screenDump();
    t.settle();
    const int bells = t.bells();
    t.send("\x1b[23~");
    ASSERT_TRUE(t.waitUntil([&] { return t.bells() == bells + 1; }, 3000)) << t.screenDump();
    t.settle(300);  // tones closer together ring the bell once
    t.send("\x1b[24;5~");
    ASSERT_TRUE(t.waitUntil([&] { return t.bells() == bells + 2; }, 3000)) << t.screenDump();
    t.send("\x1b[24;3~");
    EXPECT_TRUE(t.waitUntil([&] { return t.row(24).find("Erase all entries!  Are you sure? (Y/N)") != std::string::npos; }, 3000))
        << t.screenDump();
}

TEST(ProbeMouse, ButtonsAndWheelWhereTheTerminalReportsThem) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"keys"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 1, "keys:")) << t.screenDump();
    // xterm's SGR mouse reports, one at a time as a hand makes them.
    const std::pair<const char*, const char*> events[] = {
        {"\x1b[<0;10;5M", "133x "}, {"\x1b[<0;10;5m", ""},    {"\x1b[<2;10;5M", "132x "},
        {"\x1b[<2;10;5m", ""},      {"\x1b[<64;10;5M", "128x "}, {"\x1b[<65;10;5M", "129x "}
    };
    std::string expected = "keys: ";
    for (const auto& [bytes, codes] : events) {
        t.send(bytes);
        t.send("_");
        expected += std::string(codes) + "95 ";
        ASSERT_TRUE(t.waitForText(1, 1, expected, 5000)) << bytes << "\n" << t.screenDump();
    }
}

TEST(ProbeNoise, NothingATerminalSendsBreaksIt) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"keys"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 1, "keys:")) << t.screenDump();
    // Random bytes, escape sequences cut short and broken UTF-8; not the bytes that the terminal
    // turns into signals or flow control, nor the probe's own end (Ctrl-X).
    std::uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    const std::string pieces[] = {"\x1b", "\x1b[", "\x1bO", "\x1b[1;", "\xe2\x96", "\xc3", "\xff", "\x1b[<0;"};
    for (int chunk = 0; chunk < 200; ++chunk) {
        std::string bytes;
        for (int i = 0; i < 100; ++i) {
            if (next() % 8 == 0) {
                bytes += pieces[next() % 8];
                continue;
            }
            const char c = static_cast<char>(next() & 0xFF);
            if (c != 3 && c != 17 && c != 19 && c != 24 && c != 26 && c != 28) bytes += c;
        }
        t.send(bytes);
        t.settle(0, 50);
    }
    t.settle();
    t.send("\x18");
    EXPECT_EQ(t.waitExit(), 0) << t.screenDump();
}

TEST(ProbeMouse, CellsSayWhetherAMouseIsReported) {
    PtyTerminal xterm(VELMAR_PROBE, {.args = {"cells"}, .env = {}});
    EXPECT_TRUE(xterm.waitForText(20, 23, "mouse")) << xterm.screenDump();
}

}  // namespace
}  // namespace velmar::e2e
