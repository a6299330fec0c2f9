#pragma once

#include "platform/gfx/Drawable3D.h"
#include "table/view/TableTextures.h"

namespace Devaze::Game {

/// An amount on the felt: a few columns of chips under a tag.
class ChipPile {
public:
    enum class Kind { Pot, Bet };

    struct Column {
        int denomination = 0;  ///< a `ChipSet` index
        int chips = 0;

        bool operator==(const Column&) const = default;
    };

    static constexpr float kChipSize = 0.52f;

    /// The largest denominations first: at most five columns of at most eight chips.
    static std::vector<Column> ColumnsOf(int amount);

    ChipPile(Object3D& parent, Kind kind, const TableTextures& textures);

    /// With `tagDown` the tag hangs below the chips. It takes effect at the next `DrawPile`.
    void Place(Vec3 at, bool tagDown = false);
    Vec3 WorldPosition() const { return _root.WorldPosition(); }

    /// Shows nothing for an amount below 1.
    void DrawPile(int amount);

private:
    struct Chip {
        MeshObject& quad;
        TextMesh& value;
    };

    void SetTag(const std::string& text);
    const Chip& NextChip(int index);

    const TableTextures& _textures;
    Kind _kind;
    Object3D& _root;
    Object3D& _tag;
    MeshObject& _tagBg;
    TextMesh& _label;
    MeshObject& _tagIcon;
    std::vector<Chip> _chips;
    bool _tagDown = false;
    int _amount = -1;  ///< as last drawn
};

}  // namespace Devaze::Game
