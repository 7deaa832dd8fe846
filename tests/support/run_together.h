#pragma once
// Runs work in several processes that start at once: forked children of the test that all wait
// on one FIFO until the parent has made every one of them, then run together.

#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmar::test {

// Forks `count` children; child i runs work(i) as soon as all are made and ends with its result
// as its exit status. Returns the statuses (-1 for a child that did not end normally). The FIFO
// lives in `folder` while they run.
inline std::vector<int> RunTogether(const std::filesystem::path& folder, int count, const std::function<int(int)>& work) {
    const std::string gate = (folder / ".gate").string();
    if (::mkfifo(gate.c_str(), 0600) != 0) throw std::runtime_error("no FIFO");
    // Open for reading and writing, so that neither end waits for the other: each child reads
    // one byte, and none comes before the parent writes them all.
    const int fd = ::open(gate.c_str(), O_RDWR | O_CLOEXEC);
    ::unlink(gate.c_str());
    if (fd < 0) throw std::runtime_error("FIFO not opened");
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            char go = 0;
            while (::read(fd, &go, 1) != 1) {
            }
            int status = 99;
            try {
                status = work(i);
            } catch (...) {
                status = 98;
            }
            ::_exit(status);
        }
        if (pid < 0) throw std::runtime_error("fork failed");
        children.push_back(pid);
    }
    const std::string go(static_cast<std::size_t>(count), 'g');
    if (::write(fd, go.data(), go.size()) != static_cast<ssize_t>(go.size())) throw std::runtime_error("gate not opened");
    std::vector<int> statuses;
    for (pid_t pid : children) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0) {
        }
        statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    ::close(fd);
    return statuses;
}

}  // namespace velmar::test
