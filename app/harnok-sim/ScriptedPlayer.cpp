// Contents: the session (boot, restore, seeds); training; panels and buying; popups; pressing;
// pictures and leaving.
#include "harnok-sim/ScriptedPlayer.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/files/DataDir.h"
#include "engine/harness/SceneHarness.h"
#include "engine/input/ScrollControl.h"
#include "engine/scene/Node.h"
#include "game/popup/BasePopup.h"
#include "game/popup/PopupMgr.h"
#include "game/skill/BaseSkill.h"
#include "game/skill/SkillMgr.h"
#include "game/ui/slide/BaseSlide.h"
#include "game/ui/slide/SldObjectJob.h"
#include "game/ui/slide/SldObjectSkill.h"
#include "game/ui/slide/SlideMgr.h"
#include "game/ui/tuto/TutoMgr.h"
#include "game/ui/tuto/TutoPage.h"
#include "game/ui/utils/Utils.h"
#include "harnok-sim/MiniGamePlayer.h"
#include "platform/render/OffscreenRenderer.h"
#include "runner/GameRunner.h"

namespace harnok {
namespace {

using Quellin::Global::GLOBAL;
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Vec2 kTrainingPoint{0, 60};  // the character's chest
// OpenPanel and ClosePanel wait this long before they check the result, so a shorter time could
// read the state in mid-move.
constexpr double kPanelMove = 0.6;             // the panel's rise or fall, with a margin
constexpr double kTapsPerSecond = 5;           // a keen player's pace

// OpenPanel indexes this list with the numeric SLIDE value, so the order here must follow that
// enum.
const char* kBottomBar[] = {"BtnMental", "BtnMuscle", "BtnJob", "BtnHome", "BtnShop"};

// Copies the regular files directly inside `from`; subfolders are skipped. Files of the same name
// are overwritten, other files in `to` stay, and the first failed copy ends the work with false.
bool CopyDir(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        if (!entry.is_regular_file()) continue;
        fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) {
            core::Log::Error("scripted player: cannot copy " + entry.path().string() + ": " + ec.message());
            return false;
        }
    }
    // A folder that cannot be opened gives an empty loop with the error still set, so it ends here
    // as false.
    return !ec;
}

}  // namespace

// --- The session -------------------------------------------------------------------------------------

