#pragma once
// A study's figures as lines of text, for the study window, the session record and the command
// line: numbers with a fixed count of decimals and the result's unit after them.

#include <string>
#include <vector>

#include "study/study.h"

namespace velmar::study {

// The value with `decimals` decimals, "-" for a minus sign, no -0.
std::string FixedText(Real value, int decimals);

// "Mean: 50.41 MPH", "Standard deviation: 2.08 MPH", "Median: ...", "95 % interval: 46.36 to
// 54.52 MPH", "Over the ranges: ..." where they apply, "Without a value: 0 of 100000
// samples", "Sensitivity: F 74.6 %, D 25.4 %". Where no sample has a value, that alone.
std::vector<std::string> FigureLines(const Study& study, std::size_t result, const std::string& unit, int decimals);

// "Samples: 100000, seed 1".
std::string SamplesLine(const Study& study);

// "D: 120+-5", one per uncertain input, the plus-minus sign written as given.
std::vector<std::string> InputLines(const Study& study, const std::string& plusMinus = "+-");

}  // namespace velmar::study
