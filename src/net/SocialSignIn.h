#pragma once

#include <memory>
#include <string>

#include "platform/core/Task.h"

namespace Devaze::Net {

/// A way to sign in with an account held elsewhere. A port that has one files it with `SocialSignIn::Register`.
class ISocialSignIn {
public:
    virtual ~ISocialSignIn() = default;

    virtual std::string Id() const = 0;
    virtual bool IsAvailable() const = 0;
    /// Asks the player to sign in and gives the identity token; an empty one when the player cancelled.
    virtual Platform::Task<std::string> GetTokenAsync() = 0;
};

namespace SocialSignIn {

inline constexpr const char* Google = "google";
inline constexpr const char* Apple = "apple";

/// Replaces a provider of the same id. Null is ignored.
void Register(std::shared_ptr<ISocialSignIn> provider);
/// Null when none is filed under exactly that id.
std::shared_ptr<ISocialSignIn> Get(const std::string& id);
bool IsAvailable(const std::string& id);

}  // namespace SocialSignIn

/// Apple's provider, which no platform that the app is built for can offer.
class AppleSignInIos final : public ISocialSignIn {
public:
    static void Register() {}

    std::string Id() const override { return SocialSignIn::Apple; }
    bool IsAvailable() const override { return false; }
    Platform::Task<std::string> GetTokenAsync() override;
};

}  // namespace Devaze::Net
