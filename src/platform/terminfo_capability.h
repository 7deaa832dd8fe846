#pragma once
// The terminal's description from terminfo (ncurses' terminfo library): loaded once for the run,
// the capabilities Velmar uses read into one table indexed by name and asked with get() or has().

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace velmar::platform {

enum class TerminfoCap : std::uint8_t {
    // Strings.
    kCup, kCuf, kHpa, kEch, kInd, kRi,
    kSgr0, kBold, kBlink, kRev, kSmul,
    kSetaf, kSetab, kSetf, kSetb,  // ANSI colours, else the older PC-ordered ones
    kCivis, kCnorm, kCvvis, kClear,
    kSmcup, kRmcup, kSmkx, kRmkx, kKmous,
    kEnacs, kCsr, kRmir, kSmam, kOp,  // entering the screen: line drawing, scrolling region, ...
    kXm,    // xterm's mouse reports on and off, where the description has them
    kBel, kFlash,
    kSs, kSe,  // the cursor's style, where the terminal can set it
    // Flags.
    kBce,   // erasing fills with the current background
    kAm,    // writing the last column moves the cursor on (or leaves it pending)
    kXenl,  // the wrap waits for the next character
    kCount
};

constexpr std::size_t kTerminfoCapCount = static_cast<std::size_t>(TerminfoCap::kCount);

// The numbers: "lines" and "cols" hold the size the terminal had when its description was loaded
// (LINES and COLUMNS in the environment override it).
enum class TerminfoNumber : std::uint8_t { kLines, kCols, kColors, kPairs, kCount };

constexpr std::size_t kTerminfoNumberCount = static_cast<std::size_t>(TerminfoNumber::kCount);

// A string without its padding marks ($<5>), "" when the terminal lacks it; a flag reads "1"
// when set and "" when not; a number is -1 where the terminal has none. The keys' strings are
// read by their terminfo names (the key table's, terminal_keys) when the key table is built,
// from the description loaded, not before the first screen.
class TerminalCaps {
public:
    const std::string& get(TerminfoCap cap) const { return values_[Index(cap)]; }
    bool has(TerminfoCap cap) const { return !get(cap).empty(); }
    void set(TerminfoCap cap, std::string value) { values_[Index(cap)] = std::move(value); }
    void setFlag(TerminfoCap cap, bool on) { set(cap, on ? "1" : ""); }
    int number(TerminfoNumber number) const { return numbers_[static_cast<std::size_t>(number)]; }
    void setNumber(TerminfoNumber number, int value) { numbers_[static_cast<std::size_t>(number)] = value; }
    std::string key(const char* name) const;

private:
    static constexpr std::size_t Index(TerminfoCap cap) { return static_cast<std::size_t>(cap); }
    std::array<std::string, kTerminfoCapCount> values_;
    std::array<int, kTerminfoNumberCount> numbers_{-1, -1, -1, -1};
};

// The description of TERM for the terminal on fd, loaded while this lives; the functions below
// read it. Throws FatalExit naming TERM where terminfo has no description of it.
class TerminfoDescription {
public:
    explicit TerminfoDescription(int fd);
    ~TerminfoDescription();
    TerminfoDescription(const TerminfoDescription&) = delete;
    TerminfoDescription& operator=(const TerminfoDescription&) = delete;
};

// Every capability of the table, from the description loaded.
TerminalCaps ReadTerminalCaps();

// A parameterised capability with its parameters filled in, "" where cap is empty or cannot be
// expanded.
std::string Expand(const std::string& cap, int a);
std::string Expand(const std::string& cap, int a, int b);

}  // namespace velmar::platform
