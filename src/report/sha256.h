#pragma once
// The SHA-256 of a file's bytes, as the sha256sum tool writes it: 64 lower-case hex digits.

#include <string>
#include <string_view>

namespace velmar::report {

std::string Sha256Hex(std::string_view bytes);

}  // namespace velmar::report
