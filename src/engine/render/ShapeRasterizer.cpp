/*
 * Fills a bitmap with a circle, ellipse or box, optionally with a gradient and an outline. At each
 * pixel centre a signed distance, negative inside, becomes a coverage; colours are combined in
 * premultiplied form and divided by their alpha again before being stored as bytes. Kinds other
 * than circle and ellipse use the box distance, with square corners unless the kind is
 * RoundedRect.
 */
#include "engine/render/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A ramp one pixel wide centred on the edge: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Measures from the inner box left after taking r off each side. With hw = hh = 10 and r = 4, the
// point (9, 9) has qx = qy = 3, so the distance is 4.24 - 4 = 0.24, just outside the corner.
float RoundedBoxDistance(float px, float py, float hw, float hh, float r) {
    const float qx = std::abs(px) - (hw - r), qy = std::abs(py) - (hh - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A first-order distance to an ellipse: exact on the axes and close enough elsewhere for a 1 px ramp.
float EllipseDistance(float px, float py, float a, float b) {
    if (a <= 0.0f || b <= 0.0f) return 1.0f;
    const float k0 = std::sqrt((px * px) / (a * a) + (py * py) / (b * b));
    const float k1 = std::sqrt((px * px) / (a * a * a * a) + (py * py) / (b * b * b * b));
    // k1 is zero at the centre, where the formula below would divide by zero; the shorter
    // half-axis is the depth there.
    if (k1 == 0.0f) return -std::min(a, b);
    return k0 * (k0 - 1.0f) / k1;
}

struct Premul {
    float r, g, b, a;
};

// Interpolates the straight colours first and multiplies by the mixed alpha afterwards.
Premul Mix(const Color& c0, const Color& c1, float t) {
    auto lerp = [t](float x, float y) { return std::clamp(x + (y - x) * t, 0.0f, 1.0f); };
    const float a = lerp(c0.a, c1.a);
    return {lerp(c0.r, c1.r) * a, lerp(c0.g, c1.g) * a, lerp(c0.b, c1.b) * a, a};
}

}  // namespace

ShapeBitmap RasterizeShape(const Shape& style, int w, int h, float radius, float outline) {
    ShapeBitmap bmp;
    bmp.w = std::max(w, 1);
    bmp.h = std::max(h, 1);
    // Starts fully transparent, so pixels skipped in the loop need no write.
    bmp.rgba.assign(static_cast<size_t>(bmp.w) * static_cast<size_t>(bmp.h) * 4, 0);
    const float hw = static_cast<float>(bmp.w) / 2, hh = static_cast<float>(bmp.h) / 2;
    float r = 0.0f;
    // Capping at the shorter half-side keeps hw - r and hh - r from going negative: radius 30 on a
    // 40 x 20 bitmap becomes 10.
    if (style.kind == ShapeKind::RoundedRect) r = std::clamp(radius, 0.0f, std::min(hw, hh));
    const float circleR = std::min(hw, hh);
    outline = std::max(outline, 0.0f);

    const bool hasRing = outline > 0.0f && style.outline.a > 0;
    // Inside the edges every pixel of a row comes out the same (fully covered, and the colour varies at
    // most from row to row): it is worked out once per row and copied, the same bytes.
    const bool rowsUniform = !style.gradient || style.gradient->direction == GradientDirection::Vertical;
    for (int y = 0; y < bmp.h; ++y) {
        // Samples pixel centres relative to the bitmap's middle: with 4 rows, py runs -1.5, -0.5,
        // 0.5, 1.5.
        const float py = static_cast<float>(y) + 0.5f - hh;
        bool haveInterior = false;
        uint8_t interior[4] = {0, 0, 0, 0};
        for (int x = 0; x < bmp.w; ++x) {
            const float px = static_cast<float>(x) + 0.5f - hw;
            float d;
            switch (style.kind) {
                case ShapeKind::Circle:
                    d = std::sqrt(px * px + py * py) - circleR;
                    break;
                case ShapeKind::Ellipse:
                    d = EllipseDistance(px, py, hw, hh);
                    break;
                default:
                    d = RoundedBoxDistance(px, py, hw, hh, r);
                    break;
            }
            const float shapeCov = Coverage(d);
            if (shapeCov <= 0.0f) continue;
            uint8_t* p =
                &bmp.rgba[(static_cast<size_t>(y) * static_cast<size_t>(bmp.w) + static_cast<size_t>(x)) * 4];
            // With a ring, a pixel counts as interior only where the fill also has full coverage,
            // at least outline + 0.5 pixels deep; nearer the edge the colour changes along the
            // row.
            const bool isInterior =
                rowsUniform && shapeCov >= 1.0f && (!hasRing || Coverage(d + outline) >= 1.0f);
            if (isInterior && haveInterior) {
                std::copy(interior, interior + 4, p);
                continue;
            }
            float t = 0.0f;
            if (style.gradient) {
                // Rows run from the top, so a vertical gradient starts with the fill colour at the top.
                t = style.gradient->direction == GradientDirection::Vertical ? (py + hh) / (2 * hh)
                                                                             : (px + hw) / (2 * hw);
                t = std::clamp(t, 0.0f, 1.0f);
            }
            const Premul fill = Mix(style.fill, style.gradient ? style.gradient->to : style.fill, t);
            Premul out;
            if (hasRing) {
                // The fill sits inside the outline ring; both are composited "over" in premultiplied form.
                const float fillCov = Coverage(d + outline);
                const Premul ring = Mix(style.outline, style.outline, 0.0f);
                // The ring colour spans the whole shape beneath the fill, so a translucent fill
                // shows it through: fill alpha 0.5 over an opaque ring gives 0.5 + 1 * 0.5 = 1.
                const float fa = fill.a * fillCov, ra = ring.a * shapeCov;
                out = {fill.r * fillCov + ring.r * shapeCov * (1 - fa),
                       fill.g * fillCov + ring.g * shapeCov * (1 - fa),
                       fill.b * fillCov + ring.b * shapeCov * (1 - fa), fa + ra * (1 - fa)};
            } else {
                out = {fill.r * shapeCov, fill.g * shapeCov, fill.b * shapeCov, fill.a * shapeCov};
            }
            // Leaves the pixel at zero and keeps channel() from dividing by a zero alpha.
            if (out.a <= 0.0f) continue;
            // Undoes the premultiplication, so edges keep their full colour: opaque red at half
            // coverage is 0.5 / 0.5, stored as 255 with alpha 128.
            auto channel = [&](float premul) {
                return static_cast<uint8_t>(std::lround(std::clamp(premul / out.a, 0.0f, 1.0f) * 255.0f));
            };
            p[0] = channel(out.r);
            p[1] = channel(out.g);
            p[2] = channel(out.b);
            p[3] = static_cast<uint8_t>(std::lround(std::clamp(out.a, 0.0f, 1.0f) * 255.0f));
            // Saved only after the bytes are final, for the rest of this row to copy.
            if (isInterior) {
                std::copy(p, p + 4, interior);
                haveInterior = true;
            }
        }
    }
    return bmp;
}

}  // namespace engine
