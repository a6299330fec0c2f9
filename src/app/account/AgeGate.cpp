/*
 * Shows the age and terms page, and stores or forgets the player's acceptance in the preferences.
 * Ticking the box unlocks the button that stores the acceptance and starts the connection. A
 * player who says they are under age gets a page with nothing but a way to quit, and nothing is
 * stored.
 */
#include "app/account/AgeGate.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"
#include "platform/host/Frame.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

constexpr int LegalVersion = 1;
constexpr const char* kVersionKey = "legal_ok_v";
constexpr const char* kTimeKey = "legal_ok_at";

const std::string kAdultsOnly = "Este jogo é só para maiores de 18 anos.\n\n";

/// "2025-03-12T15:00:00.2500000Z".
std::string IsoTime(int64_t utcMs) {
    // The date parts stop at whole seconds, so the subtraction leaves the milliseconds. For 1250
    // the parts give 1000 ms, the rest is 250, and the four fixed zeros make the fraction
    // ".2500000".
    const DateTime at = DateTime::FromMs(utcMs);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}0000Z", at.year, at.month, at.day, at.hour, at.minute,
                       at.second, utcMs - at.ToMs());
}

}  // namespace

bool AgeGate::AgeAccepted() {
    // Any stored version above zero counts, so raising LegalVersion alone does not ask the player
    // again.
    return Prefs().GetInt(kVersionKey) > 0;
}

void AgeGate::StoreAcceptance() {
    Prefs().SetInt(kVersionKey, LegalVersion);
    Prefs().SetString(kTimeKey, IsoTime(Clock::UtcMs()));
    Prefs().Save();
}

void AgeGate::ForgetAcceptance() {
    Prefs().DeleteKey(kVersionKey);
    Prefs().DeleteKey(kTimeKey);
    Prefs().Save();
}

AgeGate::AgeGate(AppRoot& app) : RootPanel(app, "AgePanel") {
    AddTitle("ANTES DE COMEÇAR", 64, 90, 90);
    _ageBody = AddParagraph("Body", 36, 0.88f, {360, 215, 1200, 300});
    // What belongs to the question hangs under this node, so one call hides it. The quit button
    // sits on the stage instead and can be shown while the form is hidden.
    _ageForm = Stretch(Stage->Add("Form"));

    Button& terms = Place(App.Btn(_ageForm, "Termos de uso", kBlue, 32), {480, 540, 450, 80});
    Button& privacy = Place(App.Btn(_ageForm, "Política de Privacidade", kBlue, 32), {990, 540, 450, 80});
    BuildCheckBox();
    _ageContinue = Place(App.Btn(_ageForm, "CONTINUAR", kGreen, 46), {330, 840, 620, 112});
    Button& underAge = Place(App.Btn(_ageForm, "Tenho menos de 18 anos", kPewter, 34), {990, 840, 600, 112});
    _ageQuit = Place(App.Btn(Stage, "SAIR", kPewter, 44), {710, 640, 500, 112});

    terms.OnClick([this] { App.OpenLegal("termos"); });
    privacy.OnClick([this] { App.OpenLegal("privacidade"); });
    _ageContinue->OnClick([this] { AcceptAge(); });
    underAge.OnClick([this] { ShowAgeBlocked(); });
    _ageQuit->OnClick(Lifecycle::RequestQuit);
}

void AgeGate::BuildCheckBox() {
    Button& box = Place(_ageForm->Add<Button>("Check"), {360, 670, 84, 84});
    box.SetSprite(App.RoundSprite()).SetColor(kWhite.WithAlpha(0.16f));
    box.OnClick([this] {
        Sfx::Play(Sfx::Kind::Click, 0.7f);
        SetChecked(!_ageChecked);
    });
    _ageMark = Place(App.Img(box, "Mark", Lux::GoldLight, true), {16, 16, 52, 52});
    Place(App.T(_ageForm, "CheckText", 32, Align::Left, kWhite), {470, 662, 1090, 100})
        .SetWrap()
        .SetText("Tenho 18 anos ou mais e aceito os Termos de uso e a Política de Privacidade.");
}

// Keeps the flag, the mark and the button's state and colour in step. AcceptAge does not test the
// flag itself and relies on the button being disabled while the box is unticked.
void AgeGate::SetChecked(bool checked) {
    _ageChecked = checked;
    _ageMark->SetActive(checked);
    _ageContinue->SetEnabled(checked);
    Lux::Recolor(_ageContinue, checked ? kGreen : kPewter);
}

void AgeGate::ShowAgeGate() {
    SetChecked(false);
    _ageBody->SetText(kAdultsOnly +
                      "As fichas são virtuais: não têm valor em dinheiro e não podem ser sacadas, trocadas nem "
                      "vendidas. O jogo não paga prêmios em dinheiro. Jogue por diversão.");
    // Undoes ShowAgeBlocked, since the same panel is shown again after an account is deleted.
    _ageForm->Show();
    _ageQuit->Hide();
    Root->Show();
}

void AgeGate::AcceptAge() const {
    StoreAcceptance();
    Hide();
    App.ConnectAsync();
}

void AgeGate::ShowAgeBlocked() const {
    _ageBody->SetText(kAdultsOnly + "Obrigado pelo interesse!");
    _ageForm->Hide();
    _ageQuit->Show();
}

}  // namespace Devaze::Game
