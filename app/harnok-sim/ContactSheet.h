#pragma once
// harnok-sim contact-sheet [--out DIR]: renders off-screen the character at levels 1, 50 and 200 (and in
// fever and in front of the scenery), in all 20 job outfits, all 22 homes, 22 vehicles and 20 job
// pictures, and writes them as contact sheets contact_character.png, contact_outfits.png,
// contact_homes.png, contact_vehicles.png and contact_jobpictures.png into DIR (default: the source
// tree's docs/screenshots).
namespace harnok {

int RunContactSheet(int argc, char** argv);

}  // namespace harnok
