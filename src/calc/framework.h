#pragma once
// The calculation screen framework: the work area, labels, the form, the result window, the
// session block and "Do Another?". Screens that depart from the plain pattern reuse these pieces.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/result_text.h"
#include "calc/screen_def.h"
#include "calc/session_log.h"
#include "platform/cell.h"

namespace velmar::ui {
struct Ui;
}

namespace velmar::calc {

struct Outcome;
class ResultStudies;
struct RegisteredScreen;

struct CalcContext {
    ui::Ui& ui;
    SessionLog& session;
    // F5 at a result window; none: F5 is a key like any other there.
    ResultStudies* studies = nullptr;
};

// While it lives, the blocks appended go to the journal with this pass's inputs and results.
class JournalPass {
public:
    JournalPass(SessionLog& session, const RegisteredScreen* screen, const Values& values);
    ~JournalPass();
    JournalPass(const JournalPass&) = delete;
    JournalPass& operator=(const JournalPass&) = delete;

private:
    SessionLog& session_;
};

// While it lives, F5 at the result window studies this pass of the screen (none: no study), and
// the pass's blocks are journaled with its inputs.
class StudyOffer {
public:
    StudyOffer(CalcContext& ctx, const RegisteredScreen* screen, const Values& values);
    ~StudyOffer();
    StudyOffer(const StudyOffer&) = delete;
    StudyOffer& operator=(const StudyOffer&) = delete;

private:
    CalcContext& ctx_;
    JournalPass journal_;
};

// Runs a plain screen until "Do Another?" is answered N.
void RunCalcScreen(CalcContext& ctx, const ScreenDef& def);

// What a pass does after the form has ended: compute, show, record. The plain screen's step is
// ShowOutcome of the definition's pass; screens with their own result layout pass theirs.
// The values are the form's own variables: a step may use them up for the next pass.
using ResultStep = std::function<void(CalcContext& ctx, Values& values)>;
// The loop of a screen: presets, then passes (work area, labels, form, result step, "Do
// Another?") until N, then the form is released. The values live for the whole screen.
void RunCalcScreenWith(CalcContext& ctx, const ScreenDef& def, const ResultStep& resultStep);
// Steps up to the end of input of one pass: work area, labels, F10 line, form, colours, RunForm.
void RunInputPass(CalcContext& ctx, const ScreenDef& def, Values& values);
// The presets of the fields, in id order.
Values PresetValues(const ScreenDef& def);

// The pieces.
void ShowWorkArea(CalcContext& ctx, const std::string& title);
void WriteLabels(CalcContext& ctx, const ScreenDef& def);      // headings, field labels, F10 line
void WriteLabel(CalcContext& ctx, const Label& label);          // white on black at its cell
void WriteEndInputLine(CalcContext& ctx);                       // " PRESS F10 TO END INPUT "
// The cursor neighbours that a form of count fields gets unless its screen gives its own.
std::vector<Neighbours> DefaultNeighbours(int count);
void DefineForm(CalcContext& ctx, const ScreenDef& def, Values& values);  // Create_Fields .. help lines
void ChooseFormColours(CalcContext& ctx);
void ShowResult(CalcContext& ctx, const std::string& formula1, const std::string& formula2,
                const std::string& substitution, const std::string& value, const std::string& unit);
// The result window's frame and bottom line, and its wait: the key that closes the window is
// left unread. For screens that write their own result layout between the two.
void OpenResultWindow(CalcContext& ctx);
// F5 at the window opens the study window while a pass offers its study; the window waits
// again when the study window closes.
void WaitAndCloseResultWindow(CalcContext& ctx);
// " F5 Study " on the bottom line right of " Press any key to continue... ", while a study is
// offered.
void WriteStudyKey(CalcContext& ctx, platform::Colour fg, platform::Colour bg);
// A result window's outcome: ShowResult with its texts, then its blocks while a session record
// is active.
void ShowOutcome(CalcContext& ctx, const Outcome& outcome);
void AskAnother(CalcContext& ctx, bool& repeat);

}  // namespace velmar::calc
