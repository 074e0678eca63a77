// Contents: the picture list (a new player's first evening, the same player the next morning and at
// noon for the mini-games, a new player's PvP match); the command.
#include "harnok-sim/Screenshots.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/log/Log.h"
#include "core/save/PngCodec.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/harness/SceneHarness.h"
#include "engine/scene/Node.h"
#include "game/economy/GameMgr.h"
#include "game/pvp/PlayerObj.h"
#include "game/pvp/PvpMgr.h"
#include "harnok-sim/MiniGamePlayer.h"
#include "harnok-sim/PictureFolder.h"
#include "harnok-sim/ScriptedPlayer.h"
#include "platform/render/OffscreenRenderer.h"
#include "services/locale/SystemLanguage.h"
#include "services/share/PickerMgr.h"

namespace harnok {
namespace {

namespace fs = std::filesystem;
using Quellin::Global::GLOBAL;
using SLIDE = ScriptedPlayer::SLIDE;
using POPUP = ScriptedPlayer::POPUP;

// The first evening starts at 19:00; the player comes back at 09:00 the next day (14 hours away: the
// offline reward is capped at six, and it is a new calendar day).
const core::DateTime kFirstEvening = core::DateTime::FromCivil(2024, 3, 15, 19, 0, 0);
const core::DateTime kNextMorning = core::DateTime::FromCivil(2024, 3, 16, 9, 0, 0);
constexpr double kPlaySeconds = 20 * 60;

class Shots {
public:
    Shots(fs::path dir, std::string lang) : language(std::move(lang)), dir_(std::move(dir)) {}

    const std::string language;  // GLOBAL::sLocale of every player

