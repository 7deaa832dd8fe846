#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp437_unicode.h"

namespace velmar::platform {
namespace {

int Fail(std::string* where, const char* step) {
    int err = errno != 0 ? errno : EIO;
    if (where != nullptr) *where = step;
    return err;
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

namespace {

// Creates the file under the system's own spelling of the name.
int WriteNew(const std::string& systemPath, std::string_view bytes, std::string* where) {
    errno = 0;
    int fd = ::open(systemPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return Fail(where, "create");
    if (!WriteAll(fd, bytes)) {
        int err = Fail(where, "write");
        ::close(fd);
        return err;
    }
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        int err = Fail(where, "write");
        ::close(fd);
        return err;
    }
    if (::close(fd) != 0) return Fail(where, "close");
    return 0;
}

}  // namespace

int WriteNewFile(const std::string& path, std::string_view bytes, std::string* where) {
    return WriteNew(Cp437ToUtf8(path), bytes, where);
}

int AppendToFile(const std::string& path, std::string_view bytes, std::string* where) {
    return AppendToFile(SystemPath{Cp437ToUtf8(path)}, bytes, where);
}

int AppendToFile(const SystemPath& path, std::string_view bytes, std::string* where) {
    errno = 0;
    int fd = ::open(path.name.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return Fail(where, "open");
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = Fail(where, "open");
        ::close(fd);
        return err;
    }
    bool regular = S_ISREG(st.st_mode);
    bool ok = WriteAll(fd, bytes);
    if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) ok = false;
    if (!ok) {
        int err = Fail(where, "write");
        if (regular) {
            // Keep the file ending on the last whole block.
            (void)::ftruncate(fd, st.st_size);
        }
        ::close(fd);
        return err;
    }
    if (::close(fd) != 0) return Fail(where, "close");
    return 0;
}

int ReplaceFile(const std::string& path, std::string_view bytes, std::string* where) {
    const std::string target = Cp437ToUtf8(path);
    const std::string temporary = target + ".tmp" + std::to_string(::getpid());
    if (int err = WriteNew(temporary, bytes, where); err != 0) {
        ::unlink(temporary.c_str());
        return err;
    }
    errno = 0;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        int err = Fail(where, "rename");
        ::unlink(temporary.c_str());
        return err;
    }
    return 0;
}

bool FileExists(const std::string& path) { return FileExists(SystemPath{Cp437ToUtf8(path)}); }

bool FileExists(const SystemPath& path) {
    struct stat st {};
    return ::stat(path.name.c_str(), &st) == 0;
}

int WriteNewFile(const SystemPath& path, std::string_view bytes, std::string* where) {
    return WriteNew(path.name, bytes, where);
}

int ReadWholeFile(const std::string& path, std::string* bytes, std::string* where, std::size_t maxBytes) {
    return ReadWholeFile(SystemPath{Cp437ToUtf8(path)}, bytes, where, maxBytes);
}

int ReadWholeFile(const SystemPath& path, std::string* bytes, std::string* where, std::size_t maxBytes) {
    errno = 0;
    const int fd = ::open(path.name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(where, "open");
    bytes->clear();
    char buffer[4096];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = Fail(where, "read");
            ::close(fd);
            return err;
        }
        if (n == 0) break;
        bytes->append(buffer, static_cast<std::size_t>(n));
        if (bytes->size() > maxBytes) {
            ::close(fd);
            if (where != nullptr) *where = "read";
            return EFBIG;
        }
    }
    ::close(fd);
    return 0;
}

}  // namespace velmar::platform
