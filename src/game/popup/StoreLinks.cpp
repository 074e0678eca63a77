#include "game/popup/StoreLinks.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "engine/files/Assets.h"
#include "engine/files/Files.h"

namespace Prj::Popup {

namespace {

void Take(const nlohmann::json& section, const char* key, const char* env, std::string& out) {
    if (const auto it = section.find(key); it != section.end() && it->is_string())
        out = it->get<std::string>();
    if (const char* value = std::getenv(env); value && *value) out = value;
}

}  // namespace

const StoreLinks& StoreLinks::Get() {
    static const StoreLinks links = LoadFrom(engine::Assets::Find("config/settings.json"));
    return links;
}

StoreLinks StoreLinks::LoadFrom(const std::filesystem::path& file) {
    nlohmann::json store = nlohmann::json::object();
    if (auto text = engine::Files::ReadText(file)) {
        auto root = nlohmann::json::parse(*text, nullptr, false);
        if (root.is_object() && root.contains("store") && root["store"].is_object())
            store = root["store"];
        else
            core::Log::Error("store links: no \"store\" object in " + file.string());
    } else {
        core::Log::Error("store links: cannot read " + file.string());
    }
    StoreLinks links;
    Take(store, "rateAnd", "HARNOK_RATE_AND", links.RATE_AND);
    Take(store, "moreGameAnd", "HARNOK_MORE_GAME_AND", links.MORE_GAME_AND);
    Take(store, "rateIos", "HARNOK_RATE_IOS", links.RATE_IOS);
    Take(store, "moreGameIos", "HARNOK_MORE_GAME_IOS", links.MORE_GAME_IOS);
    return links;
}

}  // namespace Prj::Popup
