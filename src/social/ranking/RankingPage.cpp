/*
 * Shows one of four boards at a time in ten rows that are built once and then refilled. Choosing a
 * tab puts the page in its loading state and asks the root for the board; LoadRanking, at the end,
 * fetches it and hands the reply to Show or ShowClubs. Both compare the reply with the selected
 * tab, since another may have been chosen during the wait.
 */
#include "social/ranking/RankingPage.h"

#include "social/ranking/OwnRankCard.h"
#include "social/ranking/RankRow.h"
#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

struct BoardKind {
    const char* id;
    const char* tab;
    const char* unit;
};

// The order is that of the tabs, and _board indexes it. The ids go to the server and are compared
// with replies; "clubs" is also spelled out in ShowClubs and LoadRanking, so change them together.
constexpr BoardKind kBoards[] = {
    {"chips", "Mais fichas", ""},
    {"xp", "Experiência", " XP"},
    {"season", "Temporada", " pts"},
    {"clubs", "Clubes", " pts"},
};

}  // namespace

RankingPage::RankingPage(SocialRoot& app, Node& stage) : Root(Stretch(stage.Add("RankingPage"))), _app(app) {
    Place(app.T(Root, "Title", 48, Align::Left, PageStyle::Gold), {80, 150, 320, 76}).SetText("RANKING");
    std::vector<std::string> tabs;
    for (const BoardKind& board : kBoards) tabs.emplace_back(board.tab);
    _tabs = TabStrip(app, Root, tabs, {.first{420, 150, 300, 76}, .step = 316, .fontSize = 32},
                     [this](int board) { Select(board); });

    for (int i = 0; i < kRows; ++i) {
        // The left column fills first: i = 7 gives column 1, third place down, at x 980 and y 450.
        // The tap captures the index, as a growing vector may move its rows.
        const int column = i / 5;
        _rows.emplace_back(app, Root, Vec2{80 + 900 * column, 250 + 100 * (i % 5)}, [this, i] { OnRowTap(i); });
    }
    _empty = Place(app.T(Root, "Empty", 34, Align::Center, kWhite.WithAlpha(0.6f)), {80, 480, 1760, 200});
    _meCard = std::make_unique<OwnRankCard>(app, Root, [&app] { app.OpenClubs(); });

    // Touches the rows, the message and the card, so it must follow their creation.
    SetLoading();
    Root->Hide();
    _accountReset = app.AccountReset.Subscribe([this] { SetLoading(); });
}

// Defined here because the header only forward-declares OwnRankCard, which the unique_ptr must see
// whole to delete.
RankingPage::~RankingPage() = default;

std::string RankingPage::Board() const {
    return kBoards[_board].id;
}

void RankingPage::Select(int board) {
    if (board == _board) return;
    _board = board;
    _tabs.Light(board);
    SetLoading();
    _app.LoadRanking(Board());
}

void RankingPage::SetLoading() {
    // Emptying the list also disarms the taps: OnRowTap finds no entry while loading, nor on the
    // club board, which leaves the list empty.
    _shown.clear();
    ShowRows(0, "Carregando...");
    _meCard->Hide();
}

void RankingPage::Show(const RankingDto& data) {
    if (data.board != Board()) return;
    _shown = data.entries;
    const int rows = ShowRows(Count(_shown), "Ninguém no ranking ainda.\nJogue uma mão para aparecer!");
    for (int i = 0; i < rows; ++i) _rows[i].ShowPlayer(_shown[i], Score(_shown[i].score));
    _meCard->ShowPlayer(data, Score(data.hasMe ? data.me.score : 0));
}

void RankingPage::ShowClubs(const ClubsDto& data) {
    if (Board() != "clubs") return;
    const int rows = ShowRows(Count(data.top), "Nenhum clube ainda.\nCrie o primeiro e chame os amigos!");
    for (int i = 0; i < rows; ++i) _rows[i].ShowClub(data.top[i], i, data.HasClub() && data.top[i].id == data.mine.id);
    _meCard->ShowClub(data);
}

int RankingPage::ShowRows(int count, std::string_view emptyMessage) const {
    _empty->SetText(emptyMessage).SetActive(count == 0);
    for (int i = 0; i < kRows; ++i) _rows[i].SetActive(i < count);
    // Capped so that callers can index _rows with the result: 12 entries light ten rows and give
    // 10.
    return std::min(count, kRows);
}

void RankingPage::OnRowTap(int index) const {
    const RankEntryDto* entry = ItemAt(_shown, index);
    if (entry && !entry->isMe) _app.OpenPlayerCard(entry->userId, entry->name, entry->avatar);
}

std::string RankingPage::Score(int score) const {
    return PageStyle::Chips(score) + kBoards[_board].unit;
}

// The board is taken by value because Select passes a temporary, which would be gone once the
// coroutine resumes after its wait.
Task<> SocialRoot::LoadRanking(std::string board) {
    constexpr const char* kLogPrefix = "Falha ao carregar o ranking: ";
    const ServerCall call = BeginCall();
    if (!call) co_return;
    if (board == "clubs") {
        const auto clubs = co_await call.Ask(call->GetClubsAsync(), kLogPrefix);
        if (clubs) _rankingPage->ShowClubs(*clubs);
    } else {
        const auto ranking = co_await call.Ask(call->GetRankingAsync(board, RankingPage::kRows), kLogPrefix);
        if (ranking) _rankingPage->Show(*ranking);
    }
}

}  // namespace Devaze::Game
