#pragma once
// The store links of the settings popup: the game's own store page and the sequel's, per store. They
// come from the "store" object of assets/config/settings.json; HARNOK_RATE_AND, HARNOK_MORE_GAME_AND,
// HARNOK_RATE_IOS and HARNOK_MORE_GAME_IOS override them. A missing file logs one line; the links stay
// empty and are not opened.
#include <filesystem>
#include <string>

namespace Prj::Popup {

struct StoreLinks {
    std::string RATE_AND;
    std::string MORE_GAME_AND;
    std::string RATE_IOS;
    std::string MORE_GAME_IOS;

    // Read once from the settings found among the assets.
    static const StoreLinks& Get();
    static StoreLinks LoadFrom(const std::filesystem::path& file);
};

}  // namespace Prj::Popup
