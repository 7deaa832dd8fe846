// "Conversion Formulae": the factor list of the utilities submenu.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/reference_tables.h"
#include "calc/screens.h"
#include "ui/screen.h"
#include "ui/keyboard.h"
#include "ui/picklist.h"
#include "ui/popup.h"
#include "ui/ui.h"

namespace velmar::calc {
namespace {

// The declared size is kConversionCount, which also bounds the hook and the list. A row added
// without raising it does not compile, and a row too few would leave an entry with null texts.
constexpr std::array<ConversionEntry, kConversionCount> kConversionTable{{
    {"Centimeters to Inches", "cm x 0.3937"},
    {"Centimeters/s to Feet/s", "cm/s x 0.0328"},
    {"Centimeters/s to Miles/h", "cm/s x 0.0224"},
    {"Degrees[angle] to radians", "degrees x 0.0174"},
    {"Feet to Centimeters", "feet x 30.48"},
    {"Feet to Meters", "feet x 0.3048 "},
    {"Feet/s to Centimeters/s", "ft/s x 30.48"},
    {"Feet/s to Miles/h", "ft/s x 0.6818 'em"},
    {"Feet/s to Miles/min", "ft/s x 0.0114"},
    {"Inches to Centimeters", "inches x 2.54"},
    {"Kilograms to Pounds", "kg x 2.205"},
    {"Kilometers to Miles", "km x 0.6214"},
    {"Meters to Feet", "meters x 3.281"},
    {"Meters/s to Feet/s", "meters/s x 3.281"},
    {"Miles to Kilometers", "miles x 1.609"},
    {"Miles/h to Feet/s", "miles/h x 1.467"},
    {"Quadrants [angle] to Radians", "angle x 1.571"},
    {"Radians to Quadrants[angle]", "radians x 0.6366"},
    {"Yards to Meters", "yards x 0.9144"},
}};

// The list's key hook: F2 shows the highlighted entry's factor, and the key that closes the popup
// goes to the list in place of F2.
void ShowConversionFactor(ui::Ui& ui, std::uint8_t& key, int highlighted) {
    // Other keys go on to the list unchanged. Entries count from 1, so 1 reads the first row and
    // 19 the last, index 18.
    if (key != ui::key::kF2 || highlighted < 1 || highlighted > kConversionCount) return;
    // Because the closing key replaces F2, one press of Return both closes the popup and reaches
    // the list as Return.
    key = ui::MessagePopup(ui, 2, 10, ui::kWhite, ui::kBlue, 1, kConversionTable[highlighted - 1].factor);
}

}  // namespace

const std::array<ConversionEntry, kConversionCount>& ConversionTable() { return kConversionTable; }

void ConversionFormulaeList(CalcContext& ctx) {
    ui::Ui& ui = ctx.ui;
    std::vector<std::string> entries;
    for (const ConversionEntry& e : kConversionTable) entries.emplace_back(e.entry);

    ui::ClearScreen(ui);
    ui::PickListSettings& settings = ui.pickList;
    // The settings belong to the Ui and are shared by its pick lists, so the four changed below
    // are saved first and put back after the list.
    const int rows = settings.Rows;
    const int top = settings.Top;
    const bool tagging = settings.TaggingAllowed;
    ui::PickListHook hook = settings.Hook;
    settings.Rows = 15;
    settings.Top = 2;
    settings.TaggingAllowed = false;
    // Holds ui by reference; the hook is replaced again before this function returns, so it does
    // not stay behind for other lists.
    settings.Hook = [&ui](std::uint8_t& key, int highlighted) { ShowConversionFactor(ui, key, highlighted); };

    ui::WriteCentred(ui, 23, ui::kLightRed, ui::kBlack, "Press F2 for Formula");
    ui::WriteCentred(ui, 24, ui::kLightRed, ui::kBlack, "Press Return to Exit");
    // The list serves for reading only: the chosen entry is not looked at afterwards.
    ui::ShowPickList(ui, entries, 60, kConversionCount);

    settings.Rows = rows;
    settings.Top = top;
    settings.TaggingAllowed = tagging;
    // The saved hook is not needed again here, so it is moved back rather than copied.
    settings.Hook = std::move(hook);

    ui::ClearArea(ui, 1, 1, 80, 25, ui::kWhite, ui::kBlack);
    ui::MoveCursor(ui, 1, 5);
}

}  // namespace velmar::calc
