#include "platform/printer_channel.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/curses_platform.h"
#include "platform/files.h"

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

std::optional<std::string> AppendToDestination(std::string_view job, const std::string& path) {
    // O_NONBLOCK only for the open, so that a FIFO nobody reads fails at once instead of hanging.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) {
        const int err = errno;
        return Message("Printer: cannot open ", path, " (" + ErrorText(err) + "); set VELMAR_PRINTER");
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    bool ok = WriteAll(fd, job);
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok) return std::nullopt;
    return Message("Printer: cannot write ", path, " (" + ErrorText(err) + "); check VELMAR_PRINTER");
}

// Signal dispositions set for the length of one print command and put back afterwards.
class SignalsWhilePrinting {
public:
    SignalsWhilePrinting() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &ignore, &previous_[i]);
    }
    ~SignalsWhilePrinting() {
        for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
    }
    SignalsWhilePrinting(const SignalsWhilePrinting&) = delete;
    SignalsWhilePrinting& operator=(const SignalsWhilePrinting&) = delete;

private:
    // A command that stops reading must not end this process; the keyboard's interrupt and
    // quit end a hanging command (which has them at their defaults), not the case in memory.
    static constexpr std::array kSignals = {SIGPIPE, SIGINT, SIGQUIT};
    std::array<struct sigaction, kSignals.size()> previous_{};
};

std::optional<std::string> PipeToCommand(std::string_view job, const std::string& command) {
    const std::string quoted = "'" + command + "'";
    if (command.find_first_not_of(" \t") == std::string::npos)
        return std::string("Printer: VELMAR_PRINTER has no command after |; set it to |command");

    SignalsWhilePrinting signals;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        const int err = errno;
        return "Printer: cannot start the print command: " + ErrorText(err);
    }

    // The command reads the job on its standard input; what it writes would land on the text
    // screen, so its output goes nowhere.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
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
    pid_t pid = -1;
    const int spawnError = posix_spawn(&pid, shell.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(fds[0]);
    if (spawnError != 0) {
        ::close(fds[1]);
        return "Printer: cannot start /bin/sh: " + ErrorText(spawnError) + "; check VELMAR_PRINTER";
    }

    const bool written = WriteAll(fds[1], job);
    const int writeError = errno;
    ::close(fds[1]);
    int status = 0;
    pid_t waited;
    do waited = ::waitpid(pid, &status, 0);
    while (waited < 0 && errno == EINTR);

    if (waited < 0) return Message("Printer: lost the print command ", quoted, "; check VELMAR_PRINTER");
    if (WIFSIGNALED(status))
        return Message("Printer: ", quoted, " was ended by signal " + std::to_string(WTERMSIG(status)) +
                                                "; check VELMAR_PRINTER");
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == 127) return Message("Printer: ", quoted, " was not found (status 127); check VELMAR_PRINTER");
    if (code != 0)
        return Message("Printer: ", quoted, " ended with status " + std::to_string(code) + "; check VELMAR_PRINTER");
    if (!written)
        return Message("Printer: ", quoted, " did not take the whole job (" + ErrorText(writeError) + ")");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SendPrintJob(std::string_view job, const std::optional<std::string>& setting) {
    if (!setting || setting->empty()) return std::string(kNotSet);
    if ((*setting)[0] == '|') return PipeToCommand(job, setting->substr(1));
    return AppendToDestination(job, *setting);
}

std::optional<std::string> CursesPlatform::printJob(std::string_view job) {
    return SendPrintJob(job, environment("VELMAR_PRINTER"));
}

}  // namespace velmar::platform
