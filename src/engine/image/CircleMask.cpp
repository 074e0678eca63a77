/*
 * Fades out what lies outside a centred circle by scaling the alpha bytes in place; the colour
 * bytes keep their values, and pixels that were transparent stay so.
 */
#include "engine/image/CircleMask.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

void ApplyCircleMask(core::Image& image) {
    assert(image.IsConsistent() && "ApplyCircleMask: pixel buffer does not match the picture's size");
    if (image.IsEmpty()) return;
    const float cx = static_cast<float>(image.width) / 2, cy = static_cast<float>(image.height) / 2;
    // The shorter side sets the circle: a 200 by 100 picture gets radius 50 around (100, 50).
    const float radius = static_cast<float>(std::min(image.width, image.height)) / 2;
    for (int y = 0; y < image.height; ++y) {
        // Distances are taken from pixel centres: in a picture 4 high, row 0 lies at 0.5, which is
        // -1.5 from the middle.
        const float dy = static_cast<float>(y) + 0.5f - cy;
        uint8_t* row = image.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4;
        for (int x = 0; x < image.width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            // Coverage of the pixel by the disc, from the distance of its centre to the rim.
            const float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            uint8_t& alpha = row[static_cast<size_t>(x) * 4 + 3];
            // A pixel centred on the rim has cover 0.5, so alpha 255 becomes 127.5 and rounds to
            // 128.
            alpha = static_cast<uint8_t>(std::lround(static_cast<float>(alpha) * cover));
        }
    }
}

}  // namespace engine
