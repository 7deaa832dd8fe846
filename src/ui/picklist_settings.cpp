#include "ui/picklist.h"

namespace velmar::ui {

PickListSettings DefaultPickListSettings(bool colourDisplay) {
    PickListSettings s;
    if (!colourDisplay) {
        s.frameFore = kWhite; s.frameBack = kBlack;
        s.normalFore = kLightGrey; s.normalBack = kBlack;
        s.highFore = kWhite; s.highBack = kBlack;
    }
    return s;
}

}  // namespace velmar::ui
