/*
 * Exercises the responsible-gaming panel and the problem report form against a real in-process
 * server. Limits, pauses and daily quotas are moved along by skipping the server's time, after
 * which the panel is reopened or the action is tried again. Injected failures check that a refused
 * request leaves the shown state as it was. The text helpers and the input field are tested
 * without the app.
 */
#include <gmock/gmock.h>

#include "app/responsible/ContaUi.h"
#include "devserver/account/ProblemReports.h"
#include "devserver/core/Calendar.h"
#include "support/ExpectedLog.h"
#include "support/app/SettingsRoutes.h"
#include "support/ui/UiDriver.h"

namespace Devaze::Testing {
namespace {

using namespace SettingsRoutes;
using DevServer::Calendar::kDayMs;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kReportField = "Descreva o problema";

struct ResponsibleTest : testing::Test {
    ResponsibleTest() { app.StartAsGuest(); }

    // Opening the panel loads its state again, which is needed after the server's time has been
    // skipped.
    void Reopen() {
        app.Tap("Fechar");
        app.Tap("JOGO RESPONSÁVEL");
        app.Wait(0.2);
    }
    void SendReport(std::string_view text) {
        app.Type(kReportField, text);
        app.Tap("ENVIAR");
    }

    AppDriver app;
    // Bound to the server inside app, so it has to be declared after it.
    DevServer::TestControls& controls = app.Server.Controls;
};

TEST(ResponsibleTestTexts, MoneyAndDates) {
    const std::pair<int, const char*> amounts[] = {
        {0, "R$ 0"}, {5, "R$ 0,05"}, {1250, "R$ 12,50"}, {100'000, "R$ 1.000"}, {123'456'789, "R$ 1.234.567,89"}};
    for (const auto& [cents, text] : amounts) EXPECT_EQ(ContaUi::Money(cents), text);

    // 02:30 UTC is still 23:30 of the day before in Brasília; the date changes at 03:00 UTC.
    EXPECT_EQ(ContaUi::DateBr(DateTime{2025, 4, 2, 2, 30}.ToMs()), "01/04");
    EXPECT_EQ(ContaUi::DateBr(DateTime{2025, 4, 2, 3, 0}.ToMs()), "02/04");
}

TEST(ResponsibleTestTexts, AHintLongerThanItsFieldBreaksIntoLinesInsideIt) {
    UiDriver ui;
    const UiKit& kit = ui.Keep<UiKit>();
    for (const bool multiline : {false, true}) {
        const Label& hint =
            ContaUi::MakeInput(kit, kit.CanvasRoot(), "Conte o que aconteceu, com todos os detalhes de que lembrar",
                               {0, 0, 400, 200}, 34, multiline)
                .Placeholder();
        EXPECT_LE(hint.TextRect().width, hint.LocalRect().width) << multiline;
        // More than twice the font size means at least two lines, also in a field for a single
        // line of input.
        EXPECT_GT(hint.TextRect().height, 2 * hint.FontSize()) << multiline;
    }
}

TEST_F(ResponsibleTest, ALowerLimitAppliesAtOnceAndAHigherOneAfterItsWait) {
    OpenResponsible(app);
    EXPECT_TRUE(app.SeesExactly("Limite atual: sem limite"));
    ChooseLimit(app, "R$ 50");
    EXPECT_TRUE(app.SeesExactly("Limite atual: R$ 50 por mês") && app.Sees("Limite atualizado."));
    ChooseLimit(app, "R$ 50");
    // Choosing the limit that already applies sends no second call.
    EXPECT_THAT(controls.CallsTo("rg_set_limit"), SizeIs(1));

    ChooseLimit(app, "Sem limite");
    // Having no limit counts as the highest one, so it has to wait as well.
    EXPECT_TRUE(app.Sees("R$ 50 por mês\nMudança pendente para sem limite"));
    // Lowering takes effect even while a raise is pending.
    ChooseLimit(app, "R$ 20");
    EXPECT_TRUE(app.SeesExactly("Limite atual: R$ 20 por mês"));
    ChooseLimit(app, "R$ 1.000");
    EXPECT_TRUE(app.Sees("Pedido registrado. Vale em 7 dias."));

    app.Server.SkipMs(7 * kDayMs - 30'000);
    Reopen();
    // Half a minute was left when the time was skipped. Waiting for 25s shows that the countdown
    // runs on in the open panel.
    app.WaitFor("R$ 20 por mês\nMudança pendente para R$ 1.000, vale em 25s");
    app.Server.SkipMs(30'000);
    Reopen();
    EXPECT_TRUE(app.SeesExactly("Limite atual: R$ 1.000 por mês"));
}

TEST_F(ResponsibleTest, APauseNeedsTheExactWordAndThenKeepsThePlayerFromTheTable) {
    OpenResponsible(app);
    app.Tap("PAUSAR 7 DIAS");
    app.Type("Digite PAUSAR", "pausar");
    // The word in lower case is not enough.
    EXPECT_FALSE(app.Find("CONFIRMAR PAUSA").IsEnabled());
    ConfirmPause(app);
    // The tests' clock starts on 12 March, so seven days end on the 19th.
    EXPECT_TRUE(app.Sees("Pausa ativada até 19/03") && app.Sees("Pausa ativa até 19/03"));

    app.Tap("Fechar");
    app.Tap("Início");
    const int chips = app.Player().chips;
    ExpectWarning("pausa");
    app.Tap("JOGAR");
    app.WaitFor("Não foi possível entrar na mesa");
    // The refused seat must not cost a buy-in.
    EXPECT_EQ(app.Player().chips, chips);

    app.Server.SkipMs(7 * kDayMs);
    app.Wait(1);
    SitAtPoker(app);
}

TEST_F(ResponsibleTest, APauseIsNeverShortened) {
    OpenResponsible(app);
    for (const char* length : {"PAUSAR 30 DIAS", "PAUSAR 7 DIAS"}) {
        app.Tap(length);
        ConfirmPause(app);
        // Thirty days from 12 March end on 11 April. The second request would end on 19 March and
        // must not replace the later date.
        EXPECT_TRUE(app.Sees("Pausa ativa até 11/04")) << length;
    }
}

TEST_F(ResponsibleTest, TheConfirmationTakesTheTapsOverTheLimitButtons) {
    OpenResponsible(app);
    // Taken before the confirmation opens, so the next taps go to a point on the screen and not to
    // a button found by name.
    const Vec2 limit = app.Find("R$ 20").ScreenRect().Center();
    app.Tap("PAUSAR 7 DIAS");
    app.Tap(limit);
    app.Wait(0.2);
    EXPECT_THAT(controls.CallsTo("rg_set_limit"), IsEmpty());

    app.Tap("Cancelar");
    // The same point now reaches the button, which proves that the earlier tap was aimed well.
    app.Tap(limit);
    app.WaitFor("Limite atual: R$ 20 por mês");
}

TEST_F(ResponsibleTest, RefusalsAndFailuresAreExplainedAndChangeNothing) {
    OpenResponsible(app);
    // Replaces one answer; the server's own text is to be shown.
    controls.Replace("rg_set_limit", RgResultDto{.error = "Fale com o suporte."}, 1);
    ChooseLimit(app, "R$ 20");
    EXPECT_TRUE(app.Sees("Fale com o suporte.") && app.SeesExactly("Limite atual: sem limite"));

    ExpectWarning("Pausa voluntária: ");
    controls.Fail("rg_pause");
    app.Tap("PAUSAR 7 DIAS");
    ConfirmPause(app);
    EXPECT_TRUE(app.Sees("Sem conexão. Tente de novo.") && app.Sees("Nenhuma pausa ativa"));
    EXPECT_TRUE(app.Find("PAUSAR 7 DIAS").IsEnabled());

    ExpectWarning("Jogo responsável: ");
    controls.Fail("get_responsible");
    Reopen();
    EXPECT_TRUE(app.Sees("Não foi possível carregar."));
    // Without a loaded state the panel cannot tell what applies, so nothing can be chosen.
    EXPECT_FALSE(app.Find("R$ 20").IsEnabled() || app.Find("PAUSAR 7 DIAS").IsEnabled());
}

TEST_F(ResponsibleTest, AReportOfTenCharactersIsSentUnderItsSubject) {
    OpenReport(app);
    app.Type(kReportField, "  não abriu  ");
    // The spaces around the text do not count and "ã" counts as one character, so this is 9, one
    // short of the minimum.
    EXPECT_TRUE(app.SeesExactly("9 / 1000"));
    EXPECT_FALSE(app.Find("ENVIAR").IsEnabled());

    app.Tap("PAGAMENTO");
    SendReport(" não abriu! ");
    app.WaitFor("Relato enviado. Protocolo R-0001");
    EXPECT_FALSE(app.Sees("ENVIAR"));
    EXPECT_THAT(controls.CallsTo("report_problem").at(0).Payload,
                HasSubstr(R"("category":"pagamento","message":"não abriu!")"));
}

TEST_F(ResponsibleTest, AReportOverTheDailyLimitKeepsItsTextForAnotherTry) {
    for (int i = 0; i < DevServer::ProblemReports::kPerDay; ++i) {
        // Uses up the day's quota through the client, on the same account as the form.
        app.Await(app.App().Client()->ReportProblemAsync("bug", "mais um problema"));
    }
    OpenReport(app);
    ExpectWarning("Relatar problema: ");
    SendReport("A mesa travou no river");
    app.WaitFor("limite de envios atingido");

    app.Server.SkipMs(kDayMs);
    // Nothing is typed again: the text has survived the refusal.
    app.Tap("ENVIAR");
    app.WaitFor("Relato enviado");
}

TEST_F(ResponsibleTest, TheReplyToAnEarlierReportOnlyShowsItsToast) {
    OpenReport(app);
    // Both replies take five seconds. The second report leaves about two seconds after the first,
    // so the first reply finds it still on its way.
    controls.Delay("report_problem", 5);
    SendReport("O primeiro problema");
    app.Tap("Fechar");
    app.Wait(2);
    app.Tap("RELATAR PROBLEMA");
    SendReport("O segundo problema");

    app.WaitFor("Protocolo R-0001");
    // The first reply must neither clear the new text nor release the button.
    EXPECT_TRUE(app.Sees("O segundo problema") && app.Sees("Enviando..."));
    EXPECT_FALSE(app.Find("ENVIAR").IsEnabled());
    app.WaitFor("Protocolo R-0002");
    EXPECT_FALSE(app.Sees("ENVIAR"));
}

}  // namespace
}  // namespace Devaze::Testing
