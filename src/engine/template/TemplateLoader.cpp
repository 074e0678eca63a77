// Contents: loading and caching template files; building nodes (their parts are read by the table of
// PartReaders.cpp); binding behaviours; instantiating.
#include "engine/template/TemplateLoader.h"

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/files/Assets.h"
#include "engine/files/Files.h"
#include "engine/scene/AnimatorPlayer.h"
#include "engine/scene/Behaviour.h"
#include "engine/template/BehaviourRegistry.h"
#include "engine/template/Binder.h"
#include "engine/template/PartReaders.h"
#include "engine/template/TemplateValues.h"

namespace engine {

// Builds nodes outside any engine: they join one (and wake) only when the tree is complete and bound.
struct TemplateBuild {
    static void AddChild(Node& parent, std::unique_ptr<Node> child) { parent.AdoptChild(std::move(child)); }
    // The node owns the behaviour through behaviours_. The raw pointer returned stays good while
    // that vector grows, since only the owning pointers move, so BuildContext::binds can hold it
    // until binding.
    static Behaviour* AddBehaviour(Node& n, std::unique_ptr<Behaviour> b, const std::string& cls,
                                   std::shared_ptr<const nlohmann::json> entry, bool enabled) {
        b->className_ = cls;
        b->entry_ = std::move(entry);
        b->enabled_ = enabled;
        b->node_ = &n;
        n.behaviours_.push_back(std::move(b));
        return n.behaviours_.back().get();
    }
};

using nlohmann::json;
using Doc = std::shared_ptr<const json>;

struct TemplateLoader::Impl {
    Engine& engine;
    BehaviourRegistry& registry;
    std::unordered_map<std::string, std::string> memory;  // AddTemplate
    // Parsed documents by resource path. LoadDoc looks here before memory and files, so a changed
    // source is seen only after its entry is erased.
    std::unordered_map<std::string, Doc> cache;
    // InstantiateCached: built copies, never woken; null for a template that is built each time.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::unique_ptr<Node>, Hash, std::equal_to<>> prototypes;
};

namespace {

// Longest chain of templates within templates. It ends a template that includes itself: levels 1
// to 16 load, the 17th fails the build.
constexpr int kMaxNesting = 16;

constexpr std::pair<const char*, RenderLayer> kLayers[] = {
    {"ui", RenderLayer::UI}, {"world", RenderLayer::World}, {"inherit", RenderLayer::Inherit}};

// The optional parts, one reader each (PartReaders.cpp).
void ReadParts(const json& j, Node& n, BuildContext& ctx, const std::string& where) {
    for (const PartReader& part : PartReaders())
        if (auto it = j.find(part.key); it != j.end()) part.read(*it, n, ctx, where);
}

}  // namespace

// --- Loading ------------------------------------------------------------------------------------

TemplateLoader::TemplateLoader(Engine& engine, BehaviourRegistry& registry)
    : impl_(std::make_unique<Impl>(Impl{engine, registry, {}, {}})) {}

TemplateLoader::~TemplateLoader() = default;

// Both caches must forget the old text: LoadDoc would otherwise return the parsed document and
// never reach memory. Behaviours already built share ownership of their old document, so erasing
// it here leaves their entries valid.
void TemplateLoader::AddTemplate(std::string resourcePath, std::string jsonText) {
    impl_->cache.erase(resourcePath);
    impl_->prototypes.clear();  // a copy may hold this one nested
    impl_->memory[std::move(resourcePath)] = std::move(jsonText);
}

bool TemplateLoader::Exists(std::string_view resourcePath) const {
    std::string key(resourcePath);
    return impl_->memory.count(key) || Files::Exists(Assets::Find(key + ".json"));
}

void TemplateLoader::ClearCache() {
    impl_->cache.clear();
    impl_->prototypes.clear();
}

namespace {

// Looks in cache, then memory, then the file under assets. Fills error and returns null on
// failure; failures are not cached, so the next call tries the source again.
Doc LoadDoc(TemplateLoader::Impl& impl, const std::string& path, std::string& error) {
    if (auto it = impl.cache.find(path); it != impl.cache.end()) return it->second;
    std::optional<std::string> text;
    std::string source;
    if (auto m = impl.memory.find(path); m != impl.memory.end()) {
        text = m->second;
        source = "(in memory)";
    } else {
        auto file = Assets::Find(path + ".json");
        source = file.string();
        text = Files::ReadText(file);
    }
    if (!text) {
        error = "template \"" + path + "\" not found (" + source + ")";
        return nullptr;
    }
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "template \"" + path + "\" is not a JSON object (" + source + ")";
        return nullptr;
    }
    auto doc = std::make_shared<const json>(std::move(j));
    impl.cache[path] = doc;
    return doc;
}

std::unique_ptr<Node> BuildNode(TemplateLoader::Impl& impl, const Doc& doc, const json& j, BuildContext& ctx,
                                const std::string& parentWhere);

// Fields a node may carry, for the warning about misspelt keys.
bool IsKnownKey(const std::string& k) {
    static const char* keys[] = {"name",       "active",   "position",     "scale",  "rotation",      "size",
                                 "pivot",      "layer",    "sortingOrder", "alpha",  "raycastTarget", "clip",
                                 "behaviours", "children", "template",     "comment"};
    for (const char* key : keys)
        if (k == key) return true;
    for (const PartReader& part : PartReaders())
        if (k == part.key) return true;
    return false;
}

// Lays the keys of j over n. An absent key leaves its field alone, so a nested template's values
// stay unless this entry names them; behaviours and children are appended to the inner ones, not
// put in their place. A bad plain value warns and goes on, while a bad behaviour or child list
// fails the whole build.
void ApplyNode(TemplateLoader::Impl& impl, const Doc& doc, const json& j, Node& n, BuildContext& ctx,
               const std::string& where) {
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!IsKnownKey(it.key())) ctx.Warn(where + ": unknown key \"" + it.key() + "\"; ignored");
    Read(j, "name", n.name, ctx, where);
    if (auto it = j.find("active"); it != j.end() && it->is_boolean()) n.SetActive(it->get<bool>());
    // The last argument fills in z for a two-number list: [3, 4] becomes (3, 4, 0) here, while a
    // scale of [2, 2] becomes (2, 2, 1) and leaves depth unscaled. A single number sets all three
    // axes.
    if (auto it = j.find("position"); it != j.end() && !ReadVec(*it, n.localPosition, 0))
        ctx.Warn(where + ": bad value for \"position\"; ignored");
    if (auto it = j.find("scale"); it != j.end() && !ReadVec(*it, n.localScale, 1))
        ctx.Warn(where + ": bad value for \"scale\"; ignored");
    if (auto it = j.find("rotation"); it != j.end()) {
        if (it->is_number())
            n.SetLocalAngle(it->get<float>());
        else
            ctx.Warn(where + ": bad value for \"rotation\"; ignored");
    }
    Read(j, "size", n.size, ctx, where);
    Read(j, "pivot", n.pivot, ctx, where);
    ReadEnum(j, "layer", n.layer, kLayers, ctx, where);
    Read(j, "sortingOrder", n.sortingOrder, ctx, where);
    Read(j, "alpha", n.alpha, ctx, where);
    bool raycastTarget = n.raycastTarget;
    Read(j, "raycastTarget", raycastTarget, ctx, where);
    n.raycastTarget = raycastTarget;
    Read(j, "clip", n.clipChildren, ctx, where);
    ReadParts(j, n, ctx, where);
    if (auto it = j.find("behaviours"); it != j.end()) {
        if (!it->is_array()) {
            ctx.Fail(where + ": \"behaviours\" must be a list");
            return;
        }
        for (const auto& entry : *it) {
            // An entry that is no object, or has no class string, gives an empty cls and ends in
            // the fault below, so the code after it can rely on an object.
            std::string cls = entry.is_object() && entry.contains("class") && entry["class"].is_string()
                                  ? entry["class"].get<std::string>()
                                  : std::string();
            auto b = cls.empty() ? nullptr : impl.registry.Create(cls);
            if (!b) {
                ctx.Fail(where + ": unknown behaviour class \"" + cls + "\"");
                return;
            }
            bool enabled = true;
            if (auto en = entry.find("enabled"); en != entry.end() && en->is_boolean())
                enabled = en->get<bool>();
            // Doc(doc, &entry) points at the entry but shares ownership of the whole document, so
            // the entry outlives ClearCache and AddTemplate. This holds only while doc is the
            // document that j lies in.
            Behaviour* raw = TemplateBuild::AddBehaviour(n, std::move(b), cls, Doc(doc, &entry), enabled);
            ctx.binds.push_back({raw, &entry});
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            ctx.Fail(where + ": \"children\" must be a list");
            return;
        }
        for (const auto& cj : *it) {
            // ReadParts can report a fault only through ctx, so one may already be set before the
            // first child.
            if (ctx.Failed()) return;
            auto child = BuildNode(impl, doc, cj, ctx, where);
            if (!child) return;
            TemplateBuild::AddChild(n, std::move(child));
        }
    }
}

