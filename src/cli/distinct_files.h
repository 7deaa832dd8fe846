#pragma once
// No output of a command names one of its inputs or another of its outputs: --png, --record,
// -o, the case file read, the record read and the files beside it are compared by name and by
// device and inode before anything is written.

#include <string>
#include <vector>

namespace velmar::cli {

// A file a command reads or writes, as the message names it: "--png", "the case file".
struct NamedFile {
    std::string role;
    std::string name;  // the system's own
};

// Refuses the command (status 2, nothing written) when an output names an input or another
// output. Inputs are never compared with each other.
void RefuseSharedFiles(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs);

// The case file a damage block appended to the record now would get beside it, for the check.
std::string NextCaseBesideRecord(const std::string& record);

}  // namespace velmar::cli
