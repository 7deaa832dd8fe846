/*
 * Plays a key script against a clock that moves only when the program waits or sleeps. type()
 * stamps parsed keys with arrival times and queues them, waitForKey() advances now_ to the front
 * key or to the timeout, and takeKey() removes a key whose time has come. present() copies the
 * cells, so shownRow() and dump() can read the screen later. Output calls such as printJob()
 * record their arguments for the test to inspect.
 */
#include "support/virtual_platform.h"

#include "platform/key_codes.h"

#include <cstring>
#include <sstream>

namespace velmar::test {
namespace {

struct Named {
    const char* name;
    std::uint8_t code;
    bool extended;
};

using namespace platform::key;
// Names are compared exactly, case included, and the extended flag travels with the code into the
// queued key.
constexpr Named kNamed[] = {
    {"Enter", kEnter, false},    {"Esc", kEsc, false},          {"Tab", kTab, false},
    {"Backspace", kBackspace, false}, {"Space", kSpace, false},  {"ShiftTab", kShiftTab, true},
    {"Up", kUp, true},           {"Down", kDown, true},         {"Left", kLeft, true},
    {"Right", kRight, true},     {"Home", kHome, true},         {"End", kEnd, true},
    {"PgUp", kPgUp, true},       {"PgDn", kPgDn, true},         {"Ins", kIns, true},
    {"Del", kDel, true},         {"F1", kF1, true},             {"F2", kF2, true},
    {"F3", kF3, true},           {"F4", kF4, true},             {"F5", kF5, true},
    {"F6", kF6, true},           {"F7", kF7, true},             {"F8", kF8, true},
    {"F9", kF9, true},           {"F10", kF10, true},           {"AltD", kAltD, true},
    {"AltE", kAltE, true},       {"CtrlLeft", kCtrlLeft, true}, {"CtrlRight", kCtrlRight, true},
    {"MouseLeft", kMouseLeftButton, true}, {"MouseRight", kMouseRightButton, true}, {"MouseUp", kMouseUp, true},
    {"MouseDown", kMouseDown, true}, {"MouseMoveLeft", kMouseLeft, true}, {"MouseMoveRight", kMouseRight, true},
};

// std::stoi stops at the first character it cannot use, so the used count must equal the length:
// "12" gives 12, while "12x" and an empty string both end in the throw below.
int ToInt(const std::string& s, const std::string& token) {
    try {
        std::size_t used = 0;
        int v = std::stoi(s, &used);
        if (used == s.size()) return v;
    } catch (...) {
    }
    throw std::invalid_argument("bad key script token: " + token);
}

}  // namespace

// Waits add up until a key takes them: "wait:100 wait:50 Up Down" gives Up a delay of 150 and Down
// a delay of 0. A wait with no key after it leaves no trace in the result.
std::vector<ScriptKey> ParseKeyScript(const std::string& script) {
    std::vector<ScriptKey> out;
    int delay = 0;
    std::size_t i = 0;
    auto push = [&](std::uint8_t code, bool ext) {
        out.push_back({{code, ext}, delay});
        delay = 0;
    };
    while (i < script.size()) {
        if (script[i] == ' ') {
            ++i;
            continue;
        }
        if (script[i] == '"') {
            ++i;
            while (i < script.size() && script[i] != '"') {
                // A backslash makes the next character literal, so a quote after it does not end
                // the text. A backslash at the very end of the script is pushed itself, and the
                // missing quote then throws.
                if (script[i] == '\\' && i + 1 < script.size()) ++i;
                push(static_cast<std::uint8_t>(script[i]), false);
                ++i;
            }
            if (i >= script.size()) throw std::invalid_argument("unterminated text in key script");
            ++i;
            continue;
        }
        // Only a blank ends a token, so a quote starts typed text only where a new token could
        // start.
        std::size_t end = script.find(' ', i);
        if (end == std::string::npos) end = script.size();
        std::string token = script.substr(i, end - i);
        i = end;
        if (token.rfind("wait:", 0) == 0) {
            delay += ToInt(token.substr(5), token);
        } else if (token.rfind("key:", 0) == 0) {
            push(static_cast<std::uint8_t>(ToInt(token.substr(4), token)), false);
        } else if (token.rfind("ext:", 0) == 0) {
            push(static_cast<std::uint8_t>(ToInt(token.substr(4), token)), true);
        } else {
            bool found = false;
            for (const Named& n : kNamed) {
                if (token == n.name) {
                    push(n.code, n.extended);
                    found = true;
                    break;
                }
            }
            if (!found) throw std::invalid_argument("unknown key script token: " + token);
        }
    }
    return out;
}

VirtualPlatform::VirtualPlatform(const std::string& script, bool colour, bool mouse)
    : colour_(colour), mouse_(mouse) {
    type(script);
}

void VirtualPlatform::type(const std::string& script) {
    // If the clock has already passed the last arrival, new keys count from now. With nextAt_ at 0
    // and now_ at 500, "wait:100 Up" arrives at 600; without this line it would be due at 100, and
    // the wait would be lost.
    if (nextAt_ < now_) nextAt_ = now_;
    for (const ScriptKey& k : ParseKeyScript(script)) {
        nextAt_ += k.delayMs;
        queue_.push_back({k.key, nextAt_});
    }
}

void VirtualPlatform::present(const platform::ScreenImage& image) {
    ++presents;
    lastImage_ = image;
    // The cells are copied because the stored image keeps just a pointer to them. An image without
    // cells updates the cursor and leaves the shown characters alone.
    if (image.cells != nullptr) {
        std::memcpy(shown_.data(), image.cells, sizeof(platform::Cell) * shown_.size());
    }
    if (onPresent) onPresent(*this);
}

// A negative timeout waits without limit, which could never end on an empty queue, hence the
// exception with the screen in it. With a key due at 300, calls with a timeout of 100 from time 0
// move the clock to 100, 200 and 300, and the third returns true. The key stays queued for
// takeKey().
bool VirtualPlatform::waitForKey(int timeoutMs) {
    if (queue_.empty()) {
        if (timeoutMs < 0) {
            throw ScriptExhausted("the program waits for a key after the script ended; screen:\n" +
                                  dump());
        }
        now_ += timeoutMs;
        return false;
    }
    std::int64_t at = queue_.front().at;
    if (at <= now_) return true;
    if (timeoutMs < 0 || now_ + timeoutMs >= at) {
        now_ = at;
        return true;
    }
    now_ += timeoutMs;
    return false;
}

std::optional<platform::Key> VirtualPlatform::takeKey() {
    // This does not move the clock: a key due later stays hidden until waitForKey() or sleep()
    // reaches its time.
    if (queue_.empty() || queue_.front().at > now_) return std::nullopt;
    platform::Key k = queue_.front().key;
    queue_.pop_front();
    return k;
}

std::optional<std::string> VirtualPlatform::environment(const std::string& name) {
    auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
}

void VirtualPlatform::runCommandInterpreter(const std::string& banner, const std::string& program) {
    shellCalls.push_back({banner, program});
}

std::string VirtualPlatform::shownRow(int row) const {
    std::string s;
    // Rows count from 1 and the array from 0, so row 2 starts at index 80.
    for (int c = 0; c < 80; ++c) s += static_cast<char>(shown_[(row - 1) * 80 + c].ch);
    return s;
}

std::string VirtualPlatform::dump() const {
    std::ostringstream out;
    for (int r = 1; r <= 25; ++r) {
        std::string row = shownRow(r);
        for (char& ch : row) {
            unsigned char u = static_cast<unsigned char>(ch);
            if (u < 32 || u >= 127) ch = '?';
        }
        out << (r < 10 ? " " : "") << r << "|" << row << "|\n";
    }
    out << "cursor " << lastImage_.cursorCol << "," << lastImage_.cursorRow << "\n";
    return out.str();
}

void VirtualPlatform::showPicture(const graphics::Raster& picture) {
    pictures.push_back(picture);
    // The picture stays until a key is waiting; like the real terminal it does not take the key.
    waitForKey(-1);  // throws when the script has no key left
    // Reached only when a key was there to wait for; the picture is recorded even if the wait
    // throws.
    ++invalidations;
}

std::optional<std::string> VirtualPlatform::printJob(std::string_view job) {
    // A job that fails is not added to printJobs.
    if (printFailure) return printFailure;
    printJobs.emplace_back(job);
    return std::nullopt;
}

}  // namespace velmar::test
