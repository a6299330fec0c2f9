#pragma once

#include "net/records/VideoPokerRecords.h"
#include "platform/core/Routine.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// What each combination pays for one to five coins, in its frame at the top of the video-poker machine.
class PayTable {
public:
    static constexpr int kMaxCoins = 5;
    /// The rows that start inside the frame. Those of a longer table are not read.
    static constexpr int kShownRows = 10;

    PayTable(UiKit& app, Node& parent);

    /// Draws the first rows that it is given, at most `kShownRows`, and keeps those. A short row leaves its last cells
    /// blank.
    void BuildPaytable(const std::vector<PayRowDto>& rows);
    void LightColumn(int coins) const;
    void ClearRows() const;
    /// Pulses for six seconds and then stays lit. A row that was not drawn is ignored.
    Routine HighlightRow(int row, float delay) const;

private:
    void AddText(std::string_view text, int size, Align align, Color color, Rect area) const;

    UiKit& _app;
    Ref<Image> _paytablePanel;
    /// Empty until the rows are drawn.
    Ref<Image> _colHighlight;
    std::vector<Ref<Image>> _rowHighlights;
};

}  // namespace Devaze::Game
