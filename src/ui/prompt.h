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
    Colour inputFore = kBlack; Colour inputBack = kLightGrey;
    Colour promptFore = kWhite; Colour promptBack = kBlack;
    Colour boxFore = kWhite; Colour boxBack = kBlack;
    Colour errorFore = kLightRed; Colour errorBack = kBlack;
    char padChar = '\xFA';
    bool beep = true;
    bool insertMode = false;
    bool escEnds = true;
    bool emptyEndsNumber = true;
    bool zeroShownBlank = true;
    int realDecimals = 2;
    std::vector<std::uint8_t> endKeys{key::kEnter, key::kMouseLeftButton};
};

PromptSettings DefaultPromptSettings(bool colourDisplay);

// False when Esc ended it: var then keeps what it held.
bool ReadText(Ui& ui, int col, int row, int width, const std::string& prompt, int boxStyle, std::string& var);
void ReadYesNo(Ui& ui, int col, int row, const std::string& prompt, int boxStyle, bool& var);
void ReadInteger(Ui& ui, int col, int row, int width, const std::string& prompt, int boxStyle, std::int16_t& var, int min, int max);
void ReadReal(Ui& ui, int col, int row, int width, const std::string& prompt, int boxStyle, Real& var, Real min, Real max);

}  // namespace velmar::ui
