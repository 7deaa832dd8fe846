#pragma once
// A command line run in the test's process: its exit status and what it wrote.

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace velmar::test {

struct CommandRun {
    int code;
    std::string out, err;
};

inline CommandRun Command(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = cli::RunCommandLine(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace velmar::test
