/*
 * Keeps a rebuy and an add-on button that appear only while there is text for them. Offer lays
 * them out, then sets each caption and shows or hides its button.
 */
#include "table/hud/RebuyButtons.h"

#include "table/hud/TableWidgets.h"

namespace Devaze::Game {

using namespace TableWidgets;

namespace {

Button& OfferButton(Node& parent, std::string_view label, int fontSize) {
    Button& button = MakeActionButton(parent, label, fontSize);
    button.Caption().SetLineSpacing(0.85f);
    button.Hide();
    // A click takes the offer away at once, and the next Offer may bring it back.
    return button.OnClick([&button] { button.Hide(); });
}

}  // namespace

RebuyButtons::RebuyButtons(Node& parent)
    : RebuyBtn(OfferButton(parent, "Recomprar", 38)), AddonBtn(OfferButton(parent, "Add-on", 34)) {}

void RebuyButtons::Offer(const TableTexts::Offers& offers) const {
    LayoutRebuyButtons(!offers.Rebuy.empty() && !offers.Addon.empty());
    RebuyBtn->SetText(offers.Rebuy).SetActive(!offers.Rebuy.empty());
    AddonBtn->SetText(offers.Addon).SetActive(!offers.Addon.empty());
}

void RebuyButtons::LayoutRebuyButtons(bool both) const {
    // Two offers split the bar with a gap of 0.01, while a single one fills it.
    Bar(*RebuyBtn, kBarLeft, both ? 0.495f : kBarRight);
    Bar(*AddonBtn, both ? 0.505f : kBarLeft, kBarRight);
}

}  // namespace Devaze::Game
