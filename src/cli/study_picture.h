#pragma once
// `velmar calc ... --png FILE` with an uncertain input: the study's histogram as a picture, the
// interval and the mean marked, the axes labelled in the result's unit.

#include <string>

#include "graphics/raster.h"
#include "study/study.h"

namespace velmar::cli {

// The histogram of one result: title above, samples on the vertical axis, the result's values
// (with the unit) on the horizontal one.
graphics::Raster StudyPicture(const study::Study& study, std::size_t result, const std::string& title,
                              const std::string& name, const std::string& unit, int decimals);

}  // namespace velmar::cli
