/*
 * Asks the system for a file's change time and identity, compares names as text before inodes, and
 * formats times in UTC.
 */
#include "platform/file_times.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include <cerrno>
#include <ctime>

namespace velmar::platform {

// On failure *time keeps its old value.
int FileModified(const SystemPath& path, FileTime* time) {
    struct stat info {};
    if (::stat(path.name.c_str(), &info) != 0) return errno;
    time->seconds = info.st_mtim.tv_sec;
    time->nanoseconds = info.st_mtim.tv_nsec;
    return 0;
}

bool SameFile(const SystemPath& a, const SystemPath& b) {
    struct stat first {}, second {};
    if (::stat(a.name.c_str(), &first) != 0 || ::stat(b.name.c_str(), &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

namespace {

std::filesystem::path Tidied(const std::string& name) {
    std::filesystem::path p(name);
    if (p.is_relative()) {
        // The buffer is NUL-filled, so c_str() below ends at the folder's real length; if getcwd
        // fails, the path stays relative.
        std::string cwd(PATH_MAX, '\0');
        if (::getcwd(cwd.data(), cwd.size()) != nullptr) p = std::filesystem::path(cwd.c_str()) / p;
    }
    return p.lexically_normal();
}

}  // namespace

bool NamesOneFile(const SystemPath& a, const SystemPath& b) {
    // The text comparison comes first because SameFile is false for a file that does not exist
    // yet.
    return Tidied(a.name) == Tidied(b.name) || SameFile(a, b);
}

std::string UtcText(const FileTime& time) {
    const std::time_t seconds = static_cast<std::time_t>(time.seconds);
    std::tm parts{};
    ::gmtime_r(&seconds, &parts);
    // A four-digit year takes 23 characters plus the NUL; nanoseconds are dropped.
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
    return text;
}

}  // namespace velmar::platform
