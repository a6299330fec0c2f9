#pragma once

#include <map>

#include "platform/core/Event.h"
#include "platform/gfx/Scene3D.h"
#include "table/view/FlyingChips.h"
#include "table/view/SeatView.h"

namespace Devaze::Game {

class TableDealer;

/// The table in 3D: the room, the board, the pot and the seats. It draws each state whole, and animates what differs
/// from the one before.
class TableView {
public:
    explicit TableView(TableDealer& dealer);

    void SetShown(bool shown) { _scene.Root().SetActive(shown); }
    /// An empty table, with the player's card back and the felt, chips and carpet of the preset being played.
    void Reset();
    /// The next state is drawn without animating from the last.
    void Resync() { _previous.reset(); }

    void Draw(const TableState& state);
    void Tick();

    /// Lights the cards that make a player's best hand, and returns its name.
    std::string Highlight(const TableState& state, const PlayerViewDto& player);
    void ClearHighlight();

    /// The seat that shows a player, or null.
    SeatView* SeatOf(std::string_view userId) const;
    /// In screen pixels.
    Vec2 AvatarOnScreen(const SeatView& seat) const { return _scene.MainCamera().ToScreen(seat.AvatarWorld()); }
    Vec2 HeroOnScreen() const { return AvatarOnScreen(_seats.front()); }

    /// A pot is on its way to the player.
    Event<> Won;

private:
    void BuildTable();
    void RefreshFelt();
    void RefreshCampoTema();
    void RefitCamera();
    void DrawSeats(const TableState& state);
    void DrawBoard(const TableState& state);
    void PlaceDealer();

    // TableViewDeal.cpp
    void BeginDealState(const TableState& state);
    void FinishDeal();
    void OrderDeal(const TableState& state);
    void Schedule(CardView& card, float delay, float cycle);

    // TableViewChips.cpp
    void AnimateChips(const TableState& state);
    void AnimateBet(const TableState& state, const PlayerViewDto& player);
    void AnimatePayouts(const TableState& state);

    /// A hand begins right after the last one ended.
    bool IsNewHand(const TableState& state) const {
        return _previous && _previous->IsComplete() && state.View.phase == "preflop";
    }

    TableDealer& _dealer;
    TableTextures _textures;
    Scene3D _scene;
    MeshObject& _carpet;
    MeshObject& _tableTop;
    std::deque<CardView> _board;
    ChipPile _potPile;
    std::deque<SeatView> _seats;
    FlyingChips _flyers;
    std::vector<CardView*> _allCards;

    std::map<std::string, SeatView*, std::less<>> _seatByUser;
    /// None before the first state, after a lost connection and when the game changes.
    std::optional<TableState> _previous;
    std::string _dealSig;
    /// The screen's size when the camera was fitted.
    Vec2 _fitSize{};
};

}  // namespace Devaze::Game
