/*
 * Builds a card with three mission rows once and refills them from each list it is given. Fill
 * stores the mission's id in the row, and the row's button claims whatever id is there when it is
 * tapped.
 */
#include "store/pass/MissionList.h"

#include <fmt/core.h>

#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

constexpr float MissionTop = 60, MissionStep = 100, MissionH = 92, BarW = 330;

}  // namespace

MissionList::MissionList(StoreRoot& app, Node& page, std::string_view heading, Rect area) {
    Image& card = Place(app.Card(page, heading), area);
    Place(app.T(card, "Heading", 34, Align::Left, kWhite, FontStyle::Bold), {24, 8, 480, 48}).SetText(heading);
    Reset = Place(app.T(card, "Reset", 24, Align::Right, kWhite.WithAlpha(0.6f)), {500, 8, 346, 48});
    for (int i = 0; i < Rows; ++i) _rows[i].Build(app, card, MissionTop + MissionStep * i);
}

void MissionList::Show(const std::vector<MissionDto>& missions) {
    for (int i = 0; i < Rows; ++i) {
        // Null past the end of the list: with two missions the third row is hidden, and a fourth
        // mission is not shown.
        const MissionDto* mission = ItemAt(missions, i);
        _rows[i].root->SetActive(mission != nullptr);
        if (mission) _rows[i].Fill(*mission);
    }
}

void MissionList::MissionRow::Build(StoreRoot& app, Node& card, float top) {
    root = Place(app.Well(card, "MissionRow"), {24, top, 822, MissionH});
    title = Place(app.T(root, "Mission", 30, Align::Left, kWhite, FontStyle::Bold), {18, 6, 470, 38});
    bar = ProgressBar(app, root, {18, 58, BarW, 18});
    progress = Place(app.T(root, "Progress", 24, Align::Left, kWhite.WithAlpha(0.75f)), {358, 50, 120, 32});
    Place(app.Img(root, "Chip", StoreChip(100'000)), {500, 8, 32, 32});
    reward = Place(app.T(root, "Reward", 30, Align::Left, PageStyle::Gold, FontStyle::Bold), {540, 5, 110, 38});
    xp = Place(app.T(root, "Xp", 24, Align::Left, {0.55f, 0.8f, 1}, FontStyle::Bold), {500, 50, 140, 32});
    button = Place(app.Btn(root, "RESGATAR", PageStyle::Gold, 25), {650, 14, 160, 64});
    // The handler keeps the row's address, so the MissionList must not be moved or copied once
    // built.
    button->OnClick([this, &app] { app.ClaimMission(id); });
}

void MissionList::MissionRow::Fill(const MissionDto& mission) {
    id = mission.id;
    title->SetText(mission.title);
    reward->SetText("+" + PageStyle::Chips(mission.reward));
    xp->SetText(fmt::format("+{} XP", mission.xp));

    // The cast avoids integer division, which would turn 3 of 4 into 0 instead of 0.75. A target
    // of 0 gives an empty bar rather than a division by zero.
    const double ratio = mission.target > 0 ? static_cast<double>(mission.progress) / mission.target : 0;
    bar.Show(ratio, mission.progress > 0 ? 14 : 0, mission.claimed ? kSwitchOn : PageStyle::Gold);
    progress->SetText(mission.claimed ? "Concluída" : fmt::format("{} / {}", mission.progress, mission.target));

    // Tested first, so a mission marked both ready and claimed still offers the claim.
    if (mission.ready) {
        Restyle(button, {PageStyle::Gold, true, 25}).SetColor(kInkOnGold).SetText("RESGATAR");
    } else if (mission.claimed) {
        Restyle(button, {kSwitchOn, false, 26}).SetText("Resgatado");
    } else {
        Restyle(button, {kPewter, false, 22}).SetText("Em andamento");
    }
}

}  // namespace Devaze::Game
