/*
 * Picks the default folder for pictures by comparing the asset root in use with the compiled-in
 * one.
 */
#include "harnok-sim/PictureFolder.h"

#include <filesystem>

#include "engine/files/Assets.h"

namespace harnok {

std::string DefaultPictureFolder() {
    // HARNOK_ASSET_DIR is fixed at compile time, so its parent is the source tree the program was
    // built from.
    const std::filesystem::path source = HARNOK_ASSET_DIR;
    if (engine::Assets::Root() == source) return (source.parent_path() / "docs" / "screenshots").string();
    return "harnok-screenshots";
}

}  // namespace harnok
