#include "ui/keyboard.h"

#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::ui {

std::uint8_t ReadKeyCode(Ui& ui) {
    PresentScreen(ui);
    for (;;) {
        if (!ui.platform.waitForKey(-1)) continue;
        std::optional<platform::Key> k = ui.platform.takeKey();
        if (!k) continue;
        if (k->extended && !key::IsKnownExtendedCode(k->code)) continue;
        if (!k->extended && k->code == 0) continue;
        ui.keys.ExtendedKey = k->extended;
        return k->code;
    }
}

bool KeyWaiting(Ui& ui) { return ui.platform.waitForKey(0); }

void WaitUntilKeyWaiting(Ui& ui) {
    PresentScreen(ui);
    while (!ui.platform.waitForKey(-1)) {
    }
}

void TimedWait(Ui& ui, int ms) {
    PresentScreen(ui);
    int n = ms / 100;
    for (int i = 1; i < n; ++i) {
        if (ui.platform.waitForKey(100)) {
            ReadKeyCode(ui);
            return;
        }
    }
}

void Pause(Ui& ui, int ms) {
    PresentScreen(ui);
    ui.platform.sleep(ms);
}

void Tone(Ui& ui, int hz, int ms) { ui.platform.tone(hz, ms); }

void AlertTone(Ui& ui) {
    Tone(ui, 800, 150);
    Tone(ui, 600, 100);
}

}  // namespace velmar::ui
