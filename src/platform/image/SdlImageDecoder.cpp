/*
 * Decodes a picture held in memory through SDL_image into the engine's image type and registers
 * that as the fallback decoder; a failed step yields a default-constructed image.
 */
#include "platform/image/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>

#include "engine/image/ImageFile.h"
#include "platform/render/OffscreenRenderer.h"

namespace engine {

namespace {

core::Image Decode(std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return {};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return {};
    // The 1 makes IMG_Load_RW close rw itself, also when decoding fails.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return {};
    // RGBA32 puts the bytes in the order R, G, B, A on every platform.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    core::Image image = ImageFromSurface(*rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

void InstallSdlImageDecoder() {
    IMG_Init(IMG_INIT_WEBP | IMG_INIT_JPG | IMG_INIT_PNG);
    SetFallbackDecoder(Decode);
}

}  // namespace engine
