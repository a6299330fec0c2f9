/*
 * Checks the profile page as a player uses it: editing, statistics, links to other panels, and the
 * tabs of items to equip. A name or an avatar is a draft until "Salvar" sends it, while tapping an
 * owned title, frame or card back sends it at once. The page also reloads while it is open, so
 * several tests wait six seconds to see that a reload keeps the draft or the scroll position.
 * Server controls replace, hold or fail replies to show what the page keeps when an answer is
 * refused, odd or absent.
 */
#include <gtest/gtest.h>

#include "devserver/player/Items.h"
#include "support/ExpectedLog.h"
#include "support/app/ProfileRoutes.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Testing {
namespace {

using namespace Profile;

struct ProfilePageTest : testing::Test, AppDriver {
    void StartAtProfile() {
        StartAsGuest();
        OpenProfile(*this);
    }
    std::string Stat(int index) const { return FindNamed("Stat" + std::to_string(index)).Find<Label>()->Text(); }
    // Cells count from 0 in the tab that is showing. Avatar ids start at 1, so avatar 3 sits in
    // cell 2.
    Node& Cell(int index) const { return FindNamed("Slot" + std::to_string(index)); }
    // The button must have a "Dot" child, since the pointer is not checked; the dot is told by its
    // active state, not by its presence.
    bool HasDot(std::string_view button) const { return Find(button).Child("Dot")->IsActive(); }
};

TEST_F(ProfilePageTest, ANameAndAnAvatarAreSentOnlyOnSavingAndSurviveARestart) {
    StartAtProfile();
    Type("Seu nome", "João da Silva");
    Tap(Cell(6));
    EXPECT_TRUE(Sees("Avatar escolhido. Toque em Salvar para confirmar."));
    Tap("MOLDURAS");
    Wait(6);  // a refresh of the home data and the items
    // Neither the edits, the change of tab nor the reload may send the draft.
    EXPECT_TRUE(Server.Controls.CallsTo("update_profile").empty());

    TapAndWait(*this, "Salvar");
    EXPECT_TRUE(Sees("Perfil salvo!"));
    Tap("Início");
    EXPECT_TRUE(Sees("João da Silva"));

    // A second start against the same server shows that the name and the avatar come back from the
    // account, not from the open page.
    StartAtProfile();
    EXPECT_EQ(FindField("Seu nome").Text(), "João da Silva");
    EXPECT_TRUE(Sees(*Cell(6).Child("Mark")));
}

TEST_F(ProfilePageTest, EachLinkOpensItsPanel) {
    const std::pair<const char*, const char*> links[] = {
        {"INDICAR", "get_referral"},
        {"CONQUISTAS", "get_achievements"},
        {"MINHAS MÃOS", "get_hand_history"},
        {"AMIGOS E MESAS", "get_friends"},
        {"ÁLBUM", "get_album"},
    };
    StartAsGuest();
    OpenProfile(*this);
    for (const auto& [label, procedure] : links) {
        // Earlier steps may already have called the procedure, so the test compares with a count
        // taken just before the tap.
        const int before = Count(Server.Controls.CallsTo(procedure));
        TapAndWait(*this, label);
        EXPECT_EQ(Count(Server.Controls.CallsTo(procedure)), before + 1) << label;
        Tap("Fechar");
    }
}

TEST_F(ProfilePageTest, SaysWhySavingFailed) {
    StartAtProfile();
    Type("Seu nome", "Jo");
    TapAndWait(*this, "Salvar");
    EXPECT_TRUE(Sees("O nome precisa ter de 3 a 16 caracteres"));
    // An empty object has neither success nor an error text, so the page falls back to its own
    // message. The exact match matters, as the failed call's text further down begins with the
    // same words.
    Server.Controls.Replace("update_profile", "{}");
    TapAndWait(*this, "Salvar");
    EXPECT_TRUE(SeesExactly("Não foi possível salvar"));
    ExpectWarning("Falha ao salvar o perfil: ");
    Server.Controls.Fail("update_profile");
    TapAndWait(*this, "Salvar");
    EXPECT_TRUE(Sees("Não foi possível salvar agora"));
}

TEST_F(ProfilePageTest, ShowsTheStatisticsAndTheLevelWhateverTheFigures) {
    struct Case {
        ProfileDto profile;
        const char *winRate, *bestHand;
        float bar;
    };
    // Row one: 1 win in 8 hands is 12.5%, shown as 12%, and the bar fills (150 - 100) / (300 -
    // 100) of 640, which is 160. Row two: 3 in 8 is 37.5%, shown as 38%; hand 9 has no name, and a
    // level without length leaves the bar empty. Row three has no hands to divide by, and its XP
    // difference exceeds 32 bits, yet the bar stops at 640.
    const Case cases[] = {
        {{.xp = 150, .xpFloor = 100, .xpNext = 300, .stats = {8, 1, 0, 8}}, "12%", "Straight flush", 160},
        {{.xp = 50, .xpFloor = 100, .xpNext = 100, .stats = {8, 3, 0, 9}}, "38%", "-", 0},
        {{.xp = INT32_MAX, .xpFloor = INT32_MIN, .stats = {0, 0, 0, -1}}, "-", "-", 640},
    };
    StartAsGuest();
    for (const Case& each : cases) {
        Server.Controls.Replace("get_profile", each.profile);
        OpenProfile(*this);
        EXPECT_EQ(Stat(2), each.winRate);
        EXPECT_EQ(Stat(4), each.bestHand);
        EXPECT_EQ(FindNamed("ProfilePage").Child("XpBar")->Child("Fill")->Width(), each.bar);
    }
}

TEST_F(ProfilePageTest, AnOwnedItemIsEquippedAndALockedOneSaysHowToGetIt) {
    MakeVeteran(*this);
    StartAtProfile();
    EXPECT_TRUE(Sees("Ingressos: Bronze ×1   ·   Prata ×0"));
    Tap("TÍTULOS");
    Tap("Embaixador");
    EXPECT_TRUE(Sees("Embaixador — indique 1 amigo (toque em Indicar amigos no menu)"));
    Tap("Veterano");
    EXPECT_TRUE(Sees("Veterano — desbloqueie no Passe grátis, nível 30"));
    // Locked items answered with a hint alone; the check must come before the tap on VIP, which
    // does send.
    EXPECT_TRUE(Server.Controls.CallsTo("equip_item").empty());

    TapAndWait(*this, "VIP");
    EXPECT_TRUE(Sees("Item equipado!"));
    EXPECT_TRUE(Sees("Título: VIP"));
    // "Nenhum" is a choice of its own that clears the title, so the server ends up with an empty
    // string.
    TapAndWait(*this, "Nenhum");
    EXPECT_TRUE(Sees("Sem título"));
    EXPECT_EQ(Player().title, "");
}

TEST_F(ProfilePageTest, AFrameBeyondTheStageIsReachedByScrollingAndARefreshKeepsThePlace) {
    Server.Get<DevServer::Items>().Grant(Player(), "frame", "obsidiana");
    StartAtProfile();
    Tap("MOLDURAS");
    EXPECT_FALSE(Sees("Obsidiana"));
    Drag({1800, 750}, {900, 750}, 0.25, 0.2);
    // Outlasts a reload; if that reset the scroll, the frame would be out of view again.
    Wait(6);
    EXPECT_TRUE(Sees("Obsidiana"));
    TapAndWait(*this, "Obsidiana");
    EXPECT_EQ(Player().frame, "obsidiana");
}

// The row ends under the last tab: what lies beyond it is neither drawn nor tapped until it is dragged in.
TEST_F(ProfilePageTest, TheCardBacksEndUnderTheTabsAndTheLastOnesAreDraggedInAndEquipped) {
    auto& items = Server.Get<DevServer::Items>();
    items.Grant(Player(), "cardback", "carbono");
    StartAtProfile();
    Tap("VERSOS");
    const float rowEnd = Find("TÍTULOS").ScreenRect().Max().x;
    const float rowMiddle = Cell(0).ScreenRect().Center().y;
    // Cell 7 must stick out past the row's end, or the tap below would not test the hidden part.
    ASSERT_GT(Cell(7).ScreenRect().Max().x, rowEnd);
    // Aims halfway between the row's end and the cell's right edge, a point that lies on the cell
    // but outside what is drawn.
    Tap(Vec2{(rowEnd + Cell(7).ScreenRect().Max().x) / 2, rowMiddle});
    EXPECT_FALSE(Sees("Verso Neon —"));
    EXPECT_FALSE(Sees("Carbono"));

    // The drag starts on a locked card back, which must not tell its hint.
    Drag({rowEnd - 150, rowMiddle}, {rowEnd - 850, rowMiddle}, 0.25, 0.2);
    Wait(2);
    EXPECT_FALSE(Sees("Verso Diamante —"));
    EXPECT_LE(Cell(10).ScreenRect().Max().x, rowEnd);
    ASSERT_TRUE(Sees("Carbono"));
    Tap(Cell(9).ScreenRect().Center());
    Wait(6);
    EXPECT_TRUE(Sees("Item equipado!"));
    EXPECT_EQ(items.View(Player()).equipped.cardback, "carbono");
}

TEST_F(ProfilePageTest, ARefusedEquipKeepsTheItemsAndTheTickets) {
    MakeVeteran(*this);
    StartAtProfile();
    Tap("TÍTULOS");
    // With the reload held back, the title and the tickets checked below can come from nowhere but
    // what the page already had.
    Server.Controls.Hold("get_items");
    // The refusal brings no items, which must not be read as owning none.
    Server.Controls.Replace("equip_item", R"({"ok":false})");
    TapAndWait(*this, "VIP");
    EXPECT_TRUE(SeesExactly("Não foi possível equipar"));
    EXPECT_TRUE(Sees("Título: Tubarão"));
    EXPECT_TRUE(Sees("Bronze ×1"));

    ExpectWarning("Falha ao equipar o item: ");
    Server.Controls.Fail("equip_item");
    TapAndWait(*this, "VIP");
    EXPECT_TRUE(Sees("Não foi possível equipar agora"));
}

TEST_F(ProfilePageTest, AnAvatarWhoseIdIsNoNumberCannotBeChosen) {
    Player().avatar = 3;
    // Forty entries share an id that cannot be parsed as a number. The tap must leave the mark on
    // cell 2, avatar 3, and the grid keeps 28 cells whatever the length of the list.
    Server.Controls.Replace("get_items", ItemsDto{.avatars = std::vector<ItemViewDto>(40, {"abc", "Estranho", true})});
    StartAtProfile();
    Tap(Cell(12));
    EXPECT_TRUE(Sees(*Cell(2).Child("Mark")));
    EXPECT_EQ(Cell(0).Parent()->Children().size(), 28u);
}

TEST_F(ProfilePageTest, TheNextAccountSeesNeitherThisOnesProfileNorItsAlbumDot) {
    Link(AddPlayer("Ana"));
    MakeVeteran(*this);
    StartAtProfile();
    Collection::SetAlbumNew(true);
    EXPECT_TRUE(HasDot("ÁLBUM"));

    AllowWarning("Falha ao carregar o perfil: ");
    // Ana's profile cannot load, so a name, figure or title seen after the switch would be left
    // over from the first account.
    Server.Controls.Fail("get_profile");
    People::SwitchAccount(*this);
    OpenProfile(*this);
    EXPECT_EQ(FindField("Seu nome").Text(), "");
    EXPECT_EQ(Stat(0), "-");
    EXPECT_FALSE(Sees("Tubarão"));
    EXPECT_FALSE(HasDot("ÁLBUM"));
}

}  // namespace
}  // namespace Devaze::Testing
