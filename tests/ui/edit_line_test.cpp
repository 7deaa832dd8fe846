// The editing keys every form field and prompt shares, on the line itself.
#include "ui/edit_line.h"

#include <gtest/gtest.h>

#include "ui/keyboard.h"

namespace velmar::ui {
namespace {

TEST(EditLineKeys, EachEditingKeyEditsTheLine) {
    struct Case {
        std::uint8_t code;
        bool extended;
        const char* text;
        int cursor;
    };
    // From "abcd" with the cursor on the c (3) of five positions.
    const Case cases[] = {
        {key::kLeft, true, "abcd", 2}, {key::kRight, true, "abcd", 4}, {key::kHome, true, "abcd", 1},
        {key::kEnd, true, "abcd", 5},  {key::kDel, true, "abd", 3},    {key::kAltD, true, "", 1},
        {key::kBackspace, false, "acd", 2},
    };
    for (const Case& c : cases) {
        EditLine line{"abcd", 3, 5};
        EXPECT_TRUE(line.editKey(c.code, c.extended)) << int{c.code};
        EXPECT_EQ(line.text, c.text) << int{c.code};
        EXPECT_EQ(line.cursor, c.cursor) << int{c.code};
    }
}

// What else a field or prompt does with a key (moving between fields, insert mode, ending,
// typing) is the caller's: the line is left as it was. A typed code and an extended key with
// the same number are different keys.
TEST(EditLineKeys, OtherKeysAreLeftToTheCaller) {
    const std::pair<std::uint8_t, bool> others[] = {
        {key::kIns, true},  {key::kUp, true},     {key::kMouseLeft, true}, {key::kAltE, true},
        {key::kF10, true},  {key::kEsc, false},   {key::kEnter, false},    {key::kTab, false},
        {'x', false},       {key::kLeft, false},  {key::kBackspace, true},
    };
    for (const auto& [code, extended] : others) {
        EditLine line{"abcd", 3, 5};
        EXPECT_FALSE(line.editKey(code, extended)) << int{code};
        EXPECT_EQ(line.text, "abcd");
        EXPECT_EQ(line.cursor, 3);
    }
}

}  // namespace
}  // namespace velmar::ui
