#pragma once
// Where the render back end finds its files (fonts manifest, sprites): under the engine's asset roots.
#include <string>
#include <string_view>

namespace engine {

// "Fonts/fonts.json" -> "<asset dir>/Fonts/fonts.json"; an absolute path is returned unchanged.
std::string RenderAssetPath(std::string_view relative);
// A sprite path as templates write it ("Icons/Coin", "Sprites/Icons/Coin.svg") -> the SVG file.
std::string SpriteFilePath(std::string_view sprite);

}  // namespace engine
