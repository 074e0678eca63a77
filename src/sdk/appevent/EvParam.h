#pragma once
// One parameter of an app event: a string or a number under a key. Built from a key and a value: a
// string goes to StringValue, a 32-bit integer or a floating point number to NumericValue (as a double),
// a null pointer or a value of any other type leaves both empty.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Tarvik::AppEvent {

struct EvParam {
    std::string Key;
    std::optional<std::string> StringValue;
    std::optional<double> NumericValue;

    EvParam() = default;
    EvParam(std::string key, const char* value) : Key(std::move(key)) {
        if (value) StringValue = value;
    }
    EvParam(std::string key, std::string value) : Key(std::move(key)), StringValue(std::move(value)) {}
    EvParam(std::string key, int32_t value) : Key(std::move(key)), NumericValue(value) {}
    EvParam(std::string key, float value) : Key(std::move(key)), NumericValue(value) {}
    EvParam(std::string key, double value) : Key(std::move(key)), NumericValue(value) {}
    // Any other type (a bool, a 64-bit integer, a pointer) carries no value.
    template <typename T>
    requires(!std::is_convertible_v<T, std::string> && !std::is_same_v<std::decay_t<T>, int32_t> &&
             !std::is_floating_point_v<std::decay_t<T>>) EvParam(std::string key, T&&)
        : Key(std::move(key)) {}

    // {"key": …, "string_value": … or null, "numeric_value": … or null}, in this order.
    nlohmann::ordered_json ToJson() const;
    // Nothing when `j` is not such an object.
    static std::optional<EvParam> FromJson(const nlohmann::json& j);

    bool operator==(const EvParam&) const = default;
};

}  // namespace Tarvik::AppEvent
