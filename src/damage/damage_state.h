#pragma once
// Everything the damage module keeps while it is open. DamageModule creates one and drops it
// when the user chooses Quit.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "damage/damage_case.h"
#include "ui/menu.h"

namespace velmar::damage {

struct DamageState {
    bool CaseRecordActive = false;
    DamageCase Case;
    StiffnessCoefficients Stiffness;
    ui::MenuDef ModuleMenu;
    int MenuChoice = 1;
    bool Quit = false;
    bool CaseEntered = false;
    bool RecordAnswer = false;
    std::string CaseRecordFileName;  // CP437, as typed
    bool PrintPicture = false;
    std::array<std::string, 8> ResultTexts;
    // The place among the case record's damage blocks of the block this run appended last (0:
    // none yet); block N's case and picture lie beside the record as "case-N.case" and
    // "case-N.png". Counted in the record under its lock, so blocks other runs append to the
    // same record keep their own numbers.
    int CaseBlockNumber = 0;
    // The coefficients the user typed for the last computation, per vehicle; none where the
    // table's served.
    std::array<std::optional<StiffnessCoefficients>, 2> TypedCoefficients;
    // How many pop-up windows were open when the module was entered: every window above them
    // is the module's own (the case form, the results) and is closed before it opens them anew
    // and when the module is left.
    std::size_t PopupsAtEntry = 0;
};

}  // namespace velmar::damage
