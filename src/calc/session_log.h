#pragma once
// What a calculation screen needs of the session record, which the application owns.

#include "core/record_block.h"

namespace velmar::calc {

class SessionLog {
public:
    virtual ~SessionLog() = default;
    virtual bool active() const = 0;
    virtual void append(const core::RecordBlock& block) = 0;
};

}  // namespace velmar::calc
