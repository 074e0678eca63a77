#pragma once
// The texture caches' one rule for letting go: an entry not drawn for kKeepFrames frames is freed, in a
// sweep every kSweepEvery frames (the cost of a sweep is spread, and a texture that comes back within
// three seconds is not made again).
#include <SDL.h>

#include <cstdint>

namespace engine {

inline constexpr uint64_t kTextureKeepFrames = 180;
inline constexpr uint64_t kTextureSweepEvery = 60;

// `cache` maps keys to entries with `texture` (SDL_Texture*, may be null) and `lastUsed` (a frame).
template <class Cache>
void SweepUnusedTextures(Cache& cache, uint64_t frame) {
    if (frame % kTextureSweepEvery != 0) return;
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > kTextureKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
