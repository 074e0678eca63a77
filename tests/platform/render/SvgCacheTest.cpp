// Sprites are rasterised at the size they are drawn, also when a part is stretched in one axis.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/SvgCache.h"

namespace engine {
namespace {

struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

TEST(SvgCache, StretchedSpritesAreRasterisedAtTheLargerScaleOfTheirTwoAxes) {
    SoftwareTarget target;
    ASSERT_NE(target.renderer, nullptr);
    SvgCache cache(target.renderer);
    struct Case {
        int w, h;
    };
    // A 300 x 200 vehicle drawn squashed flat, squeezed narrow, and at its own aspect.
    for (Case c : {Case{600, 40}, Case{40, 600}, Case{300, 200}}) {
        SDL_Texture* texture = cache.Get("Vehicles/Vehicles_00", c.w, c.h);
        ASSERT_NE(texture, nullptr);
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        EXPECT_GE(tw, c.w) << c.w << "x" << c.h;
        EXPECT_GE(th, c.h) << c.w << "x" << c.h;
        EXPECT_LE(tw * th, 2 * 600 * 900) << "no more than the larger scale needs";
    }
}

}  // namespace
}  // namespace engine