// Recursive with ApplyNode: makes one node, from a nested template or empty, then applies j's own
// keys to it. Returns null only after ctx.Fail has been called, so callers need not add a message.
// An unnamed node appears as "Node" in the path, as in "Popup/Panel/Node".
std::unique_ptr<Node> BuildNode(TemplateLoader::Impl& impl, const Doc& doc, const json& j, BuildContext& ctx,
                                const std::string& parentWhere) {
    if (!j.is_object()) {
        ctx.Fail(parentWhere + ": a node must be a JSON object");
        return nullptr;
    }
    std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "Node";
    std::string where = parentWhere.empty() ? name : parentWhere + "/" + name;
    std::unique_ptr<Node> node;
    if (auto t = j.find("template"); t != j.end()) {
        // An instance of another template, with this entry's keys on top.
        if (!t->is_string() || ++ctx.depth > kMaxNesting) {
            ctx.Fail(where + ": bad or too deeply nested \"template\"");
            return nullptr;
        }
        std::string error;
        Doc inner = LoadDoc(impl, t->get<std::string>(), error);
        if (!inner) {
            ctx.Fail(where + ": " + error);
            return nullptr;
        }
        // Passes inner as the owning document. Templates nested in it count one level deeper, and
        // its pending binds are queued before those of this entry.
        node = BuildNode(impl, inner, *inner, ctx, parentWhere);
        // Depth measures the chain, not the total: twenty siblings that each use a template all
        // run at the same depth.
        --ctx.depth;
        if (!node) return nullptr;
    } else {
        node = std::make_unique<Node>(name);
    }
    // The outer doc again, not inner, because the keys of j belong to it.
    ApplyNode(impl, doc, j, *node, ctx, where);
    if (ctx.Failed()) return nullptr;
    return node;
}

}  // namespace

