/*
 * Takes keys from the platform through a one-key slot in ui.keys, so that a key looked at and put
 * back is returned first. ReadKeyCode leaves in ui.keys whether the key was extended, and its
 * caller must look before the next read overwrites that. The functions that wait present the
 * screen first, so that earlier drawing is visible meanwhile.
 */
#include "ui/keyboard.h"

#include <utility>

#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::ui {

namespace {

std::optional<platform::Key> TakeKey(Ui& ui) {
    // The exchange empties the slot, so that a key put back is delivered once.
    if (ui.keys.Unread) return std::exchange(ui.keys.Unread, std::nullopt);
    if (!ui.platform.waitForKey(-1)) return std::nullopt;
    return ui.platform.takeKey();
}

}  // namespace

std::uint8_t ReadKeyCode(Ui& ui) {
    PresentScreen(ui);
    for (;;) {
        std::optional<platform::Key> k = TakeKey(ui);
        if (!k) continue;
        // Unknown extended keys and typed zeros are dropped, and the wait goes on.
        if (k->extended && !key::IsKnownExtendedCode(k->code)) continue;
        if (!k->extended && k->code == 0) continue;
        ui.keys.ExtendedKey = k->extended;
        ui.keys.LastCode = k->code;
        return k->code;
    }
}

bool KeyWaiting(Ui& ui) { return ui.keys.Unread || ui.platform.waitForKey(0); }

void WaitUntilKeyWaiting(Ui& ui) {
    PresentScreen(ui);
    while (!ui.keys.Unread && !ui.platform.waitForKey(-1)) {
    }
}

bool WaitAndTakeExtendedKey(Ui& ui, std::uint8_t code) {
    PresentScreen(ui);
    std::optional<platform::Key> k;
    while (!(k = TakeKey(ui))) {
    }
    if (k->extended && k->code == code) return true;
    // TakeKey has emptied the slot, so no other key is lost here.
    ui.keys.Unread = k;
    return false;
}

void TimedWait(Ui& ui, int ms) {
    PresentScreen(ui);
    int n = ms / 100;
    for (int i = 1; i < n; ++i) {
        if (ui.keys.Unread || ui.platform.waitForKey(100)) {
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
