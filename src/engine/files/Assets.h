#pragma once
// Where assets are: the source tree's assets/ (HARNOK_ASSET_DIR) and the generated ones (sounds) in the
// build tree (HARNOK_BUILD_DIR/assets). `$HARNOK_ASSETS` replaces both for an installed layout (one
// directory holding everything).
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

class Assets {
public:
    static std::filesystem::path Root();
    static std::filesystem::path GeneratedRoot();
    // `relative` under Root(), else under GeneratedRoot(); Root()/relative when neither has it.
    static std::filesystem::path Find(std::string_view relative);
    // Tests point the roots elsewhere; empty restores the defaults.
    static void SetRoots(std::filesystem::path root, std::filesystem::path generated);
    // Changes with every SetRoots, so that caches of resolved paths know when to forget them.
    static uint64_t RootsVersion();
};

}  // namespace engine
