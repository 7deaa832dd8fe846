#include "ui/picklist.h"

namespace velmar::ui {

PickListSettings DefaultPickListSettings(bool colourDisplay) {
    PickListSettings s;
    if (!colourDisplay) {
        s.frameFore = 15; s.frameBack = 0;
        s.normalFore = 7; s.normalBack = 0;
        s.highFore = 15; s.highBack = 0;
    }
    return s;
}

}  // namespace velmar::ui
