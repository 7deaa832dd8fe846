#pragma once
// The study window: F5 at a result (and at the damage module's menu) opens it over the whole
// screen. Each input of the calculation stands on a row with its value and a field for its
// uncertainty; F10 studies the calculation and shows the figures of one result at a time with
// its histogram; Esc leaves, and what covered the window is shown again.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/record_block.h"
#include "study/study.h"

namespace velmar::ui {

struct Ui;

struct StudyRow {
    std::string label;  // CP437, at (col, row)
    std::string value;  // the value as its form shows it, at valueCol
    int col = 3, row = 3;
    int valueCol = 38, fieldCol = 52, fieldWidth = 26;
};

struct StudyHeading {
    int col = 3, row = 3;
    std::string text;
};

struct StudyWindowSpec {
    std::string title;
    std::vector<StudyHeading> headings;      // above groups of rows
    std::vector<StudyRow> rows;              // one per input of the model, in its order
    std::vector<study::StudyInput> inputs;   // each exact at its value; the symbols name them
    std::vector<std::string> resultNames, resultUnits;
    // The calculation of a study of these inputs (as above, with the uncertainties typed), made for
    // each study: a calculation may look only at the inputs that are drawn.
    std::function<study::Model(const std::vector<study::StudyInput>& inputs)> modelFor;
    int figuresTop = 12;  // the first row of the figures; the histogram fills down to row 23
    int decimals = 2;
    std::string bottomLine = " F10 Study   Esc Back to the result ";
};

// Runs the window. typed holds what was typed in the fields, one text per row, and keeps it for
// the next opening. While askRecord, a study asks whether to add it to the session record; the
// block of the last study the user said Y to comes back, and that study in *recordedStudy where
// given. The form on show when the window opened is as it was when it closes.
std::optional<core::StudyBlock> RunStudyWindow(Ui& ui, const StudyWindowSpec& spec, std::vector<std::string>& typed,
                                               bool askRecord, study::Study* recordedStudy = nullptr);

// The line a study window's bottom edge or a help text names F5 with.
inline constexpr const char* kStudyKeyHelp = "F5 opens a study of the inputs' uncertainties";

}  // namespace velmar::ui
