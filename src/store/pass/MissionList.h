#pragma once

#include "store/StoreRoot.h"
#include "store/StoreStyle.h"

namespace Devaze::Game {

/// A card with the first three missions of a list.
class MissionList {
public:
    MissionList(StoreRoot& app, Node& page, std::string_view heading, Rect area);

    void Show(const std::vector<MissionDto>& missions);

    /// For the owner's countdown.
    Ref<Label> Reset;

private:
    static constexpr int Rows = 3;

    struct MissionRow {
        void Build(StoreRoot& app, Node& card, float top);
        void Fill(const MissionDto& mission);

        Ref<Image> root;
        Ref<Label> title;
        ProgressBar bar;
        Ref<Label> progress;
        Ref<Label> reward;
        Ref<Label> xp;
        Ref<Button> button;
        std::string id;
    };

    std::array<MissionRow, Rows> _rows;
};

}  // namespace Devaze::Game
