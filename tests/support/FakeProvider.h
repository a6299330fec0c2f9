#pragma once

#include "net/SocialSignIn.h"

namespace Devaze::Testing {

/// A sign-in provider that gives this token at once. An empty one stands for a player who cancels.
class FakeProvider final : public Net::ISocialSignIn {
public:
    FakeProvider(std::string id, std::string token) : _id(std::move(id)), _token(std::move(token)) {}

    std::string Id() const override { return _id; }
    bool IsAvailable() const override { return true; }
    Platform::Task<std::string> GetTokenAsync() override { co_return _token; }

private:
    std::string _id;
    std::string _token;
};

}  // namespace Devaze::Testing
