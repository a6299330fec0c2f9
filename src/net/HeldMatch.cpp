/*
 * Orders the joins of one game around its leaves: a join copies the leave count when it begins,
 * and a different count later means that it was overtaken.
 */
#include "net/HeldMatch.h"

#include <algorithm>

namespace Devaze::Net {

using namespace Platform;

HeldMatch::Join::Join(HeldMatch& match) : _match(match), _leaves(match._leaves) {
    _match._joins.push_back(this);
}

HeldMatch::Join::~Join() {
    // Removing the join is what lets later ones waiting in TurnAsync go on.
    std::erase(_match._joins, this);
}

void HeldMatch::Join::StopIfOvertaken() const {
    if (IsOvertaken()) throw CancelledError("A entrada foi cancelada");
}

Task<> HeldMatch::Join::TurnAsync() const {
    // With counts 0, 0 and 1, the third join waits for both others; joins with equal counts do not
    // wait for each other.
    const auto isEarlier = [this](const Join* other) { return other->_leaves < _leaves; };
    while (std::ranges::any_of(_match._joins, isEarlier)) co_await NextFrame();
}

void HeldMatch::Forget() {
    id.clear();
    pending.reset();
}

}  // namespace Devaze::Net
