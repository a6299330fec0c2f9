/*
 * Holds the fixed layout, art names and texts of each kind of hall as constant data, looked up by
 * `SpecOf`. Slots place the pictures on the stage, and parts place the badges relative to a
 * picture, so one set of parts serves tables of different scales.
 */
#include "lobby/halls/HallSpec.h"

namespace Devaze::Game {
namespace {

constexpr float HallArtW = 800, HallArtH = 500;
constexpr std::string_view HallHintTables = "Toque numa mesa para escolher · toque de novo para sentar";
constexpr std::string_view kShortOfBuyIn = "para o buy-in desta mesa";

// At scale 0.6 a picture is 480 wide, which is the step between the back slots; at 0.76 it is 608,
// the step between the front ones. The front row must stay last, because Omaha takes just those
// three with `last(3)`.
constexpr HallSlot HallSlots[] = {{{240, 238}, 0.6f, 0.8f}, {{720, 238}, 0.6f, 0.8f}, {{1200, 238}, 0.6f, 0.8f},
                                  {{48, 520}, 0.76f},       {{656, 520}, 0.76f},      {{1264, 520}, 0.76f}};
constexpr HallSlot kMachineSlots[] = {
    {{64, 262}, 0.86f}, {{524, 262}, 0.86f}, {{984, 262}, 0.86f}, {{1444, 262}, 0.86f}};

// Centre and size are fractions: this plaque spans 0.865 ± 0.13 of the height, so it ends just
// inside the lower edge.
constexpr HallPart TablePlaque{{0.5f, 0.865f}, {0.7f, 0.26f}};
constexpr HallPart TableSeats{{0.84f, 0.1f}, {0.26f, 0.11f}};
constexpr HallPart TableLock{{0.5f, 0.42f}, {0.4f, 0.13f}};

// clang-format off
/// In the order of `HallKind`.
const HallSpec HallSpecs[] = {
    {"Devaze", "LobbyArt", "table_", HallHintTables, kShortOfBuyIn, 1,
     HallSlots, {HallArtW, HallArtH}, TablePlaque, TableSeats, TableLock},
    {"Omaha", "LobbyArt", "table_", "OMAHA PLO  ·  toque numa mesa para escolher · de novo para sentar", kShortOfBuyIn, 1,
     std::span(HallSlots).last(3), {HallArtW, HallArtH}, TablePlaque, TableSeats, TableLock},
    {"Blackjack", "LobbyArt_BJ", "table_", HallHintTables, "para a aposta mínima desta mesa", 20,
     HallSlots, {HallArtW, HallArtH}, TablePlaque, TableSeats, TableLock},
    {"VideoPoker", "LobbyArt_VP", "maquina_", "Toque numa máquina para escolher · toque de novo para jogar",
     "para jogar nesta máquina", 100,
     kMachineSlots, {480, 720}, {{0.5f, 0.92f}, {0.78f, 0.13f}}, std::nullopt, {{0.5f, 0.41f}, {0.6f, 0.08f}}},
};
// clang-format on

}  // namespace

// The kind is used directly as an index, so the rows must follow the order of the enum, and a new
// kind needs its row in the same position.
const HallSpec& SpecOf(HallKind kind) {
    return HallSpecs[static_cast<int>(kind)];
}

}  // namespace Devaze::Game
