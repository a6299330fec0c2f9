#include "net/SocialSignIn.h"

#include <map>

#include "platform/core/ProcessState.h"

namespace Devaze::Net {
namespace {

std::map<std::string, std::shared_ptr<ISocialSignIn>> Providers;
const Platform::ProcessState forgetOnRestart([] { Providers.clear(); });

}  // namespace

void SocialSignIn::Register(std::shared_ptr<ISocialSignIn> provider) {
    if (provider) Providers[provider->Id()] = provider;
}

std::shared_ptr<ISocialSignIn> SocialSignIn::Get(const std::string& id) {
    const auto found = Providers.find(id);
    return found == Providers.end() ? nullptr : found->second;
}

bool SocialSignIn::IsAvailable(const std::string& id) {
    const auto provider = Get(id);
    return provider && provider->IsAvailable();
}

Platform::Task<std::string> AppleSignInIos::GetTokenAsync() {
    co_return "";
}

}  // namespace Devaze::Net
