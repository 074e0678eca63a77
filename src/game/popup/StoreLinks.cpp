/*
 * Fills the four links from one settings section, naming a separate override for each, and keeps
 * the result in a function static, so a settings change after the first Get() is not picked up.
 */
#include "game/popup/StoreLinks.h"

#include "engine/files/SettingsSection.h"

namespace Prj::Popup {

const StoreLinks& StoreLinks::Get() {
    static const StoreLinks links = LoadFrom(engine::SettingsSection::DefaultFile());
    return links;
}

StoreLinks StoreLinks::LoadFrom(const std::filesystem::path& file) {
    const auto store = engine::SettingsSection::Load(file, "store", "store links");
    StoreLinks links;
    links.RATE_AND = store.Get("rateAnd", "HARNOK_RATE_AND");
    links.MORE_GAME_AND = store.Get("moreGameAnd", "HARNOK_MORE_GAME_AND");
    links.RATE_IOS = store.Get("rateIos", "HARNOK_RATE_IOS");
    links.MORE_GAME_IOS = store.Get("moreGameIos", "HARNOK_MORE_GAME_IOS");
    return links;
}

}  // namespace Prj::Popup
