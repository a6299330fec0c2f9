/*
 * Builds the table's scene once, then redraws it from each state. `Draw` settles the earlier deal,
 * shows seats and board, and only then schedules cards and chips by comparing with the state
 * before, which it replaces as its last step. `Tick` moves what was scheduled and refits the
 * camera when the screen changes. Cards and seats are made at the start and reused, so the
 * pointers kept to them hold for the view's whole life.
 */
#include "table/view/TableView.h"

#include "platform/gfx/Screen.h"
#include "table/hands/HandEvaluator.h"
#include "table/view/Props.h"
#include "table/view/TableCamera.h"
#include "table/view/TableDealer.h"
#include "ui/catalog/CampoCarpetes.h"
#include "ui/catalog/Campos.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Game {
namespace {

/// Behind every canvas.
constexpr int kSortOrder = -100;
constexpr Color kBackground{0.015f, 0.03f, 0.11f};
/// Flat, with the top of the picture towards +z.
constexpr Vec3 kAlongTheTable{90, 0, 0};

Vec2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

}  // namespace

// Members are built in the order the header declares them: `_textures` and `_scene` must stay
// ahead of the parts that are given them here.
TableView::TableView(TableDealer& dealer)
    : _dealer(dealer),
      _textures(TableTextures::BuildTextures()),
      _scene(kSortOrder, kBackground),
      _carpet(_scene.Root().Add<MeshObject>("Carpet", Props::TiledPlane(40, 50, 26))),
      _tableTop(Props::Quad(_scene.Root(), "Table", {{}, -20, {0, -0.01f, 0}, kTableTopSize, kAlongTheTable})),
      _potPile(_scene.Root(), ChipPile::Kind::Pot, _textures),
      _flyers(_scene.Root(), _textures) {
    BuildTable();
    RefitCamera();
    // The felt is painted by `Reset`, on entering: the table is built at the start, where no first screen shows it.
}

void TableView::BuildTable() {
    Object3D& table = _scene.Root();
    // The flat layers rise in height and sorting order alike: carpet -0.05 and -30, light -0.04
    // and -29, table top -0.01 and -20, slots 0.005 and -18. A new layer needs a place in both.
    _carpet.SetPosition({0, -0.05f, 0});
    _carpet.SetSortingOrder(-30);
    Props::Quad(table, "Spot", {_textures.Spot, -29, {0, -0.04f, 0}, {15, 23}, kAlongTheTable});

    for (int slot = 0; slot < kBoardCards; ++slot) {
        // Slot 2 is the middle: slot 0 lies at z = -1.9, slot 2 at 0 and slot 4 at 1.9.
        const float z = (slot - 2) * 0.95f;
        const std::string number = std::to_string(slot);
        Props::Quad(table, "Slot" + number,
                    {_textures.Slot, -18, {-0.55f, 0.005f, z}, {0.8f, 1.12f}, Props::kLyingFlat});
        // `_board` and `_seats` are deques because adding at the end leaves earlier elements where
        // they are. In a vector, growth would break the pointers in `_allCards`.
        CardView& card = _board.emplace_back(table, "Board" + number, _textures);
        card.LayFlat({{-0.55f, 0.02f, z}, 0.8f});
        _allCards.push_back(&card);
    }
    _potPile.Place({-1.15f, 0, 0});

    for (int seat = 0; seat < MaxSeats; ++seat) {
        for (CardView& card : _seats.emplace_back(table, seat, _textures).Cards()) _allCards.push_back(&card);
    }
}

void TableView::RefreshFelt() {
    _tableTop.SetTexture(TableTextures::TableTop(Campos::FeltDaMesa(Collection::Felt())));
}

void TableView::RefreshCampoTema() {
    _textures.SetChipStyle(Campos::EstiloAtivo);
    // A felt without a themed carpet gets the usual one back, so the last theme doesn't linger.
    const TexturePtr themed = CampoCarpetes::For(Campos::FeltAtivo);
    _carpet.SetTexture(themed ? themed : _textures.Carpet);
}

void TableView::Reset() {
    // With no state before it, the next `Draw` animates no chips; with the signature empty, it
    // also counts as changed and lands every card.
    _previous.reset();
    _dealSig.clear();
    _seatByUser.clear();
    for (SeatView& seat : _seats) seat.Clear();
    for (CardView& card : _board) card.HideCard();
    ClearHighlight();
    _potPile.DrawPile(0);
    _flyers.Clear();
    _dealer.FinishAll();
    PlaceDealer();

    _textures.CardBack = Collection::CardBackTexture(Collection::CardBack());
    RefreshFelt();
    RefreshCampoTema();
}

