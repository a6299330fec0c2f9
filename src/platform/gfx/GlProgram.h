#pragma once

#include "platform/gfx/DrawList.h"

namespace Devaze::Platform {

/// The renderer's shader. It comes in variants rather than branching, since a software rasteriser pays for every
/// branch at every pixel. It reads position, uv and colour as attributes 0, 1 and 2.
class GlProgram {
public:
    /// Throws an `Error` when GL refuses it.
    GlProgram(Reads reads, bool clipsToCircle);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// The circle is a centre and a radius, in pixels.
    void Use(Vec2 screenSize, Vec3 circle) const;

private:
    unsigned _name;
    int _screenSize = -1;
    int _circle = -1;
};

}  // namespace Devaze::Platform
