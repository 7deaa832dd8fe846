#pragma once
// The session record file: a header, then one block per calculation, CR LF line ends, CP437 bytes.

#include <string>

#include "calc/session_log.h"
#include "core/record_block.h"

namespace velmar::app {

class SessionRecord : public calc::SessionLog {
public:
    bool SessionActive = false;
    std::string SessionFileName;

    void StopSessionRecord() { SessionActive = false; }
    // Creates (or replaces) the file with its header; a failure is fatal ("Runtime error ...").
    void StartSessionRecord(const std::string& fileName);
    // Goes on with an existing record: later blocks are added after its own, its header stays.
    void ContinueSessionRecord(const std::string& fileName);
    // Appends the block's lines to the file; a failure is fatal.
    void AppendBlock(const std::string& fileName, const core::RecordBlock& block);

    // calc::SessionLog
    bool active() const override { return SessionActive; }
    void append(const core::RecordBlock& block) override { AppendBlock(SessionFileName, block); }
};

}  // namespace velmar::app
