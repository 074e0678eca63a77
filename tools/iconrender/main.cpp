// iconrender: rasterises the game's SVG icon into square PNGs for the desktop's icon theme.
//   iconrender ICON.svg SIZE OUT.png [SIZE OUT.png ...]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    // argc counts the program's name too, so an icon and complete pairs of size and output make an
    // even number of at least 4. A wrong call or size exits with 2, a file or picture that fails
    // with 1.
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: iconrender ICON.svg SIZE OUT.png [SIZE OUT.png ...]\n");
        return 2;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        // atoi gives 0 for text without a leading number, which the next check refuses. Sizes are
        // read one pair at a time, so PNGs from earlier pairs are already written when a later
        // size is bad.
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "iconrender: bad size %s\n", argv[i]);
            return 2;
        }
        // Opened again for each size, because loading reads the stream through.
        SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
        if (!in) {
            std::fprintf(stderr, "iconrender: cannot read %s (%s)\n", argv[1], SDL_GetError());
            return 1;
        }
        SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
        SDL_RWclose(in);
        // A picture of other dimensions is refused as well, so each PNG written is exactly SIZE by
        // SIZE.
        if (!picture || picture->w != size || picture->h != size) {
            std::fprintf(stderr, "iconrender: %s does not rasterise at %d px (%s)\n", argv[1], size,
                         SDL_GetError());
            if (picture) SDL_FreeSurface(picture);
            return 1;
        }
        const bool ok = IMG_SavePNG(picture, argv[i + 1]) == 0;
        // Freed before the result is looked at, so both outcomes release it.
        SDL_FreeSurface(picture);
        if (!ok) {
            std::fprintf(stderr, "iconrender: cannot write %s (%s)\n", argv[i + 1], SDL_GetError());
            return 1;
        }
    }
    return 0;
}
