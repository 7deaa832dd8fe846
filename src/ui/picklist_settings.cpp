/*
 * Supplies the start-up look: colour displays keep the struct's own initial values, monochrome
 * ones get white and grey on black.
 */
#include "ui/picklist.h"

namespace velmar::ui {

PickListSettings DefaultPickListSettings(bool colourDisplay) {
    PickListSettings s;
    if (!colourDisplay) {
        s.FrameFore = kWhite; s.FrameBack = kBlack;
        s.NormalFore = kLightGrey; s.NormalBack = kBlack;
        s.HighFore = kWhite; s.HighBack = kBlack;
    }
    return s;
}

}  // namespace velmar::ui
