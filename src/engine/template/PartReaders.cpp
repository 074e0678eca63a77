// Contents: names of enumerated values; one reader and one copier per part (sprite, shape, text, fill,
// button and its onClick shorthand, animator, scroll view, body); the table.
#include "engine/template/PartReaders.h"

#include "engine/scene/Node.h"
#include "engine/template/TemplateValues.h"

namespace engine {
namespace {

using nlohmann::json;

// The tables from here on hold the spellings a template may use for each enum. An enum value added
// later needs a row before a template can name it.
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
constexpr std::pair<const char*, AnimProperty> kProperties[] = {
    {"positionX", AnimProperty::PositionX},    {"positionY", AnimProperty::PositionY},
    {"scaleX", AnimProperty::ScaleX},          {"scaleY", AnimProperty::ScaleY},
    {"rotation", AnimProperty::Rotation},      {"alpha", AnimProperty::Alpha},
    {"spriteAlpha", AnimProperty::SpriteAlpha}};
constexpr std::pair<const char*, BodyType> kBodyTypes[] = {
    {"dynamic", BodyType::Dynamic}, {"static", BodyType::Static}, {"kinematic", BodyType::Kinematic}};
constexpr std::pair<const char*, BodyShape> kBodyShapes[] = {{"circle", BodyShape::Circle},
                                                             {"box", BodyShape::Box}};

// The parts that are plain values are copied as they are.
template <auto Member>
void CopyPart(const Node& from, Node& to) {
    // Assigns the member whole, so a part the source lacks is cleared on the copy too.
    to.*Member = from.*Member;
}

// Works on a copy of the sprite the node already has, or on a default one, and stores it at the
// end, so that a later object can override single keys. The run-time image has no key here and is
// carried over from the earlier sprite.
void ReadSprite(const json& v, Node& n, BuildContext& ctx, const std::string& where) {
    if (!v.is_object()) return;
    Sprite s = n.sprite.value_or(Sprite{});
    Read(v, "path", s.path, ctx, where);
    Read(v, "color", s.color, ctx, where);
    Read(v, "flipX", s.flipX, ctx, where);
    Read(v, "flipY", s.flipY, ctx, where);
    ReadEnum(v, "mask", s.mask, kMasks, ctx, where);
    n.sprite = s;
}

void ReadShape(const json& v, Node& n, BuildContext& ctx, const std::string& where) {
    if (!v.is_object()) return;
    Shape s = n.shape.value_or(Shape{});
    ReadEnum(v, "kind", s.kind, kShapeKinds, ctx, where);
    Read(v, "fill", s.fill, ctx, where);
    // A gradient object starts from a fresh Gradient and replaces the earlier one instead of
    // merging with it. With the key absent or not an object the earlier gradient stays, so a null
    // does not remove it.
    if (auto g = v.find("gradient"); g != v.end() && g->is_object()) {
        Gradient grad;
        Read(*g, "to", grad.to, ctx, where);
        ReadEnum(*g, "direction", grad.direction, kDirections, ctx, where);
        s.gradient = grad;
    }
    Read(v, "outline", s.outline, ctx, where);
    Read(v, "outlineWidth", s.outlineWidth, ctx, where);
    Read(v, "cornerRadius", s.cornerRadius, ctx, where);
    n.shape = s;
}

void ReadText(const json& v, Node& n, BuildContext& ctx, const std::string& where) {
    if (!v.is_object()) return;
    Text t = n.text.value_or(Text{});
    Read(v, "value", t.value, ctx, where);
    Read(v, "key", t.key, ctx, where);
    Read(v, "font", t.font, ctx, where);
    Read(v, "size", t.size, ctx, where);
    Read(v, "color", t.color, ctx, where);
    ReadEnum(v, "align", t.align, kHAligns, ctx, where);
    ReadEnum(v, "valign", t.valign, kVAligns, ctx, where);
    Read(v, "wrap", t.wrap, ctx, where);
    // An object here switches the outline on even when it is empty: {} gives the defaults of
    // TextOutline, black at width 2. Without an object the outline t already had stays.
    if (auto o = v.find("outline"); o != v.end() && o->is_object()) {
        TextOutline outline;
        Read(*o, "color", outline.color, ctx, where);
        Read(*o, "width", outline.width, ctx, where);
        t.outline = outline;
    }
    // Replaced as a whole like the outline: an object naming only "color" goes back to the default
    // offset of (2, -2).
    if (auto s = v.find("shadow"); s != v.end() && s->is_object()) {
        TextShadow shadow;
        Read(*s, "color", shadow.color, ctx, where);
        Read(*s, "offset", shadow.offset, ctx, where);
        t.shadow = shadow;
    }
    n.text = t;
}

void ReadFill(const json& v, Node& n, BuildContext& ctx, const std::string& where) {
    if (!v.is_object()) return;
    ImageFill f = n.fill.value_or(ImageFill{});
    Read(v, "amount", f.amount, ctx, where);
    ReadEnum(v, "method", f.method, kFillMethods, ctx, where);
    Read(v, "reverse", f.reverse, ctx, where);
    n.fill = f;
}

// Builds on a button the node already has, so this object and the "onClick" shorthand can fill the
// same part; if both name a handler, the one read later wins.
void ReadButton(const json& v, Node& n, BuildContext& ctx, const std::string& where) {
    if (!v.is_object()) return;
    Button b = n.button.value_or(Button{});
    Read(v, "onClick", b.onClick, ctx, where);
    Read(v, "argument", b.argument, ctx, where);
    Read(v, "interactable", b.interactable, ctx, where);
    Read(v, "target", b.target, ctx, where);
    n.button = b;
}

// "onClick": "TouchClose" on a node: a button with only a handler. Copied with the button.
void ReadOnClick(const json& v, Node& n, BuildContext& ctx, const std::string& where) {
    Button b = n.button.value_or(Button{});
    // Read looks up a key in an object, so the bare value is wrapped as {"onClick": v} to go
    // through the same conversion as in ReadButton.
    Read(json{{"onClick", v}}, "onClick", b.onClick, ctx, where);
    n.button = b;
}
// Fills the copier slot of the "onClick" row, because the handler sits in Node::button and the
// "button" row copies that.
void CopyNothing(const Node&, Node&) {}

void ReadAnimator(const json& v, Node& n, BuildContext& ctx, const std::string& where) {
    if (!v.is_object()) return;
    // Starts empty, unlike the other readers: a second "animator" object on the same node replaces
    // all earlier states rather than adding to them.
    Animator a;
    Read(v, "enabled", a.enabled, ctx, where);
    if (auto st = v.find("states"); st != v.end() && st->is_array()) {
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
                            // A key is a pair of time and value: [0.5, 12] means 12 at 0.5
                            // seconds. A malformed key is dropped and the rest of the track stays.
                            // Keys are stored in the order of the template, which therefore has to
                            // list them by rising time.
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
    Read(v, "default", initial, ctx, where);
    n.animator = std::move(a);
    // Nothing plays yet: current is still empty, and the state name is only queued with the node.
    // The queue refers to n by address, so the node must not move or go away before the queue is
    // worked off.
    if (!initial.empty()) ctx.animations.emplace_back(&n, initial);
}

// A copy's tracks find their nodes again when its state starts.
void CopyAnimator(const Node& from, Node& to) {
    // The name of the playing state and its time come along with the states. The targets are
    // cleared because they point into the source's tree, and the copy would otherwise animate the
    // source's nodes.
    to.animator = from.animator;
    if (to.animator)
        for (auto& st : to.animator->states)
            for (auto& tr : st.tracks) tr.target = nullptr;
}

void ReadScroll(const json& v, Node& n, BuildContext& ctx, const std::string& where) {
    if (!v.is_object()) return;
    ScrollView s = n.scroll.value_or(ScrollView{});
    Read(v, "position", s.normalizedPosition, ctx, where);
    Read(v, "wheelStep", s.wheelStep, ctx, where);
    std::string content;
    Read(v, "content", content, ctx, where);
    n.scroll = s;
    // The template names the content node, while the part holds a pointer, so the name is queued
    // for linking later. Until then content is null on a new part.
    if (!content.empty()) ctx.scrolls.push_back({&n, content});
}

// Needs the part already copied, because the source's content pointer is the key into the map from
// source nodes to their copies. A content node that was not cloned along becomes null, so the copy
// does not scroll a node of the source.
void RelinkScroll(Node& copy, const CloneMap& map) {
    if (!copy.scroll || !copy.scroll->content) return;
    auto it = map.find(copy.scroll->content);
    copy.scroll->content = it != map.end() ? it->second : nullptr;
}

void ReadBody(const json& v, Node& n, BuildContext& ctx, const std::string& where) {
    if (!v.is_object()) return;
    Body2D b = n.body.value_or(Body2D{});
    ReadEnum(v, "type", b.type, kBodyTypes, ctx, where);
    // Radius and size are both read whichever shape is chosen, so {"shape": "box"} alone on a new
    // body gives the default box of 1 by 1.
    ReadEnum(v, "shape", b.shape, kBodyShapes, ctx, where);
    Read(v, "radius", b.radius, ctx, where);
    Read(v, "size", b.size, ctx, where);
    Read(v, "density", b.density, ctx, where);
    Read(v, "friction", b.friction, ctx, where);
    Read(v, "restitution", b.restitution, ctx, where);
    Read(v, "linearDamping", b.linearDamping, ctx, where);
    Read(v, "angularDamping", b.angularDamping, ctx, where);
    Read(v, "bullet", b.bullet, ctx, where);
    Read(v, "fixedRotation", b.fixedRotation, ctx, where);
    Read(v, "sensor", b.sensor, ctx, where);
    n.body = b;
}

// The copy gets a body of its own when it joins the engine.
void CopyBody(const Node& from, Node& to) {
    to.body = from.body;
    // The copied handle names the source's body. An empty one has generation 0, which IsValid
    // takes as no body, so the two nodes do not share one.
    if (to.body) to.body->handle = {};
}

// Each row gives the template key, the reader, the copier and an optional relink step. Only
// "scroll" has that step: its pointer to another node must lead into the copied tree, while the
// animator simply clears its pointers. A new part needs a row here to be read or copied through
// this table.
constexpr PartReader kReaders[] = {
    {"sprite", ReadSprite, CopyPart<&Node::sprite>, nullptr},
    {"shape", ReadShape, CopyPart<&Node::shape>, nullptr},
    {"text", ReadText, CopyPart<&Node::text>, nullptr},
    {"fill", ReadFill, CopyPart<&Node::fill>, nullptr},
    {"button", ReadButton, CopyPart<&Node::button>, nullptr},
    {"onClick", ReadOnClick, CopyNothing, nullptr},
    {"animator", ReadAnimator, CopyAnimator, nullptr},
    {"scroll", ReadScroll, CopyPart<&Node::scroll>, RelinkScroll},
    {"body", ReadBody, CopyBody, nullptr},
};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it.
std::span<const PartReader> PartReaders() {
    return kReaders;
}

}  // namespace engine
