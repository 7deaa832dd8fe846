#include "platform/printer_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/ignored_signals.h"
#include "platform/terminal_platform.h"

extern char** environ;

namespace velmar::platform {
namespace {

constexpr std::size_t kMessageWidth = 78;
constexpr const char* kNotSet = "Printer: VELMAR_PRINTER is not set; set it to a device, a file or |command";

// Plain ASCII of what the user typed: anything else shows as '?'.
std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text) out += c >= 0x20 && c < 0x7F ? c : '?';
    return out;
}

// head + name + tail in one line of kMessageWidth at most: a long name keeps its end, where the
// file's or the command's own name is.
std::string Message(const std::string& head, std::string_view name, const std::string& tail) {
    std::string shown = Printable(name);
    const std::size_t room = kMessageWidth - std::min(kMessageWidth, head.size() + tail.size());
    if (shown.size() > room) shown = "..." + shown.substr(shown.size() - (room > 3 ? room - 3 : 0));
    return (head + shown + tail).substr(0, kMessageWidth);
}

std::string ErrorText(int err) { return Printable(std::strerror(err)); }

enum class Delivery { Whole, Stalled, ReaderGone, Failed };

// Writes the job to a non-blocking descriptor. The printer may take its time, but not stallMs
// on end without taking a byte; readerGone, asked while the printer takes nothing, tells that
// nobody will read what is left. *error holds errno after Failed.
Delivery Deliver(int fd, std::string_view job, int stallMs, const std::function<bool()>& readerGone, int* error) {
    using Clock = std::chrono::steady_clock;
    constexpr int kLookEveryMs = 50;
    auto deadline = Clock::now() + std::chrono::milliseconds(stallMs);
    bool saidReady = false;  // the last poll said the printer would take more, and it took nothing
    while (!job.empty()) {
        const ssize_t n = ::write(fd, job.data(), job.size());
        if (n > 0) {
            job.remove_prefix(static_cast<std::size_t>(n));
            deadline = Clock::now() + std::chrono::milliseconds(stallMs);
            saidReady = false;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            *error = errno;
            return Delivery::Failed;
        }
        if (readerGone && readerGone()) return Delivery::ReaderGone;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return Delivery::Stalled;
        const int slice = static_cast<int>(std::min<long long>(left, kLookEveryMs));
        // A device that cannot be polled always says it is ready: it is then asked again after
        // a pause, not at once.
        pollfd out{fd, POLLOUT, 0};
        if (saidReady) ::poll(nullptr, 0, std::min(slice, 10));
        saidReady = ::poll(&out, 1, slice) > 0;
    }
    return Delivery::Whole;
}

std::string StallText(int stallMs) {
    return " took nothing for " + std::to_string((stallMs + 999) / 1000) + " s; job not printed";
}

std::optional<std::string> AppendToDestination(std::string_view job, const std::string& path, int stallMs) {
    // Non-blocking: a FIFO nobody reads fails at once instead of hanging, and one whose reader
    // stops reading meets the deadline. A reader that closes early is a failed write (EPIPE),
    // never the end of the program.
    IgnoredSignals signals{SIGPIPE};
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) {
        const int err = errno;
        return Message("Printer: cannot open ", path, " (" + ErrorText(err) + "); set VELMAR_PRINTER");
    }
    struct stat before {};
    const bool spoolFile = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
    int err = 0;
    const Delivery delivery = Deliver(fd, job, stallMs, nullptr, &err);
    // The job whole or not at all; a cut that fails leaves what the failed write is reported for.
    if (delivery != Delivery::Whole && spoolFile && ::ftruncate(fd, before.st_size) != 0) err = err != 0 ? err : errno;
    if (::close(fd) != 0 && delivery == Delivery::Whole && errno != EINTR) {
        err = errno;
        if (spoolFile && ::truncate(path.c_str(), before.st_size) != 0) err = errno;
        return Message("Printer: cannot write ", path, " (" + ErrorText(err) + "); check VELMAR_PRINTER");
    }
    if (delivery == Delivery::Whole) return std::nullopt;
    if (delivery == Delivery::Stalled) return Message("Printer: ", path, StallText(stallMs));
    return Message("Printer: cannot write ", path, " (" + ErrorText(err) + "); check VELMAR_PRINTER");
}

