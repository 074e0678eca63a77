#pragma once
// What changed on the canvas since the last frame, as a few pixel rectangles: the old and new places of
// every item whose pixels may differ (moved, faded, re-texted, animated, shown or hidden, or drawn in
// another order). Items are followed by node from frame to frame and compared by ItemSignature; an
// item's pixel bounds are measured only when it changed, and kept otherwise.
//
// Each item also counts the frames it has stayed the same, so the window can keep the unchanging bottom
// of the picture (background, home, frames) as one texture (see StablePrefix).
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/image/Image.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class DrawList;
struct DrawItem;

class ChangedRegions {
public:
    struct Record {
        const void* node = nullptr;
        uint64_t signature = 0;
        PixelRect bounds;         // the pixels the item touches
        uint32_t sameFrames = 0;  // frames since it last changed
        size_t index = 0;         // in this frame's draw list
        // Keeps a picture alive while a record names it, so its address is never another picture's.
        std::shared_ptr<const core::Image> image;
    };
    using Measure = std::function<PixelRect(const DrawItem&)>;
    // Sees the changed items before they are measured (to load what they draw in one go).
    using Prepare = std::function<void(const std::vector<const DrawItem*>&)>;

    static constexpr size_t kMaxRects = 6;

    // Compares this frame's painted items with the last frame's. `viewport` is the canvas in pixels.
    void Update(const DrawList& list, const PixelRect& viewport, const Measure& measure,
                const Prepare& prepare = {});
    // The next Update reports the whole canvas (first frame, new size, new background).
    void Reset() { whole_ = true; }

    // Changed since the last frame: a few rectangles, possibly overlapping; empty when nothing did.
    const std::vector<PixelRect>& Rects() const { return rects_; }
    int64_t ChangedPixels() const;
    // This frame's painted items, in drawing order.
    const std::vector<Record>& Records() const { return records_; }
    // How many of the first records have stayed the same for at least `frames` frames.
    size_t StablePrefix(uint32_t frames) const;
    bool Touches(const PixelRect& r) const;

private:
    void Add(PixelRect r);

    std::vector<Record> records_, previous_;
    std::vector<bool> used_;
    std::vector<const DrawItem*> changed_;
    std::vector<std::pair<size_t, size_t>> toMeasure_;  // (record, previous record or none)
    std::unordered_map<const void*, size_t> where_;
    std::vector<PixelRect> rects_;
    PixelRect viewport_;
    bool whole_ = true;
};

}  // namespace engine
