// Sections:
//   1. Binding and lifecycle
//   2. Phase and tables
//   3. Display pieces
//   4. Refresh (SetState of the timed skills), cool-down start and end
//   5. Routines
#include "game/skill/BaseSkill.h"

#include <cassert>
#include <cmath>

#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/calls/HudCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/ui/utils/Utils.h"

namespace Prj::Skill {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

// --- 1. Binding and lifecycle -------------------------------------------------------------------------

void BaseSkill::Bind(engine::Binder& b) {
    b.BindValue("type", type);
    b.BindNode("tTime", tTime);
    b.BindNode("gBgTimer", gBgTimer);
    b.BindNode("gLock", gLock);
    b.BindNode("gCooltime", gCooltime);
    b.BindNode("imgGuage", imgGuage);
    b.BindNode("imgGuageActive", imgGuageActive);
}

void BaseSkill::Awake() {
    // The assert is absent from builds with NDEBUG; there the at() lookups in Stat and CoolTime
    // throw on a bad type.
    assert(type >= 0 && static_cast<size_t>(type) < DEFINE::kSkillCount && "skill type outside SKILL");
    // The button calls the skill directly; under a popup the popup's blocker already has the press.
    RegisterHandler("InvokeSkill", [this] {
        if (!GLOBAL::bPopupShow) InvokeSkill();
    });
}

void BaseSkill::Start() {
    // Makes the next SetStateTimed take its resume branch. Otherwise a phase saved as active would
    // return early there and its routine would never start.
    bFirst = true;
}

// --- 2. Phase and tables ------------------------------------------------------------------------------

Prj::Data::BaseSkillStat& BaseSkill::Stat() const {
    return GLOBAL::skills.at(static_cast<size_t>(type));
}

bool BaseSkill::IsReady() const {
    // Two flags encode three phases: neither set is ready, bActive alone is running, both are
    // cooling. bCooldown without bActive matches none of them, so code that changes phase must
    // keep the pair consistent.
    return !Stat().bActive && !Stat().bCooldown;
}
bool BaseSkill::IsRunning() const {
    return Stat().bActive && !Stat().bCooldown;
}
bool BaseSkill::IsCooling() const {
    return Stat().bActive && Stat().bCooldown;
}

float BaseSkill::CoolTime() const {
    return DEFINE::fSkillCoolTime.at(static_cast<size_t>(type));
}

float BaseSkill::RunningTime() const {
    const auto t = static_cast<size_t>(type);
    // Types without a row in iSkillVal have no running phase and get 0, which SetStateTimed tests
    // before it divides by this value.
    if (t >= DEFINE::iSkillVal.size()) return 0;
    // Level 0 reads the first entry and levels above SKILL_MAX read the last, so the index stays
    // between 0 and SKILL_MAX - 1.
    const int level = std::clamp(Stat().iLevel, 1, DEFINE::SKILL_MAX);
    return static_cast<float>(DEFINE::iSkillVal[t][static_cast<size_t>(level - 1)]);
}

int BaseSkill::TicksLeft() const {
    // Rounding matters because the float quotient may fall just under a whole number: 2.9999 must
    // count as 3 ticks, not 2.
    return std::max(0, static_cast<int>(std::lround(Stat().fCooltime / SKILL_TICK)));
}

// --- 3. Display pieces --------------------------------------------------------------------------------

void BaseSkill::Show(engine::Node* node, bool show) {
    if (node && node->activeSelf() != show) node->SetActive(show);
}

void BaseSkill::SetFill(engine::Node* image, float amount) {
    if (!image) return;
    if (!image->fill) image->fill.emplace();
    image->fill->amount = std::clamp(amount, 0.0f, 1.0f);  // the last tick may go below 0
}

const std::string& BaseSkill::TimeText() {
    // Whole seconds, truncated: 299.9 s left reads 04:59.
    const auto seconds = static_cast<int64_t>(Stat().fCooltime);
    // timeSeconds_ starts at -1, so the first call formats even when 0 seconds are left.
    if (seconds != timeSeconds_) {
        timeSeconds_ = seconds;
        timeText_ = Quellin::util::Utils::formatTimeMS(seconds);
    }
    return timeText_;
}

void BaseSkill::SetTimeLabel(engine::Node* label) {
    if (!label) return;
    if (!label->text) label->text.emplace();
    const std::string& text = TimeText();
    if (label->text->value != text) label->text->value = text;
}

void BaseSkill::ShowTime(bool show) {
    Show(tTime, show);
    Show(gBgTimer, show);
}

void BaseSkill::ShowLocked() {
    Show(gLock, true);
    Show(gCooltime, false);
    bUnlock = false;
}

void BaseSkill::ShowIdle() {
    Show(gLock, false);
    Show(gCooltime, true);
    ShowTime(false);
    // The gauges only show a phase that runs; a ready button shows its plain icon.
    Show(imgGuage, false);
    Show(imgGuageActive, false);
}

// --- 4. Refresh, cool-down start and end --------------------------------------------------------------

void BaseSkill::SetStateTimed(bool unlockPopup) {
    auto& s = Stat();
    // Level 0 means not yet unlocked. Reaching the required mental level raises it to 1, so the
    // unlock below happens once per record. With a requirement of 2, mental level 1 stays locked
    // and 2 unlocks.
    if (s.iLevel == 0) {
        if (GLOBAL::MentalStat.iLevel < DEFINE::iSkillUnlockLevel.at(static_cast<size_t>(type))) {
            ShowLocked();
            return;
        }
        s.iLevel = 1;
        SetFill(imgGuage, 0);
        ShowIdle();
        bUnlock = true;
        s.bActive = false;
        // Saved at once, so that a restart neither locks it again nor opens its popup twice.
        Calls::Save::SaveSkill(type);
        if (unlockPopup) Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_SKILLUNLOCK);
        // bFirst is still true here, so the next refresh takes the resume branch even if the skill
        // was used meanwhile. RestartRoutine stops the routine already running, so the time is not
        // counted down twice.
        return;
    }
    bUnlock = true;
    if (bFirst) {
        bFirst = false;
        Show(gLock, false);
        Show(gCooltime, true);
        if (s.bActive) {
            // Resumes the phase found in the save (after the load's catch-up) with its gauge and label.
            ShowTime(true);
            // An active record without a running time can only be cooling, so its flag is set to
            // match. The test also keeps the division by RunningTime below from dividing by zero.
            if (s.bCooldown || RunningTime() <= 0) {
                s.bCooldown = true;
                Show(imgGuageActive, false);
                Show(imgGuage, true);
                // fCooltime is kept as saved, so 900 s left of 1800 resumes with the gauge half
                // full.
                SetFill(imgGuage, s.fCooltime / CoolTime());
                SetTimeLabel(tTime);
                RestartRoutine("StartCoolTime");
            } else {
                Show(imgGuage, false);
                Show(imgGuageActive, true);
                SetFill(imgGuageActive, s.fCooltime / RunningTime());
                SetRunningLabels();
                ShowSkillObj(true);
                RestartRoutine("StartSkill");
            }
            return;
        }
        ShowIdle();
    } else {
        if (s.bActive) return;  // the routines own the display
        ShowIdle();
    }
    s.bActive = false;
}

