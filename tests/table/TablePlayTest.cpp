/*
 * Plays whole sessions through the app against a development server running in the test: sitting
 * down, betting, tournaments, rebuys, spectating, reconnecting and leaving. The fixture fixes the
 * deal, the bots' style and the number of seats through Rig, so the outcome of a hand and each
 * chip count can be worked out beforehand. These settings and the player's balance go in before
 * the app starts or before the hand they concern. Play ties the taps to the server, waiting for
 * the turn first and for the move to be taken afterwards. Results are checked both on the screen
 * and in the server's own account.
 */
#include <gmock/gmock.h>

#include "devserver/player/Profiles.h"
#include "devserver/poker/Poker.h"
#include "net/records/Op.h"
#include "platform/widgets/Slider.h"
#include "support/ExpectedLog.h"
#include "support/app/LobbySamples.h"
#include "support/app/PeopleRoutes.h"
#include "support/app/TableRig.h"
#include "table/view/TableTextures.h"
#include "ui/Formats.h"
#include "ui/Settings.h"
#include "ui/art/CardFaces.h"
#include "ui/catalog/CampoCarpetes.h"
#include "ui/catalog/ChipStyles.h"

namespace Devaze::Testing {
namespace {

using namespace LobbySamples;
using DevServer::BotStyle;
using DevServer::FixedDeal;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Hole cards come in seat order, the player's first, then the board. Ah Ad with the As on the
// board makes three aces, which beats the other hands; the third pair of cards serves a table of
// three.
const FixedDeal kWinning{{"Ah Ad", "7c 2d", "8c 3d"}, "As Kd 9h 4c Js"};
// The same cards with the seats swapped, so the bot holds the three aces.
const FixedDeal kLosing{{"7c 2d", "Ah Ad"}, "As Kd 9h 4c Js"};

/// The whole app at the stand-in server's tables, played through taps: by default heads-up with a bot that calls.
class TablePlayTest : public testing::Test, protected AppDriver {
protected:
    TablePlayTest() {
        Rig.Seats = 2;
        Rig.Style = BotStyle::AlwaysCalls;
        Rig.EveryDeal = kWinning;
        Player().chips = 10'000;
    }

    void SitAtTheFirstPreset() {
        StartAt(*this, {});
        Tap("JOGAR");
    }
    void WaitForTurn() { WaitFor("SUA VEZ", 30); }
    /// Waits for the player's turn, makes these taps, and waits for the server to take the move.
    void Play(std::initializer_list<const char*> taps) {
        WaitForTurn();
        for (const char* text : taps) Tap(text);
        // Without this wait the next call could still find the turn that was just answered and tap
        // too early.
        WaitUntilGone("Enviando...");
    }
    // Passes on flop, turn and river, so the betting before the flop must already be closed.
    void CheckDown() {
        for (int street = 0; street < 3; ++street) Play({"Passar"});
    }
    // Works while the extra all-in confirmation is off; with it on, a further "ALL-IN" tap is
    // needed.
    void GoAllIn() { Play({"Aumentar", "APOSTAR TUDO", "Confirmar"}); }

    // The page is waited for first, as it may lag behind the server, whose own balance is then
    // compared.
    void ExpectAtHomeWith(int chips) {
        WaitFor("Início");
        WaitFor(PageStyle::Chips(chips), 30);
        EXPECT_EQ(Player().chips, chips);
    }

    /// The raises and all-ins that the server was sent.
    std::vector<std::string> Raises() const {
        std::vector<std::string> raises;
        for (const auto& message : Server.Controls.Messages) {
            // Messages that aren't actions become an empty action, and the amount check drops
            // those along with folds, checks and calls.
            const ActionDto action = message.Op == Op::Action ? Json::Read<ActionDto>(message.Data) : ActionDto{};
            if (action.amount > 0) raises.push_back(action.type + " " + std::to_string(action.amount));
        }
        return raises;
    }
    static const TexturePtr& TextureOf(const std::string& path) {
        return TableRig::Object<MeshObject>(path).GetTexture();
    }
    // Compares the texture itself, so a card that is shown but still turned face down doesn't
    // count.
    static bool ShowsFace(const std::string& card, std::string_view code) {
        return TableRig::Object(card).IsShown() && TextureOf(card + "/Body") == ProcTex::CardFace(code);
    }

