#pragma once
// What a tool (pdftotext, pdfinfo, sha256sum) prints on its standard output.

#include <cstdio>
#include <string>

namespace velmar::test {

inline std::string ToolOutput(const std::string& command) {
    std::string out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

}  // namespace velmar::test
