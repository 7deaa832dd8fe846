/*
 * Loads the terminal's description through ncurses' terminfo library, copies what it says into a
 * TerminalCaps table and turns parameterised strings into bytes. Terminfo keeps the description in
 * the global cur_term, which TerminfoDescription sets and frees; ReadTerminalCaps() and
 * TerminalCaps::key() look things up there, so they must run while such an object lives. Expand()
 * works on a string already copied: it fills in the common ANSI forms itself and hands the rest to
 * tiparm.
 */
#include "platform/terminfo_capability.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/fatal.h"

// Last: its capability macros (lines, columns, bell, ...) would clash with ordinary names above.
#include <term.h>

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
    {TerminfoCap::kEnacs, "enacs", false}, {TerminfoCap::kCsr, "csr", false},
    {TerminfoCap::kRmir, "rmir", false},   {TerminfoCap::kSmam, "smam", false},
    {TerminfoCap::kOp, "op", false},       {TerminfoCap::kXm, "XM", false},
    {TerminfoCap::kBel, "bel", false},     {TerminfoCap::kFlash, "flash", false},
    {TerminfoCap::kSs, "Ss", false},       {TerminfoCap::kSe, "Se", false},
    {TerminfoCap::kBce, "bce", true},      {TerminfoCap::kAm, "am", true},
    {TerminfoCap::kXenl, "xenl", true},
};

// With as many rows as capabilities, and row i holding capability i, none can be left out or named
// twice. A new enumerator without its row in the same place stops the build.
constexpr bool EveryCapNamedInOrder() {
    if (std::size(kCapNames) != kTerminfoCapCount) return false;
    for (std::size_t i = 0; i < std::size(kCapNames); ++i)
        if (static_cast<std::size_t>(kCapNames[i].cap) != i) return false;
    return true;
}
static_assert(EveryCapNamedInOrder());

// ReadTerminalCaps() uses the index as the TerminfoNumber, so the names must keep the enum's
// order; the assertion below checks only how many there are.
constexpr const char* kNumberNames[] = {"lines", "cols", "colors", "pairs"};
static_assert(std::size(kNumberNames) == kTerminfoNumberCount);

}  // namespace

TerminfoDescription::TerminfoDescription(int fd) {
    int status = 0;
    // A null name makes setupterm take TERM from the environment; given a status to write to, it
    // returns an error instead of printing a message and exiting.
    if (setupterm(nullptr, fd, &status) != 0 || status != 1) {  // 0: OK
        const char* term = std::getenv("TERM");
        throw FatalExit(1, std::string("velmar: cannot use the terminal type \"") + (term ? term : "") + "\"");
    }
}

TerminfoDescription::~TerminfoDescription() {
    if (cur_term != nullptr) del_curterm(cur_term);
}

namespace {

// A terminfo string by its name, without its padding marks.
std::string Capability(const char* name) {
    const char* value = tigetstr(name);
    // Null means the terminal lacks the string, -1 that terminfo has no string capability of that
    // name; both read as empty.
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    std::string out;
    for (const char* p = value; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end != nullptr) {
                // Stops on the '>' so that the loop's own step passes it: "a$<5>b" gives "ab". A
                // "$<" with no '>' after it is copied as it stands.
                p = end;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

}  // namespace

std::string TerminalCaps::key(const char* name) const { return Capability(name); }

namespace {

// The ANSI forms that most descriptions give the cursor's moves and erasing: "ESC [", the
// parameters in decimal (each one more with %i), ";" between them, and a final character.
struct PlainForm {
    std::string_view format;
    int parameters;
    bool increment;
};

constexpr PlainForm kPlainForms[] = {
    {"\033[%i%p1%d;%p2%dH", 2, true}, {"\033[%i%p1%dG", 1, true}, {"\033[%p1%dC", 1, false},
    {"\033[%p1%dX", 1, false},        {"\033[%p1%dG", 1, false},
};

// The bytes terminfo's interpreter makes of a plain form, without it (a screen moves the cursor
// a hundred times); nothing where cap is no plain form with that many parameters.
std::optional<std::string> ExpandPlain(const std::string& cap, int count, int a, int b) {
    for (const PlainForm& form : kPlainForms) {
        if (form.parameters != count || cap != form.format) continue;
        // A format with %i counts from 1: the first form with a = 4 and b = 9 gives ESC [5;10H,
        // while the "C" form keeps a 4 as 4.
        const int step = form.increment ? 1 : 0;
        std::string out = "\033[" + std::to_string(a + step);
        if (count == 2) out += ";" + std::to_string(b + step);
        return out + cap.back();
    }
    return std::nullopt;
}

}  // namespace

std::string Expand(const std::string& cap, int a) {
    if (cap.empty()) return {};
    if (auto plain = ExpandPlain(cap, 1, a, 0)) return std::move(*plain);
    // tiparm returns a buffer that later calls reuse, so the result is copied at once.
    const char* s = tiparm(cap.c_str(), a);
    return s != nullptr ? std::string(s) : std::string();
}

std::string Expand(const std::string& cap, int a, int b) {
    if (cap.empty()) return {};
    if (auto plain = ExpandPlain(cap, 2, a, b)) return std::move(*plain);
    const char* s = tiparm(cap.c_str(), a, b);
    return s != nullptr ? std::string(s) : std::string();
}

TerminalCaps ReadTerminalCaps() {
    TerminalCaps caps;
    for (const CapName& entry : kCapNames) {
        // tigetflag gives 0 for a flag not set and -1 for a name that is no flag, so only a
        // positive value counts as set.
        if (entry.flag)
            caps.setFlag(entry.cap, tigetflag(entry.name) > 0);
        else
            caps.set(entry.cap, Capability(entry.name));
    }
    for (std::size_t i = 0; i < kTerminfoNumberCount; ++i) {
        const int value = tigetnum(kNumberNames[i]);
        // tigetnum's two failures, -1 for an absent number and -2 for a name that is no number,
        // both become -1.
        caps.setNumber(static_cast<TerminfoNumber>(i), value >= 0 ? value : -1);
    }
    return caps;
}

}  // namespace velmar::platform
