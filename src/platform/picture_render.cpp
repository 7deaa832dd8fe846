/*
 * Builds one string of escape sequences that places the cursor at the layout's top-left cell and
 * draws the picture there. Kitty and iTerm2 share a PNG scaled here, while the sixel and symbol
 * encoders get the unscaled picture along with the layout.
 */
#include "platform/picture_render.h"

#include "graphics/png.h"
#include "platform/inline_image.h"
#include "platform/picture_scale.h"

namespace velmar::platform {

// Terminals count from 1 and take the row first: column 4, row 2 becomes ESC[3;5H.
std::string CursorTo(int col, int row) { return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H"; }

std::string RenderPicture(const graphics::Raster& picture, PictureMethod method, const PictureLayout& layout,
                          SymbolSet symbols, SymbolColours colours) {
    std::string out = CursorTo(layout.col, layout.row);
    switch (method) {
    case PictureMethod::Kitty:
    case PictureMethod::Iterm: {
        // The PNG at the size it is shown, so that the terminal has nothing to blur.
        const std::string png = graphics::EncodePng(ScaleRaster(picture, layout.image.width, layout.image.height));
        out += method == PictureMethod::Kitty ? KittyImage(png, layout) : ItermImage(png, layout);
        break;
    }
    case PictureMethod::Sixel:
        out += SixelImage(picture, layout);
        break;
    case PictureMethod::Symbols: {
        const auto rows = SymbolRows(picture, layout, symbols, colours);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Each later row needs its own cursor move, since a line feed would not bring it to
            // layout.col. The first row uses the move made at the top.
            if (r > 0) out += CursorTo(layout.col, layout.row + static_cast<int>(r));
            out += rows[r];
        }
        break;
    }
    }
    return out;
}

}  // namespace velmar::platform
