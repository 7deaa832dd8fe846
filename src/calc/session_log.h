#pragma once
// What a calculation screen needs of the session record, which the application owns.

#include <array>
#include <string>

namespace velmar::calc {

class SessionLog {
public:
    virtual ~SessionLog() = default;
    virtual bool active() const = 0;
    // The six-line block of a calculation; the title without the blanks of the work area.
    virtual void appendCalcBlock(const std::string& title, const std::string& formula1,
                                 const std::string& formula2, const std::string& substitution,
                                 const std::string& result, const std::string& unit) = 0;
    // The thirteen-line block of "Time and Distance to Decelerate": the ten numbers as texts.
    virtual void appendDecelBlock(const std::array<std::string, 10>& texts) = 0;
};

}  // namespace velmar::calc
