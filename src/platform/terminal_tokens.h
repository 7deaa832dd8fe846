#pragma once
// The one grammar of what a terminal sends: where each key sequence and each reply ends. A state
// machine (ground, escape, CSI, SS3, and the control strings APC, OSC and DCS) reads the first
// token of the bytes and answers with its kind, its length and whether it is final or still
// incomplete. The key decoder (key_input) and the picture's answer filter (terminal_answers) both
// read their bytes through it; what a token means is theirs to say.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmar::platform {

enum class TokenKind : std::uint8_t {
    Text,     // one byte outside any sequence: a character or a byte of one, or a control character
    Escape,   // Esc alone (1 byte), or Esc and the first byte of the character after it (Alt and it)
    Opening,  // Esc and a string's introducer (P, ], _) whose opening does not yet tell a reply
              // from Alt and that key: 2 bytes, always incomplete
    Csi,      // ESC [ parameters, intermediates, a final byte
    Ss3,      // ESC O and one character
    String,   // APC (ESC _), OSC (ESC ]) or DCS (ESC P) up to ST (ESC \) or BEL
};

enum class TokenEnd : std::uint8_t {
    Final,       // it ends at its last byte (the final byte, the string's terminator)
    Cut,         // a control character or an Esc cut it short (that byte begins the next token),
                 // or it reached the longest length taken
    Incomplete,  // the bytes end first: more may come; kind and length say what it is if none does
};

struct Token {
    TokenKind kind = TokenKind::Text;
    TokenEnd end = TokenEnd::Final;
    std::size_t length = 0;
    friend bool operator==(const Token&, const Token&) = default;
};

// The longest CSI sequence and control string taken as one; a longer one is cut there.
constexpr std::size_t kLongestCsi = 258;
constexpr std::size_t kLongestReply = 4096;

// The first token of bytes (which are not empty).
Token NextToken(std::string_view bytes);

// The parts of a whole CSI token: "ESC [ ? 1 ; 2 $ y" has the marker '?', the parameters "1;2",
// the intermediates "$" and the final 'y'.
struct CsiParts {
    char marker = 0;  // one of < = > ?, or 0
    std::string_view parameters;
    std::string_view intermediates;
    char final = 0;
};
CsiParts CsiPartsOf(std::string_view token);

// The numbers of parameters such as "12;3;45" (an empty one counts as 0; sub-parameters after
// ':' are left out).
std::vector<int> CsiNumbers(std::string_view parameters);

// The text of a whole control string token, between its opening and its terminator.
std::string_view StringText(std::string_view token);

}  // namespace velmar::platform
