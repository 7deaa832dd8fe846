#pragma once
// The picture on the terminal until a key comes. Works on the terminal's descriptors directly,
// with the text screen out of the way: its own terminal mode (keys one by one, no echo), the questions to
// the terminal and their answers, the drawing, redrawing after a resize or a stop (Ctrl-Z), and
// the wait.

#include <cstdint>
#include <functional>
#include <string>

#include "graphics/raster.h"
#include "platform/chafa_render.h"
#include "platform/picture_method.h"

namespace velmar::platform {

// The longest wait for the terminal's answers before the picture is drawn.
constexpr int kQueryDeadlineMs = 150;
// Answers that have not come by then may still be under way over a slow link: a key that ends
// the picture sooner than this after the questions waits for them (to drop them) until then.
constexpr int kLateAnswersMs = 500;

struct PictureTerminal {
    int inFd = 0;
    int outFd = 1;
    int resizeFd = -1;                  // readable after a resize
    std::function<bool()> takeResize;   // clears it
    int suspendFd = -1;                 // readable after a stop signal (SIGTSTP) from elsewhere
    std::function<bool()> takeSuspend;  // clears it
    int continueFd = -1;                 // readable after a stop from outside has ended (SIGCONT)
    std::function<bool()> takeContinue;  // clears it
    std::function<std::int64_t()> nowMs;
    TerminalFacts facts;
    SymbolColours colours;
    // terminfo strings: the alternate screen, the cursor, clearing.
    std::string enterScreen;
    std::string leaveScreen;
    std::string hideCursor;
    std::string showCursor;
    std::string clear;
};

// Shows the picture until a key is typed (at once after drawing when keyWaiting) and gives the
// terminal back in the mode it was found in. Returns the bytes typed meanwhile, in order, for
// the caller's key decoding; the terminal's answers are never among them (its mode reports, which
// the text screen asked for, come back before them). The interrupt and
// quit characters end the program as the signals would; the suspend character (or SIGTSTP
// through suspendFd) stops it, with the terminal given back, and the picture comes back when it
// continues.
std::string ShowPictureUntilKey(const PictureTerminal& terminal, const graphics::Raster& picture, bool keyWaiting);

}  // namespace velmar::platform
