/*
 * Builds the play button and the preset picker beside it, each with a second line of text.
 * ApplyVisibility decides where they show, and UpdatePlayButton decides what they say and whether
 * play is enabled. The tap hands no choice to OnPlayClicked, so the order of preference here has
 * to match what that call enters.
 */
#include "lobby/home/PlayButtons.h"

#include "lobby/StakeTexts.h"
#include "lobby/halls/Halls.h"
#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

constexpr Color kSubInk{0.25f, 0.16f, 0};
constexpr const char* kTooFewChips = "Fichas insuficientes";

std::string Describe(const Campo& campo) {
    return campo.Nome + "  ·  " +
           (campo.Torneio ? "torneio" : "blinds " + BlindsText(campo.SmallBlind, campo.BigBlind));
}

}  // namespace

PlayButtons::PlayButtons(LobbyRoot& app, Node& page) {
    _playBtn = Place(app.Btn(page, "JOGAR AGORA", kAmber, 46), {768, 940, 384, 116});
    _playBtn->OnClick([&app] { app.OnPlayClicked(); });
    // The caption takes the height from 0.38 up and the second line that below 0.36, so they don't
    // overlap.
    SetDisplay(_playBtn->Caption(), 40).SetColor(Lux::GoldInk).Span({0, 0.38f}, Anchor::TopRight);
    _playSub = app.T(_playBtn, "Sub", 22, Align::Center, kSubInk);
    _playSub->Span(Anchor::BottomLeft, {1, 0.36f});

    _mesasBtn = Place(app.Btn(page, "ESCOLHER MESA", {0.1f, 0.5f, 0.3f}, 28), {1520, 944, 320, 104});
    _mesasBtn->OnClick([&app] { app.OpenCampos(); });
    _mesasBtn->Caption().Span({0, 0.4f}, Anchor::TopRight);
    _mesasSub = app.T(_mesasBtn, "Sub", 22, Align::Center, kWhite.WithAlpha(0.85f));
    _mesasSub->Span(Anchor::BottomLeft, {1, 0.46f}, {.bottom = 6});
}

// In a hall the play button shows for any game; elsewhere it needs poker, at the top or in the
// Devaze category.
void PlayButtons::ApplyVisibility(const LobbyState& lobby, bool inHall) const {
    const bool poker = lobby.Game == GamePoker;
    _playBtn->SetActive(inHall || (poker && (lobby.AtTop() || lobby.Cat == LobbyCat::Devaze)));
    _mesasBtn->SetActive(poker && lobby.AtTop());
}

void PlayButtons::UpdatePlayButton(const LobbyState& lobby, const std::optional<HallItem>& selection) const {
    const std::optional<Campo> campo = LobbyRoot::CampoEscolhido();
    _mesasSub->SetText(campo ? campo->Nome : "Ver os campos");

    // The first source present decides, even if the player can't pay for it: a preset that is too
    // dear disables the button and does not fall back to the recommended table.
    if (selection) {
        // Widened before the subtraction so that it can't overflow an int. A need of 5000 with
        // 3200 chips passes 1800 to Compact.
        const std::string missing = "Faltam " + PageStyle::Compact(int64_t{selection->need} - lobby.Chips) + " fichas";
        Offer("JOGAR", selection->can, selection->can ? selection->playSub : missing);
    } else if (campo) {
        const bool can = lobby.Chips >= campo->BuyIn;
        Offer("JOGAR", can, can ? Describe(*campo) : kTooFewChips);
    } else if (const TierDto* pick = lobby.BestAffordable()) {
        Offer("JOGAR AGORA", true,
              "Mesa " + pick->name + "  ·  blinds " + BlindsText(pick->smallBlind, pick->bigBlind));
    } else {
        Offer("JOGAR AGORA", false, kTooFewChips);
    }
}

// Sets the state, both texts and both colours together, so nothing is left over from the previous
// offer.
void PlayButtons::Offer(std::string_view label, bool can, std::string_view sub) const {
    _playBtn->SetEnabled(can);
    _playBtn->Caption().SetText(label).SetColor(can ? kInkOnGold : kWhite.WithAlpha(0.8f));
    _playSub->SetText(sub).SetColor(can ? kSubInk : kWhite.WithAlpha(0.65f));
}

}  // namespace Devaze::Game
