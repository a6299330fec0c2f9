#pragma once

#include "platform/widgets/Node.h"

namespace Devaze::Platform {

/// A node's vertical layout, which is applied when somebody needs the result.
struct Node::Stack {
    VerticalLayout layout;
    /// The width the children are stacked for; none when they are out of date.
    std::optional<float> width;
};

}  // namespace Devaze::Platform
