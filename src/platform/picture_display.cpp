#include "platform/picture_display.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "platform/files.h"
#include "platform/inline_image.h"
#include "platform/picture_layout.h"
#include "platform/picture_render.h"
#include "platform/signal_event.h"

namespace velmar::platform {
namespace {

struct WindowSize {
    int cols = 80;
    int rows = 25;
    PixelSize pixels;
};

WindowSize ReadWindowSize(int fd) {
    WindowSize size;
    winsize ws{};
    if (ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
        size.cols = ws.ws_col;
        size.rows = ws.ws_row;
        size.pixels = PixelSize{ws.ws_xpixel, ws.ws_ypixel};
    }
    return size;
}

class PictureSession {
public:
    PictureSession(const PictureTerminal& terminal, const graphics::Raster& picture)
        : t_(terminal), picture_(picture) {}

    std::string run(bool keyWaiting) {
        haveShellMode_ = tcgetattr(t_.inFd, &shellMode_) == 0;
        enter();
        ask();
        method_ = ChooseMethod(t_.facts, filter_.answers());
        draw();
        if (!keyWaiting) waitForKey();
        waitForLateAnswers();
        leave();
        return replies_ + keys_;
    }

private:
    // Keys one by one as typed, without echo; the signal characters are looked at here, so that
    // a stop can take the picture down first.
    void enter() {
        if (haveShellMode_) {
            termios raw = shellMode_;
            raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
            raw.c_iflag &= static_cast<tcflag_t>(~(ICRNL | INLCR | IGNCR));
            raw.c_cc[VMIN] = 1;
            raw.c_cc[VTIME] = 0;
            tcsetattr(t_.inFd, TCSANOW, &raw);
        }
        write(t_.enterScreen + t_.hideCursor + t_.clear);
    }

    void leave() {
        write((method_ == PictureMethod::Kitty ? KittyImageRemoval() : std::string()) + t_.clear + t_.showCursor +
              t_.leaveScreen);
        if (haveShellMode_) tcsetattr(t_.inFd, TCSANOW, &shellMode_);
    }

    void write(const std::string& bytes) const { WriteAll(t_.outFd, bytes); }

    // Reads what the terminal has sent, waiting at most timeoutMs (-1: no limit); true when the
    // window was resized meanwhile.
    bool read(int timeoutMs) {
        const std::optional<int> expiry = filter_.msUntilExpiry(t_.nowMs());
        if (expiry && (timeoutMs < 0 || *expiry < timeoutMs)) timeoutMs = *expiry;
        pollfd fds[4] = {{t_.inFd, POLLIN, 0}, {t_.resizeFd, POLLIN, 0}, {t_.suspendFd, POLLIN, 0}, {t_.continueFd, POLLIN, 0}};
        const int ready = poll(fds, 4, timeoutMs);  // a negative descriptor is left out
        bool resized = false;
        if (ready > 0 && (fds[2].revents & POLLIN) && t_.takeSuspend && t_.takeSuspend()) suspend();
        // After a stop from outside, whoever held the terminal meanwhile may have changed its
        // modes and the screen: both are set again.
        if (ready > 0 && (fds[3].revents & POLLIN) && t_.takeContinue && t_.takeContinue()) comeBack();
        if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buffer[256];
            const ssize_t n = ::read(t_.inFd, buffer, sizeof buffer);
            if (n > 0) filter_.feed(std::string_view(buffer, static_cast<std::size_t>(n)), t_.nowMs());
            else if (n == 0 || (errno != EINTR && errno != EAGAIN)) gone_ = true;  // the terminal has gone
        }
        if (ready > 0 && t_.resizeFd >= 0 && (fds[1].revents & POLLIN)) resized = t_.takeResize && t_.takeResize();
        filter_.expire(t_.nowMs());
        takeKeys();
        return resized;
    }

    // The questions of the plan, with the answers awaited until the deadline; the device
    // attributes come last, so once they are in nothing more will come.
    void ask() {
        plan_ = PlanQueries(t_.facts);
        askedAt_ = t_.nowMs();
        if (!plan_.any()) return;
        write(QueryBytes(plan_));
        while (!allAnswered() && !gone_) {
            const std::int64_t left = askedAt_ + kQueryDeadlineMs - t_.nowMs();
            if (left <= 0) break;
            read(static_cast<int>(left));
        }
    }

