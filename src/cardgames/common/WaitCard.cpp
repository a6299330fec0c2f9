/*
 * Builds the card that covers the table before play and rewrites it while the player waits. The
 * constructor creates the nodes once; afterwards the methods change text, colour, visibility and
 * place on them. ShowJoining hides the details node, and with it the seat boxes and the countdown,
 * while ShowRoom brings it back with each box hidden. The caller then fills boxes one by one
 * through ShowSeat, which ends in ShowVacant or ShowPlayer, and both of those go through ShowBox.
 */
#include "cardgames/common/WaitCard.h"

#include "ui/Formats.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Game {

using namespace CardGameColors;

WaitCard::WaitCard(UiKit& app, Node& stage, Color dimmer) : TableCard(app, stage, "Wait", {1400, 780}, dimmer) {
    Image& seal = Place(app.Card(Card, "Seal"), {540, 30, 320, 44});
    _seal = CardText("SealText", 26, Us, {0, 0, 320, 44}, Align::Center, &seal);
    _title = DisplayText("Title", 60, Gold, {0, 92, 1400, 84});
    Place(app.Img(Card, "Rule", Gold.WithAlpha(0.65f)), {420, 184, 560, 2});
    _body = DisplayText("Body", 40, kWhite, {60, 204, 1280, 60}).SetBestFit(24, 40);

    // Must come before the boxes and the countdown, which are added under this node so that one
    // Hide or Show covers them together.
    _details = Stretch(Card->Add("Details"));
    for (int box = 0; box < WaitSeats; ++box) _boxes[box] = BuildBox(box);
    BuildCountdown();
    _note = CardText("Note", 28, kPaleBlue.WithAlpha(0.9f), {0, 702, 1400, 44});
}

WaitCard::SeatBox WaitCard::BuildBox(int box) const {
    Node& root = _details->Add("WSeat" + std::to_string(box));
    // The order follows the fields of SeatBox. The parts centre on x = 100, the middle of the
    // 200-wide box that ShowBox places: the ring at 38 + 62, the avatar at 46 + 54, the name at
    // -20 + 120.
    return {root, Place(App->Img(root, "Ring", App->RingSprite(), Us), {38, 0, 124, 124}),
            Place(App->Img(root, "Avatar", kWhite), {46, 8, 108, 108}).SetKeepAspect(),
            DisplayText("Q", 70, kPaleBlue.WithAlpha(0.6f), {38, 20, 124, 84}, &root).SetText("?"),
            DisplayText("Name", 32, Us, {-20, 134, 240, 44}, &root).SetWrap(false).SetBestFit(20, 32)};
}

void WaitCard::BuildCountdown() {
    _beforeCount = CardText("CountA", 34, kPaleBlue, {280, 596, 300, 60}, Align::Right, &Details());
    Place(App->Img(_details, "CountRing", App->CircleSprite(), Gold), {652, 578, 96, 96});
    // Inset by 6 on each side of the ring's circle, which leaves a gold rim.
    Place(App->Img(_details, "CountDisc", App->CircleSprite(), {0.02f, 0.04f, 0.16f}), {658, 584, 84, 84});
    _count = DisplayText("Count", 50, Gold, {652, 578, 96, 96}, &Details());
    _afterCount = CardText("CountB", 34, kPaleBlue, {820, 596, 300, 60}, Align::Left, &Details());
}

void WaitCard::SetStake(int stake, const std::string& prizeNote) const {
    if (stake <= 0) {
        _seal->SetText("PARTIDA AMISTOSA").SetColor(Us);
        _note->SetText("Os lugares vazios são completados por bots. Sem aposta, só diversão.");
        return;
    }
    _seal->SetText("VALENDO FICHAS").SetColor(Gold);
    _note->SetText("Entrada de " + PageStyle::Chips(stake) + " fichas, cobrada quando a partida começa. " + prizeNote);
}

void WaitCard::ShowJoining(std::string_view body) const {
    Root->Show();
    _title->SetText("ENTRANDO NA MESA...");
    _body->SetText(body);
    _details->Hide();
}

void WaitCard::ShowRoom(std::string_view body, int secondsLeft) const {
    Root->Show();
    _title->SetText("AGUARDANDO JOGADORES");
    _body->SetText(body);
    _details->Show();
    // A smaller table fills fewer boxes: with two seats, boxes 2 and 3 simply stay hidden.
    for (const SeatBox& box : _boxes) box.root->Hide();

    const bool counting = secondsLeft > 0;
    _beforeCount->SetText(counting ? "COMEÇA EM" : "AGUARDANDO");
    _count->SetText(counting ? std::to_string(secondsLeft) : "…");
    _afterCount->SetText(counting ? PageStyle::Plural(secondsLeft, "SEGUNDO", "SEGUNDOS") : "");
}

const WaitCard::SeatBox& WaitCard::ShowBox(int box, float centerX, bool taken) const {
    // Throws std::out_of_range for a box outside 0 to WaitSeats - 1.
    const SeatBox& shown = _boxes.at(box);
    Place(*shown.root, {centerX - 100, 300, 200, 250}).Show();
    shown.avatar->SetActive(taken);
    shown.question->SetActive(!taken);
    return shown;
}

void WaitCard::ShowVacant(int box, float centerX) const {
    const SeatBox& shown = ShowBox(box, centerX, false);
    shown.ring->SetColor(kPaleBlue.WithAlpha(0.5f));
    shown.name->SetText("Vago").SetColor(kPaleBlue.WithAlpha(0.7f));
}

void WaitCard::ShowPlayer(int box, float centerX, int avatar, const std::string& userId, const std::string& username,
                          bool own) const {
    const SeatBox& shown = ShowBox(box, centerX, true);
    shown.avatar->SetSprite(Avatars::SpriteOf(Blocklist::AvatarSeed(avatar, userId), 128));
    shown.ring->SetColor(own ? Us : Gold);
    shown.name->SetText(own ? "Você" : Blocklist::Name(userId, username)).SetColor(own ? Us : kWhite);
}

}  // namespace Devaze::Game