ScriptedPlayer::ScriptedPlayer(Options options) {
    // A fixed sequence of seeds, so every run draws the same talk lines and effects.
    Quellin::util::Utils::SetSeedSource([seed = options.seed]() mutable {
        // A linear congruential step; the low bits of such a generator repeat soonest, so the
        // result drops the lowest eight. The state lives in the lambda, so each new player starts
        // again from its own seed.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    });
    engine::HarnessOptions o;
    o.scene = "FirstScene";
    o.start = options.start;
    // The reset comes before the locale so that it cannot undo it, and the saved files are put in
    // place before the behaviours are registered. Options are captured by value, so the callback
    // does not depend on the constructor's argument.
    o.setup = [options](engine::Engine& e) {
        GLOBAL::ResetForTests();
        GLOBAL::sLocale = options.locale;
        if (!options.restoreFrom.empty()) CopyDir(options.restoreFrom, engine::DataDir::Current());
        RegisterBehaviours(e);
    };
    h_ = std::make_unique<engine::SceneHarness>(o);
}

// The harness goes first, while the globals and the seed source its scene may use are still in
// place. Both are global, so they are cleared here for the next player.
ScriptedPlayer::~ScriptedPlayer() {
    h_.reset();
    GLOBAL::ResetForTests();
    Quellin::util::Utils::SetSeedSource({});
}

std::string ScriptedPlayer::Scene() const {
    return h_->engine().scenes().ActiveSceneName();
}

// The name is tested before each frame, so a scene already open costs no time. A limit of 5 allows
// at most 300 frames, and the last comparison also counts an arrival on the final one.
bool ScriptedPlayer::StepUntilScene(std::string_view name, double limitSeconds) {
    for (int i = 0; i < static_cast<int>(limitSeconds * 60) && Scene() != name; ++i)
        h_->StepFrames(1, kFrame);
    return Scene() == name;
}

void ScriptedPlayer::Wait(double seconds) {
    h_->StepSeconds(seconds);
}

// Whole minutes of the unscaled clock, cut and not rounded: 1259 seconds give 20.
int ScriptedPlayer::PlayedMinutes() const {
    return static_cast<int>(h_->engine().clock().unscaledTime() / 60);
}

// Stamps the line with the unscaled session time as minutes and seconds: at 1265 seconds it begins
// with "21:05 ". Minutes run on past 59, as there is no hour field.
void ScriptedPlayer::Note(std::string line) {
    const auto t = static_cast<int>(h_->engine().clock().unscaledTime());
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d ", t / 60, t % 60);
    journal_.push_back(stamp + std::move(line));
}

// --- Training ----------------------------------------------------------------------------------------

void ScriptedPlayer::Train(int taps, double seconds) {
    // One frame of each tap's share is taken off for the tap itself: 5 taps in 1 second leave a
    // gap of about 0.183 seconds. With no taps the call is a plain wait of the full time.
    const double gap = taps > 0 ? seconds / taps - kFrame : seconds;
    for (int i = 0; i < taps; ++i) {
        // A finger never lands twice on the same pixel.
        const float dx = static_cast<float>((tapCount_ * 37) % 90 - 45);
        // The counter runs on across calls, so the pattern does not restart with each burst. Tap 0
        // is offset by (-45, -60), tap 1 by (-8, -7); the offsets stay within -45..44 and -60..59.
        const float dy = static_cast<float>((tapCount_ * 53) % 120 - 60);
        h_->Tap({kTrainingPoint.x + dx, kTrainingPoint.y + dy});
        ++tapCount_;
        if (gap > 0) h_->StepSeconds(gap);
    }
    if (taps <= 0) h_->StepSeconds(seconds);
}

// Stops at the first tap that finds fever on, so the time used varies; the upper limit is about a
// tenth of a second for each of maxTaps.
bool ScriptedPlayer::TapIntoFever(int maxTaps) {
    for (int i = 0; i < maxTaps && !GLOBAL::bFever; ++i) Train(1, 0.1);
    return GLOBAL::bFever;
}

// --- Panels ------------------------------------------------------------------------------------------

engine::Node* ScriptedPlayer::OpenSlideNode() const {
    // Null before the slide manager exists or while its index points at no panel. Callers must
    // check it or know what null means to the function they pass it to: FindButton then searches
    // the whole scene.
    auto* mgr = Prj::UI::SlideMgr::Inst;
    if (!mgr || mgr->curIdx < 0 || mgr->curIdx >= static_cast<int>(mgr->gSlideList.size())) return nullptr;
    return mgr->gSlideList[static_cast<size_t>(mgr->curIdx)];
}

bool ScriptedPlayer::OpenPanel(SLIDE slide) {
    const int idx = static_cast<int>(slide);
    if (!TapButton(FindButton(kBottomBar[idx]))) return false;
    h_->StepSeconds(kPanelMove);
    // A tap that landed is not yet an open panel, so the result is read back from the manager and
    // the global flag after the move.
    return Prj::UI::SlideMgr::Inst && Prj::UI::SlideMgr::Inst->curIdx == idx && GLOBAL::bSlideShow;
}

// Also false when the close button is hidden or covered, since TapButton then refuses to press.
bool ScriptedPlayer::ClosePanel() {
    auto* mgr = Prj::UI::SlideMgr::Inst;
    if (!mgr || !TapButton(mgr->gCloseBtn)) return false;
    h_->StepSeconds(kPanelMove);
    return !GLOBAL::bSlideShow;
}

// Drags the enclosing scroll view until a tap at the button's centre would hit that very button.
// False when there is no scroll view, when either node is not drawn, or after twelve drags.
bool ScriptedPlayer::ScrollIntoView(engine::Node* button) {
    // The scroll view the button sits in.
    engine::Node* view = button->parent();
    while (view && !view->scroll) view = view->parent();
    if (!view) return false;
    engine::Engine& e = h_->engine();
    for (int attempt = 0; attempt < 12; ++attempt) {
        // Positions are taken anew on each attempt, because the last drag moved the rows.
        const engine::DrawList& list = e.BuildDrawList();
        const engine::DrawItem* b = list.Find(button);
        const engine::DrawItem* v = list.Find(view);
        if (!b || !v) return false;
        const engine::Rect br = button->LocalRect(), vr = view->LocalRect();
        const engine::Vec2 bc = b->toCanvas.Apply({br.x + br.w / 2, br.y + br.h / 2});
        const engine::Vec2 vc = v->toCanvas.Apply({vr.x + vr.w / 2, vr.y + vr.h / 2});
        // The hit test covers both cases at once: a button scrolled out of reach and one with
        // something else lying over it.
        if (e.input().ButtonAt(bc) == button) return true;
        // Drag the list by the distance to the middle, at most most of a view, from its left edge (the
        // row pictures, no buttons there).
        const float dy = std::clamp(vc.y - bc.y, -vr.h * 0.8f, vr.h * 0.8f);
        // The button is already at the middle and still not hit, so more scrolling would not help.
        if (std::abs(dy) < 1) return false;
        // The drag is centred on the view so both ends stay inside it. With a view 400 high and
        // the button 500 below the middle, dy is cut to 320 and the finger goes from 160 below the
        // middle to 160 above; the next attempt covers the rest.
        const engine::Vec2 from{vc.x - vr.w * 0.42f, vc.y - dy / 2}, to{from.x, vc.y + dy / 2};
        h_->Drag(from, to, 6);
        h_->StepSeconds(0.1);
    }
    return false;
}

// Collects the active buttons of the open panel that bear one of the names, including those
// scrolled out of sight. Empty when no panel is open.
std::vector<engine::Node*> ScriptedPlayer::LitButtons(const std::vector<std::string>& names) const {
    std::vector<engine::Node*> lit;
    engine::Node* slide = OpenSlideNode();
    if (!slide) return lit;
    // Rows in list order (the order of the content's children).
    std::vector<engine::Node*> stack{slide};
    while (!stack.empty()) {
        engine::Node* n = stack.back();
        stack.pop_back();
        // Skipping an inactive node drops its whole subtree, such as the rows of a tab that is not
        // shown.
        if (!n->activeSelf()) continue;
        if (n->button && n->activeInHierarchy() &&
            std::find(names.begin(), names.end(), n->name) != names.end()) {
            // The current job's mark lies over its take button, which stays lit.
            engine::Node* mark = n->parent() ? n->parent()->Find("Current") : nullptr;
            // A button with an active mark beside it belongs to the job already held, so it is
            // left out and not taken again.
            if (!mark || !mark->activeSelf()) lit.push_back(n);
            continue;
        }
        // The stack hands back the last one pushed first, so children go on in reverse to come off
        // in list order. BuyAffordable relies on this when it takes the front or the back as
        // cheapest or dearest.
        for (auto it = n->children().rbegin(); it != n->children().rend(); ++it) stack.push_back(it->get());
    }
    return lit;
}

// Scrolls the row into reach, taps it and notes it in the journal. Null is accepted and gives
// false, so callers can pass a search result straight in.
bool ScriptedPlayer::PressRowButton(engine::Node* button) {
    if (!button) return false;
    if (!ScrollIntoView(button)) {
        core::Log::Warn("scripted player: cannot reach " + button->Path());
        return false;
    }
    // The description is built before the tap, so the journal names the row as it stood when it
    // was pressed.
    engine::Node* row = button->parent();
    const engine::Node* label = row ? row->FindDeep("Name") : nullptr;
    const std::string what = (row ? row->name : button->name) +
                             (label && label->text ? " (" + label->text->value + ")" : std::string());
    if (!TapButton(button)) return false;
    h_->StepSeconds(0.15);
    Note("pressed " + button->name + " of " + what);
    return true;
}

// Buys in the panel that is open now, by that panel's own rule, and returns the number of presses
// that went through. ShoppingRound opens the panels one after another for it.
int ScriptedPlayer::BuyAffordable() {
    auto* mgr = Prj::UI::SlideMgr::Inst;
    if (!mgr || mgr->curIdx < 0) return 0;
    const auto slide = static_cast<SLIDE>(mgr->curIdx);
    int bought = 0;
    // The cheapest lit row first (rows are in price order), or the dearest.
    auto repeat = [&](const std::vector<std::string>& names, bool dearest, int limit) {
        for (int i = 0; i < limit; ++i) {
            // The lit rows are read again before each press, since a purchase changes the money
            // and with it what can be bought. The limit ends the loop even if a row stays lit.
            const std::vector<engine::Node*> lit = LitButtons(names);
            if (GLOBAL::bTuto || lit.empty() || !PressRowButton(dearest ? lit.back() : lit.front())) break;
            ++bought;
            // A level may greet with a popup (a new skill): answer it before the next press.
            auto* popups = Prj::Popup::PopupMgr::Inst;
            if (GLOBAL::bPopupShow || (popups && popups->HasWaitPopup())) CloseAllPopups();
        }
    };
    switch (slide) {
        case SLIDE::SLIDE_MENTAL:
        case SLIDE::SLIDE_MUSCLE:
        case SLIDE::SLIDE_SHOP:
            // Skill levels cost money, which this player saves for a home and a vehicle.
            repeat({"BtnAble"}, false, 60);
            // Skill levels come after the loop above, so their price is measured against the money
            // that is left.
            if (slide == SLIDE::SLIDE_MENTAL) BuyCheapSkillLevels();
            break;
        case SLIDE::SLIDE_JOB: {
            // The best job on offer, when it is better than the one held.
            engine::Node* best = nullptr;
            // Rows come in list order and a later match replaces an earlier one: holding job 2
            // with jobs 1, 3 and 4 lit, the choice ends on 4. With no better job it stays null,
            // and PressRowButton turns that into no purchase.
            for (engine::Node* b : LitButtons({"BtnTake"})) {
                auto* row = b->parent() ? b->parent()->GetBehaviour<Prj::Slide::SldObjectJob>() : nullptr;
                if (row && row->jobType > GLOBAL::MyJob) best = b;
            }
            if (PressRowButton(best)) ++bought;
            break;
        }
        case SLIDE::SLIDE_HOME:
            for (int tab = 0; tab < 2; ++tab) {
                // The search is confined to the open panel. A tab that cannot be pressed ends the
                // loop, but the return to the home tab below still runs.
                if (!TapButton(FindButton(tab == 0 ? "TabHome" : "TabVehicle", OpenSlideNode()))) break;
                h_->StepSeconds(0.2);
                // The dearest one affordable first: it gives the biggest bonus and is put to use.
                repeat({"BtnBuy"}, true, 3);
            }
            // Leaves the panel on its first tab, whichever tab was bought from last.
            TapButton(FindButton("TabHome", OpenSlideNode()));
            h_->StepSeconds(0.2);
            break;
        default:
            break;
    }
    return bought;
}

// One pass over the five panels, each opened straight from the one before; only the last is
// closed. A panel that fails to open is logged and skipped.
int ScriptedPlayer::ShoppingRound() {
    int bought = 0;
    for (SLIDE s :
         {SLIDE::SLIDE_MENTAL, SLIDE::SLIDE_MUSCLE, SLIDE::SLIDE_JOB, SLIDE::SLIDE_HOME, SLIDE::SLIDE_SHOP}) {
        if (ShownPopup() != POPUP::NONE) CloseAllPopups();
        // This return leaves the panel open on purpose of the page's next press; FollowTutorial
        // carries on from there.
        if (GLOBAL::bTuto) return bought;  // a tutorial page came up: it says what to press next
        if (!OpenPanel(s)) {
            core::Log::Warn("scripted player: panel " + std::to_string(static_cast<int>(s)) +
                            " did not open");
            continue;
        }
        bought += BuyAffordable();
        // A purchase may greet with a popup (a new job, an unlock); answer it and go on.
        if (ShownPopup() != POPUP::NONE) CloseAllPopups();
    }
    // Training and the HUD buttons need the panel out of the way, so the round ends with it down.
    if (GLOBAL::bSlideShow) ClosePanel();
    return bought;
}

// Alternates tapping with shopping, skills and mini-games until the unscaled clock reaches the
// end. The time is checked between rounds, so the shopping after the last burst can run past it.
void ScriptedPlayer::Play(double seconds) {
    engine::Clock& clock = h_->engine().clock();
    const double end = clock.unscaledTime() + seconds;
    while (clock.unscaledTime() < end) {
        const double left = end - clock.unscaledTime();
        // A new player is led by the tutorial first: its pages say what to press.
        if (!GLOBAL::bTutoCompleted && Prj::UI::TutoMgr::Inst) {
            // Returns when the tutorial is completed or the time is used up; the loop condition
            // then decides whether normal play follows.
            FollowTutorial(left);
            continue;
        }
        // With 7 seconds left the burst is 35 taps over 7 seconds. With under 0.2 seconds left it
        // is no taps, and Train just waits out the rest.
        const double burst = std::min(20.0, left);
        if (ShownPopup() != POPUP::NONE) CloseAllPopups();
        Train(static_cast<int>(burst * kTapsPerSecond), burst);
        ShoppingRound();
        UseSkills();
        PlayMiniGames();
    }
}

int ScriptedPlayer::PlayMiniGames() {
    // Not while the tutorial runs (it drops popups) or a panel is up (it covers the HUD button).
    if (GLOBAL::bTuto || GLOBAL::bSlideShow || !MiniGamePlayer::AnyReady()) return 0;
    const int played = MiniGamePlayer(*this).PlayReady();
    if (played > 0) Note("mini-games: " + std::to_string(played) + " played");
    return played;
}

// Both flags are set before the page is destroyed, so nothing that reads them in the frame below
// still finds the tutorial running.
void ScriptedPlayer::SkipTutorial() {
    GLOBAL::bTutoCompleted = true;
    GLOBAL::bTuto = false;
    auto* tuto = Prj::UI::TutoMgr::Inst;
    if (engine::Node* page = tuto ? tuto->gTuto.Get() : nullptr) h_->engine().Destroy(page);
    h_->StepFrames(1, kFrame);
}

// Null when no page is up or the page points at no button; FollowTutorial then trains instead of
// pressing.
engine::Node* ScriptedPlayer::TutorialTarget() const {
    auto* tuto = Prj::UI::TutoMgr::Inst;
    engine::Node* page = tuto ? tuto->gTuto.Get() : nullptr;
    auto* p = page ? page->GetBehaviour<Prj::UI::TutoPage>() : nullptr;
    return p ? p->Target() : nullptr;
}

// Answers popups, reports each new page, and presses what it points at; between pages it plays and
// shops on its own. False when the time ran out before the tutorial was completed.
bool ScriptedPlayer::FollowTutorial(double limitSeconds) {
    engine::Clock& clock = h_->engine().clock();
    const double end = clock.unscaledTime() + limitSeconds;
    double nextRound = clock.unscaledTime() + 20;
    std::string lastPage;
    while (!GLOBAL::bTutoCompleted && clock.unscaledTime() < end) {
        if (ShownPopup() != POPUP::NONE) CloseAllPopups();
        if (GLOBAL::bTuto) {
            engine::Node* page = Prj::UI::TutoMgr::Inst ? Prj::UI::TutoMgr::Inst->gTuto.Get() : nullptr;
            // Comparing with the last name reports a page once, however many passes it stays up.
            if (page && page->name != lastPage) {
                lastPage = page->name;
                if (onTutoPage) {
                    h_->StepSeconds(0.3);  // a panel rises, the hand comes to its place
                    // The page may have changed during the wait. It is then not reported under the
                    // old name, and the next pass picks up the new one.
                    engine::Node* now =
                        Prj::UI::TutoMgr::Inst ? Prj::UI::TutoMgr::Inst->gTuto.Get() : nullptr;
                    if (now && now->name == lastPage) onTutoPage(lastPage);
                }
            }
            engine::Node* target = TutorialTarget();
            bool pressed = false;
            if (target) {
                engine::Node* view = target->parent();
                while (view && !view->scroll) view = view->parent();
                // A target inside a scroll view may be out of sight, so it takes the path that
                // scrolls first.
                pressed = view ? PressRowButton(target) : TapButton(target);
            }
            if (pressed) {
                Note("tutorial: pressed " + target->name);
                h_->StepSeconds(0.4);  // a panel rises, a row moves
            } else {
                Train(5, 1);  // the opening pages point at no button: tap to train
            }
            // No shopping while a page is up: opening other panels could move away from what the
            // page asks for.
            continue;
        }
        Train(5, 1);
        // Rounds come about 20 seconds apart, counted from the end of the last one, so their own
        // length does not shorten the training.
        if (clock.unscaledTime() >= nextRound) {
            ShoppingRound();
            // The shopping may have brought up a tutorial page, so the flag is read again before
            // the skills.
            if (!GLOBAL::bTuto) UseSkills();
            PlayMiniGames();
            nextRound = clock.unscaledTime() + 20;
        }
    }
    if (GLOBAL::bSlideShow && !GLOBAL::bTuto) ClosePanel();
    return GLOBAL::bTutoCompleted;
}

// Buys at most three levels, and stops as soon as a tutorial page is up.
int ScriptedPlayer::BuyCheapSkillLevels() {
    // A skill level when it costs at most a tenth of the money: the rest still goes to homes.
    int bought = 0;
    for (int i = 0; i < 3 && !GLOBAL::bTuto; ++i) {
        for (engine::Node* b : LitButtons({"BtnLevelUp"})) {
            auto* row = b->parent() ? b->parent()->GetBehaviour<Prj::Slide::SldObjectSkill>() : nullptr;
            if (!row || row->skillType < 0) continue;
            const auto& skill = GLOBAL::skills[static_cast<size_t>(row->skillType)];
            // The price table is indexed by the current level less one, so level 0 must be turned
            // away before the lookup; a skill at the maximum has nothing left to buy.
            if (skill.iLevel < 1 || skill.iLevel >= Quellin::Global::DEFINE::SKILL_MAX) continue;
            // A level priced at 120 is bought only with 1200 or more in hand.
            if (Quellin::Global::DEFINE::SkillPrice[static_cast<size_t>(skill.iLevel - 1)] * 10 >
                GLOBAL::fMoney)
                continue;
            if (!PressRowButton(b)) continue;
            // The skill is held by reference, so the level written here is the one after the
            // press.
            Note("skill " + std::to_string(row->skillType) + " to level " + std::to_string(skill.iLevel));
            ++bought;
            break;  // the rows change: look again
        }
    }
    return bought;
}

// Taps the skills that are unlocked and ready, in the manager's order, and returns how many were
// pressed.
int ScriptedPlayer::UseSkills() {
    auto* mgr = Prj::Skill::SkillMgr::Inst;
    if (!mgr) return 0;
    int used = 0;
    bool cooling = false;
    for (Prj::Skill::BaseSkill* skill : mgr->skills) {
        if (!skill || !skill->node()) continue;
        // The last skill is used only when an earlier one is cooling. That works because the loop
        // reaches it after the others have been looked at, so the order of the list matters. A
        // skill first used in this same pass counts from the next pass on.
        const bool recharge = skill == mgr->skills.back();
        if (!recharge) cooling = cooling || skill->IsCooling();
        if (!skill->bUnlock || !skill->IsReady() || (recharge && !cooling)) continue;
        if (ShownPopup() != POPUP::NONE) CloseAllPopups();
        if (!TapButton(skill->node())) continue;
        ++used;
        Note("used skill " + skill->node()->name);
        // Two frames give a popup raised by the skill time to appear before it is looked for.
        h_->StepFrames(2, kFrame);
        if (ShownPopup() != POPUP::NONE) CloseAllPopups();
    }
    return used;
}

// --- Popups ------------------------------------------------------------------------------------------

ScriptedPlayer::POPUP ScriptedPlayer::ShownPopup() const {
    // The index counts only while there is a current popup, so that is tested first.
    auto* mgr = Prj::Popup::PopupMgr::Inst;
    if (!mgr || !mgr->CurrentPopup()) return POPUP::NONE;
    return mgr->curIdx;
}

// Waits until the popup has finished opening and touch is enabled, since a press before that could
// be lost. The test comes before each frame, so a popup that is ready returns at once.
bool ScriptedPlayer::WaitForPopup(POPUP id, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        auto* mgr = Prj::Popup::PopupMgr::Inst;
        if (mgr && mgr->curIdx == id && mgr->CurrentPopup() && !mgr->CurrentPopup()->IsOpening() &&
            GLOBAL::bTouch)
            return true;
        h_->StepFrames(1, kFrame);
    }
    return false;
}

// Searches below the popup's own node, so a button of the same name elsewhere in the scene is not
// pressed.
bool ScriptedPlayer::PressInPopup(std::string_view name) {
    auto* mgr = Prj::Popup::PopupMgr::Inst;
    if (!mgr || !mgr->CurrentPopup()) return false;
    return TapButton(FindButton(name, mgr->CurrentPopup()->node()));
}

// Answers popups one by one, including those that were waiting behind another. The ten rounds
// bound the work if new ones keep coming.
bool ScriptedPlayer::CloseAllPopups() {
    for (int i = 0; i < 10; ++i) {
        const POPUP shown = ShownPopup();
        if (shown == POPUP::NONE) {
            h_->StepFrames(2, kFrame);  // a waiting popup opens at the end of a frame
            if (ShownPopup() == POPUP::NONE) return true;
            continue;
        }
        WaitForPopup(shown);
        // Called before the answer, while the popup is still up, so the callback can take its
        // picture. A popup that outlives its press is reported again on the next round.
        if (onPopup) onPopup(shown);
        // The popup's own answer first (collect, claim, no), else its close button.
        bool pressed = false;
        for (const char* name : {"BtnCollect", "BtnClaim", "BtnNo", "BtnClose"})
            if ((pressed = PressInPopup(name))) {
                Note(std::string("answered popup ") +
                     std::string(Quellin::Global::DEFINE::POPUP_NAME[static_cast<size_t>(shown)]) + " with " +
                     name);
                break;
            }
        // Without a known button further rounds would change nothing, so it gives up with the
        // popup still open.
        if (!pressed) {
            core::Log::Warn("scripted player: popup " + std::to_string(static_cast<int>(shown)) +
                            " has no button to close it");
            return false;
        }
        h_->StepSeconds(0.3);
    }
    return ShownPopup() == POPUP::NONE;
}

void ScriptedPlayer::Back() {
    h_->PressBack();
}

// --- Pressing ----------------------------------------------------------------------------------------

bool ScriptedPlayer::TapButton(engine::Node* node) {
    // Taps the centre of the node's drawn rectangle, and only if the hit test finds this same node
    // there; a covered or undrawn button gives false. True means the tap was sent, not that the
    // button's action succeeded.
    if (!node || !node->activeInHierarchy()) return false;
    engine::Engine& e = h_->engine();
    const engine::DrawItem* item = e.BuildDrawList().Find(node);
    if (!item) return false;
    const engine::Rect r = node->LocalRect();
    const engine::Vec2 centre = item->toCanvas.Apply({r.x + r.w / 2, r.y + r.h / 2});
    if (e.input().ButtonAt(centre) != node) return false;
    h_->Tap(centre);
    return true;
}

// Searches the active descendants of root, or of the whole scene when root is null; root itself is
// not tested. A direct child is found before anything deeper, and among siblings of one name the
// last wins.
engine::Node* ScriptedPlayer::FindButton(std::string_view name, const engine::Node* root) const {
    const engine::Node* from = root ? root : &h_->engine().SceneRoot();
    std::vector<const engine::Node*> stack{from};
    while (!stack.empty()) {
        const engine::Node* n = stack.back();
        stack.pop_back();
        for (auto it = n->children().rbegin(); it != n->children().rend(); ++it) {
            engine::Node* c = it->get();
            if (!c->activeSelf()) continue;
            if (c->name == name && c->button) return c;
            stack.push_back(c);
        }
    }
    return nullptr;
}

// --- Pictures and leaving ----------------------------------------------------------------------------

bool ScriptedPlayer::Shoot(const fs::path& file) {
    // Draws the present state with a renderer of its own and steps no frame, so taking a picture
    // does not move the game on.
    engine::OffscreenRenderer r;
    if (!r.IsReady()) return false;
    r.Draw(h_->engine().BuildDrawList(), h_->engine().camera());
    return r.SavePng(file.string());
}

// Ends the session and keeps its data folder. It works once; a second call gives false.
bool ScriptedPlayer::Leave(const fs::path& keep) {
    if (left_) return false;
    left_ = true;
    h_->engine().Shutdown();  // the scene's disable saves, the save store closes with the first scene
    std::error_code ec;
    // The old contents go first, so `keep` holds the files of this session and no leftovers.
    // CopyDir creates the folder again.
    fs::remove_all(keep, ec);
    return CopyDir(h_->dataDir(), keep);
}

}  // namespace harnok
