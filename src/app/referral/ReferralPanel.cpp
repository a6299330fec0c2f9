/*
 * Runs the referral overlay. Open resets the texts, shows the panel and starts a load, whose reply
 * ShowReferral spreads over the code, the progress line and the milestone wells. Redeeming a
 * friend's code is a separate request that reports in the status line. Open and CloseReferralPanel
 * must stay paired, since they tell App that an overlay opened and closed.
 */
#include "app/referral/ReferralPanel.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "root/Telemetry.h"
#include "ui/Formats.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

constexpr Color kSuccess{0.55f, 0.95f, 0.62f};
constexpr Color kReachedWell{0.3f, 0.62f, 0.38f};
constexpr int kCodeLength = 6;

std::string ProgressText(const ReferralDto& referral) {
    const std::string brought = PageStyle::Counted(referral.count, "amigo indicado", "amigos indicados");
    const NextMilestoneDto& next = referral.nextMilestone;
    // A next milestone with a count of zero or less means that none is left, so its label and
    // remainder are not used.
    if (next.count <= 0) return brought + " · você já desbloqueou todos os prêmios!";
    return fmt::format("{} · faltam {} para {}", brought, next.remaining, next.label);
}

}  // namespace

ReferralPanel::ReferralPanel(AppRoot& app) : RootPanel(app, "ReferralPanel") {
    AddTitle("INDICAR AMIGOS", 56, 40, 76, {0.8f, 0.6f, 0.98f});
    AddParagraph("Hint", 28, 0.7f, {360, 134, 1200, 60})
        .SetAlign(Align::Center)
        .SetText(
            "Compartilhe seu código: quem entrar com ele ganha fichas na hora, e você ganha fichas, XP e prêmios "
            "exclusivos a cada amigo que jogar.");
    BuildProgramme();
    BuildRedeem();
    Place(App.Btn(Stage, "Fechar", kSlate, 36), {710, 928, 500, 100}).OnClick([this] { CloseReferralPanel(); });

    // The code belongs to one account; without this, the copy button could still hand out the
    // former account's code after a reset.
    App.AccountReset.Add([this] { _ownCode.clear(); });
}

void ReferralPanel::BuildProgramme() {
    Image& codeWell = Place(App.Well(Stage, "Code"), {590, 220, 500, 110});
    _code = Stretch(App.T(codeWell, "Value", 52, Align::Center, Lux::GoldLight));
    Place(App.Btn(Stage, "COPIAR", kBlue, 30), {1110, 220, 220, 110}).OnClick([this] { CopyReferralCode(); });
    _progress = Place(App.T(Stage, "Progress", 32, Align::Center, kWhite), {360, 350, 1200, 50});

    for (int i = 0; i < ReferralMaxMilestones; ++i) {
        // Wells 250 wide at steps of 270 leave gaps of 20; the sixth starts at 1510 and ends at
        // 1760.
        Image& well = Place(App.Well(Stage, fmt::format("Milestone{}", i)), {160 + 270.f * i, 410, 250, 80});
        _milestones[i] = {well, Stretch(App.T(well, "Sub", 22, Align::Center, kWhite))};
    }
}

void ReferralPanel::BuildRedeem() {
    Place(App.T(Stage, "AskTitle", 30, Align::Center, kWhite.WithAlpha(0.75f), FontStyle::Bold), {0, 520, StageW, 40})
        .SetText("GANHOU UM CÓDIGO DE UM AMIGO?");
    _input = MakeField("Código do amigo", 570, false).SetContent(InputField::Content::Standard).SetLimit(kCodeLength);
    _redeem = Place(App.Btn(Stage, "USAR CÓDIGO", kGreen, 36), {760, 676, 400, 90});
    _redeem->OnClick([this] { RedeemReferralAsync(); });

    Label& status = App.T(Stage, "Status", 28, Align::Center, kStatusError, FontStyle::Bold);
    _status = {Place(status, {460, 776, 1000, 50}).SetWrap(), {.done = kSuccess}};
}

