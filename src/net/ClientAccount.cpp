/*
 * Runs the account actions (guest start, e-mail and social login, linking, logout, deletion,
 * password reset) and turns their failures into Portuguese sentences for the player. The public
 * methods wrap an inner task in GuardAsync, where no value means success. Sign-ins authenticate
 * first and call SwitchAccountAsync with the new session afterwards, so a refused login does not
 * reach the switch. Password resets go through ResetCallAsync, which has its own catch, while the
 * account readers at the end let exceptions through to their caller.
 */
#include "net/ClientCalls.h"
#include "net/SocialSignIn.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Devaze::Net {

using namespace Platform;
using Problem = PokerClient::Problem;

namespace {

constexpr const char* kTryLater = "Não foi possível agora. Tente de novo em instantes.";
constexpr const char* kCheckConnection = "Não foi possível agora. Verifique a conexão e tente de novo.";
// A 429 message whose Text::Length is 1 to 199 is shown as the server sent it; an empty one, or
// one of 200, gives way to the fixed sentence in FriendlyAuthError.
constexpr int kLongestServerSentence = 199;

// An empty token counts as a cancel, so GuardAsync answers with kLoginCancelled and not with an
// error sentence.
Task<std::string> RequireTokenAsync(std::string provider) {
    if (!SocialSignIn::IsAvailable(provider)) throw PokerClient::SocialUnavailableException();
    const auto signIn = SocialSignIn::Get(provider);
    std::string token = co_await signIn->GetTokenAsync();
    if (token.empty()) throw CancelledError();
    co_return token;
}

Task<Login> SocialLoginAsync(std::string provider) {
    const std::string token = co_await RequireTokenAsync(provider);
    // Whatever is not Google is sent as an Apple login, so a third provider needs a branch of its
    // own here.
    co_return provider == SocialSignIn::Google ? Login::Google(token) : Login::Apple(token);
}

}  // namespace

// The first match wins: an account without e-mail but linked to both Google and Apple shows "Conta
// Google".
std::string PokerClient::AccountInfo::Label() const {
    if (!Email.empty()) return Email;
    if (HasGoogle) return "Conta Google";
    return HasApple ? "Conta Apple" : "Convidado";
}

std::string PokerClient::FriendlyAuthError(const ApiError& error) {
    const std::string_view message = error.what();
    switch (error.StatusCode()) {
        case 400: return "Confira o e-mail e a senha (a senha precisa de pelo menos 8 caracteres).";
        case 401: return "E-mail ou senha incorretos.";
        case 404: return "Não existe uma conta com esse login.";
        case 409:
            return Text::ContainsIgnoreCase(message, "Device") ? "Este aparelho já está ligado a outra conta."
                                                               : "Esse login já está em uso em outra conta.";
        case 429:
            if (!message.empty() && Text::Length(message) <= kLongestServerSentence) return error.what();
            return "Muitas tentativas. Aguarde alguns minutos.";
        default: return kTryLater;
    }
}

// The operation must be a coroutine, so that its failure waits in the task and is thrown at the
// co_await inside the try. The handler for std::exception has to stay last, or it would take the
// more specific errors before their own sentences are chosen.
Task<Problem> PokerClient::GuardAsync(Task<> operation) {
    const auto self = shared_from_this();
    Task<> ending;  // a catch block cannot wait
    try {
        co_await operation;
        co_return std::nullopt;
    } catch (const SocialUnavailableException&) {
        co_return "Este login ainda não está disponível neste aparelho.";
    } catch (const EmailTakenException&) {
        co_return "Esse e-mail já tem conta. Volte e toque em \"Entrar com e-mail\".";
    } catch (const SessionEndedException&) {
        ending = SessionEndedAsync();
    } catch (const CancelledError&) {
        co_return kLoginCancelled;
    } catch (const ApiError& error) {
        co_return FriendlyAuthError(error);
    } catch (const std::exception& error) {
        Log::Warning(std::string("Falha na operação de conta: ") + error.what());
        co_return kCheckConnection;
    }
    // Reached only after a SessionEndedException, since the other paths have already returned.
    co_await ending;
    co_return "A sessão desta conta terminou (a senha foi trocada). Entre de novo.";
}

Task<Problem> PokerClient::StartGuestAsync() {
    return GuardAsync(StartGuestInternalAsync());
}

// The e-mail is trimmed but the password is passed on untouched, because spaces may be part of it.
// The login and link calls do the same.
Task<Problem> PokerClient::RegisterEmailAsync(std::string email, std::string password) {
    return GuardAsync(RegisterAsync(Login::Email(Text::Trim(email), std::move(password))));
}

