/*
 * Draws an amount as columns of chips with a tag that states it. DrawPile splits the amount with
 * ColumnsOf, takes chip objects from a pool that only grows, and hides those it doesn't need. The
 * last amount is remembered, so repeated calls with the same one cost nothing.
 */
#include "table/view/ChipPile.h"

#include "platform/core/Text.h"
#include "table/view/Props.h"
#include "ui/catalog/ChipSet.h"
#include "ui/kit/CasinoUi.h"
#include "ui/kit/Lux.h"

namespace Devaze::Game {
namespace {

constexpr int kMaxColumns = 5, kMaxChipsPerColumn = 8;
constexpr int kBottomChipOrder = -10;
constexpr float kLabelSize = 1.14f * 0.026f;

}  // namespace

std::vector<ChipPile::Column> ChipPile::ColumnsOf(int amount) {
    std::vector<Column> columns;
    while (amount > 0 && Count(columns) < kMaxColumns) {
        const int denomination = ChipSet::Index(amount);
        const int value = ChipSet::Values[denomination];
        // Chips above the eighth are dropped while the remainder goes on. If 950 picked a value of
        // 100, it would give eight chips, not nine, and leave 50. The chips may thus show less
        // than the tag.
        columns.push_back({denomination, std::min(amount / value, kMaxChipsPerColumn)});
        amount %= value;
    }
    return columns;
}

ChipPile::ChipPile(Object3D& parent, Kind kind, const TableTextures& textures)
    : _textures(textures),
      _kind(kind),
      _root(parent.Add(kind == Kind::Pot ? "Pot" : "Bet")),
      _tag(Props::Billboard(_root, "Label", {0, 0.05f, 0})),
      _tagBg(Props::Quad(_tag, "TagBg", {kind == Kind::Pot ? textures.BannerPill : textures.Tag, 5})),
      _label(Props::Text(_tag, "Amount", {kLabelSize, 7, {}, &LuxFonts::CondBold(), Lux::Ink})),
      _tagIcon(Props::Quad(_tag, "TagIcon", {textures.ChipGold, 7, {}, Vec2(0.34f)})) {
    _tag.Hide();
}

void ChipPile::Place(Vec3 at, bool tagDown) {
    _root.SetPosition(at);
    // The tag's height is worked out only while drawing, so forgetting the amount forces the next
    // DrawPile to run in full.
    if (std::exchange(_tagDown, tagDown) != tagDown) _amount = -1;
}

void ChipPile::DrawPile(int amount) {
    if (std::exchange(_amount, amount) == amount) return;
    for (const Chip& chip : _chips) chip.quad.Hide();
    SetTag(amount > 0 ? (_kind == Kind::Pot ? "POTE " : "") + CasinoUi::Short(amount) : "");

    const std::vector<Column> columns = ColumnsOf(amount);
    int used = 0;
    for (int column = 0; column < Count(columns); ++column) {
        const auto [denomination, chips] = columns[column];
        for (int level = 0; level < chips; ++level) {
            // These references point into _chips, which the next call to NextChip may reallocate,
            // so they mustn't outlive this pass.
            const auto& [quad, value] = NextChip(used++);
            // Centres the columns: three of them stand at -0.56, 0 and 0.56.
            quad.SetPosition({0, 0.05f * level + 0.02f, (column - (Count(columns) - 1) / 2.f) * 0.56f});
            quad.SetTexture(_textures.Chips[denomination]);
            quad.SetSortingOrder(kBottomChipOrder + level);
            quad.Show();
            // Shares its order with the chip one level up, which does no harm because only the top
            // chip carries a text.
            value.SetSortingOrder(kBottomChipOrder + level + 1);
            value.SetText(level == chips - 1 ? ChipSet::LabelOf(denomination) : "");
        }
    }
}

void ChipPile::SetTag(const std::string& text) {
    _tag.SetActive(!text.empty());
    _label.SetText(text);

    // The width is estimated at 0.15 a character. Four characters give 0.6 and a tag 1.22 wide,
    // with the label centred at -0.17 and the icon at 0.35.
    const float textWidth = 0.15f * Text::Length(text);
    const float width = textWidth + 0.62f;
    const float height = (_kind == Kind::Pot ? 0.4f : 0.66f) - (_tagDown ? 1.05f : 0);
    _tagBg.SetScale({width, 0.46f, 1});
    _tagBg.SetPosition({0, height, 0});
    _label.SetPosition({(textWidth - width) / 2 + 0.14f, height, -0.03f});
    _tagIcon.SetPosition({width / 2 - 0.26f, height, -0.03f});
    _tagIcon.SetTexture(_textures.ChipGold);
}

// Indices must come in sequence from 0, since a call adds at most one chip. The value is a child
// of the quad and is hidden along with it.
const ChipPile::Chip& ChipPile::NextChip(int index) {
    if (index < Count(_chips)) return _chips[index];
    MeshObject& quad = Props::Quad(_root, "Chip", {.size = Vec2(kChipSize), .turn = Props::kLyingFlat});
    TextMesh& value = Props::Text(quad, "Value", {.size = 0.045f, .at = {0, 0, -0.01f}, .font = &LuxFonts::CondBold()});
    _chips.push_back({quad, value});
    return _chips.back();
}

}  // namespace Devaze::Game
