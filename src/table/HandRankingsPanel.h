#pragma once

#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// The nine poker hands, strongest first, each with an example.
class HandRankingsPanel : public OverlayOf<UiKit> {
public:
    explicit HandRankingsPanel(UiKit& app);

    /// Lays out one example a frame: painting all their faces at once would stall the first opening.
    void Tick() override;

private:
    /// Starts the examples over, so that they show the deck now in use.
    void OnOpen() override { _examplesShown = 0; }

    /// The node that holds each row's cards.
    std::vector<Ref<Node>> _examples;
    int _examplesShown = 0;
};

}  // namespace Devaze::Game
