#pragma once

#include <initializer_list>
#include <string_view>

#include "support/ui/TempAssets.h"

namespace Devaze::Testing {

/// Plain pictures for the dealer puppet, which exists for as long as this object lives. No two are alike.
class PlainDealerArt {
public:
    /// `without` names pieces to leave out: "braco_sup", "cabeca_triste".
    explicit PlainDealerArt(std::initializer_list<std::string_view> without = {});

private:
    TempAssets _assets;
};

}  // namespace Devaze::Testing
