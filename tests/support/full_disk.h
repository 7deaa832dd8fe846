#pragma once
// A disk that fills, for the length of a scope: the process's file size limit is set to a few
// bytes, so that writes past it fail with EFBIG (SIGXFSZ ignored meanwhile).

#include <signal.h>
#include <sys/resource.h>

namespace velmar::test {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &previousSignal_);
        getrlimit(RLIMIT_FSIZE, &previousLimit_);
        rlimit limit = previousLimit_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previousLimit_);
        sigaction(SIGXFSZ, &previousSignal_, nullptr);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previousLimit_{};
    struct sigaction previousSignal_ {};
};

}  // namespace velmar::test
