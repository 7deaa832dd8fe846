#include "ui/keyboard.h"

#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

// Extended codes that some key can produce: the mouse (128-133), scan codes 128-140 (+6), and
// scan codes 15, 16-25, 30-38, 44-50, 59-68, 71-73, 75, 77 and 79-127 (+128). Anything else is
// dropped, as the keyboard reader drops unknown scan codes.
bool KnownExtendedCode(std::uint8_t code) {
    int c = code;
    if (c >= 128 && c <= 153) return true;  // mouse, 134-146, 143-153
    if (c >= 158 && c <= 166) return true;
    if (c >= 172 && c <= 178) return true;
    if (c >= 187 && c <= 196) return true;
    if (c >= 199 && c <= 201) return true;
    if (c == 203 || c == 205) return true;
    return c >= 207;
}

}  // namespace

std::uint8_t ReadKeyCode(Ui& ui) {
    PresentScreen(ui);
    for (;;) {
        if (!ui.platform.waitForKey(-1)) continue;
        std::optional<platform::Key> k = ui.platform.takeKey();
        if (!k) continue;
        if (k->extended && !KnownExtendedCode(k->code)) continue;
        if (!k->extended && k->code == 0) continue;
        ui.keys.extendedKey = k->extended;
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
