/*
 * Draws the boss nodes above one details card and starts a fight with the selected boss. Replies
 * are stored in _data, and Refresh redraws from _data and _selected, so that taps and replies
 * share one path. ShowLoading drops _data, which makes the next reply choose the selection anew.
 * ClearDetails has to run before ShowDetails, which fills just the labels that apply to the boss.
 */
#include "lobby/panels/CampaignPanel.h"

#include <fmt/core.h>

#include "lobby/StakeTexts.h"
#include "net/Payload.h"

namespace Devaze::Game {
namespace {

using PageStyle::Chips;

// The nodes are built once, for this many bosses. A longer list still counts in the summary but
// gets no further nodes.
constexpr int kMaxBosses = 10;

/// The first boss that still stands; the very first when all are beaten.
int NextBoss(const std::vector<BossDto>& bosses) {
    // A locked boss also counts as standing, so the result relies on the list being in fighting
    // order: beaten, beaten, open, locked gives 2. An empty list gives 0 too, an index that
    // Refresh still has to look up.
    const auto next = std::ranges::find_if_not(bosses, IsBeaten);
    return next == bosses.end() ? 0 : static_cast<int>(next - bosses.begin());
}

std::string RulesText(const BossDto& boss, int maxHands) {
    // The star thresholds, 150% and 25 hands, are fixed in this text, while the stack, blinds and
    // hand limit come from the reply.
    return fmt::format(
        "Mesa de 2: você e {}, {} fichas de campanha cada (não são da carteira). Blinds {}. Vence quem deixar o outro "
        "sem fichas, ou quem tiver mais após {} mãos.\nEstrelas: 1 por vencer, +1 com mais de 150% da pilha, +1 em "
        "até 25 mãos",
        boss.nome, Chips(boss.pilha), BlindsText(boss.smallBlind, boss.bigBlind), maxHands);
}

std::string PrizeText(const BossDto& boss, int rematchesLeft) {
    if (IsBeaten(boss)) return fmt::format("Revanche: só XP pequeno ({} hoje)", rematchesLeft);
    return fmt::format("Prêmio da 1ª vitória:\n{} fichas + {} XP{}", Chips(boss.premioFichas), boss.premioXp,
                       boss.premioTitulo.empty() ? "" : " + título \"" + boss.premioTitulo + "\"");
}

}  // namespace

CampaignPanel::CampaignPanel(LobbyRoot& app) : PollingPanel(app, "CampaignPanel", "CAMPANHA CONTRA CHEFES", 25) {
    _summary = Place(App.T(Stage, "Sub", 30, Align::Center, Lux::GoldLight), {160, 110, 1600, 44});
    for (int i = 0; i < kMaxBosses; ++i) {
        // The closure holds the panel and the index rather than the node, so it does not depend on
        // where _nodes keeps its elements as it grows.
        _nodes.emplace_back(App, Stage, i, [this, i] {
            _selected = i;
            Refresh();
        });
    }
    BuildDetails();
}

void CampaignPanel::BuildDetails() {
    Image& card = Place(App.Card(Stage, "Boss", true), {170, 456, 1580, 496});
    _name = Place(App.T(card, "Title", 46, Align::Left, Lux::GoldLight), {40, 14, 980, 64});
    _title = Place(App.T(card, "Sub", 30, Align::Left, Lux::Gold), {40, 78, 980, 40});
    _story = Place(App.T(card, "Sub", 28, Align::UpperLeft, kWhite.WithAlpha(0.85f)), {40, 128, 980, 150}).SetWrap();
    _style = Place(App.T(card, "Sub", 28, Align::UpperLeft, Lux::Mint), {40, 290, 980, 80}).SetWrap();
    _lockInfo = Place(App.T(card, "Sub", 30, Align::Left, Lux::Muted), {40, 380, 980, 100}).SetWrap();
    _rules = Place(App.T(card, "Sub", 23, Align::UpperLeft, kWhite.WithAlpha(0.75f)), {1060, 14, 490, 214}).SetWrap();
    _prize = Place(App.T(card, "Value", 30, Align::UpperLeft, Lux::Mint), {1060, 234, 490, 100}).SetWrap();
    _best = Place(App.T(card, "Sub", 26, Align::UpperLeft, Lux::GoldLight), {1060, 338, 490, 48}).SetWrap();
    _challenge = Place(App.Btn(card, "DESAFIAR", kAmber, 46), {1080, 394, 450, 84}).OnClick([this] { OnChallenge(); });
}

void CampaignPanel::ShowLoading() {
    _data.reset();
    _summary->SetText(kLoading);
    for (const BossNode& node : _nodes) node.ShowBlank();
    ClearDetails();
    OfferChallenge(nullptr);
}

Task<> CampaignPanel::Load() {
    return Fetch(&PokerClient::GetCampaignAsync, "Falha ao carregar a campanha: ", _summary,
                 [this](const CampaignDto& reply) {
                     // Has to precede the assignment to _data: only the first reply finds it empty
                     // and moves the selection, while later ones keep the boss that the player
                     // tapped.
                     if (!_data) _selected = NextBoss(reply.bosses);
                     _data = reply;
                     Refresh();
                 });
}

void CampaignPanel::Refresh() {
    if (!_data) return;
    const std::vector<BossDto>& bosses = _data->bosses;
    _summary->SetText(fmt::format("Chefes vencidos {}/{}   ·   Estrelas {}/{}", std::ranges::count_if(bosses, IsBeaten),
                                  bosses.size(), _data->totalStars, _data->maxStars));
    for (int i = 0; i < Count(_nodes); ++i) {
        if (i < Count(bosses)) {
            _nodes[i].Show(bosses[i], i == _selected);
        } else {
            // With 8 bosses in the reply, the nodes with index 8 and 9 are hidden.
            _nodes[i].Hide();
        }
    }
    ClearDetails();
    const BossDto* boss = ItemAt(bosses, _selected);
    if (boss) ShowDetails(*_data, *boss);
    OfferChallenge(boss);
}

void CampaignPanel::ClearDetails() {
    for (const auto& label : {_name, _title, _story, _style, _lockInfo, _rules, _prize, _best}) label->SetText("");
}

void CampaignPanel::OfferChallenge(const BossDto* boss) {
    // Without a boss the button reads DESAFIAR and is disabled. A beaten boss is not locked, so
    // its rematch stays enabled.
    _challenge->SetText(boss && IsBeaten(*boss) ? "REVANCHE" : "DESAFIAR").SetEnabled(boss && !IsLocked(*boss));
}

void CampaignPanel::ShowDetails(const CampaignDto& campaign, const BossDto& boss) {
    if (IsLocked(boss)) {
        // A locked boss shows just its position, counted from 1, and the way to unlock it; its
        // name, story and prize stay unseen.
        _name->SetText(fmt::format("Chefe {} · ?????", _selected + 1));
        _lockInfo->SetText("Derrote o chefe anterior para liberar este desafio.");
        return;
    }
    _name->SetText(boss.nome);
    _title->SetText(boss.titulo);
    _story->SetText(boss.historia);
    _style->SetText("Como joga: " + boss.jeito);
    _rules->SetText(RulesText(boss, campaign.maxHands));
    _prize->SetText(PrizeText(boss, campaign.rewinsLeft));
    // A record with no chips left is not worth showing, so the label stays as ClearDetails left
    // it.
    if (boss.best && boss.best->stack > 0) {
        _best->SetText(fmt::format("Melhor: {} fichas em {} mãos", Chips(boss.best->stack), boss.best->hands));
    }
}

void CampaignPanel::OnChallenge() {
    const BossDto* boss = _data ? ItemAt(_data->bosses, _selected) : nullptr;
    if (!boss || IsLocked(*boss)) return;
    Close();
    App.EnterChallenge("start_campaign_boss", Payload("boss", boss->id));
}

}  // namespace Devaze::Game
