/*
 * Builds a scene from a JSON template after removing the behaviours whose class is not registered.
 * Awake passes the layout named by sLayout through Filtered, which loads it and lets a Pass walk
 * its nodes, children and included templates, and then instantiates the result under this node. An
 * include is expanded in place only when something inside it has to be removed; otherwise the
 * reference stays for the loader to handle.
 */
#include "game/ui/hud/GameSceneComposer.h"

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/files/Assets.h"
#include "engine/files/Files.h"
#include "engine/scene/Node.h"
#include "engine/template/BehaviourRegistry.h"
#include "engine/template/Binder.h"

namespace Prj::UI {

using nlohmann::json;

namespace {

constexpr int kMaxDepth = 16;  // the loader's own nesting limit is of this order

// The parts of a node that an including entry merges key by key into the included node's.
bool IsPart(const std::string& key) {
    return key == "sprite" || key == "shape" || key == "text" || key == "fill" || key == "button" ||
           key == "animator" || key == "scroll";
}

class Pass {
public:
    Pass(const engine::BehaviourRegistry& registry, std::string label)
        : registry_(registry), label_(std::move(label)) {}

    // A discarded value is the single sign of failure, covering a file that cannot be read,
    // invalid JSON (parsed with exceptions off) and a top level that is not an object.
    json Load(const std::string& path) {
        auto text = engine::Files::ReadText(engine::Assets::Find(path + ".json"));
        if (!text) return json(json::value_t::discarded);
        json j = json::parse(*text, nullptr, false);
        return j.is_object() ? j : json(json::value_t::discarded);
    }

    // Looks ahead without changing anything, reading included templates from disk as it goes. An
    // include that cannot be loaded counts as having nothing unknown, so its reference is left in
    // place.
    bool HasUnknown(const json& entry, int depth) {
        // The depth limit also ends the recursion when a template includes itself.
        if (!entry.is_object() || depth > kMaxDepth) return false;
        if (auto b = entry.find("behaviours"); b != entry.end() && b->is_array())
            for (const auto& e : *b)
                if (!Known(e)) return true;
        if (auto c = entry.find("children"); c != entry.end() && c->is_array())
            for (const auto& child : *c)
                if (HasUnknown(child, depth + 1)) return true;
        if (auto t = entry.find("template"); t != entry.end() && t->is_string()) {
            json inner = Load(t->get<std::string>());
            if (!inner.is_discarded() && HasUnknown(inner, depth + 1)) return true;
        }
        return false;
    }

    // `entry` without the behaviours whose class is unknown, in it and in whatever it includes.
    json Resolve(const json& entry, const std::string& where, int depth) {
        // A subtree with nothing to remove is returned unchanged, includes and all.
        if (!entry.is_object() || depth > kMaxDepth || !HasUnknown(entry, depth)) return entry;
        json result = entry;
        std::string here = where + "/" + entry.value("name", std::string("Node"));
        if (auto t = entry.find("template"); t != entry.end() && t->is_string()) {
            json inner = Load(t->get<std::string>());
            if (!inner.is_discarded() && HasUnknown(inner, depth + 1)) {
                // The included node is the base and the including entry is laid over it, so the
                // entry's own keys win.
                json merged = Resolve(inner, where, depth + 1);
                for (auto it = entry.begin(); it != entry.end(); ++it) {
                    const std::string& key = it.key();
                    if (key == "template") continue;
                    // Lists are joined, not replaced: an include with two children and an entry
                    // with one give three, the included ones first.
                    if ((key == "children" || key == "behaviours") && it->is_array() &&
                        merged.contains(key) && merged[key].is_array()) {
                        for (const auto& x : *it) merged[key].push_back(x);
                    } else if (IsPart(key) && it->is_object() && merged.contains(key) &&
                               merged[key].is_object()) {
                        // Merged key by key: {"size": 20, "value": "A"} under {"value": "B"}
                        // becomes {"size": 20, "value": "B"}.
                        merged[key].update(*it);
                    } else {
                        merged[key] = *it;
                    }
                }
                result = std::move(merged);
                // The path is rebuilt because an entry without a name of its own takes the
                // included node's name after the merge.
                here = where + "/" + result.value("name", std::string("Node"));
            }
        }
        // Filters the merged list, so the behaviours the entry added to an include are checked as
        // well.
        if (auto b = result.find("behaviours"); b != result.end() && b->is_array()) {
            json kept = json::array();
            for (const auto& e : *b) {
                if (Known(e)) {
                    kept.push_back(e);
                } else {
                    // The path starts with a slash because the root's parent path is empty;
                    // substr(1) turns "/Root/Card" into "Root/Card".
                    core::Log::Warn(label_ + ": behaviour class \"" + ClassOf(e) + "\" is not registered; " +
                                    here.substr(1) + " goes without it");
                }
            }
            *b = std::move(kept);
        }
        // Runs after the merge to reach the children the entry itself added; those already
        // resolved with the include come back unchanged.
        if (auto c = result.find("children"); c != result.end() && c->is_array())
            for (auto& child : *c) child = Resolve(child, here, depth + 1);
        return result;
    }

private:
    static std::string ClassOf(const json& e) {
        return e.is_object() && e.contains("class") && e["class"].is_string() ? e["class"].get<std::string>()
                                                                              : std::string();
    }
    bool Known(const json& e) const {
        const std::string cls = ClassOf(e);
        return !cls.empty() && registry_.Contains(cls);
    }

    const engine::BehaviourRegistry& registry_;
    std::string label_;
};

}  // namespace

json GameSceneComposer::Filtered(const std::string& resourcePath, const engine::BehaviourRegistry& registry) {
    Pass pass(registry, resourcePath);
    json layout = pass.Load(resourcePath);
    if (layout.is_discarded()) {
        core::Log::Error("template \"" + resourcePath + "\" not found or not a JSON object");
        return layout;
    }
    return pass.Resolve(layout, "", 0);
}

void GameSceneComposer::Bind(engine::Binder& binder) {
    binder.BindValue("sLayout", sLayout);
}

void GameSceneComposer::Awake() {
    json layout = Filtered(sLayout, engine().registry());
    // Filtered has already logged the error, and nothing is instantiated.
    if (layout.is_discarded()) return;
    engine().templates().InstantiateJson(layout, node(), sLayout);
}

}  // namespace Prj::UI
