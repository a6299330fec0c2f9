/*
 * Keeps the live layers in drawing order, and a shared flag, set at the start, that says a frame
 * is due.
 */
#include "platform/gfx/Layer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Devaze::Platform {
namespace {

std::vector<Layer*> layers;
bool invalid = true;

}  // namespace

Layer::Layer(int sortOrder) : _sortOrder(sortOrder) {
    // The upper bound lies behind equal orders: a new 0 among 0, 0, 1 goes to index 2.
    layers.insert(std::ranges::upper_bound(layers, sortOrder, {}, &Layer::_sortOrder), this);
    Invalidate();
}

Layer::~Layer() {
    std::erase(layers, this);
    Invalidate();
}

std::span<Layer* const> Layer::All() {
    return layers;
}

void Layer::Invalidate() {
    invalid = true;
}

bool Layer::TakeInvalid() {
    return std::exchange(invalid, false);
}

}  // namespace Devaze::Platform
