/*
 * Joins the converted text and its line feed first, so that one fwrite call takes both.
 */
#include "platform/standard_error.h"

#include <cstdio>
#include <string>

#include "platform/cp437_unicode.h"

namespace velmar::platform {

void WriteErrorLine(std::string_view text) {
    const std::string line = Cp437ToUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace velmar::platform
