#pragma once
// When a file was last changed, for what is read back from files (the report of a record).

#include <cstdint>
#include <string>

#include "platform/files.h"

namespace velmar::platform {

struct FileTime {
    std::int64_t seconds = 0;  // since 1970-01-01 00:00:00 UTC
    long nanoseconds = 0;
    friend auto operator<=>(const FileTime&, const FileTime&) = default;
};

// The modification time of the file; 0 on success or the operating system's error number.
int FileModified(const SystemPath& path, FileTime* time);

// True when both paths name one file that exists (the same device and inode), links included.
bool SameFile(const SystemPath& a, const SystemPath& b);

// True when both names lead to one file: the same name once made absolute and tidied ("./a" and
// "a"), or the same device and inode (links and other names of it).
bool NamesOneFile(const SystemPath& a, const SystemPath& b);

// The time as "2024-03-05 14:07:09 UTC".
std::string UtcText(const FileTime& time);

}  // namespace velmar::platform
