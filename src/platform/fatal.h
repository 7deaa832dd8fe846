#pragma once
// A fatal stop: unwinds to main, which gives the terminal back, prints the message on standard
// error and ends with the exit code. Deep code throws this instead of calling exit(). The message
// is a CP437 text like every other text of Velmar (a file name in it stands as typed).

#include <stdexcept>
#include <string>

namespace velmar {

class FatalExit : public std::runtime_error {
public:
    FatalExit(int exitCode, const std::string& message)
        : std::runtime_error(message), code_(exitCode) {}
    int exitCode() const { return code_; }

private:
    int code_;
};

}  // namespace velmar
