#pragma once

#include <optional>

#include "platform/widgets/Button.h"
#include "table/TableState.h"

namespace Devaze::Game {

class UiKit;

/// The daily challenge and the campaign's bosses: a header while they are played, and the result at the end.
class ChallengeOverlay {
public:
    ChallengeOverlay(const UiKit& kit, Node& parent);

    void UpdateChallengeUi(const TableState& state);
    void Tick();
    void Reset();

    Ref<Button> MenuBtn;

private:
    void PrepareResult(const ChallengeDto& challenge, const ChallengeResultDto& result);

    Ref<Label> _chalHead;
    Ref<Image> _chalResult;
    Ref<Label> _chalTitle, _chalBody;
    /// When the result shows.
    std::optional<double> _chalEndedAt;
};

}  // namespace Devaze::Game
