#pragma once
// CP437 codes of the glyphs that texts use by number. Texts are CP437 byte strings; only the
// terminal maps them to Unicode.

#include <cstdint>

namespace velmar::ui::glyph {

constexpr char kRightMarker = '\x10';   // 16 ►
constexpr char kLeftMarker = '\x11';    // 17 ◄
constexpr char kArrowUp = '\x18';       // 24 ↑
constexpr char kArrowDown = '\x19';     // 25 ↓
constexpr char kShadeMedium = '\xB1';   // 177 ▒
constexpr char kSingleVertical = '\xB3';    // 179 │
constexpr char kSingleHorizontal = '\xC4';  // 196 ─
constexpr char kFullBlock = '\xDB';     // 219 █
constexpr char kUpperHalf = '\xDF';     // 223 ▀
constexpr char kPlusMinus = '\xF1';     // 241 ±
constexpr char kDegree = '\xF8';        // 248 °
constexpr char kMiddleDot = '\xFA';     // 250 ·
constexpr char kSquareRoot = '\xFB';    // 251 √
constexpr char kSuperscriptTwo = '\xFD';  // 253 ²

}  // namespace velmar::ui::glyph
