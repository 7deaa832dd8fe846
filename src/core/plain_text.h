#pragma once
// Small steps on typed text: the blanks around a value or a file's line, which mean nothing, and
// the lower case that names and settings are matched in.

#include <cctype>
#include <string>
#include <string_view>

namespace velmar::core {

// The text without the spaces and tabs at its start and end.
inline std::string_view WithoutOuterBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The text with its letters in lower case.
inline std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace velmar::core
