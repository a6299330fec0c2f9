#pragma once

#include <span>

#include "ui/kit/CardUi.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// "COMO JOGAR": teaches Texas Hold'em step by step. Only finishing or skipping it counts as having done it.
class TutorialPanel : public OverlayOf<> {
public:
    explicit TutorialPanel(UiKit& app);

private:
    /// A row of example cards, whose caption shows only with them.
    struct CardGroup {
        Ref<Label> caption;
        std::vector<CardUi::Card> cards;

        /// `first` is the centre of the leftmost card.
        void AddCards(Node& table, int count, Vec2 first, float step, float width);
        void Show(std::span<const std::string_view> codes);
    };

    void BuildText();
    void BuildTable();
    void BuildFooter();

    void OnOpen() override;
    void Show();
    void Go(int delta);
    void Choose(int choice);
    void Finish();

    Ref<Label> _title;
    Ref<Label> _body;
    Ref<Label> _reaction;
    std::array<Ref<Button>, 3> _choiceBtns;

    CardGroup _hole;
    CardGroup _opp;
    CardGroup _board;
    Ref<Label> _line;

    Ref<Label> _dots;
    Ref<Button> _skip;
    Ref<Button> _prev;
    Ref<Button> _next;

    int _index = 0;
};

}  // namespace Devaze::Game