void BaseSkill::BeginRunning() {
    auto& s = Stat();
    // The caller must have checked IsReady: bCooldown is not cleared here, and if it were set the
    // record would read as cooling. fCooltime is set before the labels, which are made from it. A
    // resumed run does not pass through here, so it is not counted as another use.
    s.bActive = true;
    s.fCooltime = RunningTime();
    ShowTime(true);
    ShowSkillObj(true);
    Show(imgGuage, false);
    Show(imgGuageActive, true);
    SetFill(imgGuageActive, 1);
    SetRunningLabels();
    CountUse();
    RestartRoutine("StartSkill");
}

void BaseSkill::BeginCoolDown() {
    auto& s = Stat();
    // Setting both flags lets a skill enter from the ready phase as well as from a finished run.
    // fCooltime now holds the cool-down left instead of the running time.
    s.bActive = true;
    s.bCooldown = true;
    s.fCooltime = CoolTime();
    Show(imgGuageActive, false);
    Show(imgGuage, true);
    SetFill(imgGuage, 1);
    ShowTime(true);
    SetTimeLabel(tTime);
    RestartRoutine("StartCoolTime");
}

void BaseSkill::EndCoolDown() {
    // The pending tick must go first; if it woke after a new press, it would take a second off the
    // new running time.
    StopCoroutine("StartCoolTime");
    Show(gLock, false);
    Show(gCooltime, true);
    SetFill(imgGuage, 0);
    SetFill(imgGuageActive, 0);
    ShowIdle();
    bUnlock = true;
    auto& s = Stat();
    s.bActive = false;
    s.bCooldown = false;
    s.fCooltime = 0;
}

