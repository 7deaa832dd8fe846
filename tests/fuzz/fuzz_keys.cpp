// Random key streams into a form with every kind of field and into each prompt. Nothing may
// crash, and no variable may ever hold a value that its field or prompt would refuse.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/key_codes.h"
#include "support/virtual_platform.h"
#include "ui/ui.h"

namespace {

using velmar::test::ScriptExhausted;
using velmar::test::VirtualPlatform;
using velmar::ui::Real;
using velmar::ui::Ui;

// Aborting works in a build with NDEBUG too, where an assert would vanish, and libFuzzer then
// keeps the input that led here.
void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// Two bytes a key: the first says ordinary or extended and whether the code is picked from the keys
// that matter; the second is the code.
std::string KeyScript(const std::uint8_t* data, std::size_t size) {
    using namespace velmar::platform::key;
    static const std::uint8_t kExtended[] = {
        kMouseUp, kMouseDown, kMouseLeft, kMouseRight, kMouseRightButton, kMouseLeftButton, kShiftTab, kAltE,
        kAltD, kF1, kF10, kHome, kUp, kPgUp, kLeft, kRight, kEnd, kDown, kPgDn, kIns, kDel, kCtrlLeft, kCtrlRight};
    static const char kTyped[] = "0123456789.-+eEyYnN aZ!\x1b\r\t\b\xFA\x85";
    std::string script;
    // A last byte without a partner is dropped, so a stream of one byte gives just the closing Esc
    // keys.
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const std::uint8_t how = data[i], code = data[i + 1];
        std::uint8_t key = code;
        if ((how & 2) != 0) {
            // The remainder keeps each code inside its table: bytes 3, 25 give 25 % 23 = 2, so
            // kMouseLeft. The sizes count entries because both tables hold single bytes; the - 1
            // leaves out the string's closing zero.
            key = (how & 1) != 0 ? kExtended[code % sizeof kExtended]
                                 : static_cast<std::uint8_t>(kTyped[code % (sizeof kTyped - 1)]);
        }
        // Bytes 0, 65 leave the code as it is and add "key:65 "; the trailing space parts it from
        // the next key.
        script += ((how & 1) != 0 ? "ext:" : "key:") + std::to_string(key) + " ";
    }
    // Close any error line or question, then leave.
    return script + "Esc Esc Esc";
}

// Running out of keys is a normal end, wherever the call stands. Other exceptions pass through, so
// they still end the fuzzer.
template <typename Fn>
void RunToTheEnd(Fn&& fn) {
    try {
        fn();
    } catch (const ScriptExhausted&) {
    }
}

// Zero passes even outside the range: with 500 as the lower bound 0 is accepted and 499 is not.
// NaN and infinities fail whatever the bounds.
bool InRangeOrZero(Real v, Real lo, Real hi) { return std::isfinite(v) && (v == 0 || (v >= lo && v <= hi)); }

// The starting values already satisfy check(), which may run before a key has changed anything.
struct FormCase {
    Real r1 = 50, r2 = 600, r3 = -3.5, r4 = 1e30;
    std::uint8_t b1 = 20, b2 = 0;
    std::uint16_t w1 = 0, w2 = 200;
    std::string cdc = "12FDEW3", name = "abc";

    // The limits repeat those given to the fields in run(), so change both together. b2 and w1 are
    // defined with 0, 0 and have no check.
    void check() const {
        Require(InRangeOrZero(r1, 0, 100), "real 0..100");
        Require(InRangeOrZero(r2, 500, velmar::core::NoBound), "real 500..");
        Require(InRangeOrZero(r3, -10, 10), "real -10..10");
        Require(InRangeOrZero(r4, -velmar::core::NoBound, velmar::core::NoBound), "real unbounded");
        Require(b1 == 0 || (b1 >= 10 && b1 <= 200), "byte 10..200");
        Require(w2 == 0 || (w2 >= 100 && w2 <= 50000), "word 100..50000");
        Require(cdc.size() <= 7 && name.size() <= 5, "text longer than its picture");
        // Positions 2 to 5 are the "!" places of the picture "**!!!!*"; a shorter text ends the
        // loop early.
        for (std::size_t i = 2; i < cdc.size() && i < 6; ++i) {
            Require(!(cdc[i] >= 'a' && cdc[i] <= 'z'), "small letter in a capitals position");
        }
    }

