/*
 * Derives the names of a record's companion files from the record's own path.
 */
#include "platform/beside_record.h"

namespace velmar::platform {

std::string PathWithoutExtension(const std::string& path) {
    const std::size_t nameStart = path.find_last_of('/') + 1;  // npos + 1 is 0
    std::size_t dot = path.find_last_of('.');
    // A dot in a folder's name or leading the file name cuts nothing: "a/.cases" stays whole.
    if (dot == std::string::npos || dot <= nameStart) dot = path.size();
    return path.substr(0, dot);
}

std::string BesideRecordPath(const std::string& recordPath, int blockNumber, const std::string& extension) {
    return PathWithoutExtension(recordPath) + "-" + std::to_string(blockNumber) + extension;
}

}  // namespace velmar::platform
