#include "platform/files.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp437_unicode.h"
#include "platform/ignored_signals.h"

namespace velmar::platform {
namespace {

// Call this before any cleanup, since close, unlink or ftruncate may overwrite errno. An errno of
// 0 becomes EIO, because a returned 0 would read as success.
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
        // A write that takes nothing sets no error and would keep this loop running forever, so it
        // is turned into a failure with a reason of its own.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        // After a short write only the rest is sent: if 4 of 10 bytes went out, the next round
        // starts at the fifth with 6 left.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

namespace {

// Writes, syncs and closes; false with errno set at the failing step, named in *where.
bool WriteSyncClose(int fd, std::string_view bytes, std::string* where, int* err) {
    const char* step = nullptr;
    // An fsync that fails with EINVAL or EROFS means the descriptor does not support syncing, as
    // with a pipe or a terminal, so the write still counts as done.
    if (!WriteAll(fd, bytes)) step = "write";
    else if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) step = "write";
    if (step != nullptr) {
        *err = Fail(where, step);
        ::close(fd);
        return false;
    }
    // Some file systems report a failed write only here. The descriptor is not closed a second
    // time, as Linux releases it even when close fails.
    if (::close(fd) != 0) {
        *err = Fail(where, "close");
        return false;
    }
    return true;
}

// Creates the file under the system's own spelling of the name. A file this call made is
// removed again when the bytes cannot be written, so that no empty or partial file is left.
int WriteNew(const std::string& systemPath, std::string_view bytes, std::string* where) {
    errno = 0;
    const int fd = ::open(systemPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return Fail(where, "create");
    int err = 0;
    if (WriteSyncClose(fd, bytes, where, &err)) return 0;
    ::unlink(systemPath.c_str());
    return err;
}

// A name beside the target that nobody can guess, in the target's folder.
std::string TemporaryNameBeside(const std::string& target) {
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[12] = {};
    std::size_t got = 0;
    while (got < sizeof random) {
        const ssize_t n = ::getrandom(random + got, sizeof random - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the kernel's generator is always there on Linux; the name stays unique by O_EXCL
        got += static_cast<std::size_t>(n);
    }
    // The slash is kept, so "dir/a.txt" gives a name starting "dir/.velmar-" and a bare "a.txt"
    // one without a folder. Sharing the folder lets rename work, as it cannot cross file systems.
    const std::size_t slash = target.rfind('/');
    std::string name = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    name += ".velmar-";
    // sizeof counts the closing NUL, so one is taken off to leave 62 letters: a byte of 200 picks
    // index 14, "o".
    for (unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
    return name + ".tmp";
}

// Opens a new temporary file beside the target: created here and now (O_EXCL), never through a
// link planted under its name.
int OpenTemporaryBeside(const std::string& target, std::string* name) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        *name = TemporaryNameBeside(target);
        // Only a name already taken is worth another try; any other error goes straight back as -1
        // with errno set.
        const int fd = ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

int WriteNewFile(const std::string& path, std::string_view bytes, std::string* where) {
    return WriteNew(Cp437ToUtf8(path), bytes, where);
}

int ReplaceFile(const std::string& path, std::string_view bytes, std::string* where) {
    return ReplaceFile(SystemPath{Cp437ToUtf8(path)}, bytes, where);
}

namespace {

// Where a name leads when it is a link that points at nothing yet: the name the link's chain
// ends in, followed as the system would (a relative target is taken from the link's folder).
std::string DanglingTarget(std::string name) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(name.c_str(), target.data(), target.size());
        if (n <= 0) return name;
        target.resize(static_cast<std::size_t>(n));
        const std::size_t slash = name.rfind('/');
        name = target.front() == '/' || slash == std::string::npos ? target : name.substr(0, slash + 1) + target;
    }
    return name;
}

// Opens a file that is not a regular one (a device, a FIFO, a terminal) to be written into: it
// cannot be replaced, and is never opened in a way that waits (a FIFO without a reader fails at once).
int OpenInto(const std::string& name, int* fd, std::string* where) {
    errno = 0;
    *fd = ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (*fd < 0) return Fail(where, "open");
    const int flags = ::fcntl(*fd, F_GETFL);
    if (flags < 0 || ::fcntl(*fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int err = Fail(where, "open");
        ::close(*fd);
        *fd = -1;
        return err;
    }
    return 0;
}

constexpr std::size_t kHeldBytes = 64 * 1024;

}  // namespace

int FileReplacer::Open(const SystemPath& path, std::string* where) {
    Abandon();
    error_ = 0;
    failedAt_ = nullptr;
    // Through a link the file it points at is written, and the link stays.
    struct stat st {};
    std::string target = path.name;
    if (::stat(path.name.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return OpenInto(path.name, &fd_, where);
        if (char* real = ::realpath(path.name.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    } else {
        target = DanglingTarget(path.name);
    }
    errno = 0;
    fd_ = OpenTemporaryBeside(target, &temporary_);
    if (fd_ < 0) {
        temporary_.clear();
        return Fail(where, "create");
    }
    target_ = std::move(target);
    return 0;
}

bool FileReplacer::WriteNow(std::string_view bytes) {
    if (error_ != 0) return false;
    // A FIFO whose reader has left fails the write (EPIPE) instead of ending the process.
    const IgnoredSignals ignored{SIGPIPE};
    errno = 0;
    if (fd_ < 0) errno = EBADF;
    if (fd_ < 0 || !WriteAll(fd_, bytes)) {
        error_ = Fail(nullptr, "write");
        failedAt_ = "write";
        return false;
    }
    return true;
}

bool FileReplacer::Flush() {
    const bool written = WriteNow(std::string_view(held_.data(), held_.size()));
    held_.clear();
    return written;
}

bool FileReplacer::Write(std::string_view bytes) {
    if (error_ != 0) return false;
    if (held_.size() + bytes.size() > kHeldBytes && !Flush()) return false;
    // A piece as large as the buffer goes as it is, without a copy.
    if (bytes.size() >= kHeldBytes) return WriteNow(bytes);
    held_.insert(held_.end(), bytes.begin(), bytes.end());
    return true;
}

int FileReplacer::Commit(std::string* where) {
    Flush();
    if (error_ != 0) {
        if (where != nullptr) *where = failedAt_;
        const int err = error_;
        Abandon();
        return err;
    }
    int err = 0;
    const int fd = fd_;
    fd_ = -1;
    if (!WriteSyncClose(fd, {}, where, &err)) {
        Abandon();
        return err;
    }
    if (temporary_.empty()) return 0;
    errno = 0;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        err = Fail(where, "rename");
        Abandon();
        return err;
    }
    temporary_.clear();
    return 0;
}

void FileReplacer::Abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    target_.clear();
    held_.clear();
}

int ReplaceFile(const SystemPath& path, std::string_view bytes, std::string* where) {
    FileReplacer file;
    if (const int err = file.Open(path, where); err != 0) return err;
    file.Write(bytes);
    return file.Commit(where);
}

bool FileExists(const std::string& path) { return FileExists(SystemPath{Cp437ToUtf8(path)}); }

bool FileExists(const SystemPath& path) {
    // stat follows links, so a link whose target is gone counts as not existing.
    struct stat st {};
    return ::stat(path.name.c_str(), &st) == 0;
}

int WriteNewFile(const SystemPath& path, std::string_view bytes, std::string* where) {
    return WriteNew(path.name, bytes, where);
}

int ReadWholeFile(const std::string& path, std::string* bytes, std::string* where, std::size_t maxBytes) {
    return ReadWholeFile(SystemPath{Cp437ToUtf8(path)}, bytes, where, maxBytes);
}

namespace {

// Reads from the descriptor into *bytes until its end or until more than `limit` bytes have come,
// then closes it.
int ReadAndClose(int fd, std::size_t limit, std::string* bytes, std::string* where) {
    bytes->clear();
    char buffer[4096];
    int err = 0;
    while (bytes->size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            err = Fail(where, "read");
            break;
        }
        if (n == 0) break;
        bytes->append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return err;
}

}  // namespace

int ReadWholeFile(const SystemPath& path, std::string* bytes, std::string* where, std::size_t maxBytes) {
    errno = 0;
    const int fd = ::open(path.name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(where, "open");
    if (const int err = ReadAndClose(fd, maxBytes, bytes, where); err != 0) return err;
    if (bytes->size() > maxBytes) {
        if (where != nullptr) *where = "read";
        return EFBIG;
    }
    return 0;
}

int ReadFileStart(const std::string& path, std::size_t count, std::string* bytes, std::string* where) {
    bytes->clear();
    errno = 0;
    const int fd = ::open(Cp437ToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return Fail(where, "open");
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return 0;
    }
    const int err = ReadAndClose(fd, count, bytes, where);
    if (bytes->size() > count) bytes->resize(count);
    return err;
}

}  // namespace velmar::platform
