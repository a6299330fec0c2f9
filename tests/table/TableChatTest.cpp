/*
 * Drives the table chat through its screen and checks what the players see, hear and send.
 * Messages take two routes: Say and MarinaSays involve the development server, while Push and
 * Refuse hand the client a ready-made server message. What the server really passed on is read
 * from heardByMarina, which a second client fills. Many tests step the clock to just before and
 * just after a limit, so the waits are part of what is checked.
 */
#include "table/TableChat.h"

#include <gmock/gmock.h>

#include "devserver/chat/Chat.h"
#include "net/PokerClient.h"
#include "net/records/Op.h"
#include "platform/core/Text.h"
#include "platform/widgets/ScrollView.h"
#include "support/ExpectedLog.h"
#include "support/app/ChatRig.h"
#include "table/WebInputBridge.h"
#include "table/chat/ChatPanel.h"
#include "ui/Settings.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The placeholder doubles as the handle by which the tests find the input field.
constexpr const char* kField = "Escreva aqui...";
constexpr const char* kMuted = "Você está silenciado";
constexpr const char* kReadOnly = "Quem assiste só lê o chat.";

class TableChatTest : public testing::Test, protected Testing::ChatRig {
protected:
    // Marina's client listens from the start and keeps the texts in order of arrival. Her own
    // messages come back to her too, so they appear in the list.
    TableChatTest() {
        Marina->ChatReceived.Add([this](const ChatMsgDto& message) { heardByMarina.push_back(message.text); });
    }

    void SitAndOpen() {
        Sit();
        OpenChat();
    }

    // Goes from the match to this client alone, so the text, name and id arrive as written here
    // and Marina does not hear it.
    void Push(const ChatMsgDto& message) { Push(Op::ChatBcast, Json::Write(message)); }
    void Refuse(const ChatErrorDto& error) { Push(Op::ChatError, Json::Write(error)); }

    /// Messages "linha 1", "linha 2"… from the player in seat 3.
    void PushLines(int first, int last) {
        // Both ends are included, and the number is also the message id. Pushing the same number
        // again therefore repeats an id.
        for (int line = first; line <= last; ++line) {
            const std::string number = std::to_string(line);
            Push({.id = number, .userId = "p3", .name = "Capitão", .text = "linha " + number});
        }
    }

    ScrollView& List() const { return FindNamed<ScrollView>("List"); }
    int RowCount() const { return Count(List().Content().Children()); }
    // Both the field and the button must be enabled, so a half-locked panel counts as locked.
    bool CanWrite() const { return FindField(kField).IsEnabled() && Find("Enviar").IsEnabled(); }
    std::string Notice() const { return FindNamed("ChatPanel").Child("Notice")->Find<Label>()->Text(); }
    /// Empty while the badge is hidden.
    std::string Unread() const {
        // Asks whether the badge is shown before reading it, since a hidden label may still hold
        // an old count.
        Node& badge = *Find("Chat").Child("Unread");
        return badge.IsShown() ? badge.Find<Label>()->Text() : "";
    }

    // Mutes the account inside the server, unlike Refuse, which merely tells the client that it
    // was refused.
    void MuteOnServer(int seconds) {
        Server.Get<DevServer::Chat>().Mute(Server.Accounts.Get(Client->UserId()), seconds);
    }
    void EnterAgain() {
        Table().Enter(Client);
        Wait(0.2);
    }

    std::vector<std::string> heardByMarina;

private:
    // Runs two frames after sending, so callers can look at the screen straight away.
    void Push(int64_t op, const std::string& json) {
        Match.Send(Client->UserId(), op, json);
        Step();
        Step();
    }
};

