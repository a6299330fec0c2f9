#pragma once

union SDL_Event;
struct SDL_Window;

namespace Devaze::Platform {

/// Hands a mouse, touch, wheel, key or text event to `Input::Feed`. Other events are ignored.
void FeedInput(const SDL_Event& event, SDL_Window* window);

}  // namespace Devaze::Platform