    void run(Ui& ui, VirtualPlatform& vp) {
        using namespace velmar::ui;
        // The count matches the loop below; another field also means moving the ring's wrap from
        // 10.
        Create_Fields(ui, 10);
        for (int id = 1; id <= 10; ++id) {
            // A ring along Enter and Shift-Tab; Up leaves the form from the first field.
            Add_Field(ui, id, id - 1, id == 10 ? 1 : id + 1, id == 1 ? 10 : id - 1, id == 10 ? 1 : id + 1, 20,
                      id + 2);
        }
        DefineRealField(ui, 1, r1, "", 0, 100);
        DefineRealField(ui, 2, r2, "", 500, 0);
        DefineRealField(ui, 3, r3, "######", -10, 10);
        DefineRealField(ui, 4, r4, "", 0, 0);
        DefineByteField(ui, 5, b1, "", 10, 200);
        DefineByteField(ui, 6, b2, "#", 0, 0);
        DefineWordField(ui, 7, w1, "", 0, 0);
        DefineWordField(ui, 8, w2, "", 100, 50000);
        DefineTextField(ui, 9, cdc, "**!!!!*");
        DefineTextField(ui, 10, name, "*****");
        Add_Message(ui, 1, 0, 20, "Help line of the first field");
        Add_Message(ui, 9, 5, 21, "CDC");
        // The callback keeps a pointer to this form, so vp must not present once the form is gone.
        vp.onPresent = [this](const VirtualPlatform&) { check(); };
        RunToTheEnd([&] { RunForm(ui, 1); });
        // Catches a value changed after the last present, which the callback would not see.
        check();
        // A second run keeps the edit texts; the same keys again.
        RunToTheEnd([&] { RunForm(ui, 3); });
        check();
        Dispose_fields(ui);
    }
};

}  // namespace

// The first byte picks the target by its remainder and the options by its bits, so the two are
// linked. 0x62 is 98: 98 % 6 = 2 runs ReadText, 0x40 gives row 25, 0x20 the prompt "^Title", and
// bits 3 and 4 give box 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint8_t choice = data[0];
    const std::string keys = KeyScript(data + 1, size - 1);
    VirtualPlatform vp(keys, (choice & 0x80) == 0);
    Ui ui{vp};
    const int row = (choice & 0x40) != 0 ? 25 : 10;
    const int box = (choice >> 3) & 3;
    switch (choice % 6) {
        case 0:
        case 1: {
            FormCase form;
            vp.type(keys);  // the same keys again for the second run of the form
            form.run(ui, vp);
            break;
        }
        case 2: {
            std::string text = "start";
            const char* prompt = (choice & 0x20) != 0 ? "^Title" : "Name: ";
            vp.onPresent = [&](const VirtualPlatform&) { Require(text.size() <= 12, "text wider than its prompt"); };
            // The width 12 here is the limit both checks use.
            RunToTheEnd([&] { velmar::ui::ReadText(ui, 70, row, 12, prompt, box, text); });
            Require(text.size() <= 12, "text wider than its prompt");
            break;
        }
        case 3: {
            // Either value of a bool is valid, so this case can only show a crash or a stray
            // exception.
            bool answer = (choice & 0x20) != 0;
            RunToTheEnd([&] { velmar::ui::ReadYesNo(ui, 35, row, "_Send image to printer?", box, answer); });
            break;
        }
        case 4: {
            std::int16_t n = 5;
            // Zero needs no exception here, as it lies within -20..300.
            auto check = [&] { Require(n >= -20 && n <= 300, "integer outside -20..300"); };
            vp.onPresent = [&](const VirtualPlatform&) { check(); };
            RunToTheEnd([&] { velmar::ui::ReadInteger(ui, 1, row, 5, "N: ", box, n, -20, 300); });
            check();
            break;
        }
        default: {
            Real v = 2.5;
            auto check = [&] { Require(std::isfinite(v) && v >= -10 && v <= 10, "real outside -10..10"); };
            vp.onPresent = [&](const VirtualPlatform&) { check(); };
            RunToTheEnd([&] { velmar::ui::ReadReal(ui, 23, row, 7, "a, in lb/in:   ", box, v, -10, 10); });
            check();
        }
    }
    return 0;
}
