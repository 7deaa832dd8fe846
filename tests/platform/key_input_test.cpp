#include "platform/key_input.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "platform/key_codes.h"

namespace velmar::platform {
namespace {

// A small key table: a few of terminfo's keys, and the mouse's start in the form given.
TerminalKeys Keys(bool sgrMouse) {
    const std::map<std::string, std::string> description = {
        {"kcuu1", "\x1b[A"}, {"kcud1", "\x1b[B"}, {"kf1", "\x1bOP"}, {"kf11", "\x1b[23~"},
        {"kmous", sgrMouse ? "\x1b[<" : "\x1b[M"},
    };
    return TerminalKeys([&](const char* name) {
        const auto it = description.find(name);
        return it != description.end() ? it->second : std::string();
    });
}

struct Case {
    std::vector<std::string> chunks;  // arrivals, each decoded as it comes
    bool delayOver;                    // the Esc delay passes after the last
    std::string keys;                  // as "code" or "codex" (extended), blank after each
    bool holding;                      // bytes still held at the end
};

template <std::size_t N>
void ExpectKeys(const Case (&cases)[N], bool sgrMouse) {
    const TerminalKeys keys = Keys(sgrMouse);
    for (const Case& c : cases) {
        KeyInput input(keys, sgrMouse);
        std::string got;
        const auto sink = [&](const Key& key) { got += std::to_string(key.code) + (key.extended ? "x " : " "); };
        for (const std::string& chunk : c.chunks) {
            input.add(chunk);
            input.decode(false, sink);
        }
        if (c.delayOver) input.decode(true, sink);
        EXPECT_EQ(got, c.keys) << c.chunks.front();
        EXPECT_EQ(input.holding(), c.holding) << c.chunks.front();
    }
}

TEST(KeyInput, KeysCutAcrossReadsWaitForTheirRestAndTheEscDelayEndsWhatIsLeft) {
    const Case cases[] = {
        {{"\x1b[A\x1b[B\x1b[A"}, false, "200x 208x 200x ", false},
        {{"\x1b", "[", "A"}, false, "200x ", false},
        {{"\x1b[2", "3~"}, false, "139x ", false},
        {{"\x1b"}, false, "", true},
        {{"\x1b"}, true, "27 ", false},
        {{"\x1b", "d"}, false, "160x ", false},
        {{"\x1b\x1b[A"}, false, "27 200x ", false},
        {{"\x1b[", "\x1b[B"}, false, "208x ", false},
        {{"\x1bO"}, true, "152x ", false},
        {{"\x1b["}, false, "", true},
        {{"\x1b["}, true, "", false},                        // Alt-[, which has no PC code
        {{"\x1b[1;"}, false, "", true},
        {{"\x1b[1;"}, true, "", false},
        {{"\x1b[1;", "5z\r"}, false, "13 ", false},
        {{"\x1b[1;\x1b[A"}, false, "200x ", false},
        {{"\xe2\x96", "\x92"}, false, "177 ", false},
        {{"\xe2\x96"}, true, "", false},
        {{"\xe2\x96" "a"}, false, "97 ", false},
        {{"\x1b[<0;10", ";5M\x1b[<0;10;5m"}, false, "133x ", false},
        {{"\x1b[<64;1;1M\x1b[<2;1;1M"}, false, "128x 132x ", false},
        {{"\x1b[<0;1"}, true, "", false},
        {{"\x1b[<0;1\rq"}, false, "13 113 ", false},
        {{"\x1b[<\rq"}, false, "13 113 ", false},           // a report cut short at once holds nothing
        {{"\x1b\xc2", "\xa5"}, false, "", false},           // Alt and a character cut across reads
    };
    ExpectKeys(cases, true);
}

TEST(KeyInput, X10MouseReportsTakeTheThreeBytesAfterTheirStart) {
    const Case cases[] = {
        {{"\x1b[M", " *%\x1b[M#*%"}, false, "133x ", false},  // left press, then its release
        {{"\x1b[M`*", "%q"}, false, "128x 113 ", false},        // wheel up, then a letter
        {{"\x1b[M\"*%"}, false, "132x ", false},               // right press
        {{"\x1b[M "}, false, "", true},
        {{"\x1b[M "}, true, "", false},
    };
    ExpectKeys(cases, false);
}

TEST(KeyInput, RepliesOfTheTerminalAreDroppedWholeAndTheKeysAroundThemStay) {
    const Case cases[] = {
        {{"\x1b_Gi=31;OK\x1b\\q"}, false, "113 ", false},
        {{"\x1b_Gi=31;O", "K\x1b", "\\q"}, false, "113 ", false},
        {{"\x1b]11;rgb:0000/0000/0000\aq"}, false, "113 ", false},
        {{"\x1bP>|XTerm(379)\x1b\\\x1b[A"}, false, "200x ", false},
        {{"\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", "q"}, false, "113 ", false},
        {{"\x1b[6;20;10t\x1b[4;600;800t\x1b[?2026;2$yq"}, false, "113 ", false},
        {{"\x1b_Gi=31;OK"}, true, "", false},                // cut off for good: nothing of it is a key
        {{"\x1b_Gi=31;OK\rq"}, false, "13 113 ", false},      // a control character ends it and is a key
        {{"\x1b]11;rgb\x1b[A"}, false, "200x ", false},       // so does an Esc
        // Alt-P is DCS's opening: alone or before a letter it is Alt-P.
        {{"\x1bP"}, false, "", true},
        {{"\x1bP"}, true, "153x ", false},
        {{"\x1bPq"}, false, "153x 113 ", false},
        {{"\x1b]"}, true, "", false},
        // rxvt's Shift forms end at "$" and never take the key after them.
        {{"\x1b[5$q"}, false, "113 ", false},
        {{"\x1b[27$"}, false, "", false},
        {{"\x1b[23$"}, false, "141x ", false},  // rxvt's Shift-F11, a key of the table
    };
    ExpectKeys(cases, true);
}

// Random key streams with the terminal's replies put between keys, read in random pieces: the
// keys are those of the stream without the replies.
TEST(KeyInput, RepliesSplicedAnywhereBetweenKeysAndCutIntoAnyReadsLeaveTheKeysAsTyped) {
    const std::string keyPool[] = {
        "\x1b[A", "\x1b[B", "\x1bOP", "\x1b[23~", "\x1b" "d", "\x1bP", "q", "1", ";", "\r", "\t", "\x7f",
        "\xc3\xa9", "\x1b[<0;10;5M", "\x1b\x1b[A",
    };
    const std::string replies[] = {
        "\x1b_Gi=31;OK\x1b\\",
        "\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\",
        "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c",
        "\x1b[?62;4c",
        "\x1b[>41;379;0c",
        "\x1b[6;20;10t",
        "\x1b[4;600;800t",
        "\x1b[24;80R",
        "\x1b[?2026;2$y",
        "\x1b[12;2$y",
        "\x1b]11;rgb:0000/0000/0000\x1b\\",
        "\x1b]10;rgb:ffff/ffff/ffff\a",
        "\x1bP>|XTerm(379)\x1b\\",
        "\x1bP1$r0;1m\x1b\\",
        "\x1bP!|00000000\x1b\\",
    };
    const TerminalKeys keys = Keys(true);
    auto decode = [&](const std::string& bytes, std::mt19937& random) {
        KeyInput input(keys, true);
        std::string got;
        const auto sink = [&](const Key& key) { got += std::to_string(key.code) + (key.extended ? "x " : " "); };
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t length = std::min<std::size_t>(1 + random() % 8, bytes.size() - at);
            input.add(std::string_view(bytes).substr(at, length));
            input.decode(false, sink);
            at += length;
        }
        input.decode(true, sink);
        return got;
    };
    std::mt19937 random(20261225);
    for (int trial = 0; trial < 2000; ++trial) {
        std::string typed, withReplies;
        for (int n = static_cast<int>(random() % 12); n >= 0; --n) {
            while (random() % 3 == 0) withReplies += replies[random() % std::size(replies)];
            const std::string& key = keyPool[random() % std::size(keyPool)];
            typed += key;
            withReplies += key;
        }
        if (random() % 2 == 0) withReplies += replies[random() % std::size(replies)];
        const std::string want = decode(typed, random);
        ASSERT_EQ(decode(withReplies, random), want) << "trial " << trial;
    }
}

}  // namespace
}  // namespace velmar::platform
