// Contents: the stage (an engine with the scenery and the character as the game scene places them);
// one picture per cell; the sheets.
#include "harnok-sim/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "game/calls/BgCalls.h"
#include "game/calls/CharacterCalls.h"
#include "game/ui/bg/BgMgr.h"
#include "game/ui/character/CharacterBehaviours.h"
#include "game/ui/utils/Utils.h"
#include "harnok-sim/PictureFolder.h"
#include "platform/render/OffscreenRenderer.h"

namespace harnok {
namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

// Where the game scene mounts the scenery and the character (canvas units from the centre).
constexpr engine::Vec3 kBgMount{0, -212, 0};
constexpr engine::Vec3 kCharacterMount{0, -470, 0};

// One picture of a sheet. `build` fills a fresh engine's scene and may change GLOBAL first. The
// label is used only in the error log and isn't drawn, so a picture is identified by its place in
// the grid.
struct Cell {
    std::string label;
    std::function<void(engine::Engine&, engine::Node& root)> build;
    std::optional<engine::Rect> crop;  // canvas rectangle, default the whole canvas
    // The default gives about six frames at 60 a second.
    float seconds = 0.1f;              // frames stepped before the picture
};

void SetLevels(int level) {
    for (auto& m : GLOBAL::MuscleStat) m.iLevel = level;
}

void AddCharacter(engine::Engine& engine, engine::Node& root) {
    engine::Node* mount = engine.CreateNode("Character", &root);
    mount->localPosition = kCharacterMount;
    engine.Instantiate("Prefabs/Character/Character", mount);
}

// A plain gradient of the canvas size. The very low sorting order keeps it behind whatever the
// cell adds, whichever is added first.
void AddBackdrop(engine::Engine& engine, engine::Node& root) {
    engine::Node* back = engine.CreateNode("Backdrop", &root);
    back->size = {750, 1136};
    back->sortingOrder = -5000;
    back->shape = engine::Shape{};
    back->shape->fill = engine::Color{0.93f, 0.95f, 0.98f, 1};
    back->shape->gradient =
        engine::Gradient{engine::Color{0.78f, 0.84f, 0.92f, 1}, engine::GradientDirection::Vertical};
}

// The cell builders set the home and vehicle in GLOBAL before they call this, so the scenery never
// starts from the previous cell's selection.
void AddBgMgr(engine::Engine& engine, engine::Node& root) {
    engine::Node* bg = engine.CreateNode("BgMgr", &root);
    bg->localPosition = kBgMount;
    bg->AddBehaviour<Prj::UI::BgMgr>();
}

// Draws one cell in an engine of its own, so nodes and animations can't carry over to the next
// picture; GLOBAL does carry over, which is why builders reset it. The caller owns the returned
// surface and has to free it. Null means that the renderer wasn't ready or the capture gave
// nothing.
SDL_Surface* RenderCell(const Cell& cell) {
    engine::Engine engine;
    // Registered before `build`, which may instantiate the character prefab.
    Prj::UI::RegisterCharacterBehaviours(engine.registry());
    engine::Node& root = engine.SceneRoot();
    cell.build(engine, root);
    const float dt = 1.0f / 60.0f;
    for (float t = 0; t < cell.seconds; t += dt) engine.Step(dt);
    engine::OffscreenRenderer offscreen;
    if (!offscreen.IsReady()) return nullptr;
    // Drawing and capture come before Shutdown, while the scene still exists.
    offscreen.Draw(engine.BuildDrawList(), engine.camera());
    SDL_Surface* shot = offscreen.Capture(cell.crop);
    engine.Shutdown();
    return shot;
}

// Cells in a grid of `columns`, each scaled to `cellW` wide (height by its aspect), on white.
bool WriteSheet(const std::vector<Cell>& cells, int columns, int cellW, const std::filesystem::path& file) {
    // Owns the captured surfaces until they are copied onto the sheet. If one cell fails, those
    // gathered so far are freed and no file is written.
    std::vector<SDL_Surface*> shots;
    int cellH = 0;
    for (const Cell& c : cells) {
        SDL_Surface* s = RenderCell(c);
        if (!s) {
            core::Log::Error("contact sheet: " + c.label + " could not be drawn");
            for (auto* x : shots) SDL_FreeSurface(x);
            return false;
        }
        // The tallest scaled cell sets the height of all rows. Multiplying before dividing keeps
        // the integer result useful: 1000 * 300 / 750 is 400, whereas 300 / 750 alone would be 0.
        cellH = std::max(cellH, s->h * cellW / s->w);
        shots.push_back(s);
    }
    const int gap = 8;
    // Rounds up, so a partly filled last row gets its space: 22 cells in 6 columns give 27 / 6 = 4
    // rows.
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    // The extra gap makes a margin on the outer edges as well: 4 columns of 300 are 4 * 308 + 8 =
    // 1240 wide.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, columns * (cellW + gap) + gap, rows * (cellH + gap) + gap, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 255, 255, 255, 255));
    for (size_t i = 0; i < shots.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        SDL_Rect dst{gap + col * (cellW + gap), gap + row * (cellH + gap), cellW,
                     shots[i]->h * cellW / shots[i]->w};
        // Copies pixels as they are, alpha included, instead of blending them over the white.
        SDL_SetSurfaceBlendMode(shots[i], SDL_BLENDMODE_NONE);
        SDL_BlitScaled(shots[i], nullptr, sheet, &dst);
        SDL_FreeSurface(shots[i]);
    }
    const bool ok = IMG_SavePNG(sheet, file.string().c_str()) == 0;
    SDL_FreeSurface(sheet);
    if (ok)
        core::Log::Info("contact sheet written to " + file.string());
    else
        core::Log::Error("contact sheet " + file.string() + " could not be written");
    return ok;
}

// Puts back what the cells change, so that a picture doesn't depend on the one drawn before it.
// The slide flag matters here too, because a raised scene leaves it set. Index 0 is a real home,
// while -1 means no job or vehicle is chosen.
void ResetState() {
    SetLevels(1);
    GLOBAL::MyJob = -1;
    GLOBAL::iSkinColorIdx = 0;
    GLOBAL::iHairColorIdx = 0;
    GLOBAL::iSelectBG = 0;
    GLOBAL::iSelectVehicle = -1;
    GLOBAL::bSlideShow = false;
}

// The character alone, on a light backdrop, at the given levels and job.
Cell CharacterCell(std::string label, int level, int job, bool fever = false) {
    // The builder runs only when the sheet is drawn, long after this function has returned, so it
    // holds copies of the arguments.
    return {std::move(label),
            [level, job, fever](engine::Engine& e, engine::Node& root) {
                ResetState();
                // Has to follow ResetState, which sets the levels to 1.
                SetLevels(level);
                GLOBAL::MyJob = job;
                AddBackdrop(e, root);
                AddCharacter(e, root);
                if (fever) {
                    // One frame passes before fever is switched on, so the character has been
                    // stepped once when the call reaches it.
                    e.Step(1.0f / 60.0f);
                    Prj::Calls::Character::SetFeverAction(true);
                }
            },
            engine::Rect{-375, -450, 750, 1000}};
}

// The game screen's scenery and character together, lowered or raised as with an open slide panel.
Cell SceneCell(std::string label, int level, int job, int home, int vehicle, bool raised) {
    // Runs for half a second instead of the default, which gives the scenery and character more
    // time to move when raised.
    return {std::move(label),
            [=](engine::Engine& e, engine::Node& root) {
                ResetState();
                SetLevels(level);
                GLOBAL::MyJob = job;
                GLOBAL::iSelectBG = home;
                GLOBAL::iSelectVehicle = vehicle;
                AddBgMgr(e, root);
                AddCharacter(e, root);
                if (raised) {
                    e.Step(1.0f / 60.0f);
                    // The flag and both moves go together, so that scenery and character rise as
                    // one.
                    GLOBAL::bSlideShow = true;
                    Prj::Calls::Bg::MoveUpBg();
                    Prj::Calls::Character::MoveUp();
                }
            },
            std::nullopt, 0.5f};
}

}  // namespace

