#pragma once
// SVG sprites rasterised by SDL2_image at the pixel size they are drawn and cached as textures by
// (file, width, height). Sizes are rounded up to a small step so that a sprite under a scale tween reuses
// a few rasterisations instead of making one per frame; the step is at most 4 px, a slight downscale.
// A missing or unreadable file is reported once and then drawn as nothing.
#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class SvgCache {
public:
    explicit SvgCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SvgCache();
    SvgCache(const SvgCache&) = delete;
    SvgCache& operator=(const SvgCache&) = delete;

    // The texture of `sprite` (a path under assets/Sprites/) rasterised at about w × h pixels.
    SDL_Texture* Get(std::string_view sprite, int w, int h);
    struct Request {
        std::string sprite;
        int w = 0, h = 0;
    };
    // Rasterises the requests not cached yet side by side on a few threads (a new screen's sprites),
    // so that the Get calls that follow find them. The same pixels as Get's own rasterisation.
    void Prefetch(const std::vector<Request>& requests);
    // The size Get rasterises at for a requested size.
    static int BucketSize(int pixels);

    void EndFrame();
    size_t CachedCount() const { return textures_.size(); }

private:
    static SDL_Surface* Rasterise(const std::string& svg, int w, int h);
    // The cache key of a bucketed size, in key_.
    void MakeKey(std::string_view sprite, int w, int h);
    // The file's text, read once; nullptr when it is missing (reported once).
    const std::string* FileOf(std::string_view sprite);
    SDL_Texture* Store(SDL_Surface* surface);  // as the texture of key_; frees the surface
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> textures_;
    std::unordered_map<std::string, std::string> files_;  // sprite path -> file contents
    std::unordered_map<std::string, bool> missing_;
    std::string key_;
    uint64_t frame_ = 0;
};

}  // namespace engine