void TableView::RefitCamera() {
    // Stores the current size and compares the one before. `_fitSize` starts at zero, so the first
    // call fits the camera; later calls return here until the size changes.
    if (std::exchange(_fitSize, ScreenSize()) == ScreenSize()) return;
    _scene.SetMainCamera(TableCamera::FitCamera());
    PlaceDealer();
}

void TableView::PlaceDealer() {
    std::vector<Vec3> avatars;
    for (const SeatView& seat : _seats) {
        if (seat.IsShown()) avatars.push_back(seat.AvatarWorld());
    }
    _dealer.PlaceDealer(_scene.MainCamera(), avatars);
}

void TableView::Draw(const TableState& state) {
    // Hands with different numbers of hole cards belong to different games, so nothing is animated
    // from one to the other.
    if (_previous && _previous->HoleCount() != state.HoleCount()) _previous.reset();
    RefitCamera();
    // Must come before the seats and the board are drawn: it lands or hides the old cards, and
    // afterwards it would do so to the new ones.
    BeginDealState(state);
    DrawSeats(state);
    DrawBoard(state);
    // The puppet is placed once the shown seats are known, and before `OrderDeal` asks whether it
    // is dealing.
    PlaceDealer();
    OrderDeal(state);
    AnimateChips(state);
    _potPile.DrawPile(state.CollectedPot());
    // Last, since the steps above compare with the earlier state.
    _previous = state;
}

void TableView::DrawSeats(const TableState& state) {
    const std::vector<PlayerViewDto>& players = state.View.players;
    // The list is rotated so that the player's own entry takes seat 0, which `HeroOnScreen` relies
    // on. With six players and the player at index 4, the seats show 4, 5, 0, 1, 2, 3. Without an
    // own entry it starts at index 0. Players beyond `MaxSeats` get no seat, and `SeatOf` gives
    // null for them.
    const int hero = state.Me() ? static_cast<int>(state.Me() - players.data()) : 0;
    const int count = std::min(Count(players), MaxSeats);

    _seatByUser.clear();
    for (int index = 0; index < count; ++index) {
        const PlayerViewDto& player = players[(hero + index) % Count(players)];
        SeatView& seat = _seats[index];
        _seatByUser[player.userId] = &seat;
        seat.LayoutSeat(count, state.HoleCount());
        seat.DrawSeat(state, player, _previous.has_value());
    }
    for (int index = count; index < MaxSeats; ++index) _seats[index].Hide();
}

void TableView::DrawBoard(const TableState& state) {
    for (int slot = 0; slot < kBoardCards; ++slot) {
        if (const std::string* code = ItemAt(state.View.board, slot)) {
            _board[slot].ShowCardFace(*code);
        } else {
            _board[slot].HideCard();
        }
    }
}

void TableView::Tick() {
    RefitCamera();
    // Includes the cards of the seats, which are in `_allCards` too.
    for (CardView* card : _allCards) card->Tick();
    _flyers.Tick();
    for (SeatView& seat : _seats) seat.Tick();
}

// Gives an empty name, and leaves the glow as it is, when the player has no seat or the hand can't
// be evaluated. It doesn't put out hole cards lit for another player; `ClearHighlight` does.
std::string TableView::Highlight(const TableState& state, const PlayerViewDto& player) {
    SeatView* seat = SeatOf(player.userId);
    if (!seat || !state.CanEvaluate(player)) return "";

    std::vector<std::string> codes = player.hole;
    codes.insert(codes.end(), state.View.board.begin(), state.View.board.end());
    const HandEvaluator::HandInfo hand = HandEvaluator::Evaluate(codes);
    for (int index = 0; index < Count(codes); ++index) {
        // `involved` follows the order of `codes`, hole cards first and then the board. With two
        // hole cards, index 3 is `_board[1]`.
        CardView& card = index < kHoldemHoleCards ? seat->Cards()[index] : _board[index - kHoldemHoleCards];
        card.SetGlow(hand.involved[index]);
    }
    return hand.name;
}

void TableView::ClearHighlight() {
    for (CardView* card : _allCards) card->SetGlow(false);
}

SeatView* TableView::SeatOf(std::string_view userId) const {
    const auto found = _seatByUser.find(userId);
    // An empty id finds nobody, even if a drawn player carries one.
    return userId.empty() || found == _seatByUser.end() ? nullptr : found->second;
}

}  // namespace Devaze::Game
