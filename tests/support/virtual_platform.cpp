#include "support/virtual_platform.h"

#include <cstring>
#include <sstream>

namespace velmar::test {
namespace {

struct Named {
    const char* name;
    std::uint8_t code;
    bool extended;
};

constexpr Named kNamed[] = {
    {"Enter", 13, false},      {"Esc", 27, false},        {"Tab", 9, false},
    {"Backspace", 8, false},   {"Space", 32, false},      {"ShiftTab", 143, true},
    {"Up", 200, true},         {"Down", 208, true},       {"Left", 203, true},
    {"Right", 205, true},      {"Home", 199, true},       {"End", 207, true},
    {"PgUp", 201, true},       {"PgDn", 209, true},       {"Ins", 210, true},
    {"Del", 211, true},        {"F1", 187, true},         {"F2", 188, true},
    {"F3", 189, true},         {"F4", 190, true},         {"F5", 191, true},
    {"F6", 192, true},         {"F7", 193, true},         {"F8", 194, true},
    {"F9", 195, true},         {"F10", 196, true},        {"AltD", 160, true},
    {"AltE", 146, true},       {"CtrlLeft", 243, true},   {"CtrlRight", 244, true},
    {"MouseLeft", 133, true},  {"MouseRight", 132, true}, {"MouseUp", 128, true},
    {"MouseDown", 129, true},  {"MouseMoveLeft", 130, true}, {"MouseMoveRight", 131, true},
};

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
                if (script[i] == '\\' && i + 1 < script.size()) ++i;
                push(static_cast<std::uint8_t>(script[i]), false);
                ++i;
            }
            if (i >= script.size()) throw std::invalid_argument("unterminated text in key script");
            ++i;
            continue;
        }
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
    if (nextAt_ < now_) nextAt_ = now_;
    for (const ScriptKey& k : ParseKeyScript(script)) {
        nextAt_ += k.delayMs;
        queue_.push_back({k.key, nextAt_});
    }
}

void VirtualPlatform::present(const platform::ScreenImage& image) {
    ++presents;
    lastImage_ = image;
    if (image.cells != nullptr) {
        std::memcpy(shown_.data(), image.cells, sizeof(platform::Cell) * shown_.size());
    }
    if (onPresent) onPresent(*this);
}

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
    ++invalidations;
}

std::optional<std::string> VirtualPlatform::printJob(std::string_view job) {
    if (printFailure) return printFailure;
    printJobs.emplace_back(job);
    return std::nullopt;
}

}  // namespace velmar::test
