#pragma once
// Single-line prompts, optionally in a framed box.

#include <cstdint>
#include <string>
#include <vector>

#include "core/real.h"
#include "ui/keyboard.h"
#include "ui/screen.h"

namespace velmar::ui {

struct Ui;
using core::Real;

struct PromptSettings {
    Colour InputFore = kBlack; Colour InputBack = kLightGrey;
    Colour PromptFore = kWhite; Colour PromptBack = kBlack;
    Colour BoxFore = kWhite; Colour BoxBack = kBlack;
    Colour ErrorFore = kLightRed; Colour ErrorBack = kBlack;
    char PadChar = '\xFA';
    bool Beep = true;
    bool InsertMode = false;
    bool EscEnds = true;
    bool EmptyEndsNumber = true;
    bool ZeroShownBlank = true;
    int RealDecimals = 2;
    std::vector<std::uint8_t> EndKeys{key::kEnter, key::kMouseLeftButton};
};

PromptSettings DefaultPromptSettings(bool colourDisplay);

// False when Esc ended it: var then keeps what it held.
bool ReadText(Ui& ui, int col, int row, int width, const std::string& prompt, int boxStyle, std::string& var);
void ReadYesNo(Ui& ui, int col, int row, const std::string& prompt, int boxStyle, bool& var);
// ReadYesNo's one-letter answer among other capitals (lower case counts as capitals): the
// prompt offers `offered`, a letter of `letters`, and Enter takes it. Returns the answer, or 0
// when Esc ended the prompt or Alt-D left it without a letter.
char ReadLetter(Ui& ui, int col, int row, const std::string& prompt, int boxStyle, const std::string& letters,
                char offered);
void ReadInteger(Ui& ui, int col, int row, int width, const std::string& prompt, int boxStyle, std::int16_t& var, int min, int max);
void ReadReal(Ui& ui, int col, int row, int width, const std::string& prompt, int boxStyle, Real& var, Real min, Real max);

}  // namespace velmar::ui
