/*
 * Looks a behaviour's fields up in two JSON objects and writes what it finds through the
 * references it is given: "fields" name nodes, "values" hold plain data. The binds here either set
 * their output whole or leave it as it was. A wrong type or an unknown node goes to Fail, and
 * binding carries on afterwards, so the caller has to ask Failed() once the binds are done.
 */
#include "engine/template/Binder.h"

#include <nlohmann/json.hpp>

#include "core/log/Log.h"

namespace engine {

using nlohmann::json;

// Points into the entry itself, so the entry must outlive its use. A "fields" that is not an
// object counts as absent.
const json* EntryFields(const json& entry) {
    auto it = entry.find("fields");
    return it != entry.end() && it->is_object() ? &*it : nullptr;
}

const json* EntryValues(const json& entry) {
    auto it = entry.find("values");
    return it != entry.end() && it->is_object() ? &*it : nullptr;
}

// Keeps references and raw pointers to nodes and JSON it does not own; both must outlive the
// binder. A null fields or values turns the matching binds into no-ops.
Binder::Binder(Node& behaviourNode, Node& templateRoot, const json* fields, const json* values,
               std::string templatePath, std::string className)
    : node_(behaviourNode),
      root_(templateRoot),
      fields_(fields),
      values_(values),
      templatePath_(std::move(templatePath)),
      className_(std::move(className)) {}

// The nearer match wins: if a "Blocker" exists both below the behaviour's node and elsewhere in
// the template, the one below the behaviour is taken. A slash selects the path search, anything
// else the search by name.
Node* Binder::Resolve(std::string_view pathOrName) const {
    if (pathOrName.empty()) return nullptr;
    if (pathOrName == ".") return &node_;
    if (pathOrName.find('/') != std::string_view::npos) {
        if (Node* n = node_.Find(pathOrName)) return n;
        return root_.Find(pathOrName);
    }
    if (Node* n = node_.FindDeep(pathOrName)) return n;
    if (root_.name == pathOrName) return &root_;
    return root_.FindDeep(pathOrName);
}

// The message starts with the field name, which completes the prefix: PopupMgr and "goParent: no
// node ..." join to "PopupMgr.goParent: no node ...".
void Binder::Fail(std::string message) {
    if (failed_) return;  // one line per template
    failed_ = true;
    error_ = "template \"" + templatePath_ + "\": " + className_ + "." + message;
}

void Binder::FailMissingBehaviour(std::string_view field, const Node& node) {
    Fail(std::string(field) + ": node \"" + node.Path() + "\" has no behaviour of the bound type");
}

void Binder::BindNode(std::string_view field, Node*& out) {
    if (!fields_) return;
    auto it = fields_->find(field);
    // An explicit null counts as not mentioned, so out keeps its value.
    if (it == fields_->end() || it->is_null()) return;
    if (!it->is_string()) {
        Fail(std::string(field) + ": expected a node path");
        return;
    }
    const std::string path = it->get<std::string>();
    Node* n = Resolve(path);
    if (!n) {
        Fail(std::string(field) + ": no node \"" + path + "\"");
        return;
    }
    out = n;
}

void Binder::BindNodes(std::string_view field, std::vector<Node*>& out) {
    if (!fields_) return;
    auto it = fields_->find(field);
    if (it == fields_->end() || it->is_null()) return;
    if (!it->is_array()) {
        Fail(std::string(field) + ": expected a list of node paths");
        return;
    }
    // Gathered in a local list, so an error halfway leaves out unchanged.
    std::vector<Node*> nodes;
    for (const auto& e : *it) {
        if (e.is_null()) {
            nodes.push_back(nullptr);  // an empty slot, as the content wants it
            continue;
        }
        if (!e.is_string()) {
            Fail(std::string(field) + ": expected a list of node paths");
            return;
        }
        Node* n = Resolve(e.get<std::string>());
        if (!n) {
            Fail(std::string(field) + ": no node \"" + e.get<std::string>() + "\"");
            return;
        }
        nodes.push_back(n);
    }
    out = std::move(nodes);
}

// Unlike in the node binds, a JSON null comes back as a value here, and the typed binds then
// report it as a wrong type.
const json* Binder::ValueOf(std::string_view field) const {
    if (!values_) return nullptr;
    auto it = values_->find(field);
    return it == values_->end() ? nullptr : &*it;
}

void Binder::BindValue(std::string_view field, float& out) {
    if (const json* v = ValueOf(field)) {
        if (v->is_number())
            out = v->get<float>();
        else
            Fail(std::string(field) + ": expected a number");
    }
}

void Binder::BindValue(std::string_view field, int& out) {
    if (const json* v = ValueOf(field)) {
        // A value written 2.0 is a floating-point number to the JSON library and fails here; the
        // float overload takes both 2 and 2.0.
        if (v->is_number_integer())
            out = v->get<int>();
        else
            Fail(std::string(field) + ": expected an integer");
    }
}

void Binder::BindValue(std::string_view field, bool& out) {
    if (const json* v = ValueOf(field)) {
        if (v->is_boolean())
            out = v->get<bool>();
        else
            Fail(std::string(field) + ": expected true or false");
    }
}

void Binder::BindValue(std::string_view field, std::string& out) {
    if (const json* v = ValueOf(field)) {
        if (v->is_string())
            out = v->get<std::string>();
        else
            Fail(std::string(field) + ": expected a string");
    }
}

void Binder::BindValue(std::string_view field, Vec3& out) {
    if (const json* v = ValueOf(field)) {
        if (v->is_array() && (v->size() == 2 || v->size() == 3) && (*v)[0].is_number() &&
            (*v)[1].is_number()) {
            out = {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() == 3 ? (*v)[2].get<float>() : 0.0f};
        } else {
            Fail(std::string(field) + ": expected [x, y] or [x, y, z]");
        }
    }
}

void Binder::BindValue(std::string_view field, Color& out) {
    if (const json* v = ValueOf(field)) {
        // A value that is not a string and a string that does not parse both end as an empty
        // optional, so one message covers them.
        auto c = v->is_string() ? Color::Parse(v->get<std::string>()) : std::nullopt;
        if (c)
            out = *c;
        else
            Fail(std::string(field) + ": expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
}

void Binder::BindValue(std::string_view field, std::vector<float>& out) {
    if (const json* v = ValueOf(field)) {
        std::vector<float> list;
        if (v->is_array())
            for (const auto& e : *v)
                if (e.is_number()) list.push_back(e.get<float>());
        // Elements of the wrong type were skipped above, and the size gives them away: [1, "a", 3]
        // leaves 2 floats against 3 elements, so the whole list is refused.
        if (!v->is_array() || list.size() != v->size())
            Fail(std::string(field) + ": expected a list of numbers");
        else
            out = std::move(list);
    }
}

void Binder::BindValue(std::string_view field, std::vector<int>& out) {
    if (const json* v = ValueOf(field)) {
        std::vector<int> list;
        if (v->is_array())
            for (const auto& e : *v)
                if (e.is_number_integer()) list.push_back(e.get<int>());
        if (!v->is_array() || list.size() != v->size())
            Fail(std::string(field) + ": expected a list of integers");
        else
            out = std::move(list);
    }
}

}  // namespace engine
