#pragma once
// What a calculation's block says in the journal beside the session record: the screen's name,
// each input with its label, value as typed and unit, and the results with theirs. The
// full-screen program and the command line build it alike.

#include <string>
#include <vector>

#include "calc/outcome.h"
#include "calc/registry.h"
#include "core/journal.h"
#include "core/record_block.h"
#include "study/study.h"

namespace velmar::calc {

// The label as a reader wants it: the field's label without its blanks, its "[xxxx.x]" pattern
// and its colon, in UTF-8.
std::string JournalLabel(const std::string& cp437Label);

// The entry's kind ("calc", "decelerate", "study") and title for the block.
core::JournalEntry BlockEntry(const core::RecordBlock& block);

// The block's entry for a pass of the screen: texts are the values as typed, one per input.
core::JournalEntry PassEntry(const core::RecordBlock& block, const RegisteredScreen& screen, const Values& values,
                             const std::vector<std::string>& texts, const Outcome& outcome);

// A study block's entry: each input with its distribution as typed (UTF-8; its value where none was),
// the results' means, and the study's settings and figures.
core::JournalEntry StudyEntry(const core::RecordBlock& block, const RegisteredScreen& screen, const Values& values,
                              const std::vector<std::string>& typed, const study::Study& study);

}  // namespace velmar::calc
