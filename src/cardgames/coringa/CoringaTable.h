#pragma once

#include <optional>

#include "cardgames/common/CardFlight.h"
#include "net/records/CoringaRecords.h"
#include "platform/core/Event.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// The cards on the Coringa table: both piles with the colour to follow, the rivals' backs and the player's hand. It
/// remembers what it drew last, to know which cards fly and from where.
class CoringaTable {
public:
    CoringaTable(UiKit& app, Node& stage, Routines& animations);

    /// Empties the table; the next game is dealt with flights.
    void Clear();
    /// Draws every card anew.
    void Rebuild(const CoringaViewDto& view, bool animated);
    /// The player's next play flies from where that card of the hand lies.
    void NotePlayFrom(int index);
    /// Once a frame: the playable cards float, as soon as all have landed.
    void Bob() const;

    /// A playable card, by its index in the hand.
    Event<int> CardTapped;
    Event<> PileTapped;
    /// The rival in that slot has just come down to one card.
    Event<int> RivalDownToOne;

private:
    enum class Motion { None, Deal, Changes };

    struct HandCard {
        std::string key;
        Vec2 place{};
    };

    struct Bobber {
        Ref<Node> card;
        Vec2 base{};
    };

    /// What the last rebuild drew.
    struct Drawn {
        CoringaCardDto top;
        int color = 0;
        std::vector<int> counts;
        std::vector<HandCard> hand;
    };

    void ShowColor(int color, const CoringaGameDto& game) const;
    void DrawPile(bool canDraw);
    void DrawDiscards(const CoringaViewDto& view, Motion motion);
    CardFlight PlayFlight(const CoringaViewDto& view);
    void DrawBacks(const CoringaViewDto& view, int seat, Motion motion);
    std::vector<HandCard> DrawHand(const CoringaViewDto& view, Motion motion);
    void PlayEffects(const CoringaViewDto& view, int color);

    Image& PlaceCard(const std::optional<CoringaCardDto>& card, float width, Vec2 center, float rotation = 0) const;
    void Launch(Node& card, const CardFlight& flight);

    UiKit& _app;
    Routines& _animations;
    Ref<Node> _marks;
    Ref<Image> _colorRing;
    Ref<Label> _colorText;
    Ref<Label> _pileText;
    Ref<Node> _dyn;

    std::optional<Drawn> _previous;
    std::optional<CoringaCardDto> _underTop;
    std::optional<Vec2> _playFrom;
    std::vector<Bobber> _bobbers;
    /// The last move that was drawn, and the frame-clock second at which the last flight ends.
    int _animLogN = -1;
    double _animEnd = 0;
};

}  // namespace Devaze::Game
