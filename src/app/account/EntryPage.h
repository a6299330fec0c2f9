#pragma once

#include "app/RootPanel.h"

namespace Devaze::Game {

/// Where a player whom the server does not know chooses how to enter.
class EntryPage : public RootPanel {
public:
    explicit EntryPage(AppRoot& app);

    void Show(std::string_view message) const;

private:
    using SignIn = Task<PokerClient::Problem> (PokerClient::*)();

    Button& EntryOption(float y, std::string_view label, Color color, std::string_view explanation);
    void SetEntryButtons(bool enabled) const;
    bool CanEnter() const { return !App.IsBusy() && App.AtEntry(); }

    void OpenEmailForm(bool create) const;
    Task<> EntryGuestAsync();
    Task<> EntryAppleAsync();
    Task<> SignInAsync(SignIn signIn, std::string working, std::string toast);

    std::vector<Ref<Button>> _options;
    StatusLine _entryMessage;
};

}  // namespace Devaze::Game