void ReferralPanel::Open() {
    _input->SetText("");
    _status.Clear();
    _code->SetText("......");
    _progress->SetText("Carregando...");
    // Hidden until a reply arrives, so that milestones from an earlier opening do not stand beside
    // the loading text.
    for (const MilestoneSlot& slot : _milestones) slot.well->Hide();

    Root->Show();
    App.OverlayOpened();
    // Not awaited: the panel is already visible with its placeholders, and the reply fills it in
    // later.
    LoadReferral();
}

void ReferralPanel::CloseReferralPanel() {
    Hide();
    App.OverlayClosed();
}

Task<> ReferralPanel::LoadReferral() {
    const ServerCall call = App.BeginCall();
    if (!call) co_return;

    // An empty result means that the request failed; the else branch then changes only the labels
    // and leaves _ownCode alone.
    if (const auto referral = co_await call.Ask(call->GetReferralAsync(), "Falha ao carregar indicação de amigos: ")) {
        ShowReferral(*referral);
    } else {
        _code->SetText("------");
        _progress->SetText("Não foi possível carregar agora");
    }
}

void ReferralPanel::ShowReferral(const ReferralDto& referral) {
    // Kept apart from the label, which also shows dots or dashes that must not be copied.
    _ownCode = referral.code;
    _code->SetText(referral.code);
    _progress->SetText(ProgressText(referral));

    for (int i = 0; i < ReferralMaxMilestones; ++i) {
        const auto& [well, text] = _milestones[i];
        // ItemAt gives null past the end of the list. Four milestones fill slots 0 to 3 and hide 4
        // and 5; a seventh would have no slot and is not shown.
        const ReferralMilestoneDto* milestone = ItemAt(referral.milestones, i);
        well->SetActive(milestone != nullptr);
        if (!milestone) continue;

        // Both colours are set on each load, because a slot may have shown a milestone in the
        // other state before.
        well->SetColor(milestone->reached ? kReachedWell : kWhite);
        text->SetColor(milestone->reached ? kSuccess : kWhite.WithAlpha(0.55f));
        text->SetText(PageStyle::Counted(milestone->count, "amigo", "amigos") + "\n" + milestone->label);
    }
}

void ReferralPanel::CopyReferralCode() {
    // Before the first successful load there is nothing to copy, and the button does nothing.
    if (_ownCode.empty()) return;
    Device::Current().SetClipboard(_ownCode);
    // Copying counts as sending an invite, since the app cannot see what happens to the code
    // afterwards.
    Telemetry::InviteSent("codigo");
    _status.Done("Código copiado!");
}

Task<> ReferralPanel::RedeemReferralAsync() {
    const ServerCall call = App.BeginCall(_busy);
    // When the call does not start, the method ends before it touches the button or the status.
    if (!call) co_return;
    const std::string code = Text::Trim(_input->Text());
    // Checked before the button is disabled and before the server is asked, so a blank field costs
    // no request.
    if (code.empty()) {
        _status.Fail("Digite o código do amigo");
        co_return;
    }

    _redeem->SetEnabled(false);
    // Runs however the coroutine ends, by a reply, a failure or an exception, so the button cannot
    // stay disabled.
    const ScopeExit enableAgain([this] { _redeem->SetEnabled(true); });
    _status.Working("Verificando...");

    const auto reply = co_await call.Ask(call->RedeemReferralAsync(code), "Falha ao usar código de indicação: ");
    // Three outcomes are kept apart: no reply at all, a refusal with the server's own reason or a
    // general text when that is empty, and success.
    if (!reply) {
        _status.Fail("Não foi possível agora. Tente de novo.");
    } else if (!reply->ok) {
        _status.Fail(Text::Or(reply->error, "Não foi possível usar esse código"));
    } else {
        // The amount added and the amount announced both come from the reply, so they agree.
        App.AddChips(reply->granted);
        _status.Done("Código aceito! +" + PageStyle::Chips(reply->granted) + " fichas");
        // Cleared only on success; after a refusal the typed code stays and can be corrected.
        _input->SetText("");
        Sfx::Play(Sfx::Kind::Win);
    }
}

}  // namespace Devaze::Game
