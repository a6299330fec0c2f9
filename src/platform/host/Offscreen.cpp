/*
 * Invalidates the layers before drawing, so that an unchanged frame still fills the list.
 */
#include "platform/host/Offscreen.h"

#include "platform/gfx/Layer.h"
#include "platform/host/Frame.h"

namespace Devaze::Platform {

Bitmap Offscreen::Capture() {
    DrawList list;
    Layer::Invalidate();
    Frame::Draw(list);
    return Capture(list);
}

}  // namespace Devaze::Platform
