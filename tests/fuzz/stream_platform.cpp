/*
 * Turns a fuzzer's bytes into timed events and plays them to the program on a virtual clock.
 * DecodeStream stamps each event with the pauses added up so far, and StreamPlatform copies the
 * events into a queue whose front is the next thing to happen. waitForKey moves the clock forward,
 * applyDue clears due resizes and lost keys off the front, and takeKey removes a key that is due.
 */
#include "stream_platform.h"

#include <cstdio>
#include <cstdlib>

namespace velmar::fuzz {
namespace {

struct NamedKey {
    std::uint8_t code;
    bool extended;
};

// The index is the event byte, so moving an entry changes what saved inputs mean. Byte 5 gives
// {200, true}, which is scan code 72 + 128.
constexpr NamedKey kNamed[] = {
    {13, false},  {27, false},  {9, false},   {143, true},  {8, false},   {200, true},  {208, true},
    {203, true},  {205, true},  {199, true},  {207, true},  {201, true},  {209, true},  {210, true},
    {211, true},  {187, true},  {188, true},  {196, true},  {160, true},  {146, true},  {243, true},
    {244, true},  {133, true},  {132, true},  {128, true},  {129, true},  {130, true},  {131, true},
};
// DecodeStream looks up each byte below 0x1C without a further check, so the table must have
// exactly that many entries.
static_assert(sizeof kNamed / sizeof kNamed[0] == 0x1C);

constexpr int kPauseMs = 30000;

std::uint8_t Typed(std::uint8_t code) { return code == '/' ? '\\' : code; }

}  // namespace

Stream DecodeStream(const std::uint8_t* data, std::size_t size) {
    Stream s;
    if (size == 0) return s;
    s.colour = (data[0] & 1) == 0;
    s.mouse = (data[0] & 2) != 0;
    s.comspec = (data[0] & 4) != 0;
    s.printerFails = (data[0] & 8) != 0;
    std::int64_t at = 0;
    for (std::size_t i = 1; i < size; ++i) {
        const std::uint8_t b = data[i];
        StreamEvent e;
        if (b < 0x1C) {
            e.key = {kNamed[b].code, kNamed[b].extended};
        } else if (b == 0x1C) {
            e.kind = StreamEvent::Shrink;
        } else if (b == 0x1D) {
            e.kind = StreamEvent::Grow;
        } else if (b == 0x1E) {
            // Pauses add up and make no event: 1E 1E 41 puts the key 'A' at 60000 ms, and a pause
            // at the end has no effect.
            at += kPauseMs;
            continue;
        } else if (b == 0x1F) {
            // Steps over the code byte so that the loop does not decode it again as an event; a 1F
            // with nothing after it is dropped.
            if (++i == size) break;
            e.key = {Typed(data[i]), false};
        } else if (b < 0x80) {
            e.key = {Typed(b), false};
        } else {
            e.key = {b, true};
        }
        e.at = at;
        s.events.push_back(e);
    }
    return s;
}

StreamPlatform::StreamPlatform(const Stream& stream)
    : VirtualPlatform("", stream.colour, stream.mouse),
      events_(stream.events.begin(), stream.events.end()),
      printerFails_(stream.printerFails),
      // A help window polls every 100 ms for 20 s; nothing else waits more often per key.
      waitLimit_(1000 + 400 * static_cast<unsigned long>(stream.events.size())) {
    if (stream.comspec) env["COMSPEC"] = "C:\\COMMAND.COM";
}

void StreamPlatform::applyDue() {
    while (!events_.empty() && events_.front().at <= now_) {
        const StreamEvent& e = events_.front();
        // A key that can be delivered blocks the queue, so a resize behind it waits until takeKey
        // has removed it.
        if (e.kind == StreamEvent::Key && !small_) return;
        if (e.kind == StreamEvent::Shrink) {
            small_ = true;
        } else if (e.kind == StreamEvent::Grow && small_) {
            small_ = false;
            invalidate();
        }
        events_.pop_front();  // a key typed while the terminal is too small is lost
    }
}

bool StreamPlatform::waitForKey(int timeoutMs) {
    // Counts calls, not rounds of the loop below. With 10 events the limit is 5000, and a program
    // that keeps polling past it is stopped as hung.
    if (++waits_ > waitLimit_) {
        std::fprintf(stderr, "hang: %lu waits for keys with %zu events left\n", waits_, events_.size());
        std::abort();
    }
    const std::int64_t deadline = timeoutMs < 0 ? -1 : now_ + timeoutMs;
    for (;;) {
        applyDue();
        if (!events_.empty() && events_.front().at <= now_) return true;
        // An endless wait on an empty queue could never return, so it leaves by exception; a wait
        // with a timeout just runs out.
        if (events_.empty() && timeoutMs < 0) throw test::ScriptExhausted("the key stream is used up");
        const std::int64_t next = events_.empty() ? -1 : events_.front().at;
        // With a key at 30000, polls of 100 ms each move the clock and return false until the
        // 300th, whose deadline equals the key's time and returns true.
        if (deadline >= 0 && (next < 0 || next > deadline)) {
            now_ = deadline;
            return false;
        }
        // The front is later than now_ here, since applyDue or the return above dealt with
        // whatever was due, so each round moves the clock forward.
        now_ = next;
    }
}

std::optional<platform::Key> StreamPlatform::takeKey() {
    applyDue();
    // After applyDue, a front that is due can only be a key. The clock stays put, so a later key
    // is not fetched early.
    if (events_.empty() || events_.front().at > now_) return std::nullopt;
    const platform::Key key = events_.front().key;
    events_.pop_front();
    ++keysFed_;
    return key;
}

void StreamPlatform::showPicture(const graphics::Raster&) {
    // Like the terminal: the picture stays until a key is waiting, which it does not take.
    waitForKey(-1);
    invalidate();
}

std::optional<std::string> StreamPlatform::printJob(std::string_view job) {
    if (job.empty()) {
        std::fprintf(stderr, "invariant broken: an empty print job\n");
        std::abort();
    }
    // A returned text is the failure message; nullopt means the job was printed.
    if (printerFails_) return std::string("the printer cannot be opened; set VELMAR_PRINTER");
    return std::nullopt;
}

}  // namespace velmar::fuzz
