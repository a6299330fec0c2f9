/*
 * Fills the update notice for a given version and handles its two answers. Show() keeps the
 * version, which Download() and Later() use afterwards. A forced notice hides the postpone button,
 * and Tick() puts the gate back in front when something covers it.
 */
#include "app/update/UpdateGate.h"

#include "platform/core/Text.h"
#include "platform/host/Device.h"

namespace Devaze::Game {
namespace {

constexpr const char* kPostponedKey = "update_dismissed";

std::string BodyText(const AppVersionDto& info, bool force) {
    // Brings its own leading space, so an empty name leaves no gap before the full stop.
    const std::string name = info.latestName.empty() ? "" : " (" + info.latestName + ")";
    const std::string notes = Text::IsBlank(info.notes) ? "" : "\n\nNovidades: " + Text::Trim(info.notes);
    if (force) return "Esta versão do Pindorel não funciona mais. Baixe a versão nova para continuar jogando." + notes;
    return "Há uma versão nova do Pindorel" + name + "." + notes;
}

}  // namespace

UpdateGate::UpdateGate(AppRoot& app) : OverlayOf(app, "UpdateGate", "", Lux::GoldLight, false) {
    Image& card = Place(App.Card(Stage, "Aviso", true), {360, 220, 1200, 640});
    _body = Place(App.T(card, "Body", 36, Align::UpperCenter, kWhite), {60, 40, 1080, 340}).SetWrap().SetTruncate();
    Place(App.Btn(card, "BAIXAR", kAmber, 44), {200, 410, 800, 108}).OnClick([this] { Download(); });
    _later = Place(App.Btn(card, "Depois", kSlate, 36), {400, 534, 400, 86}).OnClick([this] { Later(); });
}

void UpdateGate::Show(const AppVersionDto& info, bool force) {
    _info = info;
    _force = force;
    TitleText->SetText(force ? "ATUALIZAÇÃO OBRIGATÓRIA" : "ATUALIZAÇÃO DISPONÍVEL");
    _body->SetText(BodyText(info, force));
    _later->SetActive(!force);
    Open();
}

// With 10 children on the canvas, index 8 or 9 is far enough forward and 7 opens the gate again.
// It doesn't check IsOpen(), so it must run only while the gate is open.
void UpdateGate::Tick() {
    // Only the toast belongs in front of it.
    if (Root->SiblingIndex() < Count(App.CanvasRoot().Children()) - 2) Open();
}

bool UpdateGate::WasPostponed(const AppVersionDto& info) {
    // After postponing code 12, 12 and lower stay quiet and 13 asks again.
    return Prefs().GetInt(kPostponedKey) >= info.latestCode;
}

bool UpdateGate::IsTrusted(std::string_view url, std::string_view prefix) {
    // An empty prefix fails the slash test, so nothing matches it.
    return prefix.ends_with('/') && Text::Lower(Text::Trim(url)).starts_with(Text::Lower(prefix));
}

void UpdateGate::Download() const {
    if (IsTrusted(_info.url, App.Endpoint.UpdateUrlPrefix())) Device::Current().OpenUrl(Text::Trim(_info.url));
}

void UpdateGate::Later() {
    Prefs().SetInt(kPostponedKey, _info.latestCode);
    Prefs().Save();
    Close();
}

}  // namespace Devaze::Game
