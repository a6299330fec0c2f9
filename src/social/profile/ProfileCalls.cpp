#include "social/SocialRoot.h"

namespace Devaze::Game {

// Empty slot.
Task<> SocialRoot::SaveProfile(std::string, int) {
    return {};
}
Task<> SocialRoot::EquipItem(std::string, std::string) {
    return {};
}

}  // namespace Devaze::Game
