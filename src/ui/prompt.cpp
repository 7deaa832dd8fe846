// The four single-line prompts.

#include "ui/prompt.h"

#include <algorithm>

#include "core/number_syntax.h"
#include "core/number_text.h"
#include "ui/prompt_line.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The cursor counts from 1, so a sign is accepted only in the first position.
bool SignAtStart(const EditLine& line, char c) { return (c == '+' || c == '-') && line.cursor == 1; }

// The loop of the number prompts: edit, check, show what is wrong, until a valid number is typed or
// the prompt is left. Returns the number, or nothing when the variable stays as it is.
template <typename Value, typename Parse, typename Write>
std::optional<Value> ReadNumber(Ui& ui, PromptLine& prompt, const std::string& startText, Value min, Value max,
                                const AcceptCharacter& accept, Parse parse, Write write) {
    EditLine line = prompt.line(startText);
    std::optional<Value> result;
    for (;;) {
        if (!prompt.edit(line, accept)) break;
        // With EmptyEndsNumber off, an empty line goes on to the parser like any other text.
        if (line.text.empty() && ui.prompt.EmptyEndsNumber) break;
        const std::optional<Value> value = parse(line.text);
        bool backToVariable = false;
        if (!value) {
            backToVariable = prompt.error("Invalid number - press any key to resume");
        } else if (*value < min || *value > max) {
            backToVariable = prompt.error("Error value must be in the range " + write(min) + " to " + write(max) +
                                          " - press any key to resume");
        } else {
            result = value;
            break;
        }
        // Esc on the error message brings back the starting text; another key keeps what was typed
        // so that it can be corrected.
        if (backToVariable) {
            line = prompt.line(startText);
        }
    }
    // Each way out of the loop passes here, so the cursor is restored after a cancelled prompt
    // too.
    prompt.finish(line);
    return result;
}

}  // namespace

bool ReadText(Ui& ui, int col, int row, int width, const std::string& prompt, int boxStyle, std::string& var) {
    PromptLine promptLine(ui, col, row, width, prompt, boxStyle);
    // The text is cut to the same minimum width of 1 that PromptLine uses. Ending without typing
    // therefore stores the cut text, 5 characters of an 8-character value at width 5, while Esc
    // leaves var whole.
    EditLine text = promptLine.line(var.substr(0, static_cast<std::size_t>(std::max(width, 1))));
    const bool ended = promptLine.edit(text, [](const EditLine&, char&) { return true; });
    promptLine.finish(text);
    if (ended) var = text.text;
    return ended;
}

namespace {

// The one-letter prompt: the text it ends with (empty after Alt-D), nothing after Esc.
std::optional<std::string> ReadOneLetter(Ui& ui, int col, int row, const std::string& prompt, int boxStyle,
                                         const std::string& letters, char offered) {
    PromptLine promptLine(ui, col, row, 1, prompt, boxStyle);
    EditLine answer = promptLine.line(std::string(1, offered));
    auto oneOf = [&letters](const EditLine&, char& c) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return letters.find(c) != std::string::npos;
    };
    const bool ended = promptLine.edit(answer, oneOf, true);
    promptLine.finish(answer);
    if (!ended) return std::nullopt;
    return answer.text;
}

}  // namespace

char ReadLetter(Ui& ui, int col, int row, const std::string& prompt, int boxStyle, const std::string& letters,
                char offered) {
    const std::optional<std::string> answer = ReadOneLetter(ui, col, row, prompt, boxStyle, letters, offered);
    return answer && !answer->empty() ? answer->front() : '\0';
}

void ReadYesNo(Ui& ui, int col, int row, const std::string& prompt, int boxStyle, bool& var) {
    if (const std::optional<std::string> answer = ReadOneLetter(ui, col, row, prompt, boxStyle, "YN", var ? 'Y' : 'N'))
        var = *answer == "Y";
}

void ReadInteger(Ui& ui, int col, int row, int width, const std::string& prompt, int boxStyle, std::int16_t& var,
                 int min, int max) {
    // The variable holds 16 bits: wider bounds could not be stored.
    if (max == 0) max = 32767;
    // A max of 0 stands for no upper limit and has been replaced by now, so 0 and 0 give 0 to
    // 32767. Other bounds that meet or cross lose the lower one: 5 and 5 give -32768 to 5.
    if (min >= max) min = -32768;
    min = std::clamp(min, -32768, 32767);
    max = std::clamp(max, -32768, 32767);
    // An out-of-range variable is set to min before the prompt appears and keeps that value even
    // if Esc ends it.
    if (var < min || var > max) var = static_cast<std::int16_t>(min);
    const std::string start = var == 0 && ui.prompt.ZeroShownBlank ? "" : std::to_string(var);

    PromptLine promptLine(ui, col, row, width, prompt, boxStyle);
    auto accept = [](const EditLine& l, char& c) { return IsDigit(c) || SignAtStart(l, c); };
    auto parse = [](const std::string& text) -> std::optional<long> { return core::ParseWholeNumber(text); };
    auto write = [](long v) { return std::to_string(v); };
    if (auto value = ReadNumber<long>(ui, promptLine, start, min, max, accept, parse, write)) {
        // The cast loses nothing, as ReadNumber returns only values between bounds already clamped
        // to 16 bits.
        var = static_cast<std::int16_t>(*value);
    }
}

void ReadReal(Ui& ui, int col, int row, int width, const std::string& prompt, int boxStyle, Real& var, Real min,
              Real max) {
    if (max == 0) max = 99999999;
    if (min >= max) min = -99999999;
    // Written as a negation so that a NaN, which fails both comparisons, is replaced by min as
    // well.
    if (!(var >= min && var <= max)) var = min;
    const int decimals = ui.prompt.RealDecimals;
    // Ending on an unchanged line stores the number parsed back from this text, so var then holds
    // what was shown.
    const std::string start = var == 0 && ui.prompt.ZeroShownBlank ? "" : core::NumberText(var, decimals);

    // One more position for the minus sign when negative values are allowed.
    PromptLine promptLine(ui, col, row, min < 0 ? width + 1 : width, prompt, boxStyle);
    // Besides digits and a leading sign, one decimal point is let through; a second is refused
    // while the first is in the line.
    auto accept = [](const EditLine& l, char& c) {
        return IsDigit(c) || SignAtStart(l, c) || (c == '.' && l.text.find('.') == std::string::npos);
    };
    auto write = [decimals](Real v) { return core::NumberText(v, decimals); };
    if (auto value = ReadNumber<Real>(ui, promptLine, start, min, max, accept, core::ParseRealNumber, write)) var = *value;
}

}  // namespace velmar::ui
