#pragma once
// The whole of a file as bytes, for tests that check what was written; empty when it cannot be
// read.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velmar::test {

inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace velmar::test
