#include "ui/picklist.h"

namespace velmar::ui {

PickListSettings DefaultPickListSettings(bool colourDisplay) {
    PickListSettings s;
    if (!colourDisplay) {
        s.frameFore = platform::kWhite; s.frameBack = platform::kBlack;
        s.normalFore = platform::kLightGrey; s.normalBack = platform::kBlack;
        s.highFore = platform::kWhite; s.highBack = platform::kBlack;
    }
    return s;
}

}  // namespace velmar::ui
