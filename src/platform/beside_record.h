#pragma once
// The names of the files kept beside a case record: block N's case and picture.

#include <string>

namespace velmar::platform {

// The path without its extension: "cases.txt" -> "cases", "a.d/cases" -> "a.d/cases".
std::string PathWithoutExtension(const std::string& path);

// The record's path without its extension, "-", the block's number, then the extension
// (".case", ".png"): "cases.txt" -> "cases-2.case". A dot in a folder's name is not an extension.
std::string BesideRecordPath(const std::string& recordPath, int blockNumber, const std::string& extension);

}  // namespace velmar::platform
