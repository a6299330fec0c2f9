#pragma once

#include <string>
#include <vector>

namespace Devaze::Net {

struct PayRowDto {
    std::string key;
    std::string name;
    std::vector<int> mult;  ///< the multiplier for 1, 2, ... coins
};

struct VpViewDto {
    std::string phase;  ///< "betting", "hold" or "done"
    std::vector<std::string> hand;
    int coins = 0;
    int denom = 0;
    int bet = 0;
    std::string resultKey;
    std::string resultName;  ///< empty when nothing pays
    int payout = 0;
    std::vector<int> denoms;
    int maxCoins = 0;
    std::vector<PayRowDto> paytable;
};

struct VpReplyDto {
    bool ok = false;
    std::string error;
    int chips = 0;
    VpViewDto view;
};

}  // namespace Devaze::Net