TEST_F(TableChatTest, TwoPlayersTalk) {
    Sit();
    MarinaSays("<b>boa</b> noite");
    EXPECT_EQ(Unread(), "1");
    // Markup typed by a player must appear as plain characters, in the bubble as well as in the
    // list.
    EXPECT_THAT(TextsOn("Seat1/ChatBubble"), Contains("<b>boa</b> noite"));

    OpenChat();
    EXPECT_EQ(Unread(), "");
    EXPECT_TRUE(SeesExactly("Marina  agora"));
    EXPECT_TRUE(SeesExactly("<b>boa</b> noite"));
    EXPECT_FALSE(Sees("Diga oi"));

    const size_t soundsBefore = Sounds.Played.size();
    Type("  olá,   Marina ");
    // The counter goes by what is typed, with á as one character: 2 spaces, 4 for the word and
    // comma, 3 spaces, 6 letters and 1 space make 16. The sent text has its spaces trimmed and
    // collapsed.
    EXPECT_TRUE(SeesExactly("16/120"));
    PressKey(Key::Return);
    WaitFor("Você  agora");
    EXPECT_THAT(heardByMarina, ElementsAre("<b>boa</b> noite", "olá, Marina"));
    EXPECT_THAT(TextsOn("Seat0/ChatBubble"), Contains("olá, Marina"));
    EXPECT_EQ(Sounds.Played.size(), soundsBefore + 1) << "a click, and no pop for one's own message";
    EXPECT_TRUE(SeesExactly("0/120"));
    EXPECT_TRUE(FindField(kField).IsFocused());

    Tap(FindNamed("Close"));
    WaitUntilGone("CHAT DA MESA", 0.3);
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(TableChatTest, BlankAndHastyLinesAreNotSent) {
    SitAndOpen();
    Say("   ");
    Type(kField, "um");
    PressKey(Key::Return);
    Type("dois");
    PressKey(Key::Return);
    Wait(0.8);
    EXPECT_THAT(heardByMarina, ElementsAre("um"));
    // The line that came too soon stays in the field. Waiting does not send it; it takes another
    // submit, which the bridge raises below.
    EXPECT_EQ(FindField(kField).Text(), "dois");

    EXPECT_FALSE(WebInputBridge::RaiseSubmitted(nullptr));
    EXPECT_TRUE(WebInputBridge::RaiseSubmitted(&FindField(kField)));
    Wait(0.9);
    // Ten characters over the limit: the text is cut to 120 rather than refused.
    Say(std::string(130, 'a'));
    EXPECT_THAT(heardByMarina, ElementsAre("um", "dois", std::string(120, 'a')));
}

TEST_F(TableChatTest, RefusalsAreExplainedForAWhile) {
    SitAndOpen();
    // A wait of 300 is shown as a whole second, and a missing one as 2 s. Of these refusals only
    // the two for haste lock the field, and a code the client doesn't know gets the general
    // notice.
    const struct {
        ChatErrorDto error;
        const char* notice;
        double seconds;
        bool canWrite;
    } cases[] = {
        {{"rate", 300}, "Muito rápido, aguarde 1 s", 1, false},
        {{"rate"}, "Muito rápido, aguarde 2 s", 2, false},
        {{"off"}, "Chat desligado (ative em Ajustes)", 5, true},
        {{"too_long"}, "Mensagem longa demais", 3, true},
        {{"empty"}, "Mensagem vazia", 2, true},
        {{"novo"}, "Mensagem não enviada", 3, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.notice);
        Refuse(each.error);
        EXPECT_EQ(Notice(), each.notice);
        // Looks 0.2 s before the notice is due to end and again 0.1 s after. For the first case
        // that is at 0.8 s and 1.1 s.
        Wait(each.seconds - 0.2);
        EXPECT_NE(Notice(), "");
        EXPECT_EQ(CanWrite(), each.canWrite);
        Wait(0.3);
        EXPECT_EQ(Notice(), "");
        EXPECT_TRUE(CanWrite());
    }
}

TEST_F(TableChatTest, AMuteLastsItsTimeOrUntilTheNextTable) {
    MuteOnServer(60);
    SitAndOpen();
    EXPECT_EQ(Notice(), kMuted);
    Wait(55);
    EXPECT_FALSE(CanWrite());
    // 55 s have passed of the 60, so the 6 s allowed here just cover the end of the mute.
    WaitFor("Você pode voltar a escrever", 6);
    Say("voltei");
    EXPECT_THAT(heardByMarina, ElementsAre("voltei"));

    // A mute with no time left to count has no end of its own: it outlasts 100 s and is lifted by
    // entering a table again.
    Refuse({"muted", 0});
    Wait(100);
    EXPECT_EQ(Notice(), kMuted);
    EXPECT_FALSE(CanWrite());

    EnterAgain();
    OpenChat();
    EXPECT_EQ(Notice(), "");
    EXPECT_TRUE(CanWrite());
    EXPECT_TRUE(Sees("Diga oi para a mesa!"));
}

TEST_F(TableChatTest, AWatcherReadsAndMayWriteOnceSeated) {
    Watch();
    OpenChat();
    MarinaSays("senta aí");
    EXPECT_TRUE(Sees("senta aí"));
    EXPECT_TRUE(Sees(kReadOnly));
    EXPECT_FALSE(Sees("Enviar"));

    Tap("SENTAR");
    WaitUntilGone(kReadOnly);
    Wait(0.2);
    Say("sentei");
    EXPECT_THAT(heardByMarina, Contains("sentei"));
}

TEST_F(TableChatTest, KeepsFiftyMessagesAndEachIdOnce) {
    Sit();
    PushLines(1, 9);
    // Repeats the id of the last message, which must add neither a row nor an unread count.
    PushLines(9, 9);
    EXPECT_EQ(Unread(), "9");
    PushLines(10, 51);
    EXPECT_EQ(Unread(), "9+");

    OpenChat();
    EXPECT_EQ(RowCount(), 50);
    EXPECT_TRUE(SeesExactly("linha 51"));
    // Of 51 messages the oldest was dropped, so the list now starts at the second.
    EXPECT_EQ(List().Content().Children().front()->Child("Body")->Find<Label>()->Text(), "linha 2");

    // Its id left the list together with the message, so the same line is taken as new. Messages
    // without an id are not compared with each other, and both stay.
    PushLines(1, 1);
    Push({.userId = "p3", .text = "sem id"});
    Push({.userId = "p3", .text = "sem id"});
    EXPECT_TRUE(SeesExactly("linha 1"));
    EXPECT_EQ(std::ranges::count(VisibleTexts(), "sem id"), 2);
}

TEST_F(TableChatTest, AnIncomingLineIsCutToWhatAPlayerCanSend) {
    SitAndOpen();
    // Each as long as a socket message allows.
    const std::string accents = Text::Replace(std::string(499'999, '.'), ".", "\u0301");
    for (const std::string& text : {"a" + accents, std::string((1 << 20) - 200, 'w')}) {
        Push({.userId = "p3", .text = text});
        const std::string kept = List().Content().Children().back()->Child("Body")->Find<Label>()->Text();
        EXPECT_EQ(kept, Text::Cut(text, ChatPanel::MaxLen));
    }
}

TEST_F(TableChatTest, FollowsNewMessagesUnlessScrolledBack) {
    SitAndOpen();
    PushLines(1, 20);
    EXPECT_TRUE(SeesExactly("linha 20"));

    // Scrolls back to the oldest lines. A new message must then leave the reader there instead of
    // jumping to the end.
    Wheel(List().ScreenRect().Center(), 100);
    PushLines(21, 21);
    EXPECT_TRUE(SeesExactly("linha 1"));
    EXPECT_FALSE(SeesExactly("linha 21"));
}

TEST_F(TableChatTest, HeadsShowASafeNameAndTheAge) {
    SitAndOpen();
    Push({.userId = "p3", .name = "<size=90>Zé", .text = "oi"});
    Wait(40);
    // The angle brackets are taken out of the name, so it can't act as markup in the head.
    EXPECT_TRUE(SeesExactly("size=90Zé  agora"));
    // The age turns to 1 min at most 56 s after the message, a little ahead of the full minute.
    WaitFor("size=90Zé  1 min", 16);
    Step(58 * 60 + 30);
    EXPECT_TRUE(Sees("  59 min"));
    // The message is now nearly two hours old and still reads 1 h, so hours are rounded down.
    Step(60 * 60);
    EXPECT_TRUE(Sees("  1 h"));
}

TEST_F(TableChatTest, TappingAnotherPlayersMessageOpensTheirCardWithTheLastFive) {
    std::vector<std::string> opened;
    TableChat::OpenPlayerCard = [&](const std::string& userId, const std::string& name, int avatar,
                                    const std::vector<ChatMsgDto>& context) {
        opened = {userId, name, std::to_string(avatar)};
        for (const ChatMsgDto& message : context) opened.push_back(message.text);
    };
    SitAndOpen();
    PushLines(1, 5);
    Say("minha");

    Tap("minha");
    EXPECT_THAT(opened, IsEmpty());
    Tap("linha 1");
    // The context is the last five messages of the whole chat, whoever wrote them. It leaves out
    // the tapped line and includes the player's own.
    EXPECT_THAT(opened, ElementsAre("p3", "Capitão", "4", "linha 2", "linha 3", "linha 4", "linha 5", "minha"));
}

TEST_F(TableChatTest, ABlockedPlayersMessagesGo) {
    Sit();
    MarinaSays("antes");
    // Set between two messages: the one already received has to go, and the later one must not
    // appear.
    Blocklist::Set({Marina->UserId()});
    OpenChat();
    MarinaSays("depois");
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(Sees("Diga oi para a mesa!"));
}

TEST_F(TableChatTest, TheDevicesSwitchHidesTheChatAndReachesTheServer) {
    const auto onAtServer = [&] { return Await(Client->GetChatPrefAsync()).on; };
    // With no client the choice is kept on the device, and the server learns of it when the player
    // sits down.
    Await(TableChat::SetPreference(nullptr, false));
    Sit();
    MarinaSays("oi");
    EXPECT_FALSE(Sees("Chat"));
    EXPECT_THAT(TextsOn("Seat1/ChatBubble"), IsEmpty());
    EXPECT_FALSE(onAtServer());

    Await(TableChat::SetPreference(Client, true));
    EXPECT_TRUE(onAtServer());

    Testing::ExpectWarning("chat_get_pref: ");
    Testing::ExpectWarning("chat_set_pref: ");
    // With both calls failing, the device's own setting still decides whether the chat shows, and
    // a change to it is still kept.
    Server.Controls.Fail("chat_get_pref");
    Server.Controls.Fail("chat_set_pref");
    EnterAgain();
    EXPECT_TRUE(Sees("Chat"));
    Await(TableChat::SetPreference(Client, false));
    EXPECT_FALSE(Settings::Chat());
}

TEST_F(TableChatTest, AServerThatNeverAnswersHidesTheChatForGood) {
    Testing::ExpectWarning("Chat da mesa: o servidor não respondeu");
    // Cuts the server's chat off from its messages, so the line sent below gets no answer.
    Server.ChatSent.Clear();
    SitAndOpen();
    Say("alô?");
    // The chat is still there after 6.8 s and gone by 7.4 s. After that neither an incoming
    // message nor entering again brings it back.
    Wait(6.8);
    EXPECT_TRUE(Sees("CHAT DA MESA"));
    Wait(0.6);
    EXPECT_FALSE(Sees("CHAT DA MESA"));
    EXPECT_FALSE(Sees("Chat"));

    PushLines(1, 1);
    EnterAgain();
    EXPECT_FALSE(Sees("Chat"));
}

TEST_F(TableChatTest, AnyonesMessageShowsThatTheServerHasAChat) {
    Server.ChatSent.Clear();
    SitAndOpen();
    Say("alô?");
    PushLines(1, 1);
    // Well past the time at which an unanswered line hides the chat: a message from another player
    // counts as an answer.
    Wait(9);
    EXPECT_TRUE(Sees("CHAT DA MESA"));
}

TEST_F(TableChatTest, OnAPhoneThePanelRisesAboveTheKeyboardWhoseDoneSends) {
    Machine.Facts.isMobile = true;
    SetScreen(1280, 720);
    SitAndOpen();
    EXPECT_EQ(InputField::Focused(), nullptr);

    Type(kField, "do celular");
    Machine.Keyboard = {.visible = true, .height = 300};
    Step();
    // The panel's lower edge sits 8 above a keyboard 300 high, measured from the bottom of the
    // screen.
    EXPECT_NEAR(FindNamed("ChatPanel").ScreenRect().y, 300 + 8, 0.5);

    Machine.Keyboard = {.done = true};
    Wait(0.2);
    EXPECT_THAT(heardByMarina, ElementsAre("do celular"));
    // Done on the phone's keyboard sends the line and gives up the focus, whereas Return on a
    // desktop keeps it for the next line.
    EXPECT_EQ(InputField::Focused(), nullptr);
}

}  // namespace
}  // namespace Devaze::Game
