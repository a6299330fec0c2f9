#pragma once

#include "lobby/Omaha.h"
#include "lobby/panels/PollingPanel.h"

namespace Devaze::Game {

/// The Omaha stakes, for an app that ships no hall art.
class OmahaPanel : public PollingPanel {
public:
    explicit OmahaPanel(LobbyRoot& app);

private:
    struct Row {
        Ref<Image> well;
        Ref<Label> name;
        Ref<Label> info;
        Ref<Label> buyIn;
    };

    Row BuildRow(Node& card, int index);
    void ShowLoading() override;
    Task<> Load() override;
    void Show();
    void Play(int index);

    std::array<Row, Omaha::MaxRows> _rows;
    Ref<Label> _status;
    std::vector<OmahaTierDto> _tiers;
};

}  // namespace Devaze::Game