void BaseSkill::RestartRoutine(const char* name) {
    StopCoroutine(name);
    const std::string_view n(name);
    // The view compares characters, not pointers. Any name other than "StartSkill" starts the
    // cool-down routine.
    if (n == "StartSkill")
        StartCoroutine("StartSkill", StartSkill());
    else
        StartCoroutine("StartCoolTime", StartCoolTime());
}

void BaseSkill::CountUse() const {
    GLOBAL::AchiveData[static_cast<size_t>(DEFINE::ACHIVEMENT::SLILLCNT)] += 1;
    Calls::Save::SaveAchive(static_cast<int>(DEFINE::ACHIVEMENT::SLILLCNT));
}

// --- 5. Routines --------------------------------------------------------------------------------------

engine::Routine BaseSkill::StartSkill() {
    co_await engine::WaitForSeconds(SKILL_TICK);
    auto& s = Stat();
    // The tick's work comes before the countdown, so it sees the current tick included: a 300 s
    // run shows SkillTick 3000 first and 1 last.
    const bool paid = SkillTick();
    // Recomputed from whole ticks instead of subtracting 0.1 from the float: 3000 ticks become
    // 299.9 s, and the last tick gives exactly 0.
    s.fCooltime = static_cast<float>(TicksLeft() - 1) * SKILL_TICK;
    SetFill(imgGuageActive, s.fCooltime / RunningTime());
    SetRunningLabels();
    // Only the energy balance changes on a tick: its label is the part of the HUD refresh that moves.
    if (paid) Calls::Hud::SetEnergy();
    if (s.fCooltime <= 0) {
        ShowSkillObj(false);
        SetFill(imgGuageActive, 0);
        BeginCoolDown();
    } else {
        // Each coroutine handles one tick and starts its successor under the same name, so
        // StopCoroutine by that name ends the chain.
        StartCoroutine("StartSkill", StartSkill());
    }
}

engine::Routine BaseSkill::StartCoolTime() {
    co_await engine::WaitForSeconds(COOL_TICK);
    auto& s = Stat();
    // Whole seconds subtract without rounding drift. A fractional rest such as 0.4 s goes to -0.6,
    // which ends the phase and is set back to 0 below.
    s.fCooltime -= COOL_TICK;
    SetTimeLabel(tTime);
    SetFill(imgGuage, s.fCooltime / CoolTime());
    if (s.fCooltime <= 0) {
        s.bCooldown = false;
        s.bActive = false;
        s.fCooltime = 0;
        SetFill(imgGuage, RestingFill());
        ShowIdle();
    } else {
        StartCoroutine("StartCoolTime", StartCoolTime());
    }
}

}  // namespace Prj::Skill
