#pragma once

#include "platform/widgets/InputField.h"
#include "root/RootContext.h"
#include "root/StatusLine.h"
#include "root/TabStrip.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// The player picks a subject, describes a problem and sends it to support. Every opening starts a new draft.
class ReportProblemPanel : public OverlayOf<RootContext> {
public:
    explicit ReportProblemPanel(RootContext& app);

private:
    void OnOpen() override;
    void SelectCategory(int index);
    bool CanSend() const;
    void RefreshCounter();
    Task<> SendAsync();

    TabStrip _categoryButtons;
    Ref<InputField> _input;
    Ref<Label> _counter;
    StatusLine _status;
    Ref<Button> _send;

    int _category = 0;
    /// Counts the openings, so that a reply can tell whether the draft is still the one it answers.
    int _draft = 0;
    /// This draft is on its way.
    bool _busy = false;
};

}  // namespace Devaze::Game
