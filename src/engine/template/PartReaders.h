#pragma once
// The optional parts of a node, one entry per kind: its key in a template, how it is read, and how a
// copy of a node (Engine::Clone) takes it. A new part kind is one reader, one copier and one entry in
// the table of PartReaders.cpp; the loader and Clone walk the table.
#include <span>
#include <string>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Node;
struct BuildContext;

// Source node to its copy, for the parts that point at nodes inside the copied subtree.
using CloneMap = std::unordered_map<const Node*, Node*>;

struct PartReader {
    const char* key;  // in a template's node object
    // Reads the value under `key` onto the node (a part the node already has, from a nested template,
    // is taken as the start). Links to other nodes go into `ctx` and are made once the tree is complete.
    void (*read)(const nlohmann::json& value, Node& node, BuildContext& ctx, const std::string& where);
    // Gives `to` the part of `from`, with nothing that ties it to `from` (body handles, resolved
    // animation targets).
    void (*copy)(const Node& from, Node& to);
    // After the whole copy exists: points the part's links at the copied nodes. May be null.
    void (*relink)(Node& copy, const CloneMap& map);
};

std::span<const PartReader> PartReaders();

}  // namespace engine
