#pragma once
// The session record file: a header, then one block per calculation, CR LF line ends, CP437 bytes.

#include <array>
#include <string>

#include "calc/session_log.h"

namespace velmar::app {

// The bytes of a calculation's six-line block and of a deceleration's thirteen-line block.
std::string CalcRecordBlock(const std::string& title, const std::string& formula1, const std::string& formula2,
                            const std::string& substitution, const std::string& result, const std::string& unit);
std::string DecelRecordBlock(const std::array<std::string, 10>& texts);

class SessionRecord : public calc::SessionLog {
public:
    bool SessionActive = false;
    std::string SessionFileName;

    void StopSessionRecord() { SessionActive = false; }
    // Creates (or replaces) the file with its header; a failure is fatal ("Runtime error ...").
    void StartSessionRecord(const std::string& fileName);
    void AppendCalcBlock(const std::string& fileName, const std::string& title,
                         const std::string& formula1, const std::string& formula2,
                         const std::string& substitution, const std::string& result,
                         const std::string& unit);
    void AppendDecelBlock(const std::string& fileName, const std::array<std::string, 10>& texts);

    // calc::SessionLog
    bool active() const override { return SessionActive; }
    void appendCalcBlock(const std::string& title, const std::string& formula1,
                         const std::string& formula2, const std::string& substitution,
                         const std::string& result, const std::string& unit) override {
        AppendCalcBlock(SessionFileName, title, formula1, formula2, substitution, result, unit);
    }
    void appendDecelBlock(const std::array<std::string, 10>& texts) override {
        AppendDecelBlock(SessionFileName, texts);
    }
};

}  // namespace velmar::app
