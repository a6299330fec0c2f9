#pragma once

#include <optional>

#include "platform/widgets/Label.h"
#include "table/TableState.h"

namespace Devaze::Game {

/// Announces each bounty that the player takes. Those from before the table's first state are old news.
class KnockoutLine {
public:
    explicit KnockoutLine(Node& parent);

    void ShowKnockouts(const TableState& state);
    void Reset();
    void Tick();

private:
    Ref<Label> _koText;
    double _koUntil = 0;
    std::optional<int> _lastKnockoutSeq;
};

}  // namespace Devaze::Game
