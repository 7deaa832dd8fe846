#pragma once
// The terminal's bytes as keys: read in bulk into a buffer of our own and decoded from it, so that
// a burst of keys costs a few reads rather than a read and a poll for every byte. Sequences are
// matched against the terminal's key table (terminfo's keys and the ones bound on top of it);
// where each sequence ends, and what no binding matches, is read with the one grammar of
// terminal_tokens; mouse reports are read where the table's mouse sequence begins them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/terminal_keys.h"
#include "platform/terminal_tokens.h"
#include "platform/platform.h"

namespace velmar::platform {

class KeyInput {
public:
    using Sink = std::function<void(const Key&)>;
    // A whole reply of the terminal (a CSI sequence or a control string that no key binds),
    // which the keys leave out.
    using ReplySink = std::function<void(std::string_view reply)>;

    // sgrMouse: mouse reports in xterm's SGR form ("ESC [ < b ; x ; y M"), else the X10 form
    // (three bytes after the start).
    KeyInput(const TerminalKeys& keys, bool sgrMouse);

    // Bytes as they arrive from the terminal.
    void add(std::string_view bytes) { held_.append(bytes); }

    // Decodes every key the bytes hold. Without final, bytes that may still go on (a sequence
    // cut short, Esc alone, part of a UTF-8 character) stay held for more to arrive; with final
    // (nothing more came within the Esc delay) they are taken as they are.
    void decode(bool final, const Sink& sink);

    bool holding() const { return !held_.empty(); }
    void setReplySink(ReplySink replies) { replies_ = std::move(replies); }

private:
    // The keys of the first bytes of s; the bytes used, 0 where more are needed first.
    std::size_t step(std::string_view s, bool final, const Sink& sink) const;
    std::optional<std::size_t> mouseReport(std::string_view s, std::size_t start, bool final, const Sink& sink) const;
    std::size_t character(std::string_view s, bool final, bool alt, const Sink& sink) const;
    std::size_t dropped(std::string_view s, const Token& token) const;

    const TerminalKeys& keys_;
    bool sgrMouse_;
    std::string held_;
    ReplySink replies_;
};

}  // namespace velmar::platform
