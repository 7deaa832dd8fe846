// A terminal's answer cut into two reads at any point, between keys: the answer is dropped whole
// and the keys around it arrive as typed, in the key input and behind the picture's answer filter.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/key_input.h"
#include "platform/terminal_answers.h"

namespace velmar::platform {
namespace {

TerminalKeys Keys() {
    const std::map<std::string, std::string> description = {
        {"kcuu1", "\x1b[A"}, {"kcud1", "\x1b[B"}, {"kf1", "\x1bOP"}, {"kf11", "\x1b[23~"}, {"kmous", "\x1b[<"},
    };
    return TerminalKeys([&](const char* name) {
        const auto it = description.find(name);
        return it != description.end() ? it->second : std::string();
    });
}

const char* const kAnswers[] = {
    "\x1b_Gi=31;OK\x1b\\",
    "\x1b_Gi=31;ENOTSUPPORTED:no\a",
    "\x1b[?64;1;2;4;6;9;15;22c",
    "\x1b[>41;379;0c",
    "\x1b[6;13;6t",
    "\x1b[4;325;480t",
    "\x1b[?2;0;480;325S",
    "\x1b[?1036;1$y",
    "\x1b[?1039;2$y",
    "\x1b[24;80R",
    "\x1b]11;rgb:0000/0000/0000\x1b\\",
    "\x1b]10;rgb:ffff/ffff/ffff\a",
    "\x1bP>|XTerm(379)\x1b\\",
    "\x1bP1$r2 q\x1b\\",
    "\x1bP!|00000000\x1b\\",
};

// Keys typed before and after the answer, and what they decode to.
struct Around {
    std::string before, after;
};
const Around kAround[] = {
    {"", ""}, {"q", "w"}, {"\x1b[A", "\x1b[B"}, {"\x1b" "d", "\x1bOP"}, {"\x1b", "\r"}, {"\xc3\xa9", "\x1b[23~"},
};

std::string Decode(KeyInput& input, const std::vector<std::string>& reads) {
    std::string got;
    const auto sink = [&](const Key& key) { got += std::to_string(key.code) + (key.extended ? "x " : " "); };
    for (const std::string& bytes : reads) {
        input.add(bytes);
        input.decode(false, sink);
    }
    input.decode(true, sink);
    return got;
}

TEST(AnswerSplit, AnAnswerCutAtAnyPointIsDroppedWholeAndTheKeysAroundItArrive) {
    const TerminalKeys keys = Keys();
    for (const Around& around : kAround) {
        KeyInput plain(keys, true);
        const std::string want = Decode(plain, {around.before + around.after});
        for (const std::string answer : kAnswers) {
            for (std::size_t cut = 0; cut <= answer.size(); ++cut) {
                const std::vector<std::string> reads = {around.before + answer.substr(0, cut),
                                                        answer.substr(cut) + around.after};
                KeyInput input(keys, true);
                EXPECT_EQ(Decode(input, reads), want) << answer.substr(1) << " cut at " << cut << " after "
                                                      << around.before.size() << " bytes of keys";
                // The picture's filter holds what may begin an answer, and hands the rest on.
                AnswerFilter filter;
                std::int64_t now = 0;
                for (const std::string& bytes : reads) filter.feed(bytes, ++now);
                filter.expire(now + AnswerFilter::kHoldMs);
                KeyInput behind(keys, true);
                EXPECT_EQ(Decode(behind, {filter.takeKeys()}), want)
                    << "behind the filter: " << answer.substr(1) << " cut at " << cut;
            }
        }
    }
}

// Every byte a read of its own.
TEST(AnswerSplit, AnAnswerReadAByteAtATimeIsDroppedWhole) {
    const TerminalKeys keys = Keys();
    for (const std::string answer : kAnswers) {
        std::vector<std::string> reads = {"q"};
        for (char c : answer) reads.emplace_back(1, c);
        reads.emplace_back("w");
        KeyInput input(keys, true);
        EXPECT_EQ(Decode(input, reads), "113 119 ") << answer.substr(1);
    }
}

}  // namespace
}  // namespace velmar::platform
