/*
 * Draws the case form, lets the user edit it and computes the result, one pass for each call of
 * EditCase. A pass closes the module's earlier windows, opens a fresh one, writes the labels,
 * defines the fields over the variables in state.Case and runs the form; ComputeCase then works on
 * the same state. The layout comes from the two constant tables here, the ranges and pictures from
 * FieldRule. PopupsAtEntry must already hold the height of the window stack from before the module
 * opened its own.
 */
#include "damage/case_form.h"

#include <array>

#include "damage/compute_case.h"
#include "ui/form.h"
#include "ui/popup.h"
#include "ui/screen.h"

namespace velmar::damage {
namespace {

// One field for the case number and 13 for each vehicle: 1 + 2 * 13. The ids must run from 1 to
// this without a gap, since DefineCaseForm works out each field's neighbours from its id.
constexpr int kFieldCount = 27;
// "Note:" takes columns 42 to 46 of row 2, so the help starts after one blank.
constexpr int kHelpCol = 48, kHelpRow = 2;

// Ties a slot of one vehicle to a field id and a place on the screen. Where help is null, as for
// the case number and the CDC, no message is added.
struct CaseField {
    int id;
    int vehicle;  // 1 or 2; 0 for the case number
    CaseSlot slot;
    int col, row;  // the input cell; the picture and range are the slot's FieldRule
    const char* help = nullptr;  // shown after "Note:" while the field is current
};

// The help lines are only text; the limits handed to the fields come from FieldRule, so a new
// limit has to be changed in both places.
constexpr const char* kClassHelp = "Range 1-11";
constexpr const char* kWeightHelp = "Range 1000-6000";
constexpr const char* kPdofHelp = "Range -180 180";
// The crush width takes 0.5 to 299.99 and each depth up to 99.99 (FieldRule), whatever their help
// lines say.
constexpr const char* kWidthHelp = "Range 0-299.9";
constexpr const char* kCrushHelp = "Range 0-99.9";
constexpr const char* kOffsetHelp = "Range -99.9 to 99.9";

// clang-format off
constexpr std::array<CaseField, kFieldCount> kCaseFields{{
    {.id = 1,  .vehicle = 0, .slot = CaseSlot::CaseNumber, .col = 16, .row = 2},

    {.id = 2,  .vehicle = 1, .slot = CaseSlot::Size,       .col = 17, .row = 6,  .help = kClassHelp},
    {.id = 3,  .vehicle = 1, .slot = CaseSlot::Weight,     .col = 17, .row = 7,  .help = kWeightHelp},
    {.id = 4,  .vehicle = 1, .slot = CaseSlot::Cdc,        .col = 17, .row = 8},
    {.id = 5,  .vehicle = 1, .slot = CaseSlot::Pdof,       .col = 17, .row = 9,  .help = kPdofHelp},
    {.id = 6,  .vehicle = 1, .slot = CaseSlot::Stiffness,  .col = 17, .row = 10, .help = kClassHelp},
    {.id = 7,  .vehicle = 1, .slot = CaseSlot::CrushWidth, .col = 17, .row = 11, .help = kWidthHelp},
    {.id = 8,  .vehicle = 1, .slot = CaseSlot::C1,         .col = 9,  .row = 12, .help = kCrushHelp},
    {.id = 9,  .vehicle = 1, .slot = CaseSlot::C2,         .col = 9,  .row = 13, .help = kCrushHelp},
    {.id = 10, .vehicle = 1, .slot = CaseSlot::C3,         .col = 9,  .row = 14, .help = kCrushHelp},
    {.id = 11, .vehicle = 1, .slot = CaseSlot::C4,         .col = 19, .row = 12, .help = kCrushHelp},
    {.id = 12, .vehicle = 1, .slot = CaseSlot::C5,         .col = 19, .row = 13, .help = kCrushHelp},
    {.id = 13, .vehicle = 1, .slot = CaseSlot::C6,         .col = 19, .row = 14, .help = kCrushHelp},
    {.id = 14, .vehicle = 1, .slot = CaseSlot::Offset,     .col = 17, .row = 15, .help = kOffsetHelp},

    {.id = 15, .vehicle = 2, .slot = CaseSlot::Size,       .col = 57, .row = 6,  .help = kClassHelp},
    {.id = 16, .vehicle = 2, .slot = CaseSlot::Weight,     .col = 57, .row = 7,  .help = kWeightHelp},
    {.id = 17, .vehicle = 2, .slot = CaseSlot::Cdc,        .col = 57, .row = 8},
    {.id = 18, .vehicle = 2, .slot = CaseSlot::Pdof,       .col = 57, .row = 9,  .help = kPdofHelp},
    {.id = 19, .vehicle = 2, .slot = CaseSlot::Stiffness,  .col = 57, .row = 10, .help = kClassHelp},
    {.id = 20, .vehicle = 2, .slot = CaseSlot::CrushWidth, .col = 57, .row = 11, .help = kWidthHelp},
    {.id = 21, .vehicle = 2, .slot = CaseSlot::C1,         .col = 49, .row = 12, .help = kCrushHelp},
    {.id = 22, .vehicle = 2, .slot = CaseSlot::C2,         .col = 49, .row = 13, .help = kCrushHelp},
    {.id = 23, .vehicle = 2, .slot = CaseSlot::C3,         .col = 49, .row = 14, .help = kCrushHelp},
    {.id = 24, .vehicle = 2, .slot = CaseSlot::C4,         .col = 59, .row = 12, .help = kCrushHelp},
    {.id = 25, .vehicle = 2, .slot = CaseSlot::C5,         .col = 59, .row = 13, .help = kCrushHelp},
    {.id = 26, .vehicle = 2, .slot = CaseSlot::C6,         .col = 59, .row = 14, .help = kCrushHelp},
    {.id = 27, .vehicle = 2, .slot = CaseSlot::Offset,     .col = 57, .row = 15, .help = kOffsetHelp},
}};
// clang-format on

// A label of vehicle 1's column at its cell; vehicle 2's stands 40 columns to the right.
struct Label {
    int col, row;
    // Two texts, because Stiffness and CRASH L end in one blank more for vehicle 1.
    const char* vehicle1;
    const char* vehicle2;
};

// The cells must agree with kCaseFields: C4's label takes columns 15 to 17, and its input cell
// stands at 19.
constexpr std::array<Label, 13> kVehicleLabels{{
    {.col = 5,  .row = 6,  .vehicle1 = "Size:      ",  .vehicle2 = "Size:      "},
    {.col = 5,  .row = 7,  .vehicle1 = "Weight:    ",  .vehicle2 = "Weight:    "},
    {.col = 5,  .row = 8,  .vehicle1 = "CDC:       ",  .vehicle2 = "CDC:       "},
    {.col = 5,  .row = 9,  .vehicle1 = "PDOF:      ",  .vehicle2 = "PDOF:      "},
    {.col = 5,  .row = 10, .vehicle1 = "Stiffness:  ", .vehicle2 = "Stiffness: "},
    {.col = 5,  .row = 11, .vehicle1 = "CRASH L:    ", .vehicle2 = "CRASH L:   "},
    {.col = 5,  .row = 12, .vehicle1 = "C1:",          .vehicle2 = "C1:"},
    {.col = 5,  .row = 13, .vehicle1 = "C2:",          .vehicle2 = "C2:"},
    {.col = 5,  .row = 14, .vehicle1 = "C3:",          .vehicle2 = "C3:"},
    {.col = 15, .row = 12, .vehicle1 = "C4:",          .vehicle2 = "C4:"},
    {.col = 15, .row = 13, .vehicle1 = "C5:",          .vehicle2 = "C5:"},
    {.col = 15, .row = 14, .vehicle1 = "C6:",          .vehicle2 = "C6:"},
    {.col = 5,  .row = 15, .vehicle1 = "D:    ",       .vehicle2 = "D:    "},
}};

void WriteLabels(ui::Ui& ui) {
    ui::WriteText(ui, 2, 2, ui::kWhite, ui::kBlack, "Case Number: ");
    ui::WriteText(ui, 42, 2, ui::kWhite, ui::kBlue, "Note:");
    ui::WriteText(ui, 5, 4, ui::kYellow, ui::kBlue, "Vehicle 1");
    ui::WriteText(ui, 45, 4, ui::kYellow, ui::kBlue, "Vehicle 2");
    for (const Label& l : kVehicleLabels) {
        ui::WriteText(ui, l.col, l.row, ui::kWhite, ui::kBlue, l.vehicle1);
        // The same 40 columns part the input cells in kCaseFields: 17 and 57, 9 and 49, 19 and 59.
        ui::WriteText(ui, l.col + 40, l.row, ui::kWhite, ui::kBlue, l.vehicle2);
    }
}

void DefineField(ui::Ui& ui, DamageState& state, const CaseField& f) {
    const CaseFieldRule rule = FieldRule(f.slot);
    // Handled first because the case number's vehicle is 0, for which the index below would wrap
    // from -1 to a huge number.
    if (f.slot == CaseSlot::CaseNumber) {
        ui::DefineTextField(ui, f.id, state.Case.CaseNumber, rule.picture);
        return;
    }
    CaseVehicle& v = state.Case.Vehicle[static_cast<std::size_t>(f.vehicle - 1)];
    // The rules hold Real bounds, while these fields take whole ones. Size and Stiffness end at 11
    // and fit a byte; Weight ends at 6000 and needs a word. A fraction in a bound would be cut
    // off.
    const auto byteBound = [](Real x) { return static_cast<std::uint8_t>(x); };
    const auto wordBound = [](Real x) { return static_cast<std::uint16_t>(x); };
    switch (f.slot) {
        case CaseSlot::Size: ui::DefineByteField(ui, f.id, v.SizeClass, rule.picture, byteBound(rule.min), byteBound(rule.max)); break;
        case CaseSlot::Stiffness:
            ui::DefineByteField(ui, f.id, v.StiffnessClass, rule.picture, byteBound(rule.min), byteBound(rule.max));
            break;
        case CaseSlot::Weight: ui::DefineWordField(ui, f.id, v.Weight, rule.picture, wordBound(rule.min), wordBound(rule.max)); break;
        case CaseSlot::Cdc: ui::DefineTextField(ui, f.id, v.Cdc, rule.picture); break;
        case CaseSlot::Pdof: ui::DefineRealField(ui, f.id, v.Pdof, rule.picture, rule.min, rule.max); break;
        case CaseSlot::CrushWidth: ui::DefineRealField(ui, f.id, v.CrushWidth, rule.picture, rule.min, rule.max); break;
        case CaseSlot::Offset: ui::DefineRealField(ui, f.id, v.DamageOffset, rule.picture, rule.min, rule.max); break;
        default: {
            // Only C1 to C6 get here, and they must stay consecutive in CaseSlot: C4 gives 3, as
            // CrushDepth counts it.
            const auto depth = static_cast<std::size_t>(static_cast<int>(f.slot) - static_cast<int>(CaseSlot::C1));
            ui::DefineRealField(ui, f.id, v.Crush[depth], rule.picture, rule.min, rule.max);
            break;
        }
    }
}

void DefineCaseForm(ui::Ui& ui, DamageState& state) {
    // EditCase does not dispose of the fields itself once the form has run, so a later pass may
    // find them and drops them before creating its own.
    if (ui.form.fieldsCreated) ui::Dispose_fields(ui);
    ui::Create_Fields(ui, kFieldCount);
    for (const CaseField& f : kCaseFields) {
        // The cursor walks the fields as a ring in id order.
        const int previous = f.id == 1 ? kFieldCount : f.id - 1;
        const int next = f.id == kFieldCount ? 1 : f.id + 1;
        // Both pairs of neighbours are the same. Field 14 gets 13 and 15, so the ring goes from
        // vehicle 1's offset on to vehicle 2's size.
        ui::Add_Field(ui, f.id, previous, next, previous, next, f.col, f.row);
        DefineField(ui, state, f);
        if (f.help != nullptr) ui::Add_Message(ui, f.id, kHelpCol, kHelpRow, f.help);
    }
    ui::SetDisplayFieldColours(ui);
}

}  // namespace

// Only the case goes back to its defaults; the rest of the state, PopupsAtEntry included, stays as
// it is.
void ResetCase(DamageState& state) { state.Case = DamageCase{}; }

// Closes windows until the stack is no higher than at entry, so those opened before the module
// stay. With none of its own open it does nothing.
void CloseModuleWindows(ui::Ui& ui, const DamageState& state) {
    while (ui.windows.PopupStack.size() > state.PopupsAtEntry) ui::ClosePopup(ui);
}

void EditCase(ui::Ui& ui, DamageState& state) {
    // The new windows go over what the screen shows now, the last results included; the previous
    // ones are closed underneath, so that their number never grows from pass to pass.
    const auto onScreen = ui.screen.cells;
    CloseModuleWindows(ui, state);
    // The copy was taken before the closing and goes back ahead of OpenPopup, so whatever the
    // closing did to the cells is undone and the new window lies over the last results.
    ui.screen.cells = onScreen;
    ui::OpenPopup(ui, 1, 1, 80, 16, ui::kWhite, ui::kBlue, 2);
    ui::WriteCentredBetween(ui, 1, 80, 1, ui::kYellow, ui::kBlue, " Press F10 to Process Input ");
    WriteLabels(ui);
    DefineCaseForm(ui, state);
    ui::RunForm(ui, 1);
    // Runs however the form was left, since nothing RunForm may return is looked at, and works on
    // the values now in state.
    ComputeCase(ui, state);
}

}  // namespace velmar::damage