    void Take(ScriptedPlayer& p, const std::string& file) {
        if (p.Shoot(dir_ / file)) {
            written_.push_back(file);
        } else {
            core::Log::Error("screenshots: " + file + " could not be written");
            ok_ = false;
        }
    }
    void Fail(const std::string& what) {
        core::Log::Error("screenshots: " + what);
        ok_ = false;
    }
    bool ok() const { return ok_; }
    const std::vector<std::string>& written() const { return written_; }

private:
    fs::path dir_;
    std::vector<std::string> written_;
    bool ok_ = true;
};

// Steps until the drone is over the middle of the sky; false when it has not come within a flight cycle.
bool WaitForDrone(ScriptedPlayer& p) {
    for (int i = 0; i < 60 * 20; ++i) {
        auto* mgr = Prj::Game::GameMgr::Inst;
        engine::Node* dron = mgr ? mgr->gDron : nullptr;
        if (dron && dron->activeInHierarchy() && dron->localPosition.x > -60 && dron->localPosition.x < 60)
            return true;
        p.Wait(0.05);
    }
    return false;
}

// A stand-in portrait for the face photo: a face with eyes and a smile on a blue backdrop.
core::Image Portrait() {
    const int w = 480, h = 400;
    core::Image im{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = &im.rgba[(static_cast<size_t>(y) * w + x) * 4];
            const float dx = static_cast<float>(x - w / 2) / 130.0f,
                        dy = static_cast<float>(y - h / 2) / 165.0f;
            const bool skin = dx * dx + dy * dy < 1;
            const auto eye = [&](int ex) { return (x - ex) * (x - ex) + (y - 160) * (y - 160) < 14 * 14; };
            const float sy = static_cast<float>(y - 230), sx = static_cast<float>(x - w / 2);
            const bool smile = sy > 0 && sy < 14 && sx * sx / 3600.0f + (sy - 14) * (sy - 14) / 900.0f < 1 &&
                               sx * sx / 3600.0f + (sy + 20) * (sy + 20) / 900.0f > 1;
            uint8_t r = 90, g = 140, b = 220;
            if (skin) r = 240, g = 196, b = 160;
            if (skin && y < 90) r = 70, g = 45, b = 30;
            if (eye(w / 2 - 50) || eye(w / 2 + 50)) r = g = b = 30;
            if (smile && skin) r = 190, g = 60, b = 70;
            px[0] = r, px[1] = g, px[2] = b;
        }
    return im;
}

// The share popup with the picture just captured (drawn off-screen, as a window draws it), the photo
// popup, and the character wearing a picked photo as his face (then the drawn face again).
void ShareAndPhoto(ScriptedPlayer& p, Shots& shots, const fs::path& scratch) {
    engine::OffscreenRenderer canvas;
    engine::Engine& e = p.harness().engine();
    e.SetRenderBackend(&canvas);
    if (p.TapButton(p.FindButton("BtnShare")) && p.WaitForPopup(POPUP::POPUP_SHARE)) {
        p.Wait(1.2);
        shots.Take(p, "popup_share.png");
    } else {
        shots.Fail("the share popup did not open");
    }
    p.CloseAllPopups();
    e.SetRenderBackend(nullptr);
    p.Wait(0.5);
    if (p.TapButton(p.FindButton("BtnGetPicture")) && p.WaitForPopup(POPUP::POPUP_PHOTO))
        shots.Take(p, "popup_photo.png");
    else
        shots.Fail("the photo popup did not open");
    p.CloseAllPopups();
    auto* picker = Prj::Util::PickerMgr::Inst;
    const fs::path portrait = scratch / "harnok-portrait.png";
    const std::vector<uint8_t> png = core::PngCodec::Encode(Portrait());
    std::ofstream(portrait, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!picker) return shots.Fail("no face photo manager in the game scene");
    picker->PickFile(portrait);
    picker->WaitForWorkers();
    p.Wait(0.5);
    if (GLOBAL::bFaceHave)
        shots.Take(p, "main_photo_face.png");
    else
        shots.Fail("the face photo was not taken");
    picker->ResetFace();
    std::error_code ec;
    fs::remove(portrait, ec);
}

void FirstEvening(Shots& shots, const fs::path& keep) {
    ScriptedPlayer p({.start = kFirstEvening, .locale = shots.language});
    if (!p.StepUntilScene("IntroScene", 2)) return shots.Fail("the intro did not open");
    // The first two cuts, the third cut joining them, the last two cuts on the second page.
    p.Wait(1.9);
    shots.Take(p, "intro_1.png");
    p.Wait(0.85);
    shots.Take(p, "intro_2.png");
    p.Wait(2.1);
    shots.Take(p, "intro_3.png");
    if (!p.StepUntilScene("GameScene", 5)) return shots.Fail("the game scene did not follow the intro");
    // The first new job's popup, as the player meets it.
    p.onPopup = [&shots, &p, taken = false](POPUP id) mutable {
        if (id != POPUP::POPUP_NEWJOB || taken) return;
        taken = true;
        shots.Take(p, "popup_new_job.png");
    };
    p.Wait(1.5);
    shots.Take(p, "main_new_game.png");
    // Every tutorial page as the new player meets it, then the play after it.
    p.onTutoPage = [&shots, &p](const std::string& page) {
        shots.Take(p, "tuto_" + page.substr(9) + ".png");
    };
    if (!p.FollowTutorial()) shots.Fail("the tutorial was not completed");
    p.onTutoPage = nullptr;

    p.Play(kPlaySeconds);
    // The first vehicle comes a little after the twenty minutes; the mid-game pictures show one.
    for (int i = 0; i < 30 && GLOBAL::iSelectVehicle < 0; ++i) p.Play(20);
    p.onPopup = nullptr;
    p.CloseAllPopups();
    if (GLOBAL::bSlideShow) p.ClosePanel();
    p.Wait(1);
    core::Log::Info("screenshots: after " + std::to_string(p.PlayedMinutes()) +
                    " min of play: mental level " + std::to_string(GLOBAL::MentalStat.iLevel) +
                    ", muscle points " + GLOBAL::iMusclePoint.ToString() + ", job " +
                    std::to_string(GLOBAL::MyJob) + ", home " + std::to_string(GLOBAL::iSelectBG) +
                    ", vehicle " + std::to_string(GLOBAL::iSelectVehicle));
    shots.Take(p, "main_mid_game.png");

    const std::pair<SLIDE, const char*> panels[] = {{SLIDE::SLIDE_MENTAL, "panel_mental.png"},
                                                    {SLIDE::SLIDE_MUSCLE, "panel_muscle.png"},
                                                    {SLIDE::SLIDE_JOB, "panel_job.png"},
                                                    {SLIDE::SLIDE_HOME, "panel_home.png"},
                                                    {SLIDE::SLIDE_SHOP, "panel_shop.png"}};
    for (const auto& [slide, file] : panels) {
        if (!p.OpenPanel(slide)) {
            shots.Fail(std::string("the panel of ") + file + " did not open");
            continue;
        }
        shots.Take(p, file);
        if (slide == SLIDE::SLIDE_HOME && p.TapButton(p.FindButton("TabVehicle"))) {
            p.Wait(0.3);
            shots.Take(p, "panel_home_vehicles.png");
            p.TapButton(p.FindButton("TabHome"));
        }
        // The buy-amount choice: the muscle rows priced for ten levels a press, then back to one.
        if (slide == SLIDE::SLIDE_MUSCLE && p.TapButton(p.FindButton("BuyTen", p.OpenSlideNode()))) {
            p.Wait(0.1);
            shots.Take(p, "panel_muscle_buy_ten.png");
            p.TapButton(p.FindButton("BuyOne", p.OpenSlideNode()));
        }
    }
    if (!p.ClosePanel()) shots.Fail("the panel did not close");
    p.Wait(0.5);

    if (!WaitForDrone(p)) {
        shots.Fail("the drone did not fly");
    } else {
        shots.Take(p, "drone.png");
        p.TapButton(Prj::Game::GameMgr::Inst->gDron);
        if (p.WaitForPopup(POPUP::POPUP_AD))
            shots.Take(p, "popup_drone_ad.png");
        else
            shots.Fail("the drone's popup did not open");
        // The advert's reward (no advert service here: its answer comes at once).
        if (p.PressInPopup("BtnAd") && p.WaitForPopup(POPUP::POPUP_AD_REWARD))
            shots.Take(p, "popup_drone_reward.png");
        else
            shots.Fail("the drone's reward did not open");
        p.CloseAllPopups();
    }
    ShareAndPhoto(p, shots, keep.parent_path());

    if (!p.TapIntoFever()) shots.Fail("fever did not start");
    p.Train(8, 1.2);
    shots.Take(p, "fever.png");
    p.Wait(30);  // fever ends

    if (p.TapButton(p.FindButton("BtnSetup")) && p.WaitForPopup(POPUP::POPUP_CONFIG)) {
        shots.Take(p, "popup_settings.png");
        if (p.PressInPopup("BtnStats")) {
            shots.Take(p, "popup_statistics.png");
            p.PressInPopup("StatsCard");
        } else {
            shots.Fail("the settings popup has no statistics button");
        }
        // Scientific numbers on the main screen, then round the other two back to letters.
        if (p.PressInPopup("BtnNotation")) {
            p.CloseAllPopups();
            p.Wait(0.3);
            shots.Take(p, "main_scientific.png");
            if (p.TapButton(p.FindButton("BtnSetup")) && p.WaitForPopup(POPUP::POPUP_CONFIG)) {
                p.PressInPopup("BtnNotation");
                p.PressInPopup("BtnNotation");
            }
        } else {
            shots.Fail("the settings popup has no number notation button");
        }
    } else {
        shots.Fail("the settings popup did not open");
    }
    p.CloseAllPopups();
    if (p.TapButton(p.FindButton("BtnLegend"))) {
        p.Wait(0.2);
        shots.Take(p, "hud_unit_legend.png");
        p.TapButton(p.FindButton("BtnLegend"));
    } else {
        shots.Fail("the unit legend did not open");
    }

    p.Back();
    if (p.WaitForPopup(POPUP::POPUP_QUIT))
        shots.Take(p, "popup_quit.png");
    else
        shots.Fail("the back key did not open the quit popup");
    p.CloseAllPopups();

    for (const std::string& line : p.Journal()) core::Log::Debug("screenshots: " + line);
    if (!p.Leave(keep)) shots.Fail("the first evening's save could not be kept");
}

void NextMorning(Shots& shots, const fs::path& keep) {
    ScriptedPlayer p({.start = kNextMorning, .restoreFrom = keep, .locale = shots.language});
    if (!p.StepUntilScene("GameScene", 5)) return shots.Fail("a returning player did not reach the game");
    if (p.WaitForPopup(POPUP::POPUP_REWARD))
        shots.Take(p, "popup_reward.png");
    else
        shots.Fail("the offline reward popup did not open");
    p.PressInPopup("BtnCollect");
    if (p.WaitForPopup(POPUP::POPUP_DAILY))
        shots.Take(p, "popup_daily.png");
    else
        shots.Fail("the daily calendar did not follow the offline reward");
    p.CloseAllPopups();
    p.Wait(1);
    shots.Take(p, "main_returning.png");
}

// The skill buttons at the mental levels that unlock them, then with every skill running or cooling.
void SkillButtons(Shots& shots) {
    ScriptedPlayer p({.start = kFirstEvening, .locale = shots.language});
    if (!p.StepUntilScene("GameScene", 15)) return shots.Fail("the game scene did not open for the skills");
    p.SkipTutorial();  // the tutorial has pictures of its own
    p.CloseAllPopups();
    p.onPopup = [&shots, &p](POPUP id) {
        if (id == POPUP::POPUP_SKILLUNLOCK && GLOBAL::MentalStat.iLevel == 15)
            shots.Take(p, "popup_skill_unlock.png");
    };
    for (int level : {1, 2, 15, 30}) {
        GLOBAL::MentalStat.iLevel = level;
        p.Train(1, 0.2);
        p.CloseAllPopups();
        p.Wait(0.5);
        shots.Take(p, "skills_mental_" + std::to_string(level) + ".png");
    }
    p.onPopup = nullptr;
    // Recharge first (nothing to end yet), then the three others.
    for (const char* name : {"Recharge", "Meditation", "Protein", "Steroid"}) {
        if (!p.TapButton(p.FindButton(name)))
            shots.Fail(std::string("the skill button ") + name + " was not pressed");
        p.Wait(0.3);
        p.CloseAllPopups();
    }
    p.Wait(0.2);
    shots.Take(p, "skills_running.png");
    if (p.OpenPanel(ScriptedPlayer::SLIDE::SLIDE_MENTAL)) {
        shots.Take(p, "skills_panel_open.png");
        p.ClosePanel();
    } else {
        shots.Fail("the mental panel did not open over the skills");
    }
    p.Wait(301);
    shots.Take(p, "skills_cooling.png");
}

// The same player at noon the next day: the choice, then each mini-game at its start, in play and on
// its result, and the choice again with every game resting.
void MiniGames(Shots& shots, const fs::path& keep) {
    ScriptedPlayer p({.start = kNextMorning.AddHours(3), .restoreFrom = keep, .locale = shots.language});
    if (!p.StepUntilScene("GameScene", 5)) return shots.Fail("the game did not open for the mini-games");
    p.Wait(1);
    p.CloseAllPopups();
    if (!p.TapButton(p.FindButton("BtnMiniGame")) || !p.WaitForPopup(POPUP::POPUP_MINIGAME))
        return shots.Fail("the mini-game choice did not open");
    shots.Take(p, "popup_minigame.png");
    MiniGamePlayer games(p);
    const char* stages[] = {"start", "play", "result"};
    games.onStage = [&](int type, MiniGamePlayer::Stage stage) {
        shots.Take(p, "mini" + std::to_string(type + 1) + "_" + stages[static_cast<int>(stage)] + ".png");
    };
    for (int type = 0; type < Quellin::Global::DEFINE::MINI_MAX; ++type)
        if (!games.PlayOne(type)) shots.Fail("mini-game " + std::to_string(type) + " was not played through");
    p.Wait(0.5);
    shots.Take(p, "popup_minigame_resting.png");
}

// PvP from the choice popup: its help, the player's aim held on screen, the fighters colliding after
// the shot, and the result of the match played with a drag a turn; then back to the choice.
void PvpMatch(Shots& shots) {
    ScriptedPlayer p({.start = kFirstEvening, .locale = shots.language});
    if (!p.StepUntilScene("GameScene", 15)) return shots.Fail("the game scene did not open for PvP");
    p.SkipTutorial();
    p.CloseAllPopups();
    if (!p.TapButton(p.FindButton("BtnMiniGame")) || !p.WaitForPopup(POPUP::POPUP_MINIGAME) ||
        !p.PressInPopup("BtnPvp") || !p.StepUntilScene("GameScene_PVP", 3))
        return shots.Fail("PvP did not open from the mini-game choice");
    if (p.WaitForPopup(POPUP::POPUP_PVP_TUTORIAL))
        shots.Take(p, "pvp_help.png");
    else
        shots.Fail("the PvP help did not open on the first visit");
    p.CloseAllPopups();
    auto* mgr = Prj::Pvp::PvpMgr::Inst;
    if (!mgr) return shots.Fail("the PvP scene has no match");
    engine::SceneHarness& h = p.harness();
    auto post = [&h](engine::PointerPhase phase, engine::Vec2 canvas) {
        h.engine().PostPointer({phase, 0, h.engine().camera().CanvasToScreen(canvas)});
        h.StepFrames(1);
    };
    using PVP_STATE = Quellin::Global::DEFINE::PVP_STATE;
    auto turnOver = [mgr] {
        return mgr->state != PVP_STATE::SELECT_DIRECTION &&
               mgr->state != PVP_STATE::SELECT_DIRECTION_COMPLETED;
    };
    for (int turn = 0; turn < 8 && mgr->state != PVP_STATE::SHOW_RESULT; ++turn) {
        // Pull down and a little to the side: the fighter flies up towards the middle.
        const engine::Vec2 from{40, -180}, to{turn % 2 ? 10.0f : 90.0f, -520};
        post(engine::PointerPhase::Down, from);
        for (int i = 1; i <= 6; ++i) post(engine::PointerPhase::Move, from + (to - from) * (i / 6.0f));
        if (turn == 0) shots.Take(p, "pvp_aiming.png");
        post(engine::PointerPhase::Up, to);
        for (int i = 0; i < 60 * 8 && !turnOver(); ++i) h.StepFrames(1);
        // The first turn's picture: the moment two fighters touch, or half a second into the shot.
        for (int i = 0; turn == 0 && i < 60; ++i) {
            bool touching = false;
            for (auto* a : mgr->players)
                for (auto* b : mgr->players)
                    if (a != b && a->IsInPlay() && b->IsInPlay() &&
                        (a->getMyPosition() - b->getMyPosition()).Length() < 70)
                        touching = true;
            if (touching || i == 30) {
                shots.Take(p, "pvp_collision.png");
                break;
            }
            h.StepFrames(1);
        }
        for (int i = 0;
             i < 60 * 8 && mgr->state != PVP_STATE::SELECT_DIRECTION && mgr->state != PVP_STATE::SHOW_RESULT;
             ++i)
            h.StepFrames(1);
    }
    if (mgr->state != PVP_STATE::SHOW_RESULT) return shots.Fail("the PvP match did not end");
    p.Wait(0.5);
    shots.Take(p, "pvp_result.png");
    if (!p.TapButton(p.FindButton("BtnOk")) || !p.StepUntilScene("GameScene", 3) ||
        !p.WaitForPopup(POPUP::POPUP_MINIGAME))
        shots.Fail("the PvP result did not lead back to the mini-game choice");
}

}  // namespace

int RunScreenshots(int argc, char** argv) {
    CLI::App app{"harnok-sim screenshots: the reviewers' pictures of every screen, from a scripted play"};
    std::string out = DefaultPictureFolder();
    app.add_option("--out", out, "directory the pictures are written to");
    std::string saveTo;
    app.add_option("--save-to", saveTo,
                   "also keep the first evening's data directory here (open it with harnok --data-dir)");
    std::string lang = "en";
    app.add_option("--lang", lang, "display language: " + Quellin::Manager::SystemLanguage::Choices())
        ->check([](const std::string& text) {
            return Quellin::Manager::SystemLanguage::ParseChoice(text)
                       ? std::string()
                       : "choose one of " + Quellin::Manager::SystemLanguage::Choices();
        });
    CLI11_PARSE(app, argc, argv);
    std::error_code ec;
    fs::create_directories(out, ec);
    // Off-screen, silent, and the same on every machine.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    std::string pattern = (fs::temp_directory_path() / "harnok-screens-XXXXXX").string();
    const fs::path keep = mkdtemp(pattern.data()) ? fs::path(pattern) / "save" : fs::path();
    if (keep.empty()) {
        core::Log::Error("screenshots: no temporary directory");
        return 1;
    }
    Shots shots{fs::path(out), *Quellin::Manager::SystemLanguage::ParseChoice(lang)};
    FirstEvening(shots, keep);
    if (!saveTo.empty()) {
        fs::create_directories(saveTo, ec);
        fs::copy(keep, saveTo, fs::copy_options::overwrite_existing | fs::copy_options::recursive, ec);
        if (ec)
            shots.Fail("the save could not be copied to " + saveTo + ": " + ec.message());
        else
            core::Log::Info("screenshots: the first evening's save is in " + saveTo);
    }
    NextMorning(shots, keep);
    MiniGames(shots, keep);
    SkillButtons(shots);
    PvpMatch(shots);
    fs::remove_all(keep.parent_path(), ec);
    for (const std::string& f : shots.written()) core::Log::Info("screenshot written: " + f);
    core::Log::Info("screenshots: " + std::to_string(shots.written().size()) + " pictures in " + out);
    return shots.ok() ? 0 : 1;
}

}  // namespace harnok
