/*
 * Condenses the looks of a draw item into one 64-bit number, so that two states can be compared
 * without keeping the fields. ItemSignature feeds the placement and then each part the node has,
 * in a fixed order, through Digest. The number holds only within one run, since it includes an
 * image address and std::hash results.
 */
#include "engine/render/ItemSignature.h"

#include <bit>
#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// FNV-1a over 64-bit words: quick, and any change of a field changes the digest.
class Digest {
public:
    void Add(uint64_t v) {
        h_ ^= v;
        h_ *= 0x100000001b3ull;
        // Multiplication carries changes only towards higher bits; this folds them back down.
        h_ ^= h_ >> 29;
    }
    // Hashes the bit pattern, so 0.0 and -0.0 count as different.
    void Add(float v) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
    void Add(bool v) { Add(static_cast<uint64_t>(v ? 1 : 2)); }
    void Add(std::string_view s) {
        // The length goes in ahead of the hash of the characters.
        Add(static_cast<uint64_t>(s.size()));
        Add(static_cast<uint64_t>(std::hash<std::string_view>{}(s)));
    }
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(const Rect& r) {
        Add(r.x);
        Add(r.y);
        Add(r.w);
        Add(r.h);
    }
    uint64_t Value() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

// A field left out here can change without changing the signature, so a new visual field of a part
// must be added too.
uint64_t ItemSignature(const DrawItem& item) {
    const Node& n = *item.node;
    Digest d;
    const Affine2& m = item.toCanvas;
    for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty, item.alpha}) d.Add(v);
    d.Add(item.clipped);
    // An unused clip rectangle is left out, so its leftover values make no difference.
    if (item.clipped) d.Add(item.clip);
    d.Add(n.LocalRect());
    if (n.fill) {
        // A marker word announces an optional part, which helps keep its fields from being taken
        // for those of another.
        d.Add(static_cast<uint64_t>(5));
        d.Add(n.fill->amount);
        d.Add(static_cast<uint64_t>(n.fill->method));
        d.Add(n.fill->reverse);
    }
    if (const auto& s = n.shape) {
        // The kind, shifted by 10, doubles as the marker of the shape part.
        d.Add(static_cast<uint64_t>(s->kind) + 10);
        d.Add(s->fill);
        if (s->gradient) {
            d.Add(static_cast<uint64_t>(15));
            d.Add(s->gradient->to);
            d.Add(static_cast<uint64_t>(s->gradient->direction));
        }
        d.Add(s->outline);
        d.Add(s->outlineWidth);
        d.Add(s->cornerRadius);
    }
    if (const auto& s = n.sprite) {
        d.Add(static_cast<uint64_t>(20));
        d.Add(s->path);
        d.Add(s->color);
        d.Add(s->flipX);
        d.Add(s->flipY);
        // Pictures never change once made: a new picture is a new image (see Sprite).
        d.Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(s->image.get())));
        d.Add(static_cast<uint64_t>(s->mask));
    }
    if (const auto& t = n.text) {
        d.Add(static_cast<uint64_t>(30));
        d.Add(t->value);
        d.Add(t->font);
        d.Add(t->size);
        d.Add(t->color);
        // Packs both alignments into one word: 2 and 1 give 17. Pairs stay distinct while valign
        // is below 8.
        d.Add(static_cast<uint64_t>(t->align) * 8 + static_cast<uint64_t>(t->valign));
        d.Add(t->wrap);
        if (t->outline) {
            d.Add(static_cast<uint64_t>(40));
            d.Add(t->outline->color);
            d.Add(t->outline->width);
        }
        if (t->shadow) {
            d.Add(static_cast<uint64_t>(50));
            d.Add(t->shadow->color);
            d.Add(t->shadow->offset.x);
            d.Add(t->shadow->offset.y);
        }
    }
    return d.Value();
}

}  // namespace engine
