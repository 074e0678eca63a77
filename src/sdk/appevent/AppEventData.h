#pragma once
// The body of one app event report: {"ev_name", "user_id", "p_user_id", "params"} in this order, the
// parameters an array or null. No indentation.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/appevent/EvParam.h"

namespace Tarvik::AppEvent {

using EvParams = std::optional<std::vector<EvParam>>;  // nothing: "params": null

nlohmann::ordered_json ParamsToJson(const EvParams& params);
// Nothing when `j` is null or not an array; elements that are not parameters are left out.
EvParams ParamsFromJson(const nlohmann::json& j);

struct AppEventData {
    std::string EvName;
    std::string UserId;
    std::string PUserId;
    EvParams Params;

    nlohmann::ordered_json ToJson() const;
    std::string ToText() const { return ToJson().dump(); }
    // Nothing when `j` is not a body with an event name.
    static std::optional<AppEventData> FromJson(const nlohmann::json& j);

    bool operator==(const AppEventData&) const = default;
};

}  // namespace Tarvik::AppEvent
