#pragma once
// Textures of the pictures made at run time that sprites show (Sprite::image), one per image and mask.
// An entry holds its image, so the address it is found by stays that image's; entries unused for a
// few seconds of frames are dropped with their textures.
#include <SDL.h>

#include <map>
#include <memory>
#include <utility>

#include "core/image/Image.h"
#include "engine/scene/NodeParts.h"

namespace engine {

class ImageTextureCache {
public:
    explicit ImageTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ImageTextureCache();
    ImageTextureCache(const ImageTextureCache&) = delete;
    ImageTextureCache& operator=(const ImageTextureCache&) = delete;

    // nullptr for an empty picture, or when the renderer cannot make the texture (logged once).
    SDL_Texture* Get(const std::shared_ptr<const core::Image>& image, SpriteMask mask);

    void EndFrame();
    size_t CachedCount() const { return textures_.size(); }

private:
    struct Entry {
        std::shared_ptr<const core::Image> image;
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::map<std::pair<const core::Image*, SpriteMask>, Entry> textures_;
    uint64_t frame_ = 0;
};

}  // namespace engine
