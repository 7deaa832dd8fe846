#pragma once
// The program's standard input, output and error as C++ streams, made only where a command needs
// them. The runtime's own std::cin, std::cout and std::cerr are never set up: their set-up (the
// streams and the locale behind them) ran before main at every start of the full-screen program,
// which writes to the terminal itself.

#include <cstdio>
#include <ext/stdio_filebuf.h>
#include <istream>
#include <ostream>

namespace velmar::platform {

class StandardStreams {
public:
    StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    std::istream& in() { return in_; }
    std::ostream& out() { return out_; }
    std::ostream& err() { return err_; }

private:
    // Over the C library's stdin, stdout and stderr, which stay open when these go; a failed
    // write leaves the stream bad with the system's reason in errno.
    __gnu_cxx::stdio_filebuf<char> inBuffer_;
    __gnu_cxx::stdio_filebuf<char> outBuffer_;
    __gnu_cxx::stdio_filebuf<char> errBuffer_;
    std::istream in_;
    std::ostream out_;
    std::ostream err_;
};

}  // namespace velmar::platform
