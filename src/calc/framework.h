#pragma once
// The calculation screen framework: the work area, labels, the form, the result window, the
// session block and "Do Another?". Screens that depart from the plain pattern reuse these pieces.

#include <optional>
#include <string>

#include "calc/screen_def.h"
#include "calc/session_log.h"

namespace velmar::ui {
struct Ui;
}

namespace velmar::calc {

struct CalcContext {
    ui::Ui& ui;
    SessionLog& session;
};

// Runs a plain screen until "Do Another?" is answered N.
void RunCalcScreen(CalcContext& ctx, const ScreenDef& def);

// The result of a computation as the screen shows it: the value with two decimals when the
// formula has one that can be written, nothing otherwise.
std::optional<std::string> ResultTextOf(std::optional<Real> value);
// The short text shown in place of a result that has no value.
extern const char* const kNoValueText;

// The pieces.
void ShowWorkArea(CalcContext& ctx, const std::string& title);
void WriteLabels(CalcContext& ctx, const ScreenDef& def);      // headings, field labels, F10 line
void DefineForm(CalcContext& ctx, const ScreenDef& def, Values& values);  // Create_Fields .. help lines
void ChooseFormColours(CalcContext& ctx);
void ShowResult(CalcContext& ctx, const std::string& formula1, const std::string& formula2,
                const std::string& substitution, const std::string& value, const std::string& unit);
void AskAnother(CalcContext& ctx, bool& repeat);

}  // namespace velmar::calc