    bool allAnswered() const { return !plan_.attributes || filter_.answers().deviceAttributes; }

    void draw() {
        const WindowSize size = ReadWindowSize(t_.outFd);
        area_ = AreaNow(size);
        const PictureLayout layout = LayoutPicture(size.cols, size.rows, *area_, method_);
        std::string out = method_ == PictureMethod::Kitty ? KittyImageRemoval() : std::string();
        out += t_.clear + RenderPicture(picture_, method_, layout, t_.facts.symbols, t_.colours);
        write(out);
        drawn_ = true;
    }

    // The answers tell of the window as it was when asked. After a resize the cell keeps the
    // size it had, unless the ioctl's pixels a cell changed too (a new font): then they tell it.
    TextArea AreaNow(const WindowSize& size) {
        const PixelSize ioctlCell = size.cols > 0 && size.rows > 0
                                        ? PixelSize{size.pixels.width / size.cols, size.pixels.height / size.rows}
                                        : PixelSize{};
        const bool newFont = PlausibleCell(ioctlCell) && ioctlCell != ioctlCell_;
        ioctlCell_ = ioctlCell;
        if (!area_) return TextAreaOf(size.cols, size.rows, size.pixels, filter_.answers());
        TerminalAnswers known;
        if (!newFont) known.cellPixels = area_->cell;
        return TextAreaOf(size.cols, size.rows, size.pixels, known);
    }

    void waitForKey() {
        while (keys_.empty() && !gone_) {
            if (read(-1)) draw();
        }
    }

    // A key may come before the answers over a slow link; they are waited for (and dropped) a
    // little longer, so that none reaches the menu as keys. Bytes that may begin an answer are
    // held until it is clear what they are.
    void waitForLateAnswers() {
        while (!gone_) {
            const std::int64_t now = t_.nowMs();
            const std::int64_t late = allAnswered() ? 0 : askedAt_ + kLateAnswersMs - now;
            const std::optional<int> held = filter_.msUntilExpiry(now);
            if (late <= 0 && !held) break;
            read(static_cast<int>(std::max<std::int64_t>(late, held.value_or(0))));
        }
        filter_.expire(t_.nowMs() + AnswerFilter::kHoldMs);
        takeKeys();
    }

    // The signal characters act as the terminal would have made them act.
    void takeKeys() {
        replies_ += filter_.takeReplies();
        for (char c : filter_.takeKeys()) {
            const cc_t byte = static_cast<cc_t>(c);
            if (haveShellMode_ && (shellMode_.c_lflag & ISIG) && byte != _POSIX_VDISABLE) {
                if (byte == shellMode_.c_cc[VINTR] || byte == shellMode_.c_cc[VQUIT]) {
                    leave();
                    raise(byte == shellMode_.c_cc[VINTR] ? SIGINT : SIGQUIT);
                    comeBack();
                    continue;
                }
                if (byte == shellMode_.c_cc[VSUSP]) {
                    suspend();
                    continue;
                }
            }
            keys_ += c;
        }
    }

    void suspend() {
        leave();
        StopAsTheKeyboardAsks();
        if (t_.takeContinue) t_.takeContinue();  // answered here
        haveShellMode_ = tcgetattr(t_.inFd, &shellMode_) == 0;
        comeBack();
    }

    void comeBack() {
        enter();
        if (drawn_) draw();
    }

    const PictureTerminal& t_;
    const graphics::Raster& picture_;
    termios shellMode_{};
    bool haveShellMode_ = false;
    AnswerFilter filter_;
    QueryPlan plan_;
    std::int64_t askedAt_ = 0;
    PictureMethod method_ = PictureMethod::Symbols;
    std::optional<TextArea> area_;
    PixelSize ioctlCell_;  // the ioctl's pixels a cell at the last drawing
    std::string keys_;
    std::string replies_;  // the text screen's, handed back before the keys
    bool drawn_ = false;
    bool gone_ = false;
};

}  // namespace

std::string ShowPictureUntilKey(const PictureTerminal& terminal, const graphics::Raster& picture, bool keyWaiting) {
    return PictureSession(terminal, picture).run(keyWaiting);
}

}  // namespace velmar::platform
