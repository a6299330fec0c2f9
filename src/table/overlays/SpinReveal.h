#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "table/TableState.h"

namespace Devaze::Game {

/// The draw of a Spin tournament's prize multiplier, shown once for each table.
class SpinReveal {
public:
    explicit SpinReveal(Node& parent);

    void Update(const TableState& state);
    void UpdateSpinReveal();
    void Reset();

    /// A large multiplier came up. Raised for a few frames.
    Event<> Celebrated;

private:
    Ref<Image> _spinOverlay;
    Ref<Label> _spinNumber, _spinSub;
    double _spinStart = 0;
    int _spinMult = 0;
    /// The table whose draw was shown.
    std::optional<std::string> _spinSeen;
};

}  // namespace Devaze::Game
