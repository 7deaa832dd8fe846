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
    int left = 0;
    bool leftIsLeftEdge = true;
    int top = 0;
    int rows = 0;
    int width = 0;
    int frameStyle = 1;
    Colour frameFore = kYellow; Colour frameBack = kBlue;
    Colour normalFore = kLightGrey; Colour normalBack = kBlue;
    Colour highFore = kWhite; Colour highBack = kRed;
    Colour hotFore = kWhite;
    char leftMarker = '\x10';
    char rightMarker = '\x11';
    char tagChar = '\xFB';
    bool taggingAllowed = true;
    std::vector<std::uint8_t> endKeys{key::kEnter, key::kMouseLeftButton};
    std::vector<std::uint8_t> tagKeys{key::kSpace};
    bool AllowEsc = true;
    PickListHook hook;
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
