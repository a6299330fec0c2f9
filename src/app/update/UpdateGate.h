#pragma once

#include "app/AppRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// Offers a newer version of the app, or insists on it. It stays in front of whatever opens after it.
class UpdateGate : public OverlayOf<AppRoot> {
public:
    explicit UpdateGate(AppRoot& app);

    void Show(const AppVersionDto& info, bool force);
    /// It is open, and nothing that the player does closes it.
    bool IsForced() const { return _force && IsOpen(); }
    void Tick() override;

    /// The player answered "Depois" to this version or a newer one.
    static bool WasPostponed(const AppVersionDto& info);
    /// The prefix must end with a slash, or it would also match a longer host name.
    static bool IsTrusted(std::string_view url, std::string_view prefix);

private:
    void OnOpen() override {}
    void Download() const;
    void Later();

    AppVersionDto _info;
    bool _force = false;
    Ref<Label> _body;
    Ref<Button> _later;
};

}  // namespace Devaze::Game
