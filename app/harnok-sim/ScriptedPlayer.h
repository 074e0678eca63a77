#pragma once
// A scripted player of the whole game in the headless scene harness: it boots the first scene with the
// game's behaviours, a fixed wall clock and fixed random seeds, and plays the way a person does: taps over
// the character, opens the bottom-bar panels and presses whatever buy button is lit (scrolling the list
// to reach it), takes the best job, buys homes and vehicles, answers popups and uses the back key.
// Every press goes through the input system at the button's place on the canvas, so a button that is
// covered, clipped or hidden cannot be pressed by the script either.
//
// A session ends with Leave(dir), which closes the game as the app does (its scene saves) and keeps the
// data directory; a later session started with `restoreFrom` = dir is the same player coming back.
//
//   ScriptedPlayer p({.start = core::DateTime::FromCivil(2024, 3, 15, 19, 0, 0)});
//   p.StepUntilScene("GameScene", 10);
//   p.Play(20 * 60);
//   p.Shoot("main.png");
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/DEFINE.h"
#include "core/time/DateTime.h"
#include "engine/math/Geometry.h"

namespace engine {
class Node;
class SceneHarness;
}  // namespace engine

namespace harnok {

class ScriptedPlayer {
public:
    using SLIDE = Quellin::Global::DEFINE::SLIDE;
    using POPUP = Quellin::Global::DEFINE::POPUP;

    struct Options {
        core::DateTime start = core::DateTime::FromCivil(2024, 3, 15, 19, 0, 0);
        std::filesystem::path restoreFrom;  // a kept data directory to start from; empty: a new player
        std::string locale = "English";     // GLOBAL::sLocale
        uint32_t seed = 20240315;           // first seed of the random draws
    };
    // Called with each popup the script is about to answer, once it is fully open (pictures of it).
    std::function<void(POPUP)> onPopup;
    // Called with the name of each tutorial page FollowTutorial meets, once it has settled.
    std::function<void(const std::string&)> onTutoPage;

    explicit ScriptedPlayer(Options options);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    engine::SceneHarness& harness() { return *h_; }
    std::string Scene() const;
    // Frames of 1/60 s until the active scene is `name`; false when it has not come within `limit` s.
    bool StepUntilScene(std::string_view name, double limitSeconds);
    void Wait(double seconds);
    int PlayedMinutes() const;  // of game time since the boot

    // --- Training --------------------------------------------------------------------------------------
    // `taps` taps over the character spread over `seconds` (at least one frame each).
    void Train(int taps, double seconds);
    // Taps until fever starts; false when it has not started within `maxTaps`.
    bool TapIntoFever(int maxTaps = 400);

    // --- Panels ----------------------------------------------------------------------------------------
    bool OpenPanel(SLIDE slide);  // by its bottom-bar button; waits for the panel to rise
    bool ClosePanel();            // by the panel's close button
    // In the open panel: presses lit buy buttons until none is left (mental, muscle, shop: every one,
    // cheapest first; job: the best job on offer; home: the best home, then the best vehicle). Returns
    // the number of purchases.
    int BuyAffordable();
    // One shopping round: every panel in turn, buying what is affordable. Returns the purchases.
    int ShoppingRound();
    // `seconds` of play: training at about five taps a second with a shopping round and the ready
    // skills used every 20 s; while the tutorial is not completed, following it (FollowTutorial).
    void Play(double seconds);

    // --- Tutorial --------------------------------------------------------------------------------------
    // From a new game: while a tutorial page is up, presses only the button it points at (training
    // while it points at none); between chapters trains and shops as in Play, stopping a round as soon
    // as a page comes up. True once the tutorial is completed within `limitSeconds`.
    bool FollowTutorial(double limitSeconds = 40 * 60);
    // For pictures and runs that are not about the tutorial: marks it completed and takes its page away.
    void SkipTutorial();
    // The button the page on screen points at; null when no page is up or it points at none.
    engine::Node* TutorialTarget() const;

    // --- Skills ----------------------------------------------------------------------------------------
    // Presses every unlocked skill button that is ready (recharge only while another skill cools down,
    // answering its advert). Returns the number of skills used.
    int UseSkills();
    // In the open mental panel: skill levels that cost at most a tenth of the money.
    int BuyCheapSkillLevels();

    // Plays every mini-game whose rest is over (see MiniGamePlayer); Play does it between its rounds.
    int PlayMiniGames();

    // --- Popups ----------------------------------------------------------------------------------------
    POPUP ShownPopup() const;  // the popup on screen, NONE when none
    // Presses the visible button named `name` inside the popup on screen; false when there is none.
    bool PressInPopup(std::string_view name);
    // Waits up to `seconds` for `id` to be on screen (opening animation done).
    bool WaitForPopup(POPUP id, double seconds = 2);
    // Answers every popup on screen (and the ones waiting) with its close button; false when one
    // stays open.
    bool CloseAllPopups();
    void Back();

    // --- Pressing --------------------------------------------------------------------------------------
    // Taps the button `node` at its centre, if the input system would hand the tap to it there.
    bool TapButton(engine::Node* node);
    // The first active node named `name` under `root` (the scene when null) that has a button.
    engine::Node* FindButton(std::string_view name, const engine::Node* root = nullptr) const;
    engine::Node* OpenSlideNode() const;  // the open panel's slide

    // --- Pictures and leaving --------------------------------------------------------------------------
    bool Shoot(const std::filesystem::path& file);
    // Closes the game as the app does (its scene saves) and copies the data directory to `keep`.
    bool Leave(const std::filesystem::path& keep);

    // What the script did, one line each (purchases, popups), for the log of the run.
    const std::vector<std::string>& Journal() const { return journal_; }

private:
    bool ScrollIntoView(engine::Node* button);
    // The open panel's lit buttons of these names, in list order (a covered take button left out).
    std::vector<engine::Node*> LitButtons(const std::vector<std::string>& names) const;
    bool PressRowButton(engine::Node* button);  // scrolled into view first
    void Note(std::string line);

    std::unique_ptr<engine::SceneHarness> h_;
    std::vector<std::string> journal_;
    int tapCount_ = 0;
    bool left_ = false;
};

}  // namespace harnok
