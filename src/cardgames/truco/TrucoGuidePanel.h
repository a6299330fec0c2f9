#pragma once

#include "root/TabStrip.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// How the three Truco variants are played, and what the partner signals mean.
class TrucoGuidePanel : public OverlayOf<UiKit> {
public:
    static constexpr int TabCount = 4;

    explicit TrucoGuidePanel(UiKit& app);

    void SetTab(int index);

private:
    /// Where a card goes. It is made when its tab shows, in the deck of that moment.
    struct CardPlace {
        Ref<Node> holder;
        std::string code;
    };

    struct Tab {
        Ref<Node> go;
        std::vector<CardPlace> cards;
    };

    struct Row;

    void OnOpen() override { SetTab(_current); }
    Tab& BuildTab(int index, std::string_view hint);
    Node& AddBox(Tab& tab, std::string_view title, Rect area, bool highlight);
    void AddRow(Tab& tab, const Row& row, float top, float step, bool highlight);
    void AddSignals(Tab& tab);
    void AddRules(Tab& tab, const std::vector<std::string_view>& rules, float top, float height);

    TabStrip _tabBtn;
    std::array<Tab, TabCount> _tabs;
    int _current = 0;
};

}  // namespace Devaze::Game
