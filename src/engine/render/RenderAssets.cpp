/*
 * Turns asset and sprite names into file paths, resolving relative ones through Assets::Find.
 */
#include "engine/render/RenderAssets.h"

#include "engine/files/Assets.h"

namespace engine {

std::string RenderAssetPath(std::string_view relative) {
    if (!relative.empty() && relative.front() == '/') return std::string(relative);
    return Assets::Find(relative).string();
}

std::string SpriteFilePath(std::string_view sprite) {
    if (!sprite.empty() && sprite.front() == '/') return std::string(sprite);
    std::string path(sprite);
    if (path.rfind("Sprites/", 0) != 0) path = "Sprites/" + path;
    const size_t slash = path.find_last_of('/');
    // Looks for a dot only from the last slash on, so "Icons.v2/Coin" still gets ".svg" despite
    // its dotted folder.
    if (path.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos) path += ".svg";
    return RenderAssetPath(path);
}

}  // namespace engine