namespace {
std::unique_ptr<Node> BuildTree(TemplateLoader::Impl& impl, const Doc& doc, std::string_view label);
}

std::unique_ptr<Node> TemplateLoader::Build(std::string_view resourcePath) {
    std::string path(resourcePath);
    std::string error;
    Doc doc = LoadDoc(*impl_, path, error);
    if (!doc) {
        core::Log::Error(error);
        return nullptr;
    }
    return BuildTree(*impl_, doc, path);
}

namespace {
// Runs the build in an order the steps depend on: all nodes first, then scroll contents looked up
// by name, then behaviour binding, then animations. A fault at any stage logs ctx.error once and
// drops the whole tree with root, so callers get a complete tree or null.
std::unique_ptr<Node> BuildTree(TemplateLoader::Impl& impl, const Doc& doc, std::string_view label) {
    BuildContext ctx;
    ctx.label = std::string(label);
    std::unique_ptr<Node> root = BuildNode(impl, doc, *doc, ctx, "");
    if (root) {
        for (auto& s : ctx.scrolls) {
            Node* content = s.viewport->Find(s.content);
            if (!content) {
                ctx.Fail(s.viewport->Path() + ": scroll content \"" + s.content + "\" not found");
                break;
            }
            s.viewport->scroll->content = content;
        }
    }
    if (root && !ctx.Failed()) {
        for (auto& bind : ctx.binds) {
            const json& entry = *bind.entry;
            Binder binder(*bind.behaviour->node(), *root, EntryFields(entry), EntryValues(entry), ctx.label,
                          bind.behaviour->className());
            bind.behaviour->Bind(binder);
            if (binder.Failed()) {
                ctx.error = binder.Error();
                break;
            }
        }
    }
    if (!root || ctx.Failed()) {
        core::Log::Error(ctx.error);
        return nullptr;
    }
    // Started last, so no animation is begun on a tree that is about to be thrown away. The node
    // pointers are still good because a node stays at its heap address when its owner moves.
    for (auto& [node, state] : ctx.animations) PlayAnimation(*node, state);
    return root;
}
}  // namespace

Node* TemplateLoader::Instantiate(std::string_view resourcePath, Node* parent) {
    std::unique_ptr<Node> tree = Build(resourcePath);
    if (!tree) return nullptr;
    return impl_->engine.Adopt(std::move(tree), parent);
}

namespace {
// Whether a clone stands for a fresh build: Clone leaves animation targets to be found again and
// remaps scroll contents, so those trees are built each time.
bool IsPlainTree(const Node& n) {
    if (n.animator || n.scroll) return false;
    for (const auto& c : n.children())
        if (!IsPlainTree(*c)) return false;
    return true;
}
}  // namespace

// Three states per path: no entry means not built yet, a null entry means built afresh each time,
// a tree means clone it. Even the first caller of a plain template gets a clone, so the stored
// tree never joins the engine.
Node* TemplateLoader::InstantiateCached(std::string_view resourcePath, Node* parent) {
    auto it = impl_->prototypes.find(resourcePath);
    if (it == impl_->prototypes.end()) {
        std::unique_ptr<Node> tree = Build(resourcePath);
        if (!tree) return nullptr;  // logged; tried again next time
        if (!IsPlainTree(*tree)) {
            // The tree just built is handed out, so the first call builds once; the null entry
            // sends later calls to Instantiate.
            impl_->prototypes.emplace(std::string(resourcePath), nullptr);
            return impl_->engine.Adopt(std::move(tree), parent);
        }
        it = impl_->prototypes.emplace(std::string(resourcePath), std::move(tree)).first;
    }
    if (!it->second) return Instantiate(resourcePath, parent);
    return impl_->engine.Clone(*it->second, parent);
}

Node* TemplateLoader::InstantiateJson(const nlohmann::json& tree, Node* parent, std::string_view label) {
    // Behaviours keep pointers into the document, so it is copied and the caller may free tree
    // afterwards.
    auto doc = std::make_shared<const json>(tree);
    std::unique_ptr<Node> root = BuildTree(*impl_, doc, label);
    if (!root) return nullptr;
    return impl_->engine.Adopt(std::move(root), parent);
}

}  // namespace engine
