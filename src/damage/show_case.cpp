#include "damage/show_case.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "damage/case_picture.h"
#include "graphics/pcl_job.h"
#include "graphics/png.h"
#include "late_libraries/late_library.h"
#include "platform/beside_record.h"
#include "platform/files.h"
#include "ui/screen.h"

namespace velmar::damage {

namespace {

// Where the notes of a picture go on the blank screen: above the module menu, whose box starts at row
// 15. They stay until the screen is next drawn and wait for no key, so the key that ended the
// picture still reaches the menu.
constexpr int kFirstNoteRow = 13;
constexpr int kMenuTopRow = 15;

constexpr std::size_t kNoteWidth = 78;

// The end of a long path is the part that tells which file it was.
std::string Tail(const std::string& path, int width) {
    if (static_cast<int>(path.size()) <= width || width < 4) return path;
    return "..." + path.substr(path.size() - static_cast<std::size_t>(width - 3));
}

// Saves the picture beside the case record as the picture of its latest block (the case it
// shows); a note when it cannot be written.
std::optional<std::string> SavePicture(const DamageState& state, const graphics::Raster& picture) {
    const std::string path = PicturePath(state.CaseRecordFileName, state.CaseBlockNumber);
    std::string where;
    const int error = platform::ReplaceFile(path, graphics::EncodePng(picture), &where);
    if (error == 0) return std::nullopt;
    const std::string lead = "Picture not saved (" + std::generic_category().message(error) + "): ";
    return lead + Tail(path, static_cast<int>(kNoteWidth - lead.size()));
}

}  // namespace

std::string PicturePath(const std::string& recordPath, int number) { return platform::BesideRecordPath(recordPath, number, ".png"); }

void ShowCase(ui::Ui& ui, DamageState& state) {
    using late_libraries::LateLibrary;
    std::vector<std::string> notes;
    // A library that cannot be loaded is a note, as the printer's failures are; the case and the
    // records stay as they are.
    if (auto missing = late_libraries::MissingLibrary("the picture", {LateLibrary::Gd})) {
        notes.push_back(*missing);
    } else {
        const graphics::Raster picture = DrawCase(state.Case);
        if (auto cannotShow = late_libraries::MissingLibrary("the picture in the terminal", {LateLibrary::Chafa, LateLibrary::Glib}))
            notes.push_back(*cannotShow);
        else
            ui.platform.showPicture(picture);
        if (state.PrintPicture) {
            if (auto failure = ui.platform.printJob(graphics::PclRasterJob(picture)))
                notes.push_back(*failure);
        }
        if (state.CaseRecordActive && state.CaseBlockNumber > 0) {
            if (auto failure = SavePicture(state, picture)) notes.push_back(*failure);
        }
    }

    ui::ClearScreen(ui);
    const ui::Colour fg = ui.ColourDisplay ? ui::kYellow : ui::kWhite;
    // A long note goes on over the next line; more lines than fit from the first note row start
    // higher up.
    std::vector<std::string> lines;
    for (const std::string& note : notes) {
        for (std::size_t at = 0; at < note.size();) {
            // At the last blank that ends a line within the width, else at the width.
            std::size_t length = std::min(kNoteWidth, note.size() - at);
            if (at + length < note.size()) {
                const std::size_t blank = note.rfind(' ', at + length);
                if (blank != std::string::npos && blank > at) length = blank - at;
            }
            lines.push_back(note.substr(at, length));
            at += length;
            while (at < note.size() && note[at] == ' ') ++at;
        }
    }
    int row = std::max(2, std::min(kFirstNoteRow, kMenuTopRow - static_cast<int>(lines.size())));
    for (const std::string& line : lines)
        if (row < kMenuTopRow) ui::WriteText(ui, 2, row++, fg, ui::kBlack, line);
}

}  // namespace velmar::damage
