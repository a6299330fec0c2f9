#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/BuildSettings.h"

namespace Devaze::DevServer {

inline constexpr int kGamePort = 7350;
inline constexpr int kWebPort = 3000;

struct Options {
    std::string StateFile;         ///< empty keeps everything in memory
    std::optional<uint64_t> Seed;  ///< none deals differently in every run
    std::string ServerKey = Platform::BuildSettings::kServerKey;
    int StartingChips = 10'000;
    int SessionSeconds = 3600;
    int PasswordRounds = 210'000;
    /// Takes a Google or Apple token for the provider's user id. A stand-in cannot verify one, so it otherwise refuses.
    bool TrustProviderTokens = false;
    /// Keeps every call and match message in `TestControls`.
    bool Record = false;

    static Options ForTests(std::string stateFile = {}) {
        return {.StateFile = std::move(stateFile),
                .Seed = 1,
                .PasswordRounds = 1,
                .TrustProviderTokens = true,
                .Record = true};
    }
};

}  // namespace Devaze::DevServer
