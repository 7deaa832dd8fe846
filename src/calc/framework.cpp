/*
 * Runs the calculation screens that use a form, and supplies the pieces from which other screens
 * build their own passes. RunCalcScreenWith owns the input values and the loop: each pass draws
 * the work area, runs the form on those values, hands them to a result step and asks whether to go
 * on. While the result step runs, a StudyOffer ties F5 and the journal to that pass. Studies are
 * optional, so ctx.studies is checked before each use.
 */
#include "calc/framework.h"

#include "calc/calculation.h"
#include "calc/journal_entry.h"
#include "calc/registry.h"
#include "calc/result_studies.h"
#include "core/number_text.h"
#include "ui/form.h"
#include "ui/keyboard.h"
#include "ui/popup.h"
#include "ui/prompt.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::calc {
// The callback keeps its own copy of the values, so a result step that changes the form's
// variables does not alter the journaled inputs. The screen is held by pointer and must outlive
// the pass. Results are evaluated only when the callback is called. Without a screen no callback
// is set.
JournalPass::JournalPass(SessionLog& session, const RegisteredScreen* screen, const Values& values) : session_(session) {
    if (!screen) return;
    session_.setPass([screen, values](const core::RecordBlock& block) {
        std::vector<std::string> texts;
        for (const Real v : values) texts.push_back(core::NumberText(v, 255));
        return PassEntry(block, *screen, values, texts, Evaluate(screen->calculation, values));
    });
}

// Clears the callback instead of restoring an earlier one, so two passes on one session must not
// be nested.
JournalPass::~JournalPass() { session_.setPass({}); }

// The journal pass is a member and is set up before the offer is made.
StudyOffer::StudyOffer(CalcContext& ctx, const RegisteredScreen* screen, const Values& values)
    : ctx_(ctx), journal_(ctx.session, screen, values) {
    if (ctx_.studies && screen) ctx_.studies->offer(*screen, values);
}

// This body runs before journal_ is destroyed, so the study is withdrawn first and the journal
// callback cleared after it.
StudyOffer::~StudyOffer() {
    if (ctx_.studies) ctx_.studies->withdraw();
}

// Has to come first in a pass, because it clears the whole screen. The title shares row 1 with the
// box's top edge and so is written after the box.
void ShowWorkArea(CalcContext& ctx, const std::string& title) {
    ui::ClearScreen(ctx.ui);
    ui::DrawBox(ctx.ui, 1, 1, 80, 11, ui::kWhite, ui::kBlack, 2);
    ui::WriteCentred(ctx.ui, 1, ui::kWhite, ui::kBlack, " Work Area: " + title);
}

void WriteLabel(CalcContext& ctx, const Label& label) {
    ui::WriteText(ctx.ui, label.col, label.row, ui::kWhite, ui::kBlack, label.text);
}

void WriteEndInputLine(CalcContext& ctx) {
    ui::WriteCentred(ctx.ui, 11, ui::kLightRed, ui::kBlack, " PRESS F10 TO END INPUT ");
}

void WriteLabels(CalcContext& ctx, const ScreenDef& def) {
    for (const Label& heading : def.headings) WriteLabel(ctx, heading);
    for (const FieldDef& field : def.fields) WriteLabel(ctx, field.label);
    WriteEndInputLine(ctx);
}

// Several fields form a ring: with 4 fields, field 1 gets 4 before and 2 after, field 4 gets 3 and
// 1. A single field leads to itself, and a count of 0 gives an empty list.
std::vector<Neighbours> DefaultNeighbours(int count) {
    std::vector<Neighbours> out;
    for (int k = 1; k <= count; ++k) {
        if (count == 1) {
            out.push_back({1, 1, 1, 1});
        } else if (count == 2) {
            // Turns 1 into 2 and 2 into 1.
            int other = 3 - k;
            // Up and previous stay put; down and next go to the other field.
            out.push_back({k, other, k, other});
        } else {
            int before = k == 1 ? count : k - 1;
            int after = k == count ? 1 : k + 1;
            out.push_back({before, after, before, after});
        }
    }
    return out;
}

// Field ids count from 1 while the vectors count from 0, hence each id - 1. The values need one
// entry per field, and so do the definition's own neighbours if it has any. The fields are created
// before their ranges and help lines are attached by id.
void DefineForm(CalcContext& ctx, const ScreenDef& def, Values& values) {
    const int count = static_cast<int>(def.fields.size());
    const std::vector<Neighbours> ring = def.neighbours.empty() ? DefaultNeighbours(count) : def.neighbours;
    ui::Create_Fields(ctx.ui, count);
    for (int id = 1; id <= count; ++id) {
        const FieldDef& f = def.fields[static_cast<std::size_t>(id - 1)];
        const Neighbours& n = ring[static_cast<std::size_t>(id - 1)];
        ui::Add_Field(ctx.ui, id, n.up, n.down, n.left, n.right, f.input.col, f.input.row);
    }
    for (int id = 1; id <= count; ++id) {
        const FieldDef& f = def.fields[static_cast<std::size_t>(id - 1)];
        ui::DefineRealField(ctx.ui, id, values[static_cast<std::size_t>(id - 1)], "", f.range.min, f.range.max);
    }
    for (int id = 1; id <= count; ++id) {
        const FieldDef& f = def.fields[static_cast<std::size_t>(id - 1)];
        if (!f.help.empty()) ui::Add_Message(ctx.ui, id, f.helpCol, f.helpRow, f.help);
    }
}

