/*
 * Gives substitution texts their two-decimal numbers through the ui number writer.
 */
#include "calc/screen_def.h"

#include "ui/number_text.h"

namespace velmar::calc {

std::string Two(Real value) { return ui::NumberText(value, 2); }

}  // namespace velmar::calc
