#include "damage/show_case.h"

#include <string>
#include <system_error>
#include <vector>

#include "damage/case_picture.h"
#include "graphics/pcl_job.h"
#include "graphics/png.h"
#include "platform/beside_record.h"
#include "platform/files.h"
#include "ui/screen.h"

namespace velmar::damage {

namespace {

// Where the notes of a picture go on the blank screen: above the module menu, whose box starts at row
// 15. They stay until the screen is next drawn and wait for no key, so the key that ended the
// picture still reaches the menu.
constexpr int kFirstNoteRow = 13;

constexpr int kNoteWidth = 78;

std::string Clipped(const std::string& text) { return text.substr(0, kNoteWidth); }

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
    return lead + Tail(path, kNoteWidth - static_cast<int>(lead.size()));
}

}  // namespace

std::string PicturePath(const std::string& recordPath, int number) { return platform::BesideRecordPath(recordPath, number, ".png"); }

void ShowCase(ui::Ui& ui, DamageState& state) {
    const graphics::Raster picture = DrawCase(state.Case);
    ui.platform.showPicture(picture);

    std::vector<std::string> notes;
    if (state.PrintPicture) {
        if (auto failure = ui.platform.printJob(graphics::PclRasterJob(picture)))
            notes.push_back(*failure);
    }
    if (state.CaseRecordActive && state.CaseBlockNumber > 0) {
        if (auto failure = SavePicture(state, picture)) notes.push_back(*failure);
    }

    ui::ClearScreen(ui);
    const ui::Colour fg = ui.ColourDisplay ? ui::kYellow : ui::kWhite;
    for (std::size_t i = 0; i < notes.size(); ++i)
        ui::WriteText(ui, 2, kFirstNoteRow + static_cast<int>(i), fg, ui::kBlack, Clipped(notes[i]));
}

}  // namespace velmar::damage