    DevServer::PokerRig& Rig = Server.Get<DevServer::Poker>().Rig;
};

TEST_F(TablePlayTest, TwoHandsWithARaiseByPresetAndBySliderThenAnAllInAndARebuy) {
    SitAtTheFirstPreset();

    // The player has 5 in and owes 5 more into a pot of 15. Calling makes the pot 20, so a pot
    // raise goes to 5 + 5 + 20 = 30 and leaves 970 of 1000.
    Play({"Aumentar", "POTE", "Confirmar  30"});
    EXPECT_THAT(TableRig::TextsOn("Seat0"), IsSupersetOf({"Aumentou 30", "970"}));
    CheckDown();
    WaitFor("Você ganhou 60 (Trinca)");
    EXPECT_TRUE(ShowsFace("Seat1/Card0", "7c") && ShowsFace("Board4", "Js"));

    // The next hand must have turned the rival's card and cleared the board of the last one.
    WaitForTurn();
    EXPECT_FALSE(ShowsFace("Seat1/Card0", "7c") || ShowsFace("Board4", "Js"));
    Tap("Aumentar");
    const Rect track = FindNamed<Slider>("Slider").ScreenRect();
    // The player has 1030 after the first hand, so the middle between the minimum raise of 20 and
    // 1030 is 525.
    Drag({track.Center().x, track.y + 30}, track.Center(), 0.25, 0.1);
    Play({"Confirmar  525"});
    CheckDown();
    WaitFor("Você ganhou 1050 (Trinca)");

    // The bot has 445 chips, so it takes three lost hands to run out.
    Rig.EveryDeal = kLosing;
    Settings::ConfirmAllIn.Set(true);
    // The player starts with 1555 and loses 445, leaving 1110. The bot then has 890, so the next
    // loss leaves 220, and the last one takes all of it.
    for (const char* left : {"1.110", "220", "sem fichas"}) {
        Play({"Aumentar", "APOSTAR TUDO", "Confirmar", "ALL-IN"});
        EXPECT_TRUE(Sees("Você está all-in"));
        WaitFor("Fim da mão");
        EXPECT_THAT(TableRig::TextsOn("Seat0"), Contains(left));
    }
    EXPECT_THAT(Raises(), ElementsAre("raise 30", "raise 525", "allin 1555", "allin 1110", "allin 220"));

    Wait(10);
    Tap("Recomprar 1000");
    WaitForTurn();
    // The first buy-in and the rebuy took 1000 each from 10,000. What was won and lost at the
    // table never touched the balance.
    EXPECT_EQ(Player().chips, 8000);
    EXPECT_FALSE(Sees("Recomprar"));
}

TEST_F(TablePlayTest, AnOmahaHandIsRaisedToThePotAndWonWithExactlyTwoHoleCards) {
    // The bot's lone Ah would make a flush with the four hearts on the board if one hole card were
    // enough. As exactly two must play, the player's three queens win.
    Rig.EveryDeal = {{"Qs Qd 8c 3d", "Ah 7c 6d 2s"}, "Kh Qh 9h 4h Js"};
    StartAt(*this, kOmaha);
    Tap(*FindNamed("OmahaRow0").Child("JOGAR"));

    Play({"Aumentar", "MÁXIMO (POTE)", "Confirmar"});
    // In pot-limit the maximum is the pot raise, worked out as 5 + 5 + 20 = 30, and not the stack.
    EXPECT_THAT(Raises(), ElementsAre("raise 30"));
    EXPECT_TRUE(Sees("PLO · POT-LIMIT") && ShowsFace("Seat0/Card3", "3d"));
    CheckDown();
    WaitFor("Você ganhou 60 (Trinca)");
    EXPECT_TRUE(ShowsFace("Seat1/Card3", "2s"));

    Tap("Sair");
    ExpectAtHomeWith(10'030);
}

TEST_F(TablePlayTest, ABountyTournamentRunsFromTheWaitingRoomToTheResult) {
    // With three seats the waiting room has places to fill, and the aces have two rivals to knock
    // out.
    Rig.Seats = 3;
    StartAt(*this, kSpecials);
    TapNear("INSCREVER", "Caça-Cabeças");
    WaitFor("SALA DE ESPERA");
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"CAÇA-CABEÇAS", "Inscritos  1 de 3", "Você"}));

    WaitForTurn();
    Tap("Sair");
    // Turning down the question must leave the player in the running tournament, or the all-in
    // below couldn't be played.
    Tap("Continuar");
    GoAllIn();
    WaitFor("Você eliminou ", 30);
    WaitFor("CAMPEÃO!");
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"1º", "2º", "3º"}));
    EXPECT_FALSE(Sees("Assistir"));

    // The prize isn't fixed here: it is what remains of the balance after taking off 8,000 and
    // three times 500, and the result must name that same sum.
    const int prize = Player().chips - 8000 - 3 * 500;
    EXPECT_TRUE(SeesExactly("Prêmio: +" + PageStyle::Chips(prize) + " fichas"));
    Tap("Voltar ao menu");
    ExpectAtHomeWith(Player().chips);
}

TEST_F(TablePlayTest, AKnockedOutPlayerBuysBackOnceAndThenLetsTheSeatGo) {
    Rig.EveryDeal = kLosing;
    StartAt(*this, kSpecials);
    TapNear("INSCREVER", "Segunda Chance");
    GoAllIn();
    WaitFor("Você foi eliminado!", 30);
    Tap("Recomprar por 1.000");

    GoAllIn();
    // The entry and the one rebuy have both been paid by now. The second knockout must lead to the
    // result instead of another offer.
    EXPECT_EQ(Player().chips, 8000);
    WaitFor("Você foi eliminado!", 30);
    WaitFor("2º lugar", 30);
    EXPECT_FALSE(Sees("Recomprar"));
}

