#pragma once

#include "lobby/LobbyRoot.h"
#include "lobby/panels/CampoCard.h"
#include "ui/kit/Overlay.h"
#include "ui/kit/ScrollList.h"

namespace Devaze::Game {

/// Where the player picks the table preset that the play button enters.
class CamposPanel : public OverlayOf<LobbyRoot> {
public:
    explicit CamposPanel(LobbyRoot& app);

private:
    void OnOpen() override;
    void Rebuild();
    void Refresh();
    void OnTap(const Campo& campo);
    void OnPlay();

    ScrollList _list;
    std::vector<CampoCard> _views;
    Ref<Label> _empty;
    Ref<Label> _info;
    Ref<Button> _play;
};

}  // namespace Devaze::Game
