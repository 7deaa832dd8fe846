// Random terminal bytes into the key decoder, cut into random reads. Nothing may crash; the keys
// must not depend on where the reads were cut (a sequence cut across two reads waits for its
// rest), nor on a terminal's reply before them; and once the Esc delay has passed, nothing may be
// left held.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "platform/key_codes.h"
#include "platform/key_input.h"

namespace {

using velmar::platform::TerminalKeys;
using velmar::platform::Key;
using velmar::platform::KeyInput;

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// An xterm-like key table: some of terminfo's keys, and the mouse's start in the form given.
TerminalKeys Keys(bool sgrMouse) {
    const std::map<std::string, std::string, std::less<>> description = {
        {"kcuu1", "\x1b[A"}, {"kcud1", "\x1b[B"}, {"kcuf1", "\x1b[C"}, {"kcub1", "\x1b[D"},
        {"kf1", "\x1bOP"},   {"kf2", "\x1bOQ"},   {"kf5", "\x1b[15~"}, {"kf11", "\x1b[23~"},
        {"kUP5", "\x1b[1;5A"}, {"kmous", sgrMouse ? "\x1b[<" : "\x1b[M"},
    };
    return TerminalKeys([&](const char* name) {
        const auto it = description.find(name);
        return it != description.end() ? it->second : std::string();
    });
}

// The keys of the bytes, read in pieces of the given lengths (the rest in one piece).
std::string Decode(std::string_view bytes, std::string_view cuts, bool sgrMouse) {
    static const TerminalKeys sgrKeys = Keys(true);
    static const TerminalKeys x10Keys = Keys(false);
    KeyInput input(sgrMouse ? sgrKeys : x10Keys, sgrMouse);
    std::string got;
    const auto sink = [&](const Key& key) { got += std::to_string(key.code) + (key.extended ? "x " : " "); };
    std::size_t at = 0;
    for (const char cut : cuts) {
        const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(cut) % 8, bytes.size() - at);
        input.add(bytes.substr(at, length));
        input.decode(false, sink);
        at += length;
    }
    input.add(bytes.substr(at));
    input.decode(false, sink);
    input.decode(true, sink);
    Require(!input.holding(), "bytes held after the Esc delay");
    return got;
}

}  // namespace

// The first byte: the mouse form, whether a reply comes first, and how many of the bytes after it
// say where reads are cut.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const std::string_view kReplies[] = {
        "\x1b_Gi=31;OK\x1b\\", "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", "\x1b[6;20;10t",
        "\x1b]11;rgb:0000/0000/0000\a", "\x1bP>|XTerm(379)\x1b\\",
    };
    const bool sgrMouse = (data[0] & 0x80) != 0;
    const bool replyFirst = (data[0] & 0x40) != 0;
    const std::size_t cutCount = std::min<std::size_t>(data[0] & 0x3F, size - 1);
    const std::string_view cuts(reinterpret_cast<const char*>(data + 1), cutCount);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1 + cutCount), size - 1 - cutCount);
    const std::string keys = Decode(bytes, {}, sgrMouse);
    Require(Decode(bytes, cuts, sgrMouse) == keys, "keys depend on where the reads were cut");
    if (replyFirst) {
        const std::string withReply = std::string(kReplies[cutCount % std::size(kReplies)]) + std::string(bytes);
        Require(Decode(withReply, cuts, sgrMouse) == keys, "a reply before the keys changed them");
    }
    return 0;
}
