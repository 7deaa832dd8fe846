#pragma once
// A PNG shown by the terminal itself: the kitty graphics protocol and iTerm2's inline image.
// The terminal scales the image into the cells given, keeping its shape.

#include <string>
#include <string_view>

#include "platform/picture_layout.h"

namespace velmar::platform {

// The kitty image, placed at the cursor without moving it; only the bound side (the layout's
// columns or rows) is given, so that the terminal keeps the picture's shape. No answers come back.
std::string KittyImage(std::string_view png, const PictureLayout& layout);
// Takes the image of KittyImage off the screen and out of the terminal's memory.
std::string KittyImageRemoval();

// The iTerm2 inline image in the layout's cells, at the cursor.
std::string ItermImage(std::string_view png, const PictureLayout& layout);

}  // namespace velmar::platform
