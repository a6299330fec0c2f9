#pragma once

#include "app/RootPanel.h"

namespace Devaze::Game {

/// Signs in, creates or links an account, and resets a password: from the entry page, or inside the app.
class AccountPanel : public RootPanel {
public:
    explicit AccountPanel(AppRoot& app);

    /// An empty form. `link` asks for a new login in place of an old one; `welcome` is the invitation to a guest.
    void Open(bool link, bool welcome);

    /// Only the shape: something, an at sign, something, a dot, something, and no space.
    static bool IsEmail(std::string_view text);

private:
    using Problem = PokerClient::Problem;
    enum class Mode { Form, AskCode, NewPassword };
    static constexpr int kCodeLength = 6;

    struct Texts {
        std::string title;
        std::string hint;
        std::string primary;
    };

    // AccountPanel.cpp
    void SetMode(Mode mode);
    void ApplyAccountMode() const;
    Texts TextsOfMode() const;
    void SetSocialButton(Button& button, const std::string& provider, const std::string& name) const;
    void OnAccountSwitch();
    void OnAccountForgot();
    void OnAccountBack();
    void ReopenAsSignIn();

    // AccountSubmit.cpp
    Task<> SubmitAccountAsync();
    Task<> SubmitFormAsync();
    Task<> SubmitResetRequestAsync();
    Task<> SubmitResetConfirmAsync();
    Task<> SocialAsync(std::string provider);
    Task<> RunAccountAsync(Task<Problem> operation, std::string successToast);
    /// Holds the app busy while the operation runs. False, with the problem shown, when it failed.
    Task<bool> SucceedsAsync(Task<Problem> operation, std::string working = "Aguarde...");

    /// These show what is wrong and return false.
    bool Require(bool condition, std::string_view complaint) const;
    bool CheckEmail() const;
    bool CheckPassword() const;
    /// The address, or the code while the first field asks for that.
    std::string FirstField() const;

    Mode _accMode = Mode::Form;
    bool _accLink = false;
    bool _accWelcome = false;
    /// The address for which a code is asked or was sent.
    std::string _resetEmail;

    Ref<Label> _accTitle;
    Ref<Label> _accHint;
    Ref<Label> _accOr;
    StatusLine _accMessage;
    Ref<InputField> _accEmail;
    Ref<InputField> _accPass;
    Ref<InputField> _accConfirm;
    Ref<Button> _accPrimary;
    Ref<Button> _accForgot;
    Ref<Button> _accGoogle;
    Ref<Button> _accApple;
    Ref<Button> _accBack;
    Ref<Button> _accSwitch;
};

}  // namespace Devaze::Game
