#include "platform/cursor_style.h"

#include <utility>

#include "platform/terminfo_capability.h"

namespace velmar::platform {
namespace {

// DECSCUSR: 2 steady block, 4 steady underline, 6 steady bar; 0 the terminal's default.
int DecscusrOf(CursorLook look) {
    switch (look) {
        case CursorLook::Underline: return 4;
        case CursorLook::HalfBlock: return 6;
        case CursorLook::Block: return 2;
        case CursorLook::Hidden: break;
    }
    return 0;
}

// The Linux console's "CSI ? n c": 2 underline, 4 lower half, 6 full block; 0 its default.
int LinuxCursorOf(CursorLook look) {
    switch (look) {
        case CursorLook::Underline: return 2;
        case CursorLook::HalfBlock: return 4;
        case CursorLook::Block: return 6;
        case CursorLook::Hidden: break;
    }
    return 0;
}

}  // namespace

CursorLook LookOf(const CursorShape& shape) {
    if (shape.hidden()) return CursorLook::Hidden;
    if (shape.start > shape.end) return CursorLook::Block;
    if (shape.end - shape.start + 1 <= 2) return CursorLook::Underline;
    return shape.start == 0 ? CursorLook::Block : CursorLook::HalfBlock;
}

CursorStyle::CursorStyle(std::string ss, std::string se, bool linuxConsole)
    : ss_(std::move(ss)), se_(std::move(se)), linux_(linuxConsole && ss_.empty()) {}

std::string CursorStyle::set(CursorLook look) const {
    if (look == CursorLook::Hidden) return {};
    if (!ss_.empty()) return Expand(ss_, DecscusrOf(look));
    if (linux_) return "\033[?" + std::to_string(LinuxCursorOf(look)) + "c";
    return {};
}

// xterm's Se (and that of the terminals described after it) sets the steady block, which is
// nobody's own style but xterm's default: the user's own style comes back with DECSCUSR 0.
std::string CursorStyle::reset() const {
    if (!ss_.empty()) return se_.empty() || se_ == Expand(ss_, DecscusrOf(CursorLook::Block)) ? Expand(ss_, 0) : se_;
    if (linux_) return "\033[?0c";
    return {};
}

}  // namespace velmar::platform
