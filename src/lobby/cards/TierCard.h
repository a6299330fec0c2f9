#pragma once

#include "lobby/LobbyPieces.h"
#include "net/records/LobbyRecords.h"

namespace Devaze::Game {

class LobbyRoot;

/// The name without its stake, which the category's filter shows instead.
std::string TournamentTitle(const TournamentDto& tournament);

/// One place of the card row. It shows whichever table or tournament holds that place in the open category.
class TierCard {
public:
    TierCard(LobbyRoot& app, Node& row, int index);

    void ShowAt(float x, bool recommended) const;
    void Hide() const;
    void SetGlow(float alpha) const { _glow->SetAlpha(alpha); }

    void FillTierCard(const TierDto& tier) const;
    void FillBjTierCard(const BjTierDto& tier) const;
    void FillTournamentCard(const TournamentDto& tournament) const;
    void FillBjTournamentCard(const BjTournamentDto& tournament) const;

private:
    struct Figure {
        std::string caption;
        std::string value;
    };

    /// What every kind of entry comes down to.
    struct Content {
        std::string title;
        Figure plaque;
        /// What it takes to enter, which is the left statistic.
        std::string priceCaption;
        int price = 0;
        Figure rightStat;
        std::string subline;
        int seated = 0;
        int faceSalt = 0;
        bool tournament = false;
    };

    void BuildTable();
    void BuildButtons();
    /// All but the buttons. Those are set once per filling: hiding or disabling one on the way would drop a press.
    void FillCard(const Content& content) const;
    void ShowPips() const;
    /// One button, which reads `text` or says how many chips are missing.
    void OfferEnter(const std::string& text, int price) const;
    void AllowEnter(const std::string& text, int fontSize) const;
    void RefuseEnter(const std::string& text, int fontSize) const;
    void SetEnterSplit(bool split) const;

    LobbyRoot& _app;
    int _index;

    Ref<Image> _glow;
    Ref<Image> _panel;
    Ref<Image> _header;
    Ref<Label> _title;
    std::array<Ref<Image>, 6> _pips;
    Ref<Image> _spot;
    Ref<Image> _tableArt;
    SeatCircle _seats;
    Ref<Label> _centerSub;
    Ref<Label> _center;
    StatBox _stat1;
    StatBox _stat2;
    Ref<Label> _subline;
    Ref<Button> _enter;
    /// Pays with chips while `_enter` pays with a ticket.
    Ref<Button> _enter2;
    Ref<Image> _ribbon;
};

}  // namespace Devaze::Game
