/*
 * Pairs this frame's painted items with the last frame's by node and turns the differences into a
 * short list of pixel rectangles. Update measures the items that differ and passes their old and
 * new bounds to Add, which clips and merges them. The records it builds are the base of the next
 * comparison, so the frame counts in them advance by one per Update. The query methods describe
 * the latest Update.
 */
#include "platform/render/ChangedRegions.h"

#include <algorithm>
#include <limits>

#include "engine/render/ItemSignature.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"
#include "platform/render/DrawListPainting.h"

namespace engine {
namespace {

constexpr size_t kNone = std::numeric_limits<size_t>::max();

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    const int r = std::max(a.x + a.w, b.x + b.w), bo = std::max(a.y + a.h, b.y + b.h);
    return {l, t, r - l, bo - t};
}

// Widened before multiplying, so the product is computed in 64 bits.
int64_t Area(const PixelRect& r) {
    return static_cast<int64_t>(r.w) * r.h;
}

// Overlapping or touching: one rectangle redraws them as cheaply as two.
bool Meets(const PixelRect& a, const PixelRect& b) {
    // Shared edges count: a rectangle at x 0 with width 10 meets one starting at x 10, provided
    // their vertical spans meet too.
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace

void ChangedRegions::Update(const DrawList& list, const PixelRect& viewport, const Measure& measure,
                            const Prepare& prepare) {
    if (!(viewport == viewport_)) whole_ = true;
    viewport_ = viewport;
    // Everything is drawn again at a new size, and every item's pixels are measured again.
    const bool again = whole_;
    rects_.clear();
    previous_.swap(records_);
    records_.clear();
    used_.assign(previous_.size(), false);
    changed_.clear();
    toMeasure_.clear();
    bool mapped = false;
    size_t cursor = 0;  // the previous frame's items before this one are behind in the drawing order
    const auto& items = list.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (!IsPainted(item)) continue;
        Record r;
        r.node = item.node;
        r.signature = ItemSignature(item);
        r.index = i;
        if (item.node->sprite && item.node->sprite->image) r.image = item.node->sprite->image;
        size_t j = kNone;
        // While the order stays the same this hits and the map is not needed. Records at or past
        // the cursor are still unmatched, because it moves beyond each match.
        if (cursor < previous_.size() && previous_[cursor].node == r.node) {
            j = cursor;
        } else {
            if (!mapped) {
                where_.clear();
                for (size_t k = 0; k < previous_.size(); ++k) where_[previous_[k].node] = k;
                mapped = true;
            }
            // used_ keeps one old record from serving two items of the same node; an item that
            // finds its record taken counts as new.
            if (auto it = where_.find(r.node); it != where_.end() && !used_[it->second]) j = it->second;
        }
        // Unchanged only with the same pixels at the same place in the order: an item drawn earlier
        // than before may now be under something it was over.
        if (!again && j != kNone && j >= cursor && previous_[j].signature == r.signature) {
            // With A, B, C before and B, A, C now (signatures equal), B matches record 1 and moves
            // the cursor to 2. A then finds record 0 behind the cursor and counts as changed,
            // while C is kept.
            r.bounds = previous_[j].bounds;
            r.sameFrames = previous_[j].sameFrames + 1;
        } else {
            changed_.push_back(&item);
            // The record is pushed below, so the present size is its index. Measuring waits until
            // prepare has had the whole batch.
            toMeasure_.emplace_back(records_.size(), j);
        }
        if (j != kNone) {
            used_[j] = true;
            cursor = std::max(cursor, j + 1);
        }
        records_.push_back(std::move(r));
    }
    if (prepare && !changed_.empty()) prepare(changed_);
    for (size_t m = 0; m < toMeasure_.size(); ++m) {
        const auto [k, j] = toMeasure_[m];
        records_[k].bounds = measure(*changed_[m]);
        Add(records_[k].bounds);
        // The old place is redrawn too, to bring back what lay under the item there.
        if (j != kNone) Add(previous_[j].bounds);
    }
    // Old records left unmatched belong to items that are no longer painted.
    for (size_t k = 0; k < previous_.size(); ++k)
        if (!used_[k]) Add(previous_[k].bounds);
    // The measuring above runs even for a whole redraw, since later frames reuse the bounds in the
    // records.
    if (whole_) {
        rects_.assign(1, viewport_);
        whole_ = false;
    }
    previous_.clear();
}

void ChangedRegions::Add(PixelRect r) {
    r = r.Intersect(viewport_);
    if (r.IsEmpty()) return;
    for (size_t k = 0; k < rects_.size();) {
        if (Meets(rects_[k], r)) {
            r = Union(rects_[k], r);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(k));
            // The grown rectangle may meet ones already passed, so the scan starts over.
            k = 0;
        } else {
            ++k;
        }
    }
    rects_.push_back(r);
    while (rects_.size() > kMaxRects) {
        // Merge the two whose union adds the fewest pixels.
        size_t bestA = 0, bestB = 1;
        int64_t best = std::numeric_limits<int64_t>::max();
        for (size_t a = 0; a < rects_.size(); ++a)
            for (size_t b = a + 1; b < rects_.size(); ++b) {
                // Squares of 10 x 10 at x 0 and x 20 have a 30 x 10 union: 300 - 200 = 100 pixels
                // added. Overlap can make the result negative.
                const int64_t grow = Area(Union(rects_[a], rects_[b])) - Area(rects_[a]) - Area(rects_[b]);
                if (grow < best) best = grow, bestA = a, bestB = b;
            }
        rects_[bestA] = Union(rects_[bestA], rects_[bestB]);
        // bestB is the larger index, so erasing it leaves bestA in place.
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

// Pixels shared by overlapping rectangles are counted once per rectangle, so the sum can exceed
// the area really covered.
int64_t ChangedRegions::ChangedPixels() const {
    int64_t sum = 0;
    for (const PixelRect& r : rects_) sum += Area(r);
    return sum;
}

// Stops at the first younger record: counts of 9, 9, 2, 9 with `frames` 5 give 2.
size_t ChangedRegions::StablePrefix(uint32_t frames) const {
    size_t n = 0;
    while (n < records_.size() && records_[n].sameFrames >= frames) ++n;
    return n;
}

bool ChangedRegions::Touches(const PixelRect& r) const {
    for (const PixelRect& c : rects_)
        if (!c.Intersect(r).IsEmpty()) return true;
    return false;
}

}  // namespace engine
