#pragma once
// Signals ignored for the length of a scope (a print job, a write into a FIFO whose reader may
// leave), their dispositions put back afterwards.

#include <signal.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace velmar::platform {

class IgnoredSignals {
public:
    explicit IgnoredSignals(std::initializer_list<int> signals) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        for (int sig : signals) {
            struct sigaction before {};
            if (count_ < previous_.size() && sigaction(sig, &ignore, &before) == 0) previous_[count_++] = {sig, before};
        }
    }
    ~IgnoredSignals() {
        for (std::size_t i = 0; i < count_; ++i) sigaction(previous_[i].first, &previous_[i].second, nullptr);
    }
    IgnoredSignals(const IgnoredSignals&) = delete;
    IgnoredSignals& operator=(const IgnoredSignals&) = delete;

private:
    std::array<std::pair<int, struct sigaction>, 4> previous_{};
    std::size_t count_ = 0;
};

}  // namespace velmar::platform
