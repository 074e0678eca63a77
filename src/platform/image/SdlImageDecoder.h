#pragma once
// SDL2_image as the engine's fallback picture decoder: it reads what the built-in decoder does not
// (WebP among them), so a dropped or chosen WebP photo works as a face.
namespace engine {

void InstallSdlImageDecoder();

}  // namespace engine
