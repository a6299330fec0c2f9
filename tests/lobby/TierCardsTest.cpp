/*
 * Checks the cards that offer tables and tournaments: their texts, their place in the row, and the
 * buttons that depend on chips and tickets. Open gives the server a set of lists, starts the app
 * at a page, and the tests then read a card by its place in the row. Changes made to the player
 * afterwards arrive with a later refresh, so they are waited for. The shortening of tournament
 * titles is tested on its own, without an app.
 */
#include <gmock/gmock.h>

#include "devserver/player/Items.h"
#include "lobby/cards/TierCard.h"
#include "support/app/LobbySamples.h"

namespace Devaze::Testing {
namespace {

using namespace LobbySamples;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using Texts = std::vector<std::string>;

// Adds the texts of the visible labels in the order of the tree, parent before children. A hidden
// node ends its whole branch, so texts that are prepared but not shown are left out.
void Collect(const Node& node, Texts& texts) {
    if (!node.IsShown()) return;
    if (const auto* label = dynamic_cast<const Label*>(&node)) texts.push_back(label->Text());
    for (const auto& child : node.Children()) Collect(*child, texts);
}

struct TierCardsTest : testing::Test {
    void Open(const Path& path, const TierListDto& lists = Lists()) {
        // Has to come before the start, so that the first load already brings these lists.
        app.Server.Controls.Replace("list_tables", lists);
        StartAt(app, path);
    }
    // Places count from 0.
    Node& Card(int place) { return app.FindNamed("Tier" + std::to_string(place)); }
    Texts TextsOf(int place) {
        Texts texts;
        Collect(Card(place), texts);
        return texts;
    }

    AppDriver app;
};

TEST_F(TierCardsTest, EachKindOfEntryFillsItsCard) {
    // For each page, the texts that its first cards must contain. Other texts on a card are
    // allowed, so a listing names just what tells that kind of entry apart. The 5,000,000,000
    // among the spins is more than a 32-bit integer holds, so the prize has to be computed in a
    // wider type.
    const std::vector<std::pair<Path, std::vector<Texts>>> pages{
        {kHoldem,
         {{"Iniciante", "5 / 10", "1.000", "8 jogadores", "JOGAR"},
          {"1 jogador", "RECOMENDADA"},
          {"Mesa livre", "Faltam 10.000 fichas"},
          {"1K / 2K"}}},
        {kSitGo,
         {{"SIT & GO", "6 vagas", "1.950", "1.500 fichas para cada  ·  2/6 na sala", "INSCREVER"},
          {"HEADS-UP", "-"},
          {"SIT & GO · HYPER", "Faltam 2.000 fichas"}}},
        {kSpin, {{"POKER SPIN · 3 JOGADORES", "até 100x", "PRÊMIO ATÉ", "50.000"}, {"5.000.000.000"}}},
        {kSpecials,
         {{"AGENDADO · A CADA 30 MIN", "Próximo início em 11m 40s", "Abre em 1m 40s"},
          {"Inscrições abertas · começa em 1m 35s  ·  4 inscritos", "INSCREVER"},
          {"Recompra x3 + add-on · 2.000 fichas  ·  1/6 na sala"},
          {"Recompensa de 1K por cabeça"}}},
        {kBlackjackTables, {{"APOSTA", "10 - 500", "MÍNIMA", "10", "JOGAR"}}},
        {kBlackjackTournaments, {{"NORMAL", "10 rodadas", "1.000 fichas de torneio  ·  3/5 na sala"}, {"DUELO"}}},
        {kBlackjackKnockouts, {{"ELIMINATÓRIO", "1 sai a cada 3", "7.000"}}},
    };
    for (const auto& [path, cards] : pages) {
        Open(path);
        for (int i = 0; i < Count(cards); ++i) EXPECT_THAT(TextsOf(i), IsSupersetOf(cards[i])) << path.back();
    }
}

TEST_F(TierCardsTest, CardsAreCentredWhileTheyFitAndTheRowHoldsTwenty) {
    Open(kBlackjackKnockouts);
    // A card is 560 wide, so a single one in a view of 1,920 starts at (1,920 - 560) / 2 = 680.
    EXPECT_NEAR(Card(0).ScreenRect().x, 680, 0.01);

    TierListDto lists;
    lists.tiers.assign(25, {"iniciante", "Iniciante", 5, 10, 1000});
    Open(kHoldem, lists);
    EXPECT_NEAR(Card(0).ScreenRect().x, 80, 0.01);
    // Twenty-five tiers are sent and twenty cards laid out: 20 steps of 600, less the gap of 40
    // after the last card, plus a margin of 80 at both ends, 12,120 in all.
    EXPECT_EQ(Card(19).Parent()->Width(), 20 * 600 - 40 + 160);
}

TEST_F(TierCardsTest, TheRibbonAndTheButtonsFollowTheWallet) {
    Open(kHoldem);
    // One chip below the buy-in of 5,000, which the card states as the amount missing, and which
    // moves the ribbon down to Iniciante.
    app.Player().chips = 4999;
    app.WaitFor("Faltam 1 fichas");
    EXPECT_THAT(TextsOf(0), Contains("RECOMENDADA"));
    EXPECT_THAT(TextsOf(1), Not(Contains("RECOMENDADA")));

    // This tap must lead nowhere. If it entered the dearer table, the payload below would carry
    // another tier.
    app.Tap("Faltam 1 fichas");
    app.TapNear("JOGAR", "Iniciante");
    EXPECT_EQ(SeatedBy(app, "quick_join"), R"({"tier":"iniciante"})");
}

TEST_F(TierCardsTest, ATicketHolderChoosesBetweenTheTicketAndChips) {
    auto& items = app.Server.Get<DevServer::Items>();
    items.Grant(app.Player(), "ticket", "prata", 2);
    Open(kSitGo);
    EXPECT_THAT(TextsOf(2), IsSupersetOf({"INGRESSO ×2", "12K fichas"}));
    // The entry costs 12,000 and the wallet holds 10,000, so the chips button is disabled while
    // the ticket still opens the way in.
    EXPECT_FALSE(app.Find("12K fichas").IsEnabled());

    app.Tap("INGRESSO ×2");
    SeatedBy(app, "quick_join");
    EXPECT_EQ(items.Tickets(app.Player(), "prata"), 1);
    // The entry used one of the two tickets and left the wallet alone.
    EXPECT_EQ(app.Player().chips, 10'000);
}

TEST(TierCardsTestTitle, LosesTheNameOfItsOwnStakeOnly) {
    const auto title = [](std::string name, int stake) { return TournamentTitle({.name = name, .stake = stake}); };
    EXPECT_EQ(title("Sit & Go vip", 2), "Sit & Go");
    // A title keeps the word VIP at stakes other than 2, including -1 and 4.
    for (const int stake : {-1, 0, 1, 4}) EXPECT_EQ(title("Turbo VIP", stake), "Turbo VIP");
    EXPECT_EQ(title("Turbo Normal", 0), "Turbo Normal");
    // A stake name counts as a separate word: the end of a longer word is not cut off.
    EXPECT_EQ(title("Planalto", 1), "Planalto");
}

}  // namespace
}  // namespace Devaze::Testing
