/*
 * Uploads run-time pictures as textures on first request and finds them again by image address and
 * mask. Get stamps the entries it returns with the current frame, and EndFrame advances that
 * number and sweeps entries that have gone unused.
 */
#include "platform/render/ImageTextureCache.h"

#include <cassert>
#include <string>

#include "core/log/Log.h"
#include "engine/image/CircleMask.h"
#include "platform/render/TextureSweep.h"

namespace engine {
namespace {}  // namespace

ImageTextureCache::~ImageTextureCache() {
    for (auto& [key, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* ImageTextureCache::Get(const std::shared_ptr<const core::Image>& image, SpriteMask mask) {
    if (!image || image->IsEmpty()) return nullptr;
    assert(image->IsConsistent() && "Sprite::image: pixel buffer does not match the picture's size");
    // The address stands for the content: pixels are uploaded on a miss, so a changed picture
    // needs a new Image to show up.
    const auto key = std::make_pair(image.get(), mask);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    Entry entry{image, nullptr, frame_};
    core::Image masked;
    const core::Image* pixels = image.get();
    if (mask == SpriteMask::Circle) {
        // The mask is applied to a copy, because the source is shared and may also be wanted
        // unmasked.
        masked = *image;
        ApplyCircleMask(masked);
        pixels = &masked;
    }
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      pixels->width, pixels->height);
    if (entry.texture) {
        // Rows are tightly packed at four bytes per pixel, so a picture 100 pixels wide has a
        // pitch of 400.
        SDL_UpdateTexture(entry.texture, nullptr, pixels->rgba.data(), pixels->width * 4);
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    } else {
        // Kept as an empty entry, so the failure is logged once per picture, not once per frame.
        core::Log::Error("render: cannot make a texture of a " + std::to_string(pixels->width) + " x " +
                         std::to_string(pixels->height) + " picture (" + SDL_GetError() + ")");
    }
    return textures_.emplace(key, std::move(entry)).first->second.texture;
}

void ImageTextureCache::EndFrame() {
    ++frame_;
    SweepUnusedTextures(textures_, frame_);
}

}  // namespace engine
