#pragma once

#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// Wraps the label and shrinks it within that range to stay inside its rectangle. What still does not fit is cut.
inline Label& Fitted(Label& label, int minSize, int maxSize) {
    return label.SetWrap().SetTruncate().SetBestFit(minSize, maxSize);
}

}  // namespace Devaze::Game
