#pragma once
// Graphics: image operations on textures outside the frame's drawing.

#include "host/math/rect.h"

namespace Host {

class Material;
class Texture;

class Graphics {
public:
    // Draws `source` into `destination` through `material`: its shader's image function when it has
    // one, otherwise a plain copy (resampled when the sizes differ). A null material copies.
    static void Blit(const Texture& source, Texture& destination, const Material* material = nullptr);
    // Copies `source` scaled onto all of `destination` (bilinear when the sizes differ).
    static void Copy(const Texture& source, Texture& destination);
};

}  // namespace Host
