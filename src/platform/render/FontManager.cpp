/*
 * Turns a font name and a string into a cached white texture. The name selects a family and the
 * string's script selects a face in it; the face is opened on first use, set to the wanted size,
 * and used to break and render the lines. Size, alignment and outline are state of the shared
 * face, so they are set again before use. EndFrame advances the frame number that cached runs are
 * stamped with and sweeps the old ones.
 */
#include "platform/render/FontManager.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RtlText.h"
#include "platform/render/TextureSweep.h"

namespace engine {
namespace {

// The order matters: LoadManifest fills Family::faces in it, and FaceIndex reads that array with
// the value of DetectScript. Entry 0 is also the fallback for the others.
constexpr const char* kScriptKeys[4] = {"latin", "hangul", "kana", "han"};

}  // namespace

FontManager::FontManager(SDL_Renderer* renderer, const std::string& manifestPath) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        core::Log::Error(std::string("render: cannot start SDL_ttf, texts will not show (") + TTF_GetError() +
                         ")");
        // No family is loaded then, so FaceIndex gives -1 and Open returns nullptr: texts come out
        // empty instead of failing.
        return;
    }
    ttfReady_ = true;
    LoadManifest(manifestPath.empty() ? RenderAssetPath("Fonts/fonts.json") : manifestPath);
}

// The renderer must still exist here, as the textures belong to it. Faces are closed before
// TTF_Quit shuts the library down.
FontManager::~FontManager() {
    for (auto& [key, run] : runs_) SDL_DestroyTexture(run.texture);
    for (Face& f : faces_)
        if (f.font) TTF_CloseFont(f.font);
    if (ttfReady_) TTF_Quit();
}

void FontManager::UseBuiltInFaces() {
    faces_ = {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
              {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1},
              {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0}};
    families_.clear();
    // By script: Latin uses face 0, Hangul face 1, and Kana and Han share face 2.
    families_["Default"] = Family{{0, 1, 2, 2}};
    defaultFamily_ = "Default";
}

void FontManager::LoadManifest(const std::string& path) {
    std::ifstream in(path);
    // With exceptions turned off, malformed JSON comes back as a discarded value, which is checked
    // below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!in.good() && !in.eof()) doc = nlohmann::json::value_t::discarded;
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("faces") || !doc.contains("fonts")) {
        core::Log::Error("render: font manifest " + path +
                         " is missing or unreadable, using the built-in faces");
        UseBuiltInFaces();
        return;
    }
    std::unordered_map<std::string, int> faceIds;
    for (auto& [name, face] : doc["faces"].items()) {
        if (!face.is_object() || !face.contains("file") || !face["file"].is_string()) {
            core::Log::Error("render: font manifest face " + name + " has no file");
            continue;
        }
        // The id is the face's position in faces_, so it has to be taken before the push. A face
        // skipped above gets no id, and fonts naming it are treated as if they had named none.
        faceIds[name] = static_cast<int>(faces_.size());
        faces_.push_back({face["file"].get<std::string>(), face.value("index", 0)});
    }
    for (auto& [name, fam] : doc["fonts"].items()) {
        Family family;
        for (int s = 0; s < 4; ++s) {
            const std::string faceName =
                fam.is_object() ? fam.value(kScriptKeys[s], std::string()) : std::string();
            auto it = faceIds.find(faceName);
            // An unknown or absent face name leaves -1 in the slot.
            if (it != faceIds.end()) family.faces[s] = it->second;
        }
        // A script without its own face falls back to the Latin face (Latin first, so CJK gaps show).
        for (int s = 1; s < 4; ++s)
            if (family.faces[s] < 0) family.faces[s] = family.faces[0];
        // Fallback goes from Latin to the others, not back: a font with just a Hangul face still
        // has -1 in slot 0 and is dropped. Families that are kept therefore have a valid face in
        // each slot.
        if (family.faces[0] < 0) {
            core::Log::Error("render: font " + name + " has no Latin face, skipped");
            continue;
        }
        families_[name] = family;
    }
    defaultFamily_ = doc.value("default", std::string("Default"));
    // FaceIndex falls back to the default family for unknown names, so it has to exist. If the
    // named one does not, whichever family the hash map yields first takes its place.
    if (!families_.count(defaultFamily_)) {
        core::Log::Error("render: font manifest default font " + defaultFamily_ + " is not defined");
        if (families_.empty()) {
            UseBuiltInFaces();
            return;
        }
        defaultFamily_ = families_.begin()->first;
    }
}

// Picks one face for the whole string, from the script detected in it. An empty font name means
// the default family; an unknown one is logged once and drawn with the default. The result is -1
// only when there is no family to fall back on.
int FontManager::FaceIndex(std::string_view font, std::string_view text) const {
    auto it = families_.find(std::string(font.empty() ? std::string_view(defaultFamily_) : font));
    if (it == families_.end()) {
        if (std::find(unknownFonts_.begin(), unknownFonts_.end(), font) == unknownFonts_.end()) {
            unknownFonts_.emplace_back(font);
            core::Log::Warn("render: unknown font " + std::string(font) + ", drawing with " + defaultFamily_);
        }
        it = families_.find(defaultFamily_);
        if (it == families_.end()) return -1;
    }
    return it->second.faces[static_cast<int>(DetectScript(text))];
}

