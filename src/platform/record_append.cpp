#include "platform/record_append.h"

#include <cerrno>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmar::platform {
namespace {

int Fail(std::string* where, const char* step) {
    const int err = errno != 0 ? errno : EIO;
    if (where != nullptr) *where = step;
    return err;
}

// The record, open and locked, as it stands under the lock.
struct HeldRecord {
    int fd = -1;
    bool made = false;  // created by this step
    struct stat st {};
};

// Opens the record as the step asks. EEXIST from O_EXCL means another run made it first: then it
// is opened as it is, never truncated. -1 when the name was removed before it could be opened.
int OpenRecord(const RecordAppend& step, HeldRecord* held, std::string* where) {
    const char* name = step.record.name.c_str();
    errno = 0;
    held->made = false;
    held->fd = -1;
    if (step.open != RecordOpen::kExisting) {
        held->fd = ::open(name, O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (held->fd >= 0) {
            held->made = true;
            return 0;
        }
        if (errno != EEXIST) return Fail(where, "create");
    }
    held->fd = ::open(name, O_RDWR | O_APPEND | O_NOCTTY | O_CLOEXEC);
    if (held->fd < 0 && errno == EACCES) held->fd = ::open(name, O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    if (held->fd >= 0 && ::fstat(held->fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
        // A FIFO opened for reading too would take its own block and lose it: it is written to
        // only, and only while someone reads it (ENXIO at once otherwise).
        ::close(held->fd);
        held->fd = ::open(name, O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
        const int flags = held->fd >= 0 ? ::fcntl(held->fd, F_GETFL) : -1;
        if (held->fd >= 0 && (flags < 0 || ::fcntl(held->fd, F_SETFL, flags & ~O_NONBLOCK) != 0)) {
            const int err = Fail(where, "open");
            ::close(held->fd);
            return err;
        }
    }
    if (held->fd >= 0) return 0;
    if (errno == ENOENT && step.open != RecordOpen::kExisting) return -1;
    return Fail(where, "open");
}

// Takes the lock, then checks that the name still leads to the file held: a run that removed or
// replaced the record while this one waited leaves this one holding a file nobody reads.
// 0 locked, -1 to open again, or an error.
int LockRecord(const RecordAppend& step, HeldRecord* held, std::string* where) {
    while (::flock(held->fd, LOCK_EX) != 0) {
        if (errno != EINTR) return Fail(where, "lock");
    }
    if (::fstat(held->fd, &held->st) != 0) return Fail(where, "lock");
    struct stat now {};
    if (::stat(step.record.name.c_str(), &now) != 0) {
        if (errno == ENOENT && step.open != RecordOpen::kExisting) return -1;
        return Fail(where, "open");
    }
    if (now.st_dev != held->st.st_dev || now.st_ino != held->st.st_ino) return -1;
    return 0;
}

int ReadHeld(int fd, off_t size, std::string* bytes, std::string* where) {
    bytes->resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    while (got < bytes->size()) {
        const ssize_t n = ::pread(fd, bytes->data() + got, bytes->size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(where, "read");
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes->resize(got);
    return 0;
}

int AppendBeside(const SystemPath& path, std::string_view bytes, std::string* where) {
    errno = 0;
    const int fd = ::open(path.name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return Fail(where, "open");
    bool ok = WriteAll(fd, bytes);
    if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) ok = false;
    if (!ok) {
        const int err = Fail(where, "write");
        ::close(fd);
        return err;
    }
    if (::close(fd) != 0) return Fail(where, "close");
    return 0;
}

int WriteBeside(const std::vector<BesideWrite>& files, BesideWrite::When when, std::string* where,
                std::string* failedPath) {
    for (const BesideWrite& file : files) {
        if (file.when != when) continue;
        const int err = file.append ? AppendBeside(file.path, file.bytes, where) : ReplaceFile(file.path, file.bytes, where);
        if (err != 0) {
            if (failedPath != nullptr) *failedPath = file.path.name;
            return err;
        }
    }
    return 0;
}

// The step once the record is held: everything after the lock.
int WriteHeld(const RecordAppend& step, HeldRecord& held, std::string* where, std::string* failedPath) {
    const bool regular = S_ISREG(held.st.st_mode);
    off_t sizeBefore = regular ? held.st.st_size : 0;
    if (regular && step.open == RecordOpen::kReplace && sizeBefore != 0) {
        if (::ftruncate(held.fd, 0) != 0) return Fail(where, "create");
        sizeBefore = 0;
    }
    std::string before;
    if (step.beside && regular) {
        if (const int err = ReadHeld(held.fd, sizeBefore, &before, where); err != 0) return err;
    }
    const std::vector<BesideWrite> files = step.beside ? step.beside(RecordBefore{before, regular}) : std::vector<BesideWrite>{};
    if (const int err = WriteBeside(files, BesideWrite::When::kBeforeBlock, where, failedPath); err != 0) return err;

    const bool header = regular ? sizeBefore == 0 : step.open == RecordOpen::kReplace;
    const std::string bytes = (header ? std::string(step.header) : std::string()) + std::string(step.block);
    errno = 0;
    bool ok = WriteAll(held.fd, bytes);
    if (ok && ::fsync(held.fd) != 0 && errno != EINVAL && errno != EROFS) ok = false;
    int err = ok ? 0 : Fail(where, "write");
    if (err == 0) err = WriteBeside(files, BesideWrite::When::kAfterBlock, where, failedPath);
    else if (failedPath != nullptr) *failedPath = step.record.name;
    // Keep the record ending on its last whole block.
    if (err != 0 && regular && ::ftruncate(held.fd, sizeBefore) != 0) {
        // the failed write is what is reported
    }
    return err;
}

}  // namespace

int AppendRecord(const RecordAppend& step, std::string* where, std::string* failedPath) {
    if (failedPath != nullptr) *failedPath = step.record.name;
    // A run that removes or replaces the record between this one's open and its lock sends it
    // round again; a few rounds always suffice unless the record is being removed on purpose.
    for (int round = 0; round < 64; ++round) {
        HeldRecord held;
        int status = OpenRecord(step, &held, where);
        if (status > 0) return status;
        if (status < 0) continue;
        status = LockRecord(step, &held, where);
        if (status < 0) {
            ::close(held.fd);
            continue;
        }
        if (status == 0) status = WriteHeld(step, held, where, failedPath);
        // A record this step made and left empty is taken away again, under the lock: a run
        // waiting for it finds the name gone and makes the record itself.
        if (status != 0 && held.made && ::fstat(held.fd, &held.st) == 0 && held.st.st_size == 0)
            ::unlink(step.record.name.c_str());
        if (::close(held.fd) != 0 && status == 0) {
            status = Fail(where, "close");
            if (failedPath != nullptr) *failedPath = step.record.name;
        }
        return status;
    }
    if (where != nullptr) *where = "open";
    return EAGAIN;
}

}  // namespace velmar::platform
