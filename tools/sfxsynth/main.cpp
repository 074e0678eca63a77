// sfxsynth <recipes.json> <output folder>: synthesises the game's music and effects at build time.
#include <cstdio>
#include <string>

#include "RecipeBook.h"
#include "SynthTool.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sfxsynth <recipes.json> <output folder>\n");
        return 2;
    }
    std::string error;
    const auto book = sfxsynth::RecipeBook::Load(argv[1], error);
    if (!book || !sfxsynth::SynthTool::Run(*book, argv[2], error)) {
        std::fprintf(stderr, "sfxsynth: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
