#pragma once

#include <optional>

#include "platform/widgets/Button.h"
#include "table/TableState.h"

namespace Devaze::Game {

class UiKit;

/// The player's place and the standings. The card comes a moment after the player is out, and again when the
/// tournament ends.
class TournamentResult {
public:
    TournamentResult(const UiKit& kit, Node& parent);

    void Update(const TableState& state);
    void Tick(const TableState& state);
    void Reset();

    Ref<Button> MenuBtn;
    /// The player is shown to be the champion. Once for each stay at a table.
    Event<> Celebrated;

private:
    static constexpr int StandingRows = 6;

    struct Row {
        Ref<Label> place, name, prize;
    };

    void ShowTournamentResult(const TableState& state, const TournamentViewDto& tournament);
    void ShowOwnResult(const TournamentViewDto& tournament);
    void ShowStandings(const TableState& state, const TournamentViewDto& tournament);

    Ref<Image> _tourResult;
    Ref<Label> _resultTitle, _resultSub;
    std::array<Row, StandingRows> _rows;
    Ref<Button> _resultWatch;

    std::optional<double> _resultShowAt;
    /// The place and phase that the card was last scheduled for.
    std::string _resultSeen;
    bool _resultSound = false;
    bool _celebrated = false;
};

}  // namespace Devaze::Game
