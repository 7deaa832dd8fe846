/*
 * Builds the escape sequences that carry a PNG to the terminal as base64 text, and returns them as
 * strings for the caller to send. The kitty form is cut into chunks and tagged with a fixed image
 * id, which the removal sequence names again; the iTerm2 form is one sequence.
 */
#include "platform/inline_image.h"

#include <glib.h>

#include <memory>

namespace velmar::platform {
namespace {

constexpr int kKittyImageId = 7316;
constexpr std::size_t kKittyChunk = 4096;  // the protocol's largest chunk of base64

std::string Base64(std::string_view bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), &g_free);
    return text.get();
}

}  // namespace

std::string KittyImage(std::string_view png, const PictureLayout& layout) {
    const std::string data = Base64(png);
    std::string out;
    const std::string size = layout.widthBound ? "c=" + std::to_string(layout.cols) : "r=" + std::to_string(layout.rows);
    // The test for 0 sends one sequence even for empty data. 10000 characters go out as 4096, 4096
    // and 1808, with m=1, 1 and 0.
    for (std::size_t at = 0; at < data.size() || at == 0; at += kKittyChunk) {
        const bool last = at + kKittyChunk >= data.size();
        out += "\x1b_G";
        if (at == 0) out += "a=T,f=100,t=d,i=" + std::to_string(kKittyImageId) + ",C=1," + size + ",";
        out += std::string("q=2,m=") + (last ? "0" : "1") + ";";
        out.append(data, at, kKittyChunk);
        out += "\x1b\\";
    }
    return out;
}

std::string KittyImageRemoval() { return "\x1b_Ga=d,d=I,i=" + std::to_string(kKittyImageId) + ",q=2\x1b\\"; }

std::string ItermImage(std::string_view png, const PictureLayout& layout) {
    // The size is that of the PNG itself, before base64 lengthens it.
    return "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) + ";width=" + std::to_string(layout.cols) +
           ";height=" + std::to_string(layout.rows) + ";preserveAspectRatio=1:" + Base64(png) + "\a";
}

}  // namespace velmar::platform
