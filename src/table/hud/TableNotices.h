#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

class UiKit;

/// A text on a panel that shows only while there is something to say.
struct TextPanel {
    Ref<Image> Panel;
    Ref<Label> Text;

    /// One of the pills above the action bar; `area` starts at the middle of its bottom edge, and counts from the
    /// middle of the parent's.
    static TextPanel Pill(Node& parent, std::string_view name, Rect area, int minSize, int maxSize, Color color,
                          float sideInset);

    void Set(std::string_view text) const;
};

/// What the table tells the player unasked: the info box, the status line, the hand's name and the context hint.
class TableNotices {
public:
    TableNotices(const UiKit& kit, Node& parent);

    void SetInfo(std::string_view text) const { _info.Set(text); }
    void SetContextHint(std::string_view text) const { _ctxPill.Set(text); }
    /// The banner pops whenever the name changes.
    void SetHandName(std::string_view name);
    void ShowStatus(std::string_view text, float seconds);

    void Reset();
    void Tick();

private:
    TextPanel _info;
    TextPanel _status;
    TextPanel _handBanner;
    TextPanel _ctxPill;
    double _statusClearAt = 0;
    double _bannerPopStart = -10;
};

}  // namespace Devaze::Game