// The print command, started with the job's pipe on its input.
class PrintCommand {
public:
    // Starts /bin/sh -c command; false with *error set when it could not be started.
    bool start(const std::string& command, int input, int* error) {
        // What the command writes would land on the text screen, so its output goes nowhere.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t all;
        sigfillset(&all);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        std::string shell = "/bin/sh";
        std::string dashC = "-c";
        std::string body = command;
        char* argv[] = {shell.data(), dashC.data(), body.data(), nullptr};
        *error = posix_spawn(&pid_, shell.c_str(), &actions, &attributes, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        return *error == 0;
    }

    // True once the command has ended (its status kept for wait()).
    bool ended() {
        if (!status_) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        }
        return status_.has_value();
    }

    void end() { ::kill(pid_, SIGTERM); }

    // The command's wait status; nothing when it was lost.
    std::optional<int> wait() {
        while (!status_) {
            int status = 0;
            const pid_t waited = ::waitpid(pid_, &status, 0);
            if (waited == pid_) status_ = status;
            else if (waited < 0 && errno != EINTR) return std::nullopt;
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

std::optional<std::string> PipeToCommand(std::string_view job, const std::string& command, int stallMs) {
    const std::string quoted = "'" + command + "'";
    if (command.find_first_not_of(" \t") == std::string::npos)
        return std::string("Printer: VELMAR_PRINTER has no command after |; set it to |command");

    // A command that stops reading must not end this process; the keyboard's interrupt and
    // quit end a hanging command (which has them at their defaults), not the case in memory.
    IgnoredSignals signals{SIGPIPE, SIGINT, SIGQUIT};
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        const int err = errno;
        return "Printer: cannot start the print command: " + ErrorText(err);
    }
    PrintCommand printer;
    int err = 0;
    if (!printer.start(command, fds[0], &err)) {
        ::close(fds[0]);
        ::close(fds[1]);
        return "Printer: cannot start /bin/sh: " + ErrorText(err) + "; check VELMAR_PRINTER";
    }
    // The read end stays open here too, so that once the command has ended, what it left in
    // the pipe tells whether it read the whole job.
    const int flags = ::fcntl(fds[1], F_GETFL);
    if (flags >= 0) ::fcntl(fds[1], F_SETFL, flags | O_NONBLOCK);
    const Delivery delivery = Deliver(fds[1], job, stallMs, [&] { return printer.ended(); }, &err);
    ::close(fds[1]);
    if (delivery == Delivery::Stalled) printer.end();
    const std::optional<int> status = printer.wait();
    int unread = 0;
    if (::ioctl(fds[0], FIONREAD, &unread) != 0) unread = 0;
    ::close(fds[0]);

    if (delivery == Delivery::Stalled) return Message("Printer: ", quoted, StallText(stallMs));
    if (!status) return Message("Printer: lost the print command ", quoted, "; check VELMAR_PRINTER");
    if (WIFSIGNALED(*status))
        return Message("Printer: ", quoted, " was ended by signal " + std::to_string(WTERMSIG(*status)) +
                                                "; check VELMAR_PRINTER");
    const int code = WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    if (code == 127) return Message("Printer: ", quoted, " was not found (status 127); check VELMAR_PRINTER");
    if (code != 0)
        return Message("Printer: ", quoted, " ended with status " + std::to_string(code) + "; check VELMAR_PRINTER");
    if (delivery == Delivery::Failed)
        return Message("Printer: ", quoted, " did not take the whole job (" + ErrorText(err) + ")");
    if (delivery == Delivery::ReaderGone || unread > 0)
        return Message("Printer: ", quoted, " did not take the whole job; job not printed");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SendPrintJob(std::string_view job, const std::optional<std::string>& setting, int stallMs) {
    if (!setting || setting->empty()) return std::string(kNotSet);
    if ((*setting)[0] == '|') return PipeToCommand(job, setting->substr(1), stallMs);
    return AppendToDestination(job, *setting, stallMs);
}

std::optional<std::string> TerminalPlatform::printJob(std::string_view job) {
    return SendPrintJob(job, environment("VELMAR_PRINTER"));
}

}  // namespace velmar::platform
