/*
 * Builds the prompt settings, with white error text on a monochrome display.
 */
#include "ui/prompt.h"

namespace velmar::ui {

PromptSettings DefaultPromptSettings(bool colourDisplay) {
    PromptSettings s;
    if (!colourDisplay) s.ErrorFore = kWhite;
    return s;
}

}  // namespace velmar::ui
