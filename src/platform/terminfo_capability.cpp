#include "platform/terminfo_capability.h"

#include <cstring>

#include "platform/curses_include.h"

namespace velmar::platform {
namespace {

struct CapName {
    TerminfoCap cap;
    const char* name;
    bool flag;
};

constexpr CapName kCapNames[] = {
    {TerminfoCap::kCup, "cup", false},     {TerminfoCap::kCuf, "cuf", false},
    {TerminfoCap::kHpa, "hpa", false},     {TerminfoCap::kEch, "ech", false},
    {TerminfoCap::kInd, "ind", false},     {TerminfoCap::kRi, "ri", false},
    {TerminfoCap::kSgr0, "sgr0", false},   {TerminfoCap::kBold, "bold", false},
    {TerminfoCap::kBlink, "blink", false}, {TerminfoCap::kRev, "rev", false},
    {TerminfoCap::kSmul, "smul", false},   {TerminfoCap::kSetaf, "setaf", false},
    {TerminfoCap::kSetab, "setab", false}, {TerminfoCap::kSetf, "setf", false},
    {TerminfoCap::kSetb, "setb", false},   {TerminfoCap::kCivis, "civis", false},
    {TerminfoCap::kCnorm, "cnorm", false}, {TerminfoCap::kCvvis, "cvvis", false},
    {TerminfoCap::kClear, "clear", false}, {TerminfoCap::kSmcup, "smcup", false},
    {TerminfoCap::kRmcup, "rmcup", false}, {TerminfoCap::kSmkx, "smkx", false},
    {TerminfoCap::kRmkx, "rmkx", false},   {TerminfoCap::kKmous, "kmous", false},
    {TerminfoCap::kSs, "Ss", false},       {TerminfoCap::kSe, "Se", false},
    {TerminfoCap::kBce, "bce", true},      {TerminfoCap::kAm, "am", true},
    {TerminfoCap::kXenl, "xenl", true},
};

constexpr bool EveryCapNamedInOrder() {
    if (std::size(kCapNames) != kTerminfoCapCount) return false;
    for (std::size_t i = 0; i < std::size(kCapNames); ++i)
        if (static_cast<std::size_t>(kCapNames[i].cap) != i) return false;
    return true;
}
static_assert(EveryCapNamedInOrder());

}  // namespace

std::string Capability(const char* name) {
    const char* value = tigetstr(const_cast<char*>(name));
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    std::string out;
    for (const char* p = value; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end != nullptr) {
                p = end;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

TerminalCaps ReadTerminalCaps() {
    TerminalCaps caps;
    for (const CapName& entry : kCapNames) {
        if (entry.flag)
            caps.setFlag(entry.cap, tigetflag(const_cast<char*>(entry.name)) > 0);
        else
            caps.set(entry.cap, Capability(entry.name));
    }
    return caps;
}

}  // namespace velmar::platform