Task<Problem> PokerClient::LoginEmailAsync(std::string email, std::string password) {
    return GuardAsync(SignInAsync(Login::Email(Text::Trim(email), std::move(password)), false));
}

Task<Problem> PokerClient::LinkEmailAsync(std::string email, std::string password) {
    return GuardAsync(LinkAsync(Login::Email(Text::Trim(email), std::move(password))));
}

Task<Problem> PokerClient::LoginSocialAsync(std::string provider) {
    return GuardAsync(SignInSocialAsync(std::move(provider), false));
}

// Passes create as true, where LoginSocialAsync passes false and so asks for an account that
// exists.
Task<Problem> PokerClient::EnterWithAppleAsync() {
    return GuardAsync(SignInSocialAsync(SocialSignIn::Apple, true));
}

Task<Problem> PokerClient::LinkSocialAsync(std::string provider) {
    return GuardAsync(LinkProviderAsync(std::move(provider)));
}

Task<Problem> PokerClient::LogoutAsync() {
    return GuardAsync(SignOutAsync(false));
}

Task<Problem> PokerClient::DeleteAccountAsync() {
    return GuardAsync(SignOutAsync(true));
}

Task<> PokerClient::SignInAsync(Login login, bool create) {
    const SessionPtr session = co_await Server().AuthenticateAsync(std::move(login), create);
    co_await SwitchAccountAsync(session);
    // Written after the switch, and left alone by a plain login.
    if (create) CreatedAccount = session->Created;
}

Task<> PokerClient::SignInSocialAsync(std::string provider, bool create) {
    co_await SignInAsync(co_await SocialLoginAsync(std::move(provider)), create);
}

Task<> PokerClient::RegisterAsync(Login login) {
    const Task<SessionPtr> signIn = Server().AuthenticateAsync(std::move(login), true);
    // Settled() hands over the failure without throwing it. With create set, both 401 and 409 are
    // reported as an e-mail already taken; other failures are left to Result().
    if (HasStatus(co_await signIn.Settled(), 401, 409)) throw EmailTakenException();
    const SessionPtr session = signIn.Result();
    co_await SwitchAccountAsync(session);
    CreatedAccount = session->Created;
}

Task<> PokerClient::LinkAsync(Login login) {
    co_await EnsureSessionAsync();
    // Taken after EnsureSessionAsync, so that only a change of sign-in during the link call
    // counts. If one happened, the linked mark would land on the wrong account.
    const int signIn = _signIn;
    co_await Server().LinkAsync(_session, std::move(login));
    if (signIn == _signIn) SetLinked(true);
}

Task<> PokerClient::LinkProviderAsync(std::string provider) {
    co_await LinkAsync(co_await SocialLoginAsync(std::move(provider)));
}

Task<Problem> PokerClient::RequestPasswordResetAsync(std::string email) {
    return ResetCallAsync("request_password_reset", {.email = Text::Trim(email)});
}

Task<Problem> PokerClient::ConfirmPasswordResetAsync(std::string email, std::string code, std::string password) {
    return ResetCallAsync("confirm_password_reset", {Text::Trim(email), Text::Trim(code), std::move(password)});
}

// An empty reply and a refusal without a text both give kTryLater; a refusal with a text shows
// that text. CallAsync needs a session, so a reset does too.
Task<Problem> PokerClient::ResetCallAsync(std::string rpcId, PasswordResetRequestDto request) {
    try {
        const auto reply = co_await CallAsync<std::optional<PasswordResetResultDto>>(rpcId, Json::Write(request));
        if (reply && reply->ok) co_return std::nullopt;
        co_return Text::Or(reply ? reply->error : "", kTryLater);
    } catch (const std::exception& error) {
        Log::Warning(std::string("Falha na redefinição de senha: ") + error.what());
        co_return kCheckConnection;
    }
}

Task<AccountDetails> PokerClient::ReadAccountAsync() {
    // The lambda reads _session when it runs, after WithSessionAsync has ensured one.
    return WithSessionAsync<AccountDetails>([this] { return Server().GetAccountAsync(_session); });
}

Task<PokerClient::AccountInfo> PokerClient::GetAccountInfoAsync() {
    const AccountDetails account = co_await ReadAccountAsync();
    co_return AccountInfo{account.Email, !account.GoogleId.empty(), !account.AppleId.empty()};
}

Task<int> PokerClient::GetChipsAsync() {
    const AccountDetails account = co_await ReadAccountAsync();
    // The wallet is JSON text inside the account; an empty one is read as an empty object.
    co_return Json::Read<WalletDto>(Text::Or(account.Wallet, "{}")).chips;
}

}  // namespace Devaze::Net
