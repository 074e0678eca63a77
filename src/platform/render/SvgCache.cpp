#include "platform/render/SvgCache.h"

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

SvgCache::~SvgCache() {
    for (auto& [key, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

int SvgCache::BucketSize(int pixels) {
    pixels = std::clamp(pixels, 1, kMaxPixels);
    if (pixels <= 32) return pixels;
    return (pixels + 3) / 4 * 4;
}

namespace {

SDL_Surface* LoadSized(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return surface;
}

}  // namespace

// The loader keeps the drawing's aspect and fits it inside w x h, so a part stretched in one axis (the
// muscles scale x and y apart) would come out at the smaller scale and be blurred when drawn. Rasterise
// at the larger of the two scales instead; drawing then only shrinks the other axis.
SDL_Surface* SvgCache::Rasterise(const std::string& svg, int w, int h) {
    SDL_Surface* surface = LoadSized(svg, w, 0);
    if (surface && surface->h < h) {
        SDL_FreeSurface(surface);
        surface = LoadSized(svg, 0, h);
    }
    return surface;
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
    SDL_Surface* surface = Rasterise(fit->second, w, h);
    if (!surface) {
        missing_[name] = true;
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
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