void ChooseFormColours(CalcContext& ctx) {
    ui::SetDisplayFieldColours(ctx.ui);
}

// The bottom line lies on row 21, the popup's lower edge, so it is written after the popup is
// opened.
void OpenResultWindow(CalcContext& ctx) {
    ui::OpenPopup(ctx.ui, 1, 12, 80, 21, ui::kWhite, ui::kBlue, 2);
    ui::WriteCentred(ctx.ui, 21, ui::kWhite, ui::kBlue, " Press any key to continue... ");
    WriteStudyKey(ctx, ui::kWhite, ui::kBlue);
}

void WriteStudyKey(CalcContext& ctx, platform::Colour fg, platform::Colour bg) {
    // Right of the centred text (columns 25 to 54), which stays where it is.
    if (ctx.studies && ctx.studies->offered()) ui::WriteText(ctx.ui, 66, 21, fg, bg, " F5 Study ");
}

// Each F5 runs the study and then waits again; another key ends the loop. Without an offered study
// F5 closes the window like any key.
void WaitAndCloseResultWindow(CalcContext& ctx) {
    // The key stays unread: it is the first answer to "Do Another?". F5 alone is taken.
    if (ctx.studies && ctx.studies->offered()) {
        while (ui::WaitAndTakeExtendedKey(ctx.ui, ui::key::kF5)) ctx.studies->run(ctx);
    } else {
        ui::WaitUntilKeyWaiting(ctx.ui);
    }
    ui::ClosePopup(ctx.ui);
}

void ShowResult(CalcContext& ctx, const std::string& formula1, const std::string& formula2,
                const std::string& substitution, const std::string& value, const std::string& unit) {
    OpenResultWindow(ctx);
    ui::WriteText(ctx.ui, 5, 14, ui::kWhite, ui::kBlue, "Formula Used: ");
    ui::WriteText(ctx.ui, 20, 14, ui::kWhite, ui::kBlue, formula1);
    ui::WriteText(ctx.ui, 20, 15, ui::kWhite, ui::kBlue, formula2);
    ui::WriteText(ctx.ui, 5, 16, ui::kWhite, ui::kBlue, "Substituting: ");
    ui::WriteText(ctx.ui, 20, 16, ui::kWhite, ui::kBlue, substitution);
    ui::WriteText(ctx.ui, 5, 18, ui::kWhite, ui::kBlue, "Result:       ");
    ui::WriteText(ctx.ui, 20, 18, ui::kWhite, ui::kBlue, value + " " + unit);
    WaitAndCloseResultWindow(ctx);
}

// ShowResult returns only after its window has closed, so the blocks follow any study run there.
// For the journal to get the pass's inputs, the caller's StudyOffer must still be alive here.
void ShowOutcome(CalcContext& ctx, const Outcome& outcome) {
    ShowResult(ctx, outcome.formula1, outcome.formula2, outcome.substitution, outcome.result, outcome.unit);
    if (ctx.session.active()) AppendBlocks(ctx.session, outcome.record);
}

void AskAnother(CalcContext& ctx, bool& repeat) {
    // A study recorded at the result window follows the calculation's block.
    if (ctx.studies) ctx.studies->appendPending(ctx.session);
    ui::ReadYesNo(ctx.ui, 27, 22, "Do Another?", 1, repeat);
}

Values PresetValues(const ScreenDef& def) {
    Values values;
    values.reserve(def.fields.size());
    for (const FieldDef& f : def.fields) values.push_back(f.preset);
    return values;
}

// The presets are not applied here: on a repeated pass the form starts from whatever the last pass
// left in the values.
void RunInputPass(CalcContext& ctx, const ScreenDef& def, Values& values) {
    ShowWorkArea(ctx, " " + def.title + " ");
    WriteLabels(ctx, def);
    DefineForm(ctx, def, values);
    ChooseFormColours(ctx);
    ui::RunForm(ctx.ui, 1);
}

void RunCalcScreenWith(CalcContext& ctx, const ScreenDef& def, const ResultStep& resultStep) {
    // The form binds to these values: the vector keeps its size for the whole screen.
    Values values = PresetValues(def);
    bool repeat = true;
    const RegisteredScreen* registered = ScreenOfDefinition(def);
    while (repeat) {
        RunInputPass(ctx, def, values);
        {
            // The inner scope ends the offer before "Do Another?", so F5 has no study there. The
            // offer is made before the result step, which may change the values.
            const StudyOffer offer(ctx, registered, values);
            resultStep(ctx, values);
        }
        AskAnother(ctx, repeat);
    }
    // The form is released while the values it is bound to still exist.
    ui::Dispose_fields(ctx.ui);
}

// The lambda refers to def without copying it, which holds because the whole loop ends before this
// call returns.
void RunCalcScreen(CalcContext& ctx, const ScreenDef& def) {
    RunCalcScreenWith(ctx, def, [&def](CalcContext& c, const Values& values) { ShowOutcome(c, PlainOutcome(def, values)); });
}

}  // namespace velmar::calc
