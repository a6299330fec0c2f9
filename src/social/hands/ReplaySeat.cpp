/*
 * Draws one seat of the replay. The constructor lays out hidden widgets in a box 220 wide and 200
 * high; Seat moves that box and sets what holds for the whole hand, and Draw sets what changes
 * with each step. Draw sets every one of those properties each time, so steps can be drawn
 * forwards or backwards.
 */
#include "social/hands/ReplaySeat.h"

#include "ui/catalog/Avatars.h"

namespace Devaze::Game {

ReplaySeat::ReplaySeat(const UiKit& app, Node& parent, int index) : _root(parent.Add("Seat" + std::to_string(index))) {
    _root->Hide();
    _avatar = Place(app.Img(_root, "Avatar", kWhite), {80, 0, 64, 64}).SetKeepAspect();
    _name = Place(app.T(_root, "Name", 26, Align::Center, kWhite), {0, 64, 220, 30});
    _info = Place(app.T(_root, "Info", 24, Align::Center, Lux::GoldLight, FontStyle::Bold), {0, 94, 220, 30});
    // Some seats lie on the table's rim, which is as gold as the text.
    _info->SetMarkup().SetOutline(Lux::Navy, {1.5f, 1.5f});
    for (CardUi::Card& card : _cards) card = CardUi::Create(_root, "??", 46);
    _dealer = Place(app.Img(_root, "Dealer", app.CircleSprite()), {150, 4, 34, 34});
    Stretch(app.T(_dealer, "Letter", 22, Align::Center, kBlack, FontStyle::Bold)).SetText("D");
}

void ReplaySeat::Seat(const RecordPlayerDto& player, Vec2 center) const {
    // The point is the middle of the box's width but only 80 down it: {960, 730} gives x 850 to
    // 1070 and y 650 to 850.
    Place(*_root, {center.x - 110, center.y - 80, 220, 200}).Show();
    // A record names no user ids.
    _avatar->SetSprite(Avatars::SpriteOf(Avatars::Seed(player.avatar, player.name), 96));
    _name->SetText(HandSteps::NameOf(player));
    _dealer->SetActive(player.dealer);
}

void ReplaySeat::Draw(const HandSteps::Seat& state) {
    _avatar->SetAlpha(state.folded ? 0.35f : 1);
    _name->SetAlpha(state.folded ? 0.45f : 1);
    _info->SetText(state.info);

    const int count = Count(state.cards);
    // Larger hands are packed closer: two cards centre on 88 and 136, four on 61, 95, 129 and 163.
    const float spacing = count > 2 ? 34 : 48;
    for (int i = 0; i < Count(_cards); ++i) {
        _cards[i].root->SetActive(i < count);
        if (i >= count) continue;
        CardUi::Set(_cards[i], state.cards[i]);
        CardUi::PlaceCenter(_cards[i], 112 + spacing * (i - (count - 1) / 2.f), 160);
    }
}

}  // namespace Devaze::Game
