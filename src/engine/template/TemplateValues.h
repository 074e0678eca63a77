#pragma once
// What reading one template needs everywhere (the loader, the part readers): the build's context (its
// label for log lines, the first fault, what is bound and linked once the tree is complete) and the
// value readers, where a bad value is one warning and keeps the default.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

class Behaviour;
class Node;

// One build: the template's label for log lines, the first fault, and the behaviours to bind.
struct BuildContext {
    std::string label;
    std::string error;
    struct PendingBind {
        Behaviour* behaviour;
        const nlohmann::json* entry;
    };
    std::vector<PendingBind> binds;
    struct PendingScroll {
        Node* viewport;
        std::string content;
    };
    std::vector<PendingScroll> scrolls;
    std::vector<std::pair<Node*, std::string>> animations;
    int depth = 0;
    bool Failed() const { return !error.empty(); }
    void Fail(std::string message) {
        if (error.empty()) error = "template \"" + label + "\": " + std::move(message);
    }
    void Warn(const std::string& message) const { core::Log::Warn("template \"" + label + "\": " + message); }
};

// --- Reading values: a bad value is one warning and keeps the default --------------------------

inline bool ReadVec(const nlohmann::json& j, Vec3& out, float defaultZ) {
    if (j.is_number()) {
        float v = j.get<float>();
        out = {v, v, v};
        return true;
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (const auto& e : j)
        if (!e.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : defaultZ};
    return true;
}

inline bool ReadVec2(const nlohmann::json& j, Vec2& out) {
    Vec3 v;
    if (!ReadVec(j, v, 0)) return false;
    out = v.XY();
    return true;
}

template <class T>
void Read(const nlohmann::json& obj, const char* key, T& out, const BuildContext& ctx,
          const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    bool ok = false;
    if constexpr (std::is_same_v<T, float>) {
        if ((ok = it->is_number())) out = it->get<float>();
    } else if constexpr (std::is_same_v<T, int>) {
        if ((ok = it->is_number_integer())) out = it->get<int>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if ((ok = it->is_boolean())) out = it->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if ((ok = it->is_string())) out = it->get<std::string>();
    } else if constexpr (std::is_same_v<T, Color>) {
        if (it->is_string())
            if (auto c = Color::Parse(it->get<std::string>())) {
                out = *c;
                ok = true;
            }
    } else if constexpr (std::is_same_v<T, Vec2>) {
        ok = ReadVec2(*it, out);
    }
    if (!ok) ctx.Warn(where + ": bad value for \"" + key + "\"; ignored");
}

template <class E, size_t N>
void ReadEnum(const nlohmann::json& obj, const char* key, E& out, const std::pair<const char*, E> (&names)[N],
              const BuildContext& ctx, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_string())
        for (const auto& [name, value] : names)
            if (*it == name) {
                out = value;
                return;
            }
    ctx.Warn(where + ": unknown \"" + key + "\" " + it->dump() + "; ignored");
}

}  // namespace engine
