/*
 * Renders SVG sprites to textures on demand and keeps them by name and bucketed size. Get tries
 * the finished textures, then the file text held in files_, then the disk; names that failed stay
 * in missing_, so they are neither retried nor logged again. EndFrame advances the frame counter
 * that Get stamps on entries and drops those long unused.
 */
#include "engine/render/SvgCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/log/Log.h"
#include "engine/render/RenderAssets.h"

namespace engine {
namespace {

constexpr uint64_t kKeepFrames = 180;
constexpr uint64_t kSweepEvery = 60;
constexpr int kMaxPixels = 4096;

}  // namespace

// The cache owns its textures, and SDL frees a renderer's textures with it, so the cache must be
// destroyed before the renderer.
SvgCache::~SvgCache() {
    for (auto& [key, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

// Sizes above 32 round up to a multiple of 4, so 33 to 36 share one texture while an item is
// resized. The cap is itself such a multiple, so rounding cannot pass it.
int SvgCache::BucketSize(int pixels) {
    pixels = std::clamp(pixels, 1, kMaxPixels);
    if (pixels <= 32) return pixels;
    return (pixels + 3) / 4 * 4;
}

SDL_Texture* SvgCache::Get(std::string_view sprite, int w, int h) {
    if (w <= 0 || h <= 0 || sprite.empty()) return nullptr;
    w = BucketSize(w);
    h = BucketSize(h);
    key_.assign(sprite.data(), sprite.size());
    key_ += '|';
    key_ += std::to_string(w);
    key_ += 'x';
    key_ += std::to_string(h);
    if (auto it = textures_.find(key_); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    const std::string name(sprite);
    auto fit = files_.find(name);
    if (fit == files_.end()) {
        if (missing_.count(name)) return nullptr;
        const std::string file = SpriteFilePath(sprite);
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            missing_[name] = true;
            core::Log::Error("render: sprite not found : " + file);
            return nullptr;
        }
        std::ostringstream text;
        text << in.rdbuf();
        fit = files_.emplace(name, text.str()).first;
    }
    Entry entry;
    entry.lastUsed = frame_;
    SDL_RWops* rw = SDL_RWFromConstMem(fit->second.data(), static_cast<int>(fit->second.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        missing_[name] = true;
        // files_ is searched before missing_, so the text must go, or the next call would parse
        // the bad file again.
        files_.erase(fit);
        core::Log::Error("render: cannot read sprite " + name + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    textures_.emplace(key_, entry);
    return entry.texture;
}

void SvgCache::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture last used in frame 10 survives the sweep at 180 (170 frames) and goes at 240.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
