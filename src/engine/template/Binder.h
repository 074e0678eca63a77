#pragma once
// Binds a behaviour's fields to what its template says (Behaviour::Bind). A template entry
//   { "class": "PopupMgr", "fields": { "goParent": "Popups", "gBlocker": "Popups/Blocker" },
//     "values": { "fSpeed": 1.5 } }
// binds node fields by path below the behaviour's node ("A/B"), or by name anywhere below it, then
// anywhere in the template. A field the template does not mention is left as it is; a field whose node
// cannot be found fails the whole instantiation (one log line naming the template and the path).
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

// The "fields" and "values" objects of a template's behaviour entry, nullptr when absent.
const nlohmann::json* EntryFields(const nlohmann::json& behaviourEntry);
const nlohmann::json* EntryValues(const nlohmann::json& behaviourEntry);

class Binder {
public:
    Binder(Node& behaviourNode, Node& templateRoot, const nlohmann::json* fields,
           const nlohmann::json* values, std::string templatePath, std::string className);

    void BindNode(std::string_view field, Node*& out);
    void BindNodes(std::string_view field, std::vector<Node*>& out);
    template <class T>
    void BindBehaviour(std::string_view field, T*& out) {
        Node* n = nullptr;
        BindNode(field, n);
        if (!n) return;
        out = n->GetBehaviour<T>();
        if (!out) FailMissingBehaviour(field, *n);
    }
    template <class T>
    void BindBehaviours(std::string_view field, std::vector<T*>& out) {
        std::vector<Node*> nodes;
        BindNodes(field, nodes);
        if (nodes.empty()) return;
        out.clear();
        for (Node* n : nodes) {
            T* b = n ? n->GetBehaviour<T>() : nullptr;
            if (n && !b) FailMissingBehaviour(field, *n);
            out.push_back(b);
        }
    }

    void BindValue(std::string_view field, float& out);
    void BindValue(std::string_view field, int& out);
    void BindValue(std::string_view field, bool& out);
    void BindValue(std::string_view field, std::string& out);
    void BindValue(std::string_view field, Vec3& out);
    void BindValue(std::string_view field, Color& out);
    void BindValue(std::string_view field, std::vector<float>& out);
    void BindValue(std::string_view field, std::vector<int>& out);

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }

    // The node a path or name stands for, searched as described above; nullptr when none.
    Node* Resolve(std::string_view pathOrName) const;

private:
    void Fail(std::string message);
    void FailMissingBehaviour(std::string_view field, const Node& node);
    const nlohmann::json* ValueOf(std::string_view field) const;

    Node& node_;
    Node& root_;
    const nlohmann::json* fields_;
    const nlohmann::json* values_;
    std::string templatePath_;
    std::string className_;
    bool failed_ = false;
    std::string error_;
};

}  // namespace engine
