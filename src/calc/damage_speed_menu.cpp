// "Speed Estimates from Damage" and "Frontal Impacts": menus drawn on the screen, shown once.
#include <functional>
#include <string>
#include <vector>

#include "calc/damage_speed_defs.h"
#include "calc/registry.h"
#include "calc/screens.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::calc {
namespace {

// An empty open marks an entry that only ends the menu.
struct MenuItem {
    std::string text;
    std::function<void(CalcContext&)> open;  // empty: "Quit"
};

// Shows the menu once and carries out the highlighted item; Esc counts as Enter.
void RunMenuOnce(CalcContext& ctx, const std::string& title, const std::vector<MenuItem>& items) {
    ui::MenuDef menu;
    ui::ResetMenuDef(ctx.ui, menu);
    menu.Title1 = title;
    menu.Title2 = "";
    for (std::size_t i = 0; i < items.size(); ++i) menu.Items[i] = items[i].text;
    menu.ItemCount = static_cast<int>(items.size());
    menu.MenuFrame = ui::MenuFrameStyle::kSingle;
    int choice = 1;
    int retCode = 0;
    ui::ShowMenu(ctx.ui, menu, false, choice, retCode);
    ui::ClearScreen(ctx.ui);
    if (choice < 1 || choice > menu.ItemCount) return;
    const MenuItem& item = items[static_cast<std::size_t>(choice - 1)];
    if (item.open) item.open(ctx);
}

// A screen of the registry, under its menu entry.
MenuItem Screen(ScreenId id) {
    return {ScreenOf(id).menuEntry, [id](CalcContext& ctx) { RunScreen(ctx, id); }};
}

}  // namespace

void DamageSpeedMenu(CalcContext& ctx) {
    RunMenuOnce(ctx, "Speed Estimates from Damage",
                {{"Frontal Impacts - Menu", FrontalImpactMenu},
                 Screen(ScreenId::kImpactWithPole),
                 Screen(ScreenId::kRearImpact),
                 {"Quit", nullptr}});
}

void FrontalImpactMenu(CalcContext& ctx) {
    RunMenuOnce(ctx, "Frontal Impacts",
                {Screen(ScreenId::kFullSize),
                 Screen(ScreenId::kCompactIntermediate),
                 Screen(ScreenId::kFrontEngineForeign),
                 Screen(ScreenId::kFrontWheelDriveForeign),
                 Screen(ScreenId::kRearEngineForeign),
                 {"Quit", nullptr}});
}

}  // namespace velmar::calc
