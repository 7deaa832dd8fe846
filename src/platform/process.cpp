#include "platform/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "platform/signal_disposition.h"

namespace velmar::platform {
namespace {

constexpr std::array kKeyboardSignals = {SIGINT, SIGQUIT, SIGTSTP};

// In the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void ExecChild(const std::string& program, int errorPipe) {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    for (int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGTERM, SIGHUP, SIGWINCH, SIGPIPE, SIGCHLD})
        sigaction(sig, &dfl, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execlp(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    const int err = errno;
    [[maybe_unused]] ssize_t n = write(errorPipe, &err, sizeof err);
    _exit(127);
}

// The terminal back to this process's group after a program that took it. A process outside the
// terminal's foreground may set it only with SIGTTOU blocked.
void TakeTerminalBack() {
    if (tcgetpgrp(STDIN_FILENO) == getpgrp()) return;
    sigset_t ttou, before;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &before);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace

std::optional<int> RunProgramAndWait(const std::string& program) {
    if (program.empty()) return std::nullopt;
    const bool heldTerminal = tcgetpgrp(STDIN_FILENO) == getpgrp();

    // Ignore the keyboard signals before the fork, so none can end this process in between.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    std::array<struct sigaction, kKeyboardSignals.size()> previous{};
    for (std::size_t i = 0; i < kKeyboardSignals.size(); ++i)
        sigaction(kKeyboardSignals[i], &ignore, &previous[i]);
    auto restoreSignals = [&] {
        for (std::size_t i = 0; i < kKeyboardSignals.size(); ++i)
            PutBackIfStillOurs(kKeyboardSignals[i], SIG_IGN, previous[i]);
    };

    // The child reports a failed exec through a pipe that a successful exec closes.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        restoreSignals();
        return std::nullopt;
    }
    const pid_t pid = fork();
    if (pid == 0) ExecChild(program, pipeFds[1]);
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        restoreSignals();
        return std::nullopt;
    }

    int execError = 0;
    ssize_t got;
    do got = read(pipeFds[0], &execError, sizeof execError);
    while (got < 0 && errno == EINTR);
    close(pipeFds[0]);

    // A program without job control of its own stops on the keyboard's stop signal while this
    // process, which ignores it, would wait for ever: a stopped program is continued at once, so
    // the user goes on with it and ends it as usual. One that put itself in a process group of
    // its own stops when it touches the terminal (SIGTTIN, SIGTTOU): it is given the terminal, as
    // a shell's fg does, and continued once; where the terminal is not ours to give it stays
    // stopped until someone else continues or ends it, as under a shell.
    int status = 0;
    pid_t waited;
    for (;;) {
        waited = waitpid(pid, &status, WUNTRACED);
        if (waited < 0 && errno == EINTR) continue;
        if (waited == pid && WIFSTOPPED(status)) {
            const int stop = WSTOPSIG(status);
            if (stop != SIGTTIN && stop != SIGTTOU) {
                kill(pid, SIGCONT);
            } else if (const pid_t group = getpgid(pid); heldTerminal && group > 0 && group != getpgrp() &&
                                                          tcsetpgrp(STDIN_FILENO, group) == 0) {
                kill(-group, SIGCONT);
            }
            continue;
        }
        break;
    }
    if (heldTerminal) TakeTerminalBack();
    restoreSignals();

    if (got > 0 || waited < 0) return std::nullopt;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return std::nullopt;
}

}  // namespace velmar::platform
