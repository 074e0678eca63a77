#pragma once
// The round cut of a picture (the face photo, a round portrait): only the largest circle centred in the
// picture stays; its edge is anti-aliased over one pixel. Done on the pixels, so what shows, what is
// captured again and what is saved are the same picture.
#include "core/image/Image.h"

namespace engine {

// Multiplies each pixel's alpha by how much of it lies inside the circle.
void ApplyCircleMask(core::Image& image);

}  // namespace engine
