/*
 * Draws one boss as a button in a grid, with a name, a row of stars and a lock text. The
 * constructor builds the empty widgets; Show fills them from a boss, and ShowBlank empties them
 * but leaves the button in place. Both can be called again at will on the same node.
 */
#include "lobby/panels/BossNode.h"

#include "ui/kit/IconArt.h"

namespace Devaze::Game {

BossNode::BossNode(const UiKit& app, Node& stage, int index, std::function<void()> onTap) : _index(index) {
    // Five to a row: index 7 is column 2, row 1, at x 810, y 308.
    const int column = index % 5, row = index / 5;
    _button = Place(app.Btn(stage, "Node" + std::to_string(index), kSlate, 26),
                    {170 + 320.f * column, 168 + 140.f * row, 300, 124});
    _button->SetText("").OnClick(std::move(onTap));
    _name = Place(app.T(_button, "Name", 26, Align::Center, kWhite), {8, 8, 284, 70}).SetWrap().SetBestFit(16, 26);

    const Vec2 starSize(IconArt::Get("estrela") ? 36 : 26);
    for (int i = 0; i < Count(_stars); ++i) {
        Image& star = app.Img(_button, "Star" + std::to_string(i), app.CircleSprite()).SetKeepAspect();
        _stars[i] = PlaceCentered(star, {121 + 34 * i, 99}, starSize);
    }
    _lock = Place(app.T(_button, "Lock", 22, Align::Center, kWhite.WithAlpha(0.45f)), {8, 78, 284, 40});
}

void BossNode::Show(const BossDto& boss, bool selected) const {
    const bool locked = IsLocked(boss);
    // Locked is tested first, then beaten; a boss open to play is amber.
    const Color color = locked ? kSlate : IsBeaten(boss) ? kGreen : kAmber;
    Lux::Recolor(_button, selected ? Lerp(color, kWhite, 0.38f) : color);
    _button->Show();
    // The number shown counts from 1, and a locked boss keeps its name hidden.
    _name->SetText(std::to_string(_index + 1) + "  " + (locked ? "?????" : boss.nome)).SetAlpha(locked ? 0.5f : 1);
    _lock->SetText(locked ? "bloqueado" : "");
    ShowStars(boss);
}

void BossNode::ShowBlank() const {
    Lux::Recolor(_button, kSlate);
    _name->SetText("");
    _lock->SetText("");
    for (const auto& star : _stars) star->Hide();
}

void BossNode::ShowStars(const BossDto& boss) const {
    const Sprite art = IconArt::Get("estrela");
    for (int i = 0; i < Count(_stars); ++i) {
        const bool won = i < boss.stars;
        // Stars and the lock text share the same strip of the button, so a locked boss shows no
        // stars.
        _stars[i]->SetActive(!IsLocked(boss));
        // Art changes by sprite, the plain circles by colour. With 2 stars won, indexes 0 and 1
        // are lit.
        if (art) {
            _stars[i]->SetSprite(won ? art : IconArt::Or("estrela_vazia", art));
        } else {
            _stars[i]->SetColor(won ? Lux::GoldLight : kBlack.WithAlpha(0.35f));
        }
    }
}

}  // namespace Devaze::Game
