#pragma once
// Record files: byte strings written whole. Every function returns 0 on success or the
// operating system's error number, and names the failing step in *where.
//
// A path here is a name as the user typed it: CP437 text, like every text inside Velmar. It is
// handed to the operating system as UTF-8, so that "M\x81ller.txt" is the file other programs
// know as M\xC3\xBCller.txt. Each byte maps to a printable character, so no control byte reaches a
// file name. Paths from the environment or the command line are already the system's own: they
// go as a SystemPath.

#include <string>
#include <string_view>
#include <vector>

namespace velmar::platform {

// Writes all bytes to the descriptor, continuing after short writes and interruptions. False
// with errno set when a write fails.
bool WriteAll(int fd, std::string_view bytes);

// Creates a new file (EEXIST when one of that name is there: what another made is never
// emptied), writes the bytes, syncs and closes it. When the bytes cannot be written, the file is
// removed again. Records are written through platform/record_append.h.
int WriteNewFile(const std::string& path, std::string_view bytes, std::string* where);

// Writes the bytes to a temporary file beside the path, syncs it and renames it into place, so
// that the path holds either its old content or all of the new, never a part. The temporary
// file's name cannot be guessed, and it is made new, never opened through a link. A path that is
// a link is written where the link points (the link stays); one that is not a regular file (a
// device, a FIFO, /dev/stdout) is written into as it is, never replaced, and a FIFO nobody reads
// fails at once (ENXIO).
int ReplaceFile(const std::string& path, std::string_view bytes, std::string* where);

struct SystemPath;

// A file written through a name in pieces, by ReplaceFile's rules: a regular file (or where a link
// leads) gets a new temporary file beside it, renamed over it by Commit; a device or a FIFO is
// written into as it is. Until Commit the name keeps what it held: an abandoned temporary file
// (by Abandon, or when the writer goes out of scope uncommitted) is removed again.
class FileReplacer {
public:
    FileReplacer() = default;
    ~FileReplacer() { Abandon(); }
    FileReplacer(const FileReplacer&) = delete;
    FileReplacer& operator=(const FileReplacer&) = delete;

    int Open(const SystemPath& path, std::string* where);
    // Takes the bytes (written in pieces of a buffer's size); false once a write has failed,
    // after which nothing more is written and Commit returns that failure.
    bool Write(std::string_view bytes);
    // Writes what is held, syncs, closes and renames the temporary file into place.
    int Commit(std::string* where);
    void Abandon();

private:
    bool WriteNow(std::string_view bytes);
    bool Flush();

    int fd_ = -1;
    std::string temporary_, target_;  // none for a file written into as it is
    std::vector<char> held_;
    int error_ = 0;
    const char* failedAt_ = nullptr;
};

// Reads the whole file into *bytes; a file longer than maxBytes is refused with EFBIG.
int ReadWholeFile(const std::string& path, std::string* bytes, std::string* where, std::size_t maxBytes);

// Reads at most `count` bytes from the start of a regular file into *bytes; anything else (a
// device, a pipe) reads as empty, without waiting on it.
int ReadFileStart(const std::string& path, std::size_t count, std::string* bytes, std::string* where);

// True when something of that name exists (a file, a device, a link to one).
bool FileExists(const std::string& path);

// A name that is already the system's own (from the command line or the environment), handed to
// the operating system as it is given.
struct SystemPath {
    std::string name;
};
int WriteNewFile(const SystemPath& path, std::string_view bytes, std::string* where);
int ReplaceFile(const SystemPath& path, std::string_view bytes, std::string* where);
int ReadWholeFile(const SystemPath& path, std::string* bytes, std::string* where, std::size_t maxBytes);
bool FileExists(const SystemPath& path);

}  // namespace velmar::platform
