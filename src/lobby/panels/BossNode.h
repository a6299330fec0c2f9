/*
 * Reads a boss's progress from the status word of its record, and declares the map button that
 * draws one boss and reports taps through a callback.
 */
#pragma once

#include <functional>

#include "net/records/ChallengeRecords.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

// A status that matches neither this word nor the one in IsBeaten counts as open.
inline bool IsLocked(const BossDto& boss) {
    return boss.status == "bloqueado";
}

inline bool IsBeaten(const BossDto& boss) {
    return boss.status == "vencido";
}

/// One boss on the campaign's map, with the stars won against it.
class BossNode {
public:
    BossNode(const UiKit& app, Node& stage, int index, std::function<void()> onTap);

    void Show(const BossDto& boss, bool selected) const;
    void ShowBlank() const;
    void Hide() const { _button->Hide(); }

private:
    void ShowStars(const BossDto& boss) const;

    int _index;
    Ref<Button> _button;
    Ref<Label> _name;
    std::array<Ref<Image>, 3> _stars;
    Ref<Label> _lock;
};

}  // namespace Devaze::Game
