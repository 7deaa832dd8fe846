#pragma once
// Spaces and tabs around a typed value or a file's line, which mean nothing.

#include <string_view>

namespace velmar::core {

// The text without the spaces and tabs at its start and end.
inline std::string_view WithoutOuterBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace velmar::core
