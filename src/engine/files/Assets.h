#pragma once
// Where assets are: the authored ones under Root() and the generated ones (sounds) under
// GeneratedRoot(); an installed copy keeps both in one folder. AssetSearch.h gives the order in which
// the folders are looked for.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Assets {
public:
    static std::filesystem::path Root();
    static std::filesystem::path GeneratedRoot();
    // `relative` under Root(), else under GeneratedRoot(); Root()/relative when neither has it.
    static std::filesystem::path Find(std::string_view relative);
    // The folders in use and why, for the log.
    static std::string Describe();
    // Tests point the roots elsewhere; empty restores the defaults.
    static void SetRoots(std::filesystem::path root, std::filesystem::path generated);
    // Changes with every SetRoots, so that caches of resolved paths know when to forget them.
    static uint64_t RootsVersion();
};

}  // namespace engine
