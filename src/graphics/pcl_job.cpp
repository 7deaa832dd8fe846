#include "graphics/pcl_job.h"

#include <cstdio>
#include <string_view>

namespace velmar::graphics {

namespace {

constexpr char kEsc = '\x1B';

// A decipoint position with one decimal and no blanks (690.0, 500.0, 12345.6).
void AppendPosition(std::string& out, double value) {
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%.1f", value);
    out.append(text, static_cast<std::size_t>(length));
}

// One command: the escape byte, then its text.
void AppendCommand(std::string& out, std::string_view text) {
    out += kEsc;
    out += text;
}

}  // namespace

std::string PclRasterJob(const Raster& raster, int xAspect, int yAspect) {
    const int bytesPerRow = raster.width / 8;
    // 7.2 decipoints is one dot at 100 dots per inch; taller pixels spread the rows further.
    const double step = 7.2 / (static_cast<double>(xAspect) / static_cast<double>(yAspect));
    const double x = 690.0;
    double y = 500.0;
    const std::string rowCount = std::to_string(bytesPerRow);

    std::string job;
    job.reserve(32 + static_cast<std::size_t>(raster.height) *
                         static_cast<std::size_t>(bytesPerRow + 40));
    AppendCommand(job, "E");
    AppendCommand(job, "*p0Y");
    AppendCommand(job, "*t100R");
    for (int row = 0; row < raster.height; ++row) {
        AppendCommand(job, "&a");
        AppendPosition(job, x);
        job += 'h';
        AppendPosition(job, y);
        job += 'V';
        // Carried from row to row, as the printer's own cursor would be.
        y += step;
        AppendCommand(job, "*r1A");
        AppendCommand(job, "*b");
        job += rowCount;
        job += 'W';
        const std::uint8_t* pixel =
            raster.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(raster.width);
        for (int byte = 0; byte < bytesPerRow; ++byte) {
            unsigned bits = 0;
            for (int bit = 0; bit < 8; ++bit) bits = (bits << 1) | (*pixel++ != 0 ? 1U : 0U);
            job += static_cast<char>(bits);
        }
        AppendCommand(job, "*rB");
    }
    return job;
}

}  // namespace velmar::graphics
