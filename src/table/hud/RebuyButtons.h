#pragma once

#include "platform/widgets/Button.h"
#include "table/TableTexts.h"

namespace Devaze::Game {

/// The rebuy and the add-on, which take the action bar's place. A tap hides its button until the next state.
struct RebuyButtons {
    explicit RebuyButtons(Node& parent);

    void Offer(const TableTexts::Offers& offers) const;
    bool AnyShown() const { return RebuyBtn->IsActive() || AddonBtn->IsActive(); }

    Ref<Button> RebuyBtn, AddonBtn;

private:
    /// Side by side, or each across the whole bar.
    void LayoutRebuyButtons(bool both) const;
};

}  // namespace Devaze::Game
