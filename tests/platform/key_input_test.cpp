#include "platform/key_input.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/curses_include.h"

namespace velmar::platform {
namespace {

// A small key table in curses' manner: a code for a whole binding, -1 for the start of one.
KeyInput::Matcher TableMatcher() {
    static const std::map<std::string, int, std::less<>> kTable = {
        {"\x1b[A", KEY_UP}, {"\x1b[B", KEY_DOWN}, {"\x1bOP", KEY_F(1)}, {"\x1b[23~", KEY_F(11)},
        {"\x1b" "d", CursesKeys::boundCode(160)}, {"\x1b[<", KEY_MOUSE}, {"\x1b[M", KEY_MOUSE},
    };
    return [](std::string_view bytes) {
        if (const auto it = kTable.find(bytes); it != kTable.end()) return it->second;
        const auto next = kTable.lower_bound(bytes);
        return next != kTable.end() && next->first.starts_with(bytes) ? -1 : 0;
    };
}

struct Case {
    std::vector<std::string> chunks;  // arrivals, each decoded as it comes
    bool delayOver;                    // the Esc delay passes after the last
    std::string keys;                  // as "code" or "codex" (extended), blank after each
    bool holding;                      // bytes still held at the end
};

template <std::size_t N>
void ExpectKeys(const Case (&cases)[N], bool sgrMouse) {
    const CursesKeys keys;
    for (const Case& c : cases) {
        KeyInput input(keys, TableMatcher(), KEY_MOUSE, sgrMouse);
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

}  // namespace
}  // namespace velmar::platform
