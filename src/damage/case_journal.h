#pragma once
// What a damage block says in the journal beside the case record: the case's inputs by the case
// file's keys, with their labels and units, the results of both vehicles, the case number and
// the case file beside the block. The full-screen program and the command line build it alike.

#include <array>
#include <optional>
#include <string>

#include "core/journal.h"
#include "damage/crush_computation.h"
#include "damage/damage_case.h"

namespace velmar::damage {

// caseFile: the name of the case file beside the record (without its folders); empty: none.
core::JournalEntry CaseJournalEntry(const DamageCase& theCase,
                                    const std::array<std::optional<StiffnessCoefficients>, 2>& typedCoefficients,
                                    const CaseResults& results, const std::string& caseFile);

}  // namespace velmar::damage
