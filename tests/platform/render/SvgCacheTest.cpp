// Sprites are rasterised at the size they are drawn, also when a part is stretched in one axis.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/log/Log.h"
#include "platform/render/SvgCache.h"

namespace engine {
namespace {

// Checks the size, number and pixels of the textures the sprite cache makes, using a software
// renderer that needs no window. Each test creates the target before its caches, so the caches are
// destroyed while the renderer still exists. The surface is made first and freed last because the
// renderer draws into it.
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
        // For 600 x 40 the scales are 2 and 0.2, and the larger gives 600 x 400. For 40 x 600 the
        // larger is 3, giving 900 x 600; the bound allows twice that area.
        EXPECT_LE(tw * th, 2 * 600 * 900) << "no more than the larger scale needs";
    }
}

TEST(SvgCache, PrefetchedSpritesAreTheOnesGetWouldMakeAndAreMadeOnce) {
    SoftwareTarget target;
    ASSERT_NE(target.renderer, nullptr);
    // Both caches use one renderer, since an SDL texture can only be drawn by the renderer that
    // made it.
    SvgCache prefetched(target.renderer), plain(target.renderer);
    core::LogCapture log;
    prefetched.Prefetch({{"Vehicles/Vehicles_00", 600, 40},
                         {"Vehicles/Vehicles_00", 599, 39},  // the same bucket: one rasterisation
                         {"Vehicles/Vehicles_00", 120, 80},
                         {"Vehicles/NoSuchVehicle", 50, 50}});
    // Four requests leave two textures: the first two share one and the missing file adds none.
    EXPECT_EQ(prefetched.CachedCount(), 2u);
    EXPECT_TRUE(log.Contains("sprite not found")) << "a missing file is still reported";
    for (auto [w, h] : {std::pair{600, 40}, std::pair{120, 80}}) {
        SDL_Texture* a = prefetched.Get("Vehicles/Vehicles_00", w, h);
        SDL_Texture* b = plain.Get("Vehicles/Vehicles_00", w, h);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        int aw = 0, ah = 0, bw = 0, bh = 0;
        SDL_QueryTexture(a, nullptr, nullptr, &aw, &ah);
        SDL_QueryTexture(b, nullptr, nullptr, &bw, &bh);
        EXPECT_EQ(aw, bw);
        EXPECT_EQ(ah, bh);
        // Both drawn onto the target the same way give the same pixels.
        auto draw = [&](SDL_Texture* t) {
            // Clearing to transparent removes the previous texture's pixels, which could otherwise
            // show through.
            SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 0);
            SDL_RenderClear(target.renderer);
            SDL_RenderCopy(target.renderer, t, nullptr, nullptr);
            // SDL may queue draw calls; the flush carries them out before the surface's memory is
            // read directly.
            SDL_RenderFlush(target.renderer);
            const auto* px = static_cast<const uint8_t*>(target.surface->pixels);
            return std::vector<uint8_t>(px, px + target.surface->pitch * target.surface->h);
        };
        EXPECT_EQ(draw(a), draw(b)) << w << "x" << h;
    }
    EXPECT_EQ(prefetched.CachedCount(), 2u) << "Get found the prefetched textures";
}

}  // namespace
}  // namespace engine
