/*
 * Builds new pictures from RGBA ones and leaves the source untouched. ScaleTexture has a separate
 * ratio for each axis, so it stretches a picture whose proportions differ from the target;
 * cropping to a square first avoids that for square targets.
 */
#include "engine/image/ImageResize.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace engine {

core::Image CropCentredSquare(const core::Image& image) {
    if (image.IsEmpty() || image.width == image.height) return image;
    assert(image.IsConsistent() && "CropCentredSquare: a consistent picture");
    const int side = std::min(image.width, image.height);
    // An odd remainder is cut from the right or bottom: 7 by 4 gives x0 = 1, which drops one
    // column on the left and two on the right.
    const int x0 = (image.width - side) / 2, y0 = (image.height - side) / 2;
    core::Image out{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4)};
    const size_t row = static_cast<size_t>(side) * 4;
    // Source rows are a full image width apart while output rows are `side` apart, so the square
    // has to be copied row by row.
    for (int y = 0; y < side; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * row,
                    image.rgba.data() + (static_cast<size_t>(y0 + y) * image.width + x0) * 4, row);
    return out;
}

core::Image ScaleTexture(const core::Image& source, int width, int height) {
    if (source.IsEmpty()) return {};
    assert(source.IsConsistent() && width > 0 && height > 0 && "ScaleTexture: a picture and a size");
    core::Image out{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    // Pixel centres map onto pixel centres, so a picture scaled to its own size is unchanged.
    const float sx = static_cast<float>(source.width) / static_cast<float>(width);
    // Source pixels per output pixel: 200 rows scaled to 100 give 2, and a value below 1 enlarges.
    const float sy = static_cast<float>(source.height) / static_cast<float>(height);
    // Neighbours beyond the border repeat the edge pixel, so the sampling below needs no special
    // case there.
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, source.width - 1);
        y = std::clamp(y, 0, source.height - 1);
        return &source.rgba[(static_cast<size_t>(y) * source.width + x) * 4];
    };
    for (int y = 0; y < height; ++y) {
        // From 4 rows to 2, row 0 maps to 0.5 * 2 - 0.5 = 0.5, halfway between source rows 0 and
        // 1.
        const float fy = (static_cast<float>(y) + 0.5f) * sy - 0.5f;
        // Enlarging twofold maps row 0 to -0.25. floor gives -1 and a weight of 0.75; a plain cast
        // would give 0 and a negative weight.
        const int y0 = static_cast<int>(std::floor(fy));
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) * sx - 0.5f;
            const int x0 = static_cast<int>(std::floor(fx));
            const float tx = fx - static_cast<float>(x0);
            // a and b are the left and right neighbours on the upper row, c and d those on the
            // lower one.
            const uint8_t *a = at(x0, y0), *b = at(x0 + 1, y0), *c = at(x0, y0 + 1), *d = at(x0 + 1, y0 + 1);
            uint8_t* o = &out.rgba[(static_cast<size_t>(y) * width + x) * 4];
            for (int k = 0; k < 4; ++k) {
                // Blends across each row first and then between the rows: 100 and 200 with tx 0.25
                // give 125. Alpha is blended like the colours.
                const float top =
                    static_cast<float>(a[k]) + (static_cast<float>(b[k]) - static_cast<float>(a[k])) * tx;
                const float bottom =
                    static_cast<float>(c[k]) + (static_cast<float>(d[k]) - static_cast<float>(c[k])) * tx;
                // Both weights lie between 0 and 1, so the result stays within its four neighbours
                // and fits a byte.
                o[k] = static_cast<uint8_t>(std::lround(top + (bottom - top) * ty));
            }
        }
    }
    return out;
}

}  // namespace engine
