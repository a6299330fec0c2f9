/*
 * Builds everything drawn over the poker table and drives it through three calls. Reset puts the
 * pieces back to their state before a table, Draw hands a new table state to the pieces that show
 * it, and Tick moves on whatever depends on time. The constructor also links pieces that would
 * cover each other, so that opening the reactions or the raise panel closes the chat.
 */
#include "table/hud/TableCanvas.h"

#include "platform/gfx/Screen.h"
#include "ui/art/PokerRoom.h"

namespace Devaze::Game {

using namespace TableWidgets;

namespace {

/// Under the root's canvas.
constexpr int kSortOrder = 0;
constexpr float ChatPanelW = 540;

constexpr ConfirmBox::Look kLeaveQuestion{
    .name = "LeaveConfirm",
    .message =
        "<b>Sair do torneio?</b>\nSeu lugar vai desistindo das mãos\naté ser eliminado. A inscrição\nnão é devolvida.",
    .messageSize = 38,
    .box = {0.27f, 0.28f, 0.73f, 0.72f},
    .messageArea = {0.04f, 0.4f, 0.96f, 0.96f},
    .buttonsTop = 0.34f,
    .cancel = "Continuar",
    .cancelColor = kGreen,
    .confirm = "Sair",
};

}  // namespace

// The initialisers run in the order in which the header declares the members. SafeArea must exist
// before the pieces that it parents, and Top before Chat, which is given its chat button.
TableCanvas::TableCanvas(const UiKit& kit)
    : Root(kSortOrder),
      Vignette(Stretch(kit.Img(Root, "Vignette", ProcTex::Vignette(128, 0.55f)))),
      Dealer(Root),
      BottomScrim(
          Frac(kit.Img(Root, "BottomScrim", ProcTex::Scrim(64, {0.01f, 0.02f, 0.09f}, 0.94f, 0)), {0, 0, 1, 0.22f})),
      SafeArea(Root.Add("SafeArea")),
      Top(SafeArea),
      Notices(kit, SafeArea),
      Actions(kit, SafeArea),
      Rebuys(SafeArea),
      Knockouts(SafeArea),
      Chat(TableChat::Create(SafeArea, Top.ChatBtn.Get(), ChatPanelW, 16, 186, 122)),
      Lobby(kit, SafeArea),
      Challenge(kit, SafeArea),
      Spin(SafeArea),
      Result(kit, SafeArea),
      LeaveConfirm(kit, SafeArea, kLeaveQuestion),
      Watch(SafeArea),
      Coins(Root) {
    ApplySafeArea();

    // The chat shares its room with the reactions and the raise panel.
    Top.ReactBtn->OnClick([this] {
        // TopBar has already registered its own handler on this button, which toggles the popup.
        // This check counts on that handler running first, so that the chat closes when the popup
        // opens and not when it closes.
        if (Top.IsPopupOpen() && Chat.IsOpen()) Chat.SetOpen(false, false);
    });
    Actions.RaiseOpened.Add([this] {
        if (Chat.IsOpen()) Chat.SetOpen(false, true);
    });
}

void TableCanvas::ApplySafeArea() const {
    const Vec2 screen{Screen::Width(), Screen::Height()};
    const Rect safe = Screen::SafeArea();
    // The area is set as fractions of the screen: on a width of 2000, a safe area from 100 to 1900
    // spans 0.05 to 0.95.
    SafeArea->Span(safe.Min() / screen, safe.Max() / screen);
}

void TableCanvas::Reset() {
    Top.SetPopupOpen(false);
    Top.InviteBtn->Hide();
    Notices.Reset();
    Actions.Reset();
    Rebuys.Offer({});
    Knockouts.Reset();
    Lobby.Hide();
    Challenge.Reset();
    Spin.Reset();
    Result.Reset();
    LeaveConfirm.Hide();
    Watch.ResetSpectatorUi();
    Coins.Clear();
}

void TableCanvas::Draw(const TableState& state) {
    Notices.SetInfo(TableTexts::InfoText(state));
    Actions.RefreshActions(state);
    Rebuys.Offer(TableTexts::OffersOf(state));
    Watch.UpdateSpectatorUi(state.View);
    if (state.View.spectating) Actions.CloseRaise();

    Knockouts.ShowKnockouts(state);
    Spin.Update(state);
    Lobby.Update(state);
    Result.Update(state);
    Challenge.UpdateChallengeUi(state);

    // Stays last, because it reads what Rebuys.Offer and Lobby.Update have just decided for this
    // state.
    Actions.SetShown(!Rebuys.AnyShown() && !state.View.spectating && !Lobby.IsShown());
}

void TableCanvas::Tick(const TableState* state) {
    // Repeated on each tick, so that a changed screen size or safe area takes effect without an
    // event.
    ApplySafeArea();
    Top.Tick();
    Notices.Tick();
    Knockouts.Tick();
    Challenge.Tick();
    Spin.UpdateSpinReveal();
    if (state) Result.Tick(*state);
    Watch.TickSpectator();
    Coins.Tick();
}

}  // namespace Devaze::Game