TEST_F(TablePlayTest, ALostBossFightOffersNoRebuy) {
    Rig.EveryDeal = kLosing;
    StartAt(*this, kCampaign);
    Tap("DESAFIAR");
    GoAllIn();
    WaitFor("Fim da mão", 30);
    EXPECT_FALSE(Sees("Recomprar"));
    WaitFor("VOCÊ PERDEU");
    Tap("Voltar ao menu");
    // A lost challenge costs nothing, so the balance is as it was at the start.
    ExpectAtHomeWith(10'000);
}

TEST_F(TablePlayTest, AWatcherIsRefusedThenSitsChatsAndPlaysWithAFriend) {
    PokerClient& marina = People::AddFriend(*this, "Marina");
    std::vector<std::string> heard;
    // The subscription is held in a local so that it lasts through the whole test.
    const Subscription hearing =
        marina.ChatReceived.Subscribe([&](const ChatMsgDto& message) { heard.push_back(message.text); });
    // The friend must be at her table before the guest opens the friends page, where the button to
    // watch her is tapped.
    People::HostPrivateTable(*this, marina);
    StartAsGuest();
    People::OpenFriends(*this);
    Tap("ASSISTIR");
    WaitFor("ASSISTINDO");
    Tap("Chat");
    WaitFor("Quem assiste só lê o chat.");

    // One chip short of the 1000 buy-in is refused and exactly 1000 is enough, which leaves a
    // balance of 0. The refusal also logs a warning, so that is announced before the tap.
    Player().chips = 999;
    ExpectWarning("Falha ao sentar: ");
    Tap("SENTAR");
    WaitFor("Fichas insuficientes para sentar nesta mesa");
    Player().chips = 1000;
    Tap("SENTAR");
    WaitFor("Você sentou!");
    WaitUntilGone("ASSISTINDO");
    EXPECT_EQ(Player().chips, 0);

    Type("Escreva aqui...", "Oi, Marina");
    Tap("Enviar");
    Await(marina.SendChatAsync("Boa sorte!", false));
    WaitFor("Boa sorte!");
    // Marina hears her own message too, in the order sent.
    EXPECT_THAT(heard, ElementsAre("Oi, Marina", "Boa sorte!"));
    EXPECT_THAT(TableRig::TextsOn("Seat1"), IsSupersetOf({"Marina", "Boa sorte!"}));

    WaitFor("Vez de Marina");
    Await(marina.SendActionAsync({"fold"}));
    WaitFor("Você ganhou");
}

TEST_F(TablePlayTest, AHandGoesOnAfterTheSocketDrops) {
    SitAtTheFirstPreset();
    Play({"Pagar 5"});
    WaitForTurn();

    // Connecting is held before the socket drops; otherwise the app could be back before the
    // reconnecting notice is seen.
    Server.Controls.Hold("connect");
    Server.Controls.DropSocket(Player().id);
    WaitFor("Reconectando...");
    Wait(3);
    Server.Controls.Restore("connect");
    WaitFor("Conexão restabelecida");
    // The cards must come back as they were, because the hand went on at the server.
    EXPECT_TRUE(ShowsFace("Seat0/Card0", "Ah") && ShowsFace("Board2", "9h"));

    CheckDown();
    // Both players put in 10, so the pot is 20 and the player goes home with 10 more.
    WaitFor("Você ganhou 20 (Trinca)");
    Tap("Sair");
    ExpectAtHomeWith(10'010);
}

TEST_F(TablePlayTest, TheRankingsOpenOverTheTableAndCloseBackToIt) {
    SitAtTheFirstPreset();
    WaitForTurn();
    Tap("Mãos");
    WaitFor("RANKING DAS MÃOS");
    EXPECT_FALSE(Sees("Desistir"));
    // Back closes the rankings alone; the table stays, and the hand can still be folded.
    Back();
    EXPECT_FALSE(App().MenuVisible());
    Play({"Desistir"});
    WaitFor("Fim da mão");
}

TEST_F(TablePlayTest, APresetDressesItsOwnTableAndNotTheNext) {
    const auto expectDressed = [&](const char* felt, const char* chips) {
        WaitForTurn();
        EXPECT_EQ(TextureOf("Table"), TableTextures::TableTop(felt));
        // Compares two truths, so the wine carpet must be there for that felt and must be absent
        // for another.
        EXPECT_EQ(TextureOf("Carpet") == CampoCarpetes::For("vinho"), std::string_view(felt) == "vinho");
        EXPECT_EQ(TextureOf("Seat0/Bet/Chip"), ChipStyles::TextureAt(chips, 3, 128, false));
    };
    Player().chips = 50'000;
    Server.Get<DevServer::Profiles>().Stats(Player()).handsWon = 30;
    StartAt(*this, kPresets);
    Tap("Salão Vinho");
    Tap("JOGAR");
    expectDressed("vinho", "veludo");

    Tap("Sair");
    // Leaving takes time, and taps on the menu have to wait until the app is no longer busy.
    WaitUntil([&] { return App().MenuVisible() && !App().IsBusy(); });
    Tap("VER MESAS");
    TapNear("JOGAR", "Profissional");
    // Empty names ask for the default look, so nothing of the preset may be left on the next
    // table.
    expectDressed("", "");
}

}  // namespace
}  // namespace Devaze::Testing
