/*
 * Shows the tutorial one step at a time: text and answers on the left, example cards on a table at
 * the right. The widgets are built once, and Show() refills them from the step at _index, so
 * opening, moving forward and going back share one path. A step with answers holds the next button
 * back until Choose() runs. Both skipping and passing the last step end in Finish().
 */
#include "app/settings/TutorialPanel.h"

#include "app/settings/TutorialSteps.h"
#include "ui/Formats.h"
#include "ui/Settings.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

constexpr Color kFelt{0.12f, 0.3f, 0.72f};
constexpr std::string_view kNextLabel = "PRÓXIMO ▶";

int LastStep() {
    return Count(TutorialSteps()) - 1;
}

std::string Dots(int current) {
    std::string dots;
    // For the second of four steps this gives "○  ●  ○  ○".
    for (int i = 0; i <= LastStep(); ++i) dots.append(i > 0 ? "  " : "").append(i == current ? "●" : "○");
    return dots;
}

}  // namespace

// Places the cards by their centres. The board's five start at 204 with a step of 118 and end at
// 676, which centres them on 440, the middle of the 880-wide table.
void TutorialPanel::CardGroup::AddCards(Node& table, int count, Vec2 first, float step, float width) {
    for (int i = 0; i < count; ++i) {
        CardUi::PlaceCenter(cards.emplace_back(CardUi::Create(table, "", width)), first.x + step * i, first.y);
    }
}

// Reuses the cards made by AddCards(). Three codes on the five-card board hide the last two, no
// codes hide the caption as well, and codes beyond the number of cards are ignored.
void TutorialPanel::CardGroup::Show(std::span<const std::string_view> codes) {
    caption->SetActive(!codes.empty());
    for (int i = 0; i < Count(cards); ++i) {
        cards[i].root->SetActive(i < Count(codes));
        if (i < Count(codes)) CardUi::Set(cards[i], codes[i]);
    }
}

TutorialPanel::TutorialPanel(UiKit& app) : OverlayOf(app, "TutorialPanel", "COMO JOGAR", Lux::GoldLight, false) {
    BuildText();
    BuildTable();
    BuildFooter();
}

void TutorialPanel::BuildText() {
    Image& card = Place(App.Card(Stage, "Text"), {80, 130, 840, 700});
    _title = Place(App.T(card, "Title", 40, Align::Left, Lux::GoldLight), {36, 20, 770, 60});
    _body = Place(App.T(card, "Sub", 30, Align::UpperLeft, kWhite.WithAlpha(0.9f)), {36, 96, 770, 440}).SetWrap();
    for (int i = 0; i < Count(_choiceBtns); ++i) {
        _choiceBtns[i] = Place(App.Btn(card, "Answer", kBlue, 30), {36 + 258.f * i, 560, 246, 84});
        _choiceBtns[i]->OnClick([this, i] { Choose(i); });
    }
    // Shares the space of the answer buttons, which is why Choose() hides them before it writes
    // here.
    _reaction = Place(App.T(card, "Sub", 27, Align::UpperLeft, Lux::Mint), {36, 560, 770, 130}).SetWrap();
}

void TutorialPanel::BuildTable() {
    Image& table = Place(App.Card(Stage, "Table", true), {960, 130, 880, 700});
    Place(App.Img(table, "Rim", Lux::GoldDeep, true), {40, 50, 800, 580});
    // Lies 12 inside the rim on each side, so a border of that width stays visible.
    Place(App.Img(table, "Felt", kFelt, true), {52, 62, 776, 556});
    const auto caption = [&](std::string_view text, Color color, Rect area) -> Label& {
        return Place(App.T(table, "Sub", 24, Align::Center, color), area).SetText(text);
    };

    _board.caption = caption("MESA", kWhite.WithAlpha(0.55f), {0, 210, 880, 30});
    _board.AddCards(table, 5, {204, 330}, 118, 100);
    _opp.AddCards(table, 2, {400, 138}, 90, 84);
    _hole.AddCards(table, 2, {394, 518}, 112, 100);
    _opp.caption = caption("BOT", kWhite.WithAlpha(0.6f), {280, 66, 320, 30});
    _hole.caption = caption("VOCÊ", Lux::GoldLight, {280, 592, 320, 30});
    _line = Place(App.T(table, "Sub", 28, Align::Center, Lux::GoldLight), {40, 640, 800, 50}).SetWrap();
}

void TutorialPanel::BuildFooter() {
    _dots = Place(App.T(Stage, "Sub", 30, Align::Center, Lux::GoldLight), {660, 850, 600, 40});
    _skip = Place(App.Btn(Stage, "PULAR", kSlate, 32), {80, 920, 260, 90}).OnClick([this] { Finish(); });
    _prev = Place(App.Btn(Stage, "◀ VOLTAR", kBlue, 34), {1060, 920, 360, 90}).OnClick([this] { Go(-1); });
    _next = Place(App.Btn(Stage, kNextLabel, kAmber, 34), {1480, 920, 360, 90}).OnClick([this] { Go(1); });
}

// Each opening starts again from the first step.
void TutorialPanel::OnOpen() {
    _index = 0;
    Show();
}

// Resets everything that an earlier step or answer changed. Going back to a practice step
// therefore asks its question afresh.
void TutorialPanel::Show() {
    const TutorialStep& step = TutorialSteps()[_index];
    _title->SetText(step.title);
    _body->SetText(step.body);
    _reaction->SetText("");
    for (int i = 0; i < Count(_choiceBtns); ++i) {
        // Null past the end of the list: a step with two answers hides the third button, and a
        // step without a question hides all three.
        const TutorialStep::Answer* answer = ItemAt(step.choices, i);
        _choiceBtns[i]->SetText(answer ? answer->label : "").SetActive(answer != nullptr);
    }

    _hole.Show(step.hole);
    _opp.Show(step.opponent);
    _board.Show(step.board);
    _line->SetText(step.chipsLine);

    const bool last = _index == LastStep();
    _dots->SetText(Dots(_index));
    // On the last step the next button finishes too, so skipping has no use.
    _skip->SetActive(!last);
    _prev->SetEnabled(_index > 0);
    _next->SetText(last ? "COMEÇAR A JOGAR" : kNextLabel).SetEnabled(step.choices.empty());
}

void TutorialPanel::Go(int delta) {
    // Keeps _index within the steps: moving on from the last one finishes, and a move before the
    // first stays at 0.
    if (_index + delta > LastStep()) {
        Finish();
        return;
    }
    _index = std::max(_index + delta, 0);
    Show();
}

// A wrong answer unlocks the next button as well; it differs in the colour and the sound.
void TutorialPanel::Choose(int choice) {
    const TutorialStep::Answer& answer = TutorialSteps()[_index].choices.at(choice);
    for (const Ref<Button>& button : _choiceBtns) button->Hide();
    _reaction->SetText(answer.reaction).SetColor(answer.wrong ? ExtraFmt::Bad() : ExtraFmt::Good());
    Sfx::Play(answer.wrong ? Sfx::Kind::Fold : Sfx::Kind::Chip);
    _next->SetEnabled(true);
}

void TutorialPanel::Finish() {
    // Closing by another route bypasses this, so the tutorial then doesn't count as done.
    Settings::TutorialDone.Set(true);
    Close();
}

}  // namespace Devaze::Game
