/*
 * Turns SVG files into textures, keyed by path and rounded pixel size. Get serves one sprite and
 * rasterises it on a miss, while Prefetch does the same for many, sharing the rasterising among
 * threads. Both go through FileOf for the text, Rasterise for the pixels and Store for the
 * texture. MakeKey leaves its result in key_, which Store reads, so the key must be set before
 * each Store.
 */
#include "platform/render/SvgCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/log/Log.h"
#include "engine/render/RenderAssets.h"
#include "platform/render/TextureSweep.h"

namespace engine {
namespace {

constexpr int kMaxPixels = 4096;

}  // namespace

SvgCache::~SvgCache() {
    for (auto& [key, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

int SvgCache::BucketSize(int pixels) {
    pixels = std::clamp(pixels, 1, kMaxPixels);
    if (pixels <= 32) return pixels;
    // Rounds up to a multiple of 4: 33 becomes 36, and 36 stays. Sizes up to 32 are kept exact,
    // since a step would show most on small sprites.
    return (pixels + 3) / 4 * 4;
}

namespace {

// A zero width or height lets SDL_image derive it from the drawing's aspect. The stream reads
// `svg` in place, so the string has to live until the load is done, and the loader leaves closing
// the stream to the caller.
SDL_Surface* LoadSized(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return surface;
}

}  // namespace

// The loader keeps the drawing's aspect and fits it inside w x h, so a part stretched in one axis (the
// muscles scale x and y apart) would come out at the smaller scale and be blurred when drawn. Rasterise
// at the larger of the two scales instead; drawing then only shrinks the other axis.
SDL_Surface* SvgCache::Rasterise(const std::string& svg, int w, int h) {
    SDL_Surface* surface = LoadSized(svg, w, 0);
    // A 100 x 50 drawing asked for at 64 x 64 first comes out as 64 x 32, which is too low, so it
    // is made again from the height as 128 x 64.
    if (surface && surface->h < h) {
        SDL_FreeSurface(surface);
        surface = LoadSized(svg, 0, h);
    }
    return surface;
}

void SvgCache::MakeKey(std::string_view sprite, int w, int h) {
    key_.assign(sprite.data(), sprite.size());
    key_ += '|';
    key_ += std::to_string(w);
    key_ += 'x';
    key_ += std::to_string(h);
}

// The returned pointer stays valid while other files are added, because an unordered_map does not
// move its elements on a rehash. Prefetch relies on this when it collects pointers for its jobs.
const std::string* SvgCache::FileOf(std::string_view sprite) {
    const std::string name(sprite);
    if (auto fit = files_.find(name); fit != files_.end()) return &fit->second;
    if (missing_.count(name)) return nullptr;
    const std::string file = SpriteFilePath(sprite);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        missing_[name] = true;
        core::Log::Error("render: sprite not found : " + file);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return &files_.emplace(name, text.str()).first->second;
}

SDL_Texture* SvgCache::Store(SDL_Surface* surface) {
    Entry entry;
    entry.lastUsed = frame_;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    textures_.emplace(key_, entry);
    return entry.texture;
}

SDL_Texture* SvgCache::Get(std::string_view sprite, int w, int h) {
    if (w <= 0 || h <= 0 || sprite.empty()) return nullptr;
    w = BucketSize(w);
    h = BucketSize(h);
    MakeKey(sprite, w, h);
    if (auto it = textures_.find(key_); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    const std::string* svg = FileOf(sprite);
    if (!svg) return nullptr;
    SDL_Surface* surface = Rasterise(*svg, w, h);
    if (!surface) {
        const std::string name(sprite);
        // Both steps are needed: FileOf looks in files_ before missing_, so text left there would
        // be parsed, and the error logged, on every draw.
        missing_[name] = true;
        files_.erase(name);
        core::Log::Error("render: cannot read sprite " + name + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    return Store(surface);
}

void SvgCache::Prefetch(const std::vector<Request>& requests) {
    struct Job {
        std::string key;
        const std::string* svg = nullptr;
        int w = 0, h = 0;
        SDL_Surface* surface = nullptr;
    };
    std::vector<Job> jobs;
    for (const Request& r : requests) {
        if (r.w <= 0 || r.h <= 0 || r.sprite.empty()) continue;
        const int w = BucketSize(r.w), h = BucketSize(r.h);
        MakeKey(r.sprite, w, h);
        // Requests that round to the same size share one job: 61 and 63 both become 64.
        if (textures_.count(key_) ||
            std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key_; }))
            continue;
        if (const std::string* svg = FileOf(r.sprite)) jobs.push_back({key_, svg, w, h, nullptr});
    }
    if (jobs.empty()) return;
    // The files are read and the textures made here; only the rasterising (SDL_image's own memory
    // and nothing shared) runs on the threads.
    const size_t threads =
        std::min<size_t>({jobs.size(), 4, std::max(1u, std::thread::hardware_concurrency())});
    // The counter gives each index to one thread, so no two threads write the same job. `jobs`
    // must not grow while they run.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            jobs[i].surface = Rasterise(*jobs[i].svg, jobs[i].w, jobs[i].h);
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works through the queue too.
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    for (Job& j : jobs) {
        if (!j.surface) continue;  // Get tries again and reports it
        // Store files the texture under key_, which still holds the last request's key from the
        // loop above.
        key_ = j.key;
        Store(j.surface);
    }
}

void SvgCache::EndFrame() {
    ++frame_;
    // Only textures age out. The file texts stay, so a sprite that returns is rasterised again
    // without reading the disk.
    SweepUnusedTextures(textures_, frame_);
}

}  // namespace engine
