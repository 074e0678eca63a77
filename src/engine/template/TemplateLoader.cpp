// Contents: loading and caching template files; reading values; building nodes and their parts;
// binding behaviours; instantiating.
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

namespace engine {

// Builds nodes outside any engine: they join one (and wake) only when the tree is complete and bound.
struct TemplateBuild {
    static void AddChild(Node& parent, std::unique_ptr<Node> child) {
        child->parent_ = &parent;
        parent.children_.push_back(std::move(child));
    }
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
    std::unordered_map<std::string, Doc> cache;
    // InstantiateCached: built copies, never woken; null for a template that is built each time.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::unique_ptr<Node>, Hash, std::equal_to<>> prototypes;
};

namespace {

constexpr int kMaxNesting = 16;

// One build: the template's label for log lines, the first fault, and the behaviours to bind.
struct BuildContext {
    std::string label;
    std::string error;
    struct PendingBind {
        Behaviour* behaviour;
        const json* entry;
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

bool ReadVec(const json& j, Vec3& out, float defaultZ) {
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

bool ReadVec2(const json& j, Vec2& out) {
    Vec3 v;
    if (!ReadVec(j, v, 0)) return false;
    out = v.XY();
    return true;
}

template <class T>
void Read(const json& obj, const char* key, T& out, const BuildContext& ctx, const std::string& where) {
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
void ReadEnum(const json& obj, const char* key, E& out, const std::pair<const char*, E> (&names)[N],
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

constexpr std::pair<const char*, ShapeKind> kShapeKinds[] = {{"rect", ShapeKind::Rect},
                                                             {"roundedRect", ShapeKind::RoundedRect},
                                                             {"circle", ShapeKind::Circle},
                                                             {"ellipse", ShapeKind::Ellipse}};
constexpr std::pair<const char*, SpriteMask> kMasks[] = {{"none", SpriteMask::None},
                                                         {"circle", SpriteMask::Circle}};
constexpr std::pair<const char*, GradientDirection> kDirections[] = {
    {"vertical", GradientDirection::Vertical}, {"horizontal", GradientDirection::Horizontal}};
constexpr std::pair<const char*, HAlign> kHAligns[] = {
    {"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}};
constexpr std::pair<const char*, VAlign> kVAligns[] = {
    {"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}};
constexpr std::pair<const char*, FillMethod> kFillMethods[] = {{"horizontal", FillMethod::Horizontal},
                                                               {"vertical", FillMethod::Vertical},
                                                               {"radial", FillMethod::Radial}};
constexpr std::pair<const char*, RenderLayer> kLayers[] = {
    {"ui", RenderLayer::UI}, {"world", RenderLayer::World}, {"inherit", RenderLayer::Inherit}};
constexpr std::pair<const char*, AnimProperty> kProperties[] = {
    {"positionX", AnimProperty::PositionX},    {"positionY", AnimProperty::PositionY},
    {"scaleX", AnimProperty::ScaleX},          {"scaleY", AnimProperty::ScaleY},
    {"rotation", AnimProperty::Rotation},      {"alpha", AnimProperty::Alpha},
    {"spriteAlpha", AnimProperty::SpriteAlpha}};

// --- Parts --------------------------------------------------------------------------------------

void ReadParts(const json& j, Node& n, BuildContext& ctx, const std::string& where) {
    if (auto it = j.find("sprite"); it != j.end() && it->is_object()) {
        Sprite s = n.sprite.value_or(Sprite{});
        Read(*it, "path", s.path, ctx, where);
        Read(*it, "color", s.color, ctx, where);
        Read(*it, "flipX", s.flipX, ctx, where);
        Read(*it, "flipY", s.flipY, ctx, where);
        ReadEnum(*it, "mask", s.mask, kMasks, ctx, where);
        n.sprite = s;
    }
    if (auto it = j.find("shape"); it != j.end() && it->is_object()) {
        Shape s = n.shape.value_or(Shape{});
        ReadEnum(*it, "kind", s.kind, kShapeKinds, ctx, where);
        Read(*it, "fill", s.fill, ctx, where);
        if (auto g = it->find("gradient"); g != it->end() && g->is_object()) {
            Gradient grad;
            Read(*g, "to", grad.to, ctx, where);
            ReadEnum(*g, "direction", grad.direction, kDirections, ctx, where);
            s.gradient = grad;
        }
        Read(*it, "outline", s.outline, ctx, where);
        Read(*it, "outlineWidth", s.outlineWidth, ctx, where);
        Read(*it, "cornerRadius", s.cornerRadius, ctx, where);
        n.shape = s;
    }
    if (auto it = j.find("text"); it != j.end() && it->is_object()) {
        Text t = n.text.value_or(Text{});
        Read(*it, "value", t.value, ctx, where);
        Read(*it, "key", t.key, ctx, where);
        Read(*it, "font", t.font, ctx, where);
        Read(*it, "size", t.size, ctx, where);
        Read(*it, "color", t.color, ctx, where);
        ReadEnum(*it, "align", t.align, kHAligns, ctx, where);
        ReadEnum(*it, "valign", t.valign, kVAligns, ctx, where);
        Read(*it, "wrap", t.wrap, ctx, where);
        if (auto o = it->find("outline"); o != it->end() && o->is_object()) {
            TextOutline outline;
            Read(*o, "color", outline.color, ctx, where);
            Read(*o, "width", outline.width, ctx, where);
            t.outline = outline;
        }
        if (auto s = it->find("shadow"); s != it->end() && s->is_object()) {
            TextShadow shadow;
            Read(*s, "color", shadow.color, ctx, where);
            Read(*s, "offset", shadow.offset, ctx, where);
            t.shadow = shadow;
        }
        n.text = t;
    }
    if (auto it = j.find("fill"); it != j.end() && it->is_object()) {
        ImageFill f = n.fill.value_or(ImageFill{});
        Read(*it, "amount", f.amount, ctx, where);
        ReadEnum(*it, "method", f.method, kFillMethods, ctx, where);
        Read(*it, "reverse", f.reverse, ctx, where);
        n.fill = f;
    }
    if (auto it = j.find("button"); it != j.end() && it->is_object()) {
        Button b = n.button.value_or(Button{});
        Read(*it, "onClick", b.onClick, ctx, where);
        Read(*it, "argument", b.argument, ctx, where);
        Read(*it, "interactable", b.interactable, ctx, where);
        Read(*it, "target", b.target, ctx, where);
        n.button = b;
    }
    if (auto it = j.find("onClick"); it != j.end()) {  // shorthand for a button with only a handler
        Button b = n.button.value_or(Button{});
        Read(j, "onClick", b.onClick, ctx, where);
        n.button = b;
    }
    if (auto it = j.find("animator"); it != j.end() && it->is_object()) {
        Animator a;
        Read(*it, "enabled", a.enabled, ctx, where);
        if (auto st = it->find("states"); st != it->end() && st->is_array()) {
            for (const auto& sj : *st) {
                if (!sj.is_object()) continue;
                AnimState s;
                Read(sj, "name", s.name, ctx, where);
                Read(sj, "length", s.length, ctx, where);
                Read(sj, "loop", s.loop, ctx, where);
                if (auto tr = sj.find("tracks"); tr != sj.end() && tr->is_array()) {
                    for (const auto& tj : *tr) {
                        if (!tj.is_object()) continue;
                        AnimTrack t;
                        Read(tj, "path", t.path, ctx, where);
                        ReadEnum(tj, "property", t.property, kProperties, ctx, where);
                        if (auto keys = tj.find("keys"); keys != tj.end() && keys->is_array()) {
                            for (const auto& k : *keys) {
                                if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number())
                                    t.keys.push_back({k[0].get<float>(), k[1].get<float>()});
                                else
                                    ctx.Warn(where + ": bad animation key " + k.dump() + "; ignored");
                            }
                        }
                        s.tracks.push_back(std::move(t));
                    }
                }
                a.states.push_back(std::move(s));
            }
        }
        std::string initial;
        Read(*it, "default", initial, ctx, where);
        n.animator = std::move(a);
        if (!initial.empty()) ctx.animations.emplace_back(&n, initial);
    }
    if (auto it = j.find("scroll"); it != j.end() && it->is_object()) {
        ScrollView s = n.scroll.value_or(ScrollView{});
        Read(*it, "position", s.normalizedPosition, ctx, where);
        Read(*it, "wheelStep", s.wheelStep, ctx, where);
        std::string content;
        Read(*it, "content", content, ctx, where);
        n.scroll = s;
        if (!content.empty()) ctx.scrolls.push_back({&n, content});
    }
}

}  // namespace

// --- Loading ------------------------------------------------------------------------------------

TemplateLoader::TemplateLoader(Engine& engine, BehaviourRegistry& registry)
    : impl_(std::make_unique<Impl>(Impl{engine, registry, {}, {}})) {}

TemplateLoader::~TemplateLoader() = default;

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
    static const char* keys[] = {"name",          "active",   "position", "scale",        "rotation",
                                 "size",          "pivot",    "layer",    "sortingOrder", "alpha",
                                 "raycastTarget", "clip",     "sprite",   "shape",        "text",
                                 "fill",          "button",   "onClick",  "animator",     "scroll",
                                 "behaviours",    "children", "template", "comment"};
    for (const char* key : keys)
        if (k == key) return true;
    return false;
}

void ApplyNode(TemplateLoader::Impl& impl, const Doc& doc, const json& j, Node& n, BuildContext& ctx,
               const std::string& where) {
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!IsKnownKey(it.key())) ctx.Warn(where + ": unknown key \"" + it.key() + "\"; ignored");
    Read(j, "name", n.name, ctx, where);
    if (auto it = j.find("active"); it != j.end() && it->is_boolean()) n.SetActive(it->get<bool>());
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
    Read(j, "raycastTarget", n.raycastTarget, ctx, where);
    Read(j, "clip", n.clipChildren, ctx, where);
    ReadParts(j, n, ctx, where);
    if (auto it = j.find("behaviours"); it != j.end()) {
        if (!it->is_array()) {
            ctx.Fail(where + ": \"behaviours\" must be a list");
            return;
        }
        for (const auto& entry : *it) {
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
            if (ctx.Failed()) return;
            auto child = BuildNode(impl, doc, cj, ctx, where);
            if (!child) return;
            TemplateBuild::AddChild(n, std::move(child));
        }
    }
}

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
        node = BuildNode(impl, inner, *inner, ctx, parentWhere);
        --ctx.depth;
        if (!node) return nullptr;
    } else {
        node = std::make_unique<Node>(name);
    }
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

Node* TemplateLoader::InstantiateCached(std::string_view resourcePath, Node* parent) {
    auto it = impl_->prototypes.find(resourcePath);
    if (it == impl_->prototypes.end()) {
        std::unique_ptr<Node> tree = Build(resourcePath);
        if (!tree) return nullptr;  // logged; tried again next time
        if (!IsPlainTree(*tree)) {
            impl_->prototypes.emplace(std::string(resourcePath), nullptr);
            return impl_->engine.Adopt(std::move(tree), parent);
        }
        it = impl_->prototypes.emplace(std::string(resourcePath), std::move(tree)).first;
    }
    if (!it->second) return Instantiate(resourcePath, parent);
    return impl_->engine.Clone(*it->second, parent);
}

Node* TemplateLoader::InstantiateJson(const nlohmann::json& tree, Node* parent, std::string_view label) {
    auto doc = std::make_shared<const json>(tree);
    std::unique_ptr<Node> root = BuildTree(*impl_, doc, label);
    if (!root) return nullptr;
    return impl_->engine.Adopt(std::move(root), parent);
}

}  // namespace engine
