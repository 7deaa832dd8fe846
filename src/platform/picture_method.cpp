/*
 * Turns environment variables into facts about the terminal, those facts into the questions to
 * send, and facts plus answers into one drawing method. Nothing is kept between the steps, so the
 * caller carries the facts along and does the sending and reading itself. A forced method matters
 * twice: it trims the questions, then settles the choice.
 */
#include "platform/picture_method.h"

#include "core/plain_text.h"

namespace velmar::platform {
namespace {

// substr clamps to the text's length, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::optional<PictureMethod> ParseGraphicsSetting(std::string_view setting) {
    const std::string lower = core::LowerCase(setting);
    if (lower == "kitty") return PictureMethod::Kitty;
    if (lower == "sixel") return PictureMethod::Sixel;
    if (lower == "iterm") return PictureMethod::Iterm;
    if (lower == "symbols") return PictureMethod::Symbols;
    return std::nullopt;
}

TerminalFacts FactsFromEnvironment(const EnvironmentLookup& env) {
    auto value = [&](const char* name) { return env(name).value_or(""); };
    TerminalFacts facts;
    facts.term = value("TERM");
    // Unset and unrecognised settings both leave this empty, which keeps the automatic choice.
    facts.forced = ParseGraphicsSetting(value("VELMAR_GRAPHICS"));
    facts.multiplexer = !value("TMUX").empty() || !value("STY").empty() || StartsWith(facts.term, "screen") ||
                        StartsWith(facts.term, "tmux");
    facts.itermSession = value("TERM_PROGRAM") == "iTerm.app" || value("LC_TERMINAL") == "iTerm2";
    if (facts.term == "linux") facts.symbols = SymbolSet::LinuxConsole;
    else if (StartsWith(facts.term, "vt") || facts.term == "ansi" || facts.term == "dumb") facts.symbols = SymbolSet::Ascii;
    return facts;
}

QueryPlan PlanQueries(const TerminalFacts& facts) {
    QueryPlan plan;
    if (facts.forced == PictureMethod::Symbols) return plan;
    // With sixel forced, even a "linux" terminal goes on to the size questions.
    if (!facts.forced && facts.term == "linux") return plan;
    plan.kitty = !facts.forced && !facts.multiplexer;
    plan.pixelSize = true;
    // The device attributes tell of sixel, and end the wait for the other answers.
    plan.attributes = true;
    return plan;
}

std::string QueryBytes(const QueryPlan& plan) {
    std::string out;
    // A one-pixel image that is only checked, never stored or shown.
    if (plan.kitty) out += "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
    if (plan.pixelSize) out += "\x1b[16t\x1b[?2;1;0S\x1b[14t";
    if (plan.attributes) out += "\x1b[c";
    return out;
}

PictureMethod ChooseMethod(const TerminalFacts& facts, const TerminalAnswers& answers) {
    if (facts.forced) return *facts.forced;
    if (answers.kitty) return PictureMethod::Kitty;
    if (answers.sixel) return PictureMethod::Sixel;
    // Unlike the two answers above, this rests on the environment alone, so a multiplexer rules it
    // out and symbols are used.
    if (facts.itermSession && !facts.multiplexer) return PictureMethod::Iterm;
    return PictureMethod::Symbols;
}

}  // namespace velmar::platform
