#pragma once
// Text in every language of the game. A font name ("Default", "Bold") maps, through the font manifest
// (assets/Fonts/fonts.json), to one face per writing system; each string is drawn with the face its
// script needs (Noto CJK KR for Hangul, JP for Kana and Kanji, DejaVu Sans for Latin and Cyrillic),
// shaped by SDL_ttf's HarfBuzz. Glyph runs are rendered white and cached as textures by
// (face, pixel size, wrap width, alignment, outline, text); the colour is applied when drawing, so
// fades and colour changes cost nothing. Runs unused for a while are freed.
#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/TextScript.h"
#include "engine/scene/NodeParts.h"

// SDL_ttf stays inside the platform library: only its handle type shows here.
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct GlyphRun {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
};

class FontManager {
public:
    explicit FontManager(SDL_Renderer* renderer, const std::string& manifestPath = {});
    ~FontManager();
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    // A white run of `text` at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks);
    // `outline` > 0 gives the run of the outline instead. nullptr for empty text or when no face opens.
    const GlyphRun* Run(std::string_view font, std::string_view text, int pixelSize, int wrapWidth,
                        HAlign align, int outline);
    // The lines `text` is drawn as by Run at this size and wrap width (empty when no face opens). The
    // outline run breaks where the fill does, so the two stay on top of each other.
    std::vector<std::string> Lines(std::string_view font, std::string_view text, int pixelSize,
                                   int wrapWidth);
    // "file#index" of the face `text` is drawn with (tests, diagnostics).
    std::string FaceFor(std::string_view font, std::string_view text) const;

    // Called once per frame: frees runs that were not drawn for a while.
    void EndFrame();
    size_t CachedRuns() const { return runs_.size(); }

private:
    struct Face {
        std::string file;
        int index = 0;
        TTF_Font* font = nullptr;
        bool failed = false;
    };
    struct Family {
        int faces[4] = {-1, -1, -1, -1};  // by TextScript
    };

    void LoadManifest(const std::string& path);
    void UseBuiltInFaces();
    int FaceIndex(std::string_view font, std::string_view text) const;
    TTF_Font* Open(int face);
    // `text` broken into lines at `wrapWidth` as `f` measures it at its current size, without outline.
    static std::vector<std::string> WrapLines(TTF_Font* f, std::string_view text, int wrapWidth);

    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    std::vector<Face> faces_;
    std::unordered_map<std::string, Family> families_;
    std::string defaultFamily_;
    std::unordered_map<std::string, GlyphRun> runs_;
    std::string key_;  // reused for look-ups
    uint64_t frame_ = 0;
    mutable std::vector<std::string> unknownFonts_;  // reported once each
};

}  // namespace engine
