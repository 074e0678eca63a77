/*
 * Converts event reports to JSON and back. Writing keeps the field order; reading tolerates
 * missing or odd fields but requires a non-empty event name.
 */
#include "sdk/appevent/AppEventData.h"

namespace Tarvik::AppEvent {

nlohmann::ordered_json ParamsToJson(const EvParams& params) {
    // No list at all becomes null, while an empty list becomes [], and ParamsFromJson keeps the
    // two apart.
    if (!params) return nullptr;
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const EvParam& p : *params) a.push_back(p.ToJson());
    return a;
}

EvParams ParamsFromJson(const nlohmann::json& j) {
    if (!j.is_array()) return std::nullopt;
    std::vector<EvParam> out;
    for (const auto& e : j)
        if (auto p = EvParam::FromJson(e)) out.push_back(std::move(*p));
    return out;
}

nlohmann::ordered_json AppEventData::ToJson() const {
    nlohmann::ordered_json j;
    j["ev_name"] = EvName;
    j["user_id"] = UserId;
    j["p_user_id"] = PUserId;
    j["params"] = ParamsToJson(Params);
    return j;
}

std::optional<AppEventData> AppEventData::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    // A missing key and a value that is not a string are treated alike: a numeric user_id becomes
    // "", but a numeric ev_name rejects the whole event.
    const auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto name = text("ev_name");
    if (!name || name->empty()) return std::nullopt;
    AppEventData d;
    d.EvName = std::move(*name);
    d.UserId = text("user_id").value_or("");
    d.PUserId = text("p_user_id").value_or("");
    if (auto p = j.find("params"); p != j.end()) d.Params = ParamsFromJson(*p);
    return d;
}

}  // namespace Tarvik::AppEvent
