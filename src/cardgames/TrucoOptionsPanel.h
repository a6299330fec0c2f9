#pragma once

#include "cardgames/CardGamesRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// The entry stake of a Truco or Coringa match and, for Truco in pairs, whether signals can be caught.
class TrucoOptionsPanel : public OverlayOf<CardGamesRoot> {
public:
    static constexpr std::array Stakes{0, 500, 5000, 50'000};

    explicit TrucoOptionsPanel(CardGamesRoot& app);

    /// `variant` is one of Truco's, or "coringa".
    void Show(const std::string& variant, int players);

private:
    void OnOpen() override;
    Button& AddChoice(const std::string& label, const std::string& note, Rect area, std::function<void()> choose);
    void Refresh();
    void RefreshPrize();
    void Play();

    bool HasSignals() const { return !_coringa && _players == 4; }
    const char* StakeKey() const { return _coringa ? "coringa_stake" : "truco_stake"; }

    std::array<Ref<Button>, Stakes.size()> _stakeBtn;
    std::array<Ref<Button>, 2> _catchBtn;
    Ref<Label> _sub;
    Ref<Label> _prize;
    Ref<Label> _catchTitle;
    Ref<Label> _catchNote;
    Ref<Button> _how;
    Ref<Button> _play;

    bool _coringa = false;
    std::string _variant = "paulista";
    int _players = 2;
    int _stake = 0;
    bool _catch = false;
};

}  // namespace Devaze::Game
