/*
 * Signs the device in, keeps its session fresh and ends it. The device id in the store is what
 * signs in again at the next start: ConnectAsync tries it, a new guest or a switch of account
 * replaces it, and a sign-out or a refused session forgets it. Sign-ins and sign-outs go through
 * SetSession, which raises _signIn; code that waits for the server compares that count afterwards,
 * so that a late answer does not touch a newer sign-in.
 */
#include <algorithm>
#include <cstdlib>

#include "net/ClientCalls.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"

namespace Devaze::Net {

using namespace Platform;

namespace {

constexpr const char* kDeviceKey = "device_id";
constexpr double kRenewAheadSeconds = 120;
// The first try uses the stable suffix, the six others a random one.
constexpr int kGuestNameTries = 7;

/// A random GUID. It is a guest's only credential, so it comes from the secure source.
std::string NewDeviceId() {
    std::string id = Random::SecureHex(16);
    // The version digit of a random GUID, and below it the variant digit, which must be 8, 9, a or
    // b. Both indexes count hex digits, so they hold only before the hyphens go in.
    id[12] = '4';
    id[16] = "89ab"[id[16] & 3];
    // Each position already counts the hyphens before it, so the order must stay ascending. The
    // result has 36 characters.
    for (const size_t position : {8, 13, 18, 23}) id.insert(position, 1, '-');
    return id;
}

bool IsNameClash(const ApiError& error) {
    return error.StatusCode() == 409 || Text::ContainsIgnoreCase(error.what(), "already in use");
}

}  // namespace

std::string PokerClient::UserId() const {
    return _session ? Text::Or(_session->UserId, DebugUserId) : DebugUserId;
}

std::string PokerClient::Username() const {
    return _session ? _session->Username : std::string();
}

bool PokerClient::HasSavedAccount(const PrefStore& prefs) {
    return !prefs.GetString(kDeviceKey).empty();
}

bool PokerClient::AutoGuestRequested(const PrefStore& prefs) {
    // Null when the variable is not set, hence the check before the comparison. Only the exact
    // value "1" turns it on.
    const char* variable = std::getenv("PINDOREL_AUTO_GUEST");
    const auto isSwitch = [](const std::string& argument) { return Text::EqualsIgnoreCase(argument, "-autoguest"); };
    return prefs.GetInt("entry_auto_guest") == 1 || (variable && std::string_view(variable) == "1") ||
           std::ranges::any_of(Device::Current().Facts.arguments, isSwitch);
}

std::string PokerClient::StableSuffix(std::string_view deviceId) {
    uint32_t hash = 2166136261u;  // FNV-1a
    // Mixes in UTF-16 units, not bytes, and wraps at 32 bits. A change here would give existing
    // device ids other digits.
    for (const char16_t unit : Text::ToUtf16(deviceId)) hash = (hash ^ unit) * 16777619u;
    // Lands between 1000 and 9999, so there are always four digits: a hash of 2166136261 leaves
    // 7261 and gives 8261.
    return std::to_string(hash % 9000 + 1000);
}

Task<bool> PokerClient::ConnectAsync(std::string scheme, std::string host, int port, std::string serverKey,
                                     std::string username) {
    const auto self = shared_from_this();
    Status("Conectando...");
    _client = GameClient::Create(scheme, host, port, serverKey);
    _baseUsername = std::move(username);

    if (const std::string stored = _prefs.GetString(kDeviceKey); !stored.empty()) {
        const Task<SessionPtr> signIn = _client->AuthenticateAsync(Login::Device(stored), false);
        // Only a 404 means that the account is gone. Any other failure is thrown by Result on the
        // next line, and the stored id survives for another start.
        if (!HasStatus(co_await signIn.Settled(), 404)) {
            SetSession(signIn.Result(), stored);
            co_await OpenSocketAsync();
            Status("Conectado");
            co_return true;
        }
        if (_prefs.GetString(kDeviceKey) != stored) co_return false;  // a newer client has signed in meanwhile
        // Must be read before ForgetDevice, which resets the flag. Only a linked account is
        // reported as ended; a lost guest is not.
        if (_prefs.GetString(LinkedKey) == "1") SessionWasEnded = true;
        ForgetDevice();
    }

    if (!AutoGuestRequested(_prefs)) co_return false;
    co_await StartGuestInternalAsync();
    co_return true;
}

Task<> PokerClient::StartGuestInternalAsync() {
    const auto self = shared_from_this();
    const std::string deviceId = NewDeviceId();
    SetSession(co_await AuthenticateGuestAsync(deviceId), deviceId);
    // Stored only once the server has accepted the id, so a failed sign-in leaves nothing behind
    // in the store.
    StoreDevice(deviceId, false);
    SessionWasEnded = false;
    CreatedAccount = true;
    co_await OpenSocketAsync();
    Status("Conectado");
}

Task<SessionPtr> PokerClient::AuthenticateGuestAsync(std::string deviceId) {
    std::string suffix = StableSuffix(deviceId);
    for (int attempt = 1;; ++attempt) {
        try {
            // The co_await has to stay inside the try, or a name clash would escape the handler.
            // Each retry keeps the device id and changes only the name.
            co_return co_await Server().AuthenticateAsync(Login::Device(deviceId), true, _baseUsername + suffix);
        } catch (const ApiError& error) {
            if (attempt == kGuestNameTries || !IsNameClash(error)) throw;
        }
        suffix = std::to_string(Random::Int(1000, 10000));
    }
}

Task<> PokerClient::SwitchAccountAsync(SessionPtr next) {
    const std::string deviceId = NewDeviceId();
    // Comes before any local change: if linking fails, the earlier session, device id and matches
    // are all still in place.
    co_await Server().LinkAsync(next, Login::Device(deviceId));
    StoreDevice(deviceId, true);
    SessionWasEnded = false;
    SetSession(std::move(next), deviceId);
    ForgetEveryMatch();
    co_await OpenSocketAsync();
}

Task<> PokerClient::EnsureSessionAsync() {
    if (!_session || !_session->ExpiresWithin(kRenewAheadSeconds)) co_return;
    // Noted before the wait. If another sign-in or sign-out happens meanwhile, neither the renewed
    // session nor a refusal concerns the present account, so the count is compared before the
    // failure is examined.
    const int signIn = _signIn;
    const Task<SessionPtr> renewal = Server().AuthenticateAsync(Login::Device(_deviceId), false);
    const std::exception_ptr failure = co_await renewal.Settled();

    if (signIn != _signIn) throw Error("A conta mudou durante a operação");
    // These two codes mean a refusal. Other failures, such as a lost connection, are thrown by
    // Result and leave the session as it is.
    if (HasStatus(failure, 401, 404)) throw SessionEndedException();
    // Set directly and not through SetSession: a renewal is no new sign-in, and raising the count
    // would make operations under way believe that the account changed.
    _session = renewal.Result();
}

Task<> PokerClient::SessionEndedAsync() {
    // Several calls may be refused at about the same time; the first one ends the session and the
    // others return here.
    if (_recovering || !_client) co_return;
    const BusyScope ending(_recovering);
    try {
        if (_prefs.GetString(kDeviceKey) == _deviceId) ForgetDevice();  // else it belongs to a newer client
        SetSession(nullptr, {});
        SessionWasEnded = true;
        // Comes before the event, so that its handlers find no match held.
        co_await LeaveAsync();
        SessionEnded.Raise();
    } catch (const std::exception& error) {
        Log::Warning(std::string("Falha ao encerrar a sessão: ") + error.what());
    }
}

Task<> PokerClient::SignOutAsync(bool deleteAccount) {
    const auto self = shared_from_this();
    co_await EnsureSessionAsync();
    const int signIn = _signIn;
    {
        // Other calls are refused from the moment the server has done this, which is no news to the player.
        const BusyScope ending(_recovering);
        if (deleteAccount) {
            // A failed deletion is thrown and the player stays signed in. A failed unlink, below,
            // is ignored, and the sign-out goes ahead.
            co_await Server().DeleteAccountAsync(_session);
        } else {
            co_await Server().UnlinkAsync(_session, Login::Device(_deviceId)).Settled();
        }
    }
    // Somebody signed in during the wait, and that new identity must not be forgotten.
    if (signIn != _signIn) co_return;

    ForgetDevice();
    SetSession(nullptr, {});
    SessionWasEnded = false;
    co_await LeaveAsync();
}

void PokerClient::SetSession(SessionPtr session, std::string deviceId) {
    ++_signIn;
    _session = std::move(session);
    _deviceId = std::move(deviceId);
}

void PokerClient::StoreDevice(const std::string& deviceId, bool linked) {
    _prefs.SetString(kDeviceKey, deviceId);
    SetLinked(linked);
}

void PokerClient::ForgetDevice() {
    _prefs.DeleteKey(kDeviceKey);
    SetLinked(false);
}

void PokerClient::SetLinked(bool linked) {
    _prefs.SetString(LinkedKey, linked ? "1" : "0");
    // Also writes out the device key that StoreDevice and ForgetDevice change just before, so they
    // must call this last.
    _prefs.Save();
}

GameClient& PokerClient::Server() const {
    if (!_client) throw Error("Sem conexão com o servidor");
    return *_client;
}

}  // namespace Devaze::Net
