#pragma once
// Where the render back end finds its files: the asset folder (fonts manifest, sprites). The build
// records the source tree's assets; HARNOK_ASSET_DIR in the environment points a moved program elsewhere.
#include <string>
#include <string_view>

namespace engine {

std::string RenderAssetDir();
// "Fonts/fonts.json" -> "<asset dir>/Fonts/fonts.json"; an absolute path is returned unchanged.
std::string RenderAssetPath(std::string_view relative);
// A sprite path as templates write it ("Icons/Coin", "Sprites/Icons/Coin.svg") -> the SVG file.
std::string SpriteFilePath(std::string_view sprite);

}  // namespace engine
