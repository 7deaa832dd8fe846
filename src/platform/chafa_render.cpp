#include "platform/chafa_render.h"

#include <chafa.h>

#include <memory>

#include "platform/picture_scale.h"

namespace velmar::platform {
namespace {

struct Unref {
    void operator()(ChafaCanvasConfig* p) const { chafa_canvas_config_unref(p); }
    void operator()(ChafaCanvas* p) const { chafa_canvas_unref(p); }
    void operator()(ChafaSymbolMap* p) const { chafa_symbol_map_unref(p); }
    void operator()(ChafaTermInfo* p) const { chafa_term_info_unref(p); }
    void operator()(GString* p) const { g_string_free(p, TRUE); }
};
template <typename T>
using Owned = std::unique_ptr<T, Unref>;

// chafa's generic terminal: the ANSI colour sequences and sixel framing every terminal that
// gets here understands; nothing is detected from the environment.
Owned<ChafaTermInfo> GenericTerminal() { return Owned<ChafaTermInfo>(chafa_term_db_get_fallback_info(chafa_term_db_get_default())); }

Owned<ChafaCanvasConfig> BaseConfig(const PictureLayout& layout, ChafaPixelMode mode) {
    Owned<ChafaCanvasConfig> config(chafa_canvas_config_new());
    chafa_canvas_config_set_pixel_mode(config.get(), mode);
    chafa_canvas_config_set_geometry(config.get(), layout.cols, layout.rows);
    chafa_canvas_config_set_cell_geometry(config.get(), layout.cell.width, layout.cell.height);
    // A line drawing in a handful of colours: no dithering, no contrast stretching.
    chafa_canvas_config_set_dither_mode(config.get(), CHAFA_DITHER_MODE_NONE);
    chafa_canvas_config_set_preprocessing_enabled(config.get(), FALSE);
    // Each cell takes colours its pixels really have, not a grey between the line and the ground.
    chafa_canvas_config_set_color_extractor(config.get(), CHAFA_COLOR_EXTRACTOR_MEDIAN);
    return config;
}

std::string Print(ChafaCanvasConfig* config, const std::vector<std::uint8_t>& rgba, int width, int height) {
    Owned<ChafaCanvas> canvas(chafa_canvas_new(config));
    chafa_canvas_draw_all_pixels(canvas.get(), CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), width, height, width * 4);
    const Owned<ChafaTermInfo> terminal = GenericTerminal();
    const Owned<GString> text(chafa_canvas_print(canvas.get(), terminal.get()));
    return std::string(text->str, text->len);
}

ChafaCanvasMode CanvasMode(SymbolColours colours) {
    if (colours.trueColour) return CHAFA_CANVAS_MODE_TRUECOLOR;
    if (colours.colours >= 256) return CHAFA_CANVAS_MODE_INDEXED_256;
    if (colours.colours >= 16) return CHAFA_CANVAS_MODE_INDEXED_16;
    if (colours.colours >= 8) return CHAFA_CANVAS_MODE_INDEXED_8;
    return CHAFA_CANVAS_MODE_FGBG;
}

Owned<ChafaSymbolMap> Symbols(SymbolSet set) {
    Owned<ChafaSymbolMap> map(chafa_symbol_map_new());
    switch (set) {
    case SymbolSet::Unicode:
        chafa_symbol_map_add_by_tags(map.get(), static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BRAILLE));
        chafa_symbol_map_remove_by_range(map.get(), 0x2800, 0x2800);  // the blank braille: a space says it
        break;
    case SymbolSet::LinuxConsole:
        // The block characters of the console's own font: full, upper and lower, left and right half.
        chafa_symbol_map_add_by_tags(map.get(), CHAFA_SYMBOL_TAG_SPACE);
        for (gunichar c : {0x2580u, 0x2584u, 0x2588u, 0x258Cu, 0x2590u}) chafa_symbol_map_add_by_range(map.get(), c, c);
        break;
    case SymbolSet::Ascii:
        chafa_symbol_map_add_by_tags(map.get(), CHAFA_SYMBOL_TAG_ASCII);
        break;
    }
    return map;
}

// The parts of a cell the characters can show apart, across and down.
PixelSize Grain(SymbolSet set) {
    switch (set) {
    case SymbolSet::Unicode:
        return {2, 4};  // the dots of a braille character
    case SymbolSet::LinuxConsole:
        return {2, 2};
    case SymbolSet::Ascii:
        break;
    }
    return {1, 1};  // a character where anything is lit
}

}  // namespace

// libchafa makes a sixel image of whole bands, cutting the last cell row's pixels below the last
// whole band: it is given the canvas in bands (cells 6 pixels high), so that the image covers its
// last row to the bottom.
std::string SixelImage(const graphics::Raster& picture, const PictureLayout& layout) {
    const int width = layout.cols * layout.cell.width;
    const int height = SixelHeight(layout);
    const graphics::Raster scaled = ScaleRaster(picture, layout.image.width, layout.image.height);
    const auto rgba = RgbaOnCanvas(scaled, width, height, (width - scaled.width) / 2, (height - scaled.height) / 2);
    PictureLayout bands = layout;
    bands.cell.height = kSixelBand;
    bands.rows = height / kSixelBand;
    const Owned<ChafaCanvasConfig> config = BaseConfig(bands, CHAFA_PIXEL_MODE_SIXELS);
    chafa_canvas_config_set_canvas_mode(config.get(), CHAFA_CANVAS_MODE_TRUECOLOR);
    return Print(config.get(), rgba, width, height);
}

std::vector<std::string> SymbolRows(const graphics::Raster& picture, const PictureLayout& layout, SymbolSet set,
                                    SymbolColours colours) {
    // chafa looks at 8 x 8 points of each cell; the picture is brought to that size first, so
    // that no line is lost on the way. Where the characters are coarse, the picture first goes
    // down to what they can show (halves of a cell, say), so that a thin line fills its part of
    // the cell instead of being too thin for any character.
    const int width = layout.cols * 8;
    const int height = layout.rows * 8;
    const PixelSize grain = Grain(set);
    const graphics::Raster coarse = ScaleRaster(picture, layout.cols * grain.width, layout.rows * grain.height);
    const auto rgba = RgbaOnCanvas(ScaleRaster(coarse, width, height), width, height, 0, 0);
    const Owned<ChafaCanvasConfig> config = BaseConfig(layout, CHAFA_PIXEL_MODE_SYMBOLS);
    chafa_canvas_config_set_canvas_mode(config.get(), CanvasMode(colours));
    chafa_canvas_config_set_fg_color(config.get(), 0xFFFFFF);
    chafa_canvas_config_set_bg_color(config.get(), 0x000000);
    const Owned<ChafaSymbolMap> symbols = Symbols(set);
    chafa_canvas_config_set_symbol_map(config.get(), symbols.get());
    const std::string text = Print(config.get(), rgba, width, height);

    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        rows.push_back(text.substr(start, end - start));
    rows.push_back(text.substr(start));
    for (std::string& row : rows) row += "\x1b[0m";
    return rows;
}

}  // namespace velmar::platform
