/*
 * Lays C++ streams over the C library's files, each buffer built before the stream that uses it.
 */
#include "platform/standard_streams.h"

namespace velmar::platform {

StandardStreams::StandardStreams()
    : inBuffer_(stdin, std::ios::in),
      outBuffer_(stdout, std::ios::out),
      errBuffer_(stderr, std::ios::out, 1),
      in_(&inBuffer_),
      out_(&outBuffer_),
      err_(&errBuffer_) {
    err_.setf(std::ios::unitbuf);
}

}  // namespace velmar::platform
