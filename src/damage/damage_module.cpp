/*
 * Runs the damage module as a loop around its menu, with one DamageState carrying the case, the
 * answers and the record settings from one choice to the next. New resets the case before editing
 * it, while Rerun edits the case already there. Rerun, ShowIt and the study key depend on
 * CaseEntered, which New sets. Leaving the loop closes the module's windows and drops the state.
 */
#include "damage/damage_module.h"

#include "damage/case_form.h"
#include "damage/case_record.h"
#include "damage/case_study_window.h"
#include "damage/damage_state.h"
#include "damage/show_case.h"
#include "ui/form.h"
#include "ui/keyboard.h"
#include "ui/menu.h"
#include "ui/popup.h"
#include "ui/prompt.h"
#include "ui/screen.h"

namespace velmar::damage {
namespace {

// The values are the menu positions counted from 1, so they must follow the order of Items in
// SetUpModuleMenu.
enum Choice { kNew = 1, kRerun = 2, kShowIt = 3, kQuit = 4 };
// The menu's return code for F5, beside 0 (chosen) and 1 (Esc).
constexpr int kStudyCode = 5;

void SetUpModuleMenu(ui::Ui& ui, ui::MenuDef& menu) {
    ui::ResetMenuDef(ui, menu);
    menu.Title1 = "Dravik";
    menu.Title2 = "by valder";
    menu.ItemCount = 4;
    menu.Items[0] = "New";
    menu.Items[1] = "Rerun";
    menu.Items[2] = "ShowIt";
    menu.Items[3] = "Quit";
    menu.PickKeys = ui::PickKeyStyle::kNone;
    menu.LeftColumn = 62;
    menu.TopRow = 19;
    menu.MenuFrame = ui::MenuFrameStyle::kDouble;
    menu.NormalBack = ui::kBlack;
}

// F5 ends the menu for the study window once a case has been computed.
void TakeStudyKey(ui::Ui& ui, DamageState& state) {
    // The hook lives inside the state it refers to, so that reference cannot outlast it.
    // ExtendedKey tells the function key from a character with the same code.
    state.ModuleMenu.KeyHook = [&ui, &state](std::uint8_t& key, int, int& retCode) {
        if (state.CaseEntered && ui.keys.ExtendedKey && key == ui::key::kF5) {
            key = 0;
            retCode = kStudyCode;
        }
    };
}

void NewNotRun(ui::Ui& ui) {
    ui::ClearScreen(ui);
    ui::AlertTone(ui);
    ui::MessagePopup(ui, 10, 11, ui::kWhite, ui::kBlack, 1, "NEW not run, press any key.");
}

// New, with the opened case in place of the defaults where there is one.
void NewCase(ui::Ui& ui, DamageState& state, const DamageCase* opened = nullptr) {
    // The old record is switched off before the question, so answering no leaves the new case
    // without one.
    state.CaseEntered = true;
    state.CaseRecordActive = false;
    state.RecordAnswer = false;
    ui::ClearScreen(ui);
    ui::ReadYesNo(ui, 35, 15, "Create a record of this Dravik session?", 1, state.RecordAnswer);
    if (state.RecordAnswer) StartCaseRecord(ui, state);
    ResetCase(state);
    // Comes after ResetCase, which would otherwise put the defaults over the opened case.
    if (opened != nullptr) state.Case = *opened;
    EditCase(ui, state);
}

void ShowIt(ui::Ui& ui, DamageState& state) {
    ui::ReadYesNo(ui, 35, 15, "Send image to printer?", 1, state.PrintPicture);
    ShowCase(ui, state);
}

}  // namespace

void DamageModule(ui::Ui& ui, const DamageCase* opened) {
    DamageState state;
    CaseStudyTexts studyTexts;
    // Counted before the module opens a window, so that the windows beneath it are left alone.
    state.PopupsAtEntry = ui.windows.PopupStack.size();
    ui::ClearScreen(ui);
    if (opened != nullptr) NewCase(ui, state, opened);
    while (!state.Quit) {
        SetUpModuleMenu(ui, state.ModuleMenu);
        TakeStudyKey(ui, state);
        // "New" is highlighted at every showing; Esc chooses the highlighted item.
        state.MenuChoice = kNew;
        int retCode = 0;
        ui::ShowMenu(ui, state.ModuleMenu, false, state.MenuChoice, retCode);
        // Tested before the switch, because MenuChoice may still hold New and would start a new
        // case.
        if (retCode == kStudyCode) {
            RunCaseStudyWindow(ui, state, studyTexts);
            continue;
        }
        switch (state.MenuChoice) {
            case kNew: NewCase(ui, state); break;
            case kRerun:
                if (state.CaseEntered) EditCase(ui, state);
                else NewNotRun(ui);
                break;
            case kShowIt:
                if (state.CaseEntered) ShowIt(ui, state);
                else NewNotRun(ui);
                break;
            // Takes Quit and also a value outside the menu, so an unexpected choice ends the loop.
            default:
                if (state.CaseEntered && ui.form.fieldsCreated) ui::Dispose_fields(ui);
                state.Quit = true;
                break;
        }
    }
    CloseModuleWindows(ui, state);
    ui::ClearScreen(ui);
}

}  // namespace velmar::damage
