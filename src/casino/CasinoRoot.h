#pragma once

#include "root/RootContext.h"

namespace Devaze::Game {

class BlackjackScreen;
class CasinoScreen;
class VideoPokerScreen;

/// The root's share of blackjack and video poker, and the pages that all casino screens lie on.
class CasinoRoot : public virtual RootContext {
public:
    /// One of the two ids is empty.
    void EnterBlackjack(const std::string& tierId, const std::string& tournamentId);
    /// Closes blackjack and video poker, and goes back to the home tab.
    void OnCasinoExit();

protected:
    /// The blackjack and video-poker pages, hidden.
    void BuildCasinoGames(Node& root);
    /// Builds a `CasinoScreen` on a hidden page of its own.
    template <class GameScreen>
    GameScreen* AddCasinoScreen(Node& root, std::string_view name, std::function<void()> onExit) {
        const Page page = CasinoBackdrop(root, name);
        auto* screen = &page.root->Attach<GameScreen>(*this, page, std::move(onExit));
        _casinoScreens.push_back(screen);
        return screen;
    }
    /// Closes whichever casino screen shows, without going anywhere.
    void ExitCasinoScreens();

    void EnterVideoPoker();
    /// Gives the page its felt, the first time.
    void EnsureCasinoBackdrops();
    void EnsureVideoPokerBackdrop();

private:
    Page CasinoBackdrop(Node& parent, std::string_view name);

    /// Both in the order of building: blackjack, video poker, Truco, Coringa.
    std::vector<Ref<Image>> _casinoBackdrops;
    std::vector<CasinoScreen*> _casinoScreens;
    BlackjackScreen* _blackjack = nullptr;
    VideoPokerScreen* _videoPoker = nullptr;
};

}  // namespace Devaze::Game
