/*
 * Shows the table's short messages on panels that appear with their text and vanish when it is
 * empty. TextPanel::Set holds that rule, and the setters of TableNotices go through it. Tick adds
 * what depends on time: it animates the hand's banner and clears the status line once its time is
 * over.
 */
#include "table/hud/TableNotices.h"

#include "platform/core/Clock.h"
#include "table/TableStyle.h"
#include "table/hud/TableWidgets.h"

namespace Devaze::Game {

using namespace TableWidgets;

namespace {

constexpr float PanelWidth = 470;
constexpr float kBannerPopSeconds = 0.35f;

TextPanel BuildInfoBox(Node& parent) {
    Image& panel = MakePanel(parent, "InfoBg");
    panel.Pin(Anchor::TopRight, {-24, -20}, {PanelWidth, 150});
    return {panel, FitText(panel, "Info", 20, 30, kWhite, Insets::Sides(12, 6)).SetWrap().SetTruncate()};
}

/// A long status is wider than the gap between the buttons and the info box, so it lies on a backing of its own.
TextPanel BuildStatus(const UiKit& kit, Node& parent) {
    // Both vertical anchors lie on the parent's top edge, so the height comes from the insets
    // alone.
    Node& gap = Frac(parent.Add("StatusGap"), {0, 1, 1, 1}, {1130, -84, 520, 24});
    Image& backing = kit.Img(gap, "StatusBg", {0.01f, 0.02f, 0.09f, 0.96f}, true);
    return {backing, Stretch(MakeText(backing, "Status", 36)).SetColor({1, 0.85f, 0.4f})};
}

}  // namespace

TextPanel TextPanel::Pill(Node& parent, std::string_view name, Rect area, int minSize, int maxSize, Color color,
                          float sideInset) {
    Image& panel = MakePanel(parent, name);
    panel.Pin(Anchor::Bottom, area.Min(), area.Size());
    // Starts hidden, as no text has been set yet.
    panel.Hide();
    return {panel, FitText(panel, "Text", minSize, maxSize, color, Insets::Sides(sideInset))};
}

void TextPanel::Set(std::string_view text) const {
    Text->SetText(text);
    Panel->SetActive(!text.empty());
}

TableNotices::TableNotices(const UiKit& kit, Node& parent)
    : _info(BuildInfoBox(parent)),
      _status(BuildStatus(kit, parent)),
      _handBanner(TextPanel::Pill(parent, "HandPill", {-530, 120, 270, 52}, 18, 30, {1, 0.92f, 0.5f}, 0)),
      _ctxPill(TextPanel::Pill(parent, "ContextPill", {-400, 180, 760, 52}, 18, 28, {0.75f, 0.92f, 1}, 14)) {}

void TableNotices::SetHandName(std::string_view name) {
    // Compared before Set overwrites the label. Setting the same name again, as repeated states
    // may do, does not replay the pop.
    if (name != _handBanner.Text->Text()) _bannerPopStart = Clock::Now();
    _handBanner.Set(name);
}

void TableNotices::ShowStatus(std::string_view text, float seconds) {
    _status.Set(text);
    // Measured after the new text is in place: a text 300 wide gets a panel of 320.
    _status.Panel->SetSize({_status.Text->PreferredWidth() + 20, 76});
    _statusClearAt = Clock::Now() + seconds;
}

void TableNotices::Reset() {
    SetInfo("");
    SetHandName("");
    SetContextHint("");
}

void TableNotices::Tick() {
    if (_handBanner.Panel->IsActive()) {
        // The ratio reaches 1 after 0.35 seconds and keeps growing while the banner is up, so the
        // easing also receives values far above 1.
        _handBanner.Panel->SetScale(TableStyle::EaseOutBack((Clock::Now() - _bannerPopStart) / kBannerPopSeconds));
    }
    if (Clock::Now() > _statusClearAt) _status.Set("");
}

}  // namespace Devaze::Game