std::string FontManager::FaceFor(std::string_view font, std::string_view text) const {
    const int f = FaceIndex(font, text);
    if (f < 0) return {};
    return faces_[static_cast<size_t>(f)].file + "#" + std::to_string(faces_[static_cast<size_t>(f)].index);
}

// Opens a face on first use and keeps it until destruction. A failure is remembered in `failed`,
// so the file is tried and logged once. The size given here is just a start: Lines and Run set
// their own before measuring.
TTF_Font* FontManager::Open(int face) {
    if (!ttfReady_ || face < 0) return nullptr;
    Face& f = faces_[static_cast<size_t>(face)];
    if (f.font || f.failed) return f.font;
    f.font = TTF_OpenFontIndex(f.file.c_str(), 32, f.index);
    if (!f.font) {
        f.failed = true;
        core::Log::Error("render: cannot open font " + f.file + " (" + TTF_GetError() + ")");
    }
    return f.font;
}

std::vector<std::string> FontManager::WrapLines(TTF_Font* f, std::string_view text, int wrapWidth) {
    const bool rtl = RtlText::HasRightToLeft(text);
    // Qualified, because the member of the same name would hide the free function. The callback
    // gives the width of a candidate piece, and 0 if measuring fails.
    return engine::WrapLines(text, wrapWidth, [f, rtl](std::string_view s) {
        if (s.empty()) return 0;
        // Joined Arabic is narrower than its letters apart: measured as it is drawn.
        const std::string str = rtl ? RtlText::ShapeLine(s) : std::string(s);
        int w = 0;
        return TTF_SizeUTF8(f, str.c_str(), &w, nullptr) == 0 ? w : 0;
    });
}

std::vector<std::string> FontManager::Lines(std::string_view font, std::string_view text, int pixelSize,
                                            int wrapWidth) {
    TTF_Font* f = pixelSize > 0 ? Open(FaceIndex(font, text)) : nullptr;
    if (!f) return {};
    // The face may still have the size of an earlier run, and the widths depend on it.
    TTF_SetFontSize(f, pixelSize);
    return WrapLines(f, text, wrapWidth);
}

const GlyphRun* FontManager::Run(std::string_view font, std::string_view text, int pixelSize, int wrapWidth,
                                 HAlign align, int outline) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    const int face = FaceIndex(font, text);
    // Face 1, size 24, wrap 300, alignment value 1, outline 2 and text "Hi" give "1|24|300|12|Hi".
    // The text comes last, so a '|' in it cannot be mistaken for a separator. The font name is
    // left out: two fonts that resolve to the same face share their runs.
    key_.clear();
    key_ += std::to_string(face);
    key_ += '|';
    key_ += std::to_string(pixelSize);
    key_ += '|';
    key_ += std::to_string(wrapWidth);
    key_ += '|';
    key_ += static_cast<char>('0' + static_cast<int>(align));
    key_ += std::to_string(outline);
    key_ += '|';
    key_.append(text.data(), text.size());
    if (auto it = runs_.find(key_); it != runs_.end()) {
        // Each hit renews the stamp, which keeps a run in use from growing old.
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    TTF_Font* f = Open(face);
    // Nothing is cached here; Open already remembers the failure.
    if (!f) return nullptr;
    TTF_SetFontSize(f, pixelSize);
    TTF_SetFontWrappedAlign(f, align == HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_CENTER);
    // The wrapped renderer is only needed when the run can have several lines. The lines are broken
    // here (SDL_ttf counts a line's trailing space and knows no kinsoku); it only splits them at '\n'.
    const bool multiLine = wrapWidth > 0 || text.find_first_of("\r\n") != std::string_view::npos;
    // Right-to-left lines are broken in reading order, then each is put in drawing order.
    const bool rtl = RtlText::HasRightToLeft(text);
    std::string str;
    if (multiLine || rtl) {
        const std::vector<std::string> lines = WrapLines(f, text, wrapWidth);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) str += '\n';
            str += rtl ? RtlText::ShapeLine(lines[i]) : lines[i];
        }
    }
    if (str.empty()) str.assign(text);  // only spaces: drawn as before, a blank run
    // Set only after the lines were broken, so the outline does not widen the measured text. It is
    // put back to 0 after rendering, because the next measurement may use the same face.
    TTF_SetFontOutline(f, std::max(outline, 0));
    SDL_Surface* surface = multiLine ? TTF_RenderUTF8_Blended_Wrapped(f, str.c_str(), {255, 255, 255, 255}, 0)
                                     : TTF_RenderUTF8_Blended(f, str.c_str(), {255, 255, 255, 255});
    TTF_SetFontOutline(f, 0);
    GlyphRun run;
    run.lastUsed = frame_;
    if (surface) {
        run.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        run.w = surface->w;
        run.h = surface->h;
        SDL_FreeSurface(surface);
        if (run.texture) {
            SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(run.texture, SDL_ScaleModeLinear);
        }
    }
    // A failed run is remembered too, so a bad string does not retry (and log) every frame.
    auto it = runs_.emplace(key_, run).first;
    // The address survives later insertions, since unordered_map does not move its elements, but
    // not the removal of the run in a sweep. Callers should fetch the run again each frame.
    return it->second.texture ? &it->second : nullptr;
}

void FontManager::EndFrame() {
    // Advanced before the sweep, so a run drawn in the frame just ended is one frame old there.
    ++frame_;
    SweepUnusedTextures(runs_, frame_);
}

}  // namespace engine
