#pragma once
// harnok-sim contact-sheet [--out DIR]: renders the character at levels 1, 50 and 200, in all 20 job
// outfits, and all 22 homes and 22 vehicles off-screen, and writes them as contact sheets
// (character.png, outfits.png, homes.png, vehicles.png) into DIR (default docs/screenshots).
namespace harnok {

int RunContactSheet(int argc, char** argv);

}  // namespace harnok
