#include "sdk/appevent/EvParam.h"

#include <cmath>

namespace Tarvik::AppEvent {

nlohmann::ordered_json EvParam::ToJson() const {
    nlohmann::ordered_json j;
    j["key"] = Key;
    j["string_value"] = StringValue ? nlohmann::ordered_json(*StringValue) : nlohmann::ordered_json(nullptr);
    // JSON has no NaN or infinity: such a number is sent as null rather than as invalid JSON.
    j["numeric_value"] = NumericValue && std::isfinite(*NumericValue) ? nlohmann::ordered_json(*NumericValue)
                                                                      : nlohmann::ordered_json(nullptr);
    return j;
}

std::optional<EvParam> EvParam::FromJson(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("key") || !j["key"].is_string()) return std::nullopt;
    EvParam p;
    p.Key = j["key"].get<std::string>();
    if (auto s = j.find("string_value"); s != j.end() && s->is_string())
        p.StringValue = s->get<std::string>();
    if (auto n = j.find("numeric_value"); n != j.end() && n->is_number()) p.NumericValue = n->get<double>();
    return p;
}

}  // namespace Tarvik::AppEvent
