#pragma once
// Scrolling pick lists over fixed-width entries, with their persistent settings and results.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/keyboard.h"
#include "ui/screen.h"

namespace velmar::ui {

struct Ui;

// Called with every key: (key code in/out, highlighted entry). A key code set to 0 is ignored.
using PickListHook = std::function<void(std::uint8_t& key, int highlighted)>;

struct PickListSettings {
    int Left = 0;
    bool LeftIsLeftEdge = true;
    int Top = 0;
    int Rows = 0;
    int Width = 0;
    int FrameStyle = 1;
    Colour FrameFore = kYellow; Colour FrameBack = kBlue;
    Colour NormalFore = kLightGrey; Colour NormalBack = kBlue;
    Colour HighFore = kWhite; Colour HighBack = kRed;
    Colour HotFore = kWhite;
    char LeftMarker = '\x10';
    char RightMarker = '\x11';
    char TagChar = '\xFB';
    bool TaggingAllowed = true;
    std::vector<std::uint8_t> EndKeys{key::kEnter, key::kMouseLeftButton};
    std::vector<std::uint8_t> TagKeys{key::kSpace};
    bool AllowEsc = true;
    PickListHook Hook;
};

struct PickListResults {
    int MenuChoice = 0;
    std::uint8_t PickListLastKey = 0;
    std::array<bool, 256> PickListTags{};  // index 1..255
};

// The start-up settings for a colour or monochrome display.
PickListSettings DefaultPickListSettings(bool colourDisplay);

// entries: texts of at most entryLength characters; count 1-255. Sets ui.pickResults.
void ShowPickList(Ui& ui, const std::vector<std::string>& entries, int entryLength, int count);

}  // namespace velmar::ui
