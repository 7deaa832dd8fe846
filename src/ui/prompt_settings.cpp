#include "ui/prompt.h"

namespace velmar::ui {

PromptSettings DefaultPromptSettings(bool colourDisplay) {
    PromptSettings s;
    if (!colourDisplay) s.errorFore = kWhite;
    return s;
}

}  // namespace velmar::ui