int RunContactSheet(int argc, char** argv) {
    CLI::App app{"harnok-sim contact-sheet: pictures of the character, outfits, homes and vehicles"};
    std::string out = DefaultPictureFolder();
    app.add_option("--out", out, "directory the sheets are written to");
    CLI11_PARSE(app, argc, argv);
    std::error_code ec;
    // A failure isn't reported here; it shows when the sheets can't be saved, which makes the exit
    // code 1.
    std::filesystem::create_directories(out, ec);

    std::vector<Cell> levels = {CharacterCell("level 1", 1, -1),
                                CharacterCell("level 50", 50, -1),
                                CharacterCell("level 200", 200, -1),
                                CharacterCell("level 200, fever", 200, -1, true),
                                SceneCell("in the scene", 100, 8, 5, 4, false),
                                SceneCell("in the scene, panel open", 100, 8, 5, 4, true),
                                SceneCell("level 1 at home 0", 1, -1, 0, 0, false),
                                SceneCell("level 200 at home 21", 200, 18, 21, 21, false)};
    std::vector<Cell> outfits;
    // Cells follow the job index, so in 5 columns job 7 is in the second row, third from the left.
    for (int j = 0; j < static_cast<int>(DEFINE::kJobCount); ++j)
        outfits.push_back(CharacterCell("job " + std::to_string(j), 100, j));
    std::vector<Cell> homes, vehicles;
    for (int i = 0; i < DEFINE::MAX_HOME; ++i)
        homes.push_back({"home " + std::to_string(i), [i](engine::Engine& e, engine::Node& root) {
                             ResetState();
                             GLOBAL::iSelectBG = i;
                             AddBgMgr(e, root);
                         }});
    for (int i = 0; i < DEFINE::MAX_VEHICLE; ++i)
        vehicles.push_back({"vehicle " + std::to_string(i),
                            [i](engine::Engine& e, engine::Node& root) {
                                // Home 0 from the reset stays behind each vehicle, and the crop
                                // takes only a part right of the canvas centre.
                                ResetState();
                                GLOBAL::iSelectVehicle = i;
                                AddBackdrop(e, root);
                                AddBgMgr(e, root);
                            },
                            engine::Rect{0, -150, 375, 300}});
    std::vector<Cell> pictures;
    for (int j = 0; j < static_cast<int>(DEFINE::kJobCount); ++j)
        pictures.push_back({"job picture " + std::to_string(j),
                            [j](engine::Engine& e, engine::Node& root) {
                                // The prefab is picked by index alone, so no selection in GLOBAL
                                // is set for it.
                                AddBackdrop(e, root);
                                e.Instantiate(Quellin::util::Utils::PrefabPathJobImg(j), &root);
                            },
                            engine::Rect{-200, -150, 400, 300}});
    const std::filesystem::path dir(out);
    bool ok = WriteSheet(levels, 4, 300, dir / "contact_character.png");
    // WriteSheet stands before `&& ok`, so the remaining sheets are still written after one has
    // failed.
    ok = WriteSheet(outfits, 5, 240, dir / "contact_outfits.png") && ok;
    ok = WriteSheet(homes, 6, 200, dir / "contact_homes.png") && ok;
    ok = WriteSheet(vehicles, 6, 200, dir / "contact_vehicles.png") && ok;
    ok = WriteSheet(pictures, 5, 240, dir / "contact_jobpictures.png") && ok;
    ResetState();
    return ok ? 0 : 1;
}

}  // namespace harnok
