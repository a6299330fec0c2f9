#pragma once

#include "app/RootPanel.h"

namespace Devaze::Game {

/// Keeps the player out until they confirm their age and accept the terms, and then connects.
class AgeGate : public RootPanel {
public:
    explicit AgeGate(AppRoot& app);

    static bool AgeAccepted();
    static void StoreAcceptance();
    static void ForgetAcceptance();

    /// Always with the box unticked.
    void ShowAgeGate();

private:
    void BuildCheckBox();
    void SetChecked(bool checked);
    void AcceptAge() const;
    void ShowAgeBlocked() const;

    bool _ageChecked = false;
    Ref<Label> _ageBody;
    Ref<Node> _ageForm;
    Ref<Image> _ageMark;
    Ref<Button> _ageContinue;
    Ref<Button> _ageQuit;
};

}  // namespace Devaze::Game
