#pragma once
// Reshaping pictures made at run time (the face photo): the largest centred square, and bilinear
// resampling to a given size.
#include "core/image/Image.h"

namespace engine {

// The largest square centred in `image` (the same picture when it is square or empty).
core::Image CropCentredSquare(const core::Image& image);
// `source` resampled bilinearly to width × height (each at least 1); empty in, empty out.
core::Image ScaleTexture(const core::Image& source, int width, int height);

}  // namespace engine
