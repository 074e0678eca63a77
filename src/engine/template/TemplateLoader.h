#pragma once
// Node trees from JSON templates under assets/, by resource path: "Prefabs/Popup/Popup_Config" is
// assets/Prefabs/Popup/Popup_Config.json. The format is in docs/templates.md. A missing or malformed
// template, an unknown behaviour class or a bound child that is not there is a content fault: one log
// line naming the path, nothing is made, the game goes on.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class BehaviourRegistry;
class Engine;
class Node;

class TemplateLoader {
public:
    TemplateLoader(Engine& engine, BehaviourRegistry& registry);
    ~TemplateLoader();

    // Builds the template under `parent` (nullptr: the active scene's root) and wakes it (Awake, OnEnable)
    // when it lands active. Returns its root node, or nullptr on a content fault.
    Node* Instantiate(std::string_view resourcePath, Node* parent);
    // The same for templates made again and again (a sound effect's player): the first call keeps a
    // built copy aside, later ones clone it (Engine::Clone: same nodes, behaviours made and bound from
    // the same entries) instead of reading the JSON again. Templates with animators or scroll views are
    // built each time, as Instantiate does. AddTemplate and ClearCache drop the copies.
    Node* InstantiateCached(std::string_view resourcePath, Node* parent);
    // The same from a parsed template; `label` names it in log lines.
    Node* InstantiateJson(const nlohmann::json& tree, Node* parent, std::string_view label);
    // Builds without attaching or waking: the scene manager attaches scenes itself.
    std::unique_ptr<Node> Build(std::string_view resourcePath);

    // In-memory templates (tests, tools): found before files, under the same resource paths.
    void AddTemplate(std::string resourcePath, std::string jsonText);
    bool Exists(std::string_view resourcePath) const;
    void ClearCache();

    struct Impl;  // opaque

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
