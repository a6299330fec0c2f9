/*
 * Stores the sign-in counter's address and its starting value, which AccountChanged compares
 * later.
 */
#include "root/ServerCall.h"

namespace Devaze::Game {

ServerCall::ServerCall(std::shared_ptr<PokerClient> client, const int& signIn, bool* busy)
    : _client(std::move(client)), _signIn(&signIn), _signInAtStart(signIn) {
    if (busy) _busy.emplace(*busy);
}

}  // namespace Devaze::Game
