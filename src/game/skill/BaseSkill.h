#pragma once
// One skill button of the game scene. The skill is locked until the mental level reaches its unlock
// level, then it is used by a press, runs for a while (or acts at once), cools down and is ready again.
// The phase lives in GLOBAL::skills[type] (bActive, bCooldown, fCooltime) so that it survives restarts;
// the routines "StartSkill" (running, every 0.1 s) and "StartCoolTime" (cooling, every 1 s) move it on
// and own the button's display while they run.
//
// Template entry (every field a node below the button; see Prefabs/Skill/SkillBtn):
//   { "class": "MeditationSkill", "fields": { "tTime": "Time", "gBgTimer": "BgTimer", "gLock": "Lock",
//     "gCooltime": "Cooltime", "imgGuage": "Cooltime/Gauge", "imgGuageActive": "Cooltime/GaugeActive" },
//     "values": { "type": 0 } }
#include <cstdint>
#include <string>

#include "core/state/BaseSkillStat.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace Prj::Skill {

class BaseSkill : public engine::Behaviour {
public:
    int type = 0;  // a SKILL value
    bool bUnlock = false;
    engine::Node* tTime = nullptr;           // remaining time, mm:ss
    engine::Node* gBgTimer = nullptr;        // background of tTime
    engine::Node* gLock = nullptr;           // shown while locked
    engine::Node* gCooltime = nullptr;       // the gauges, shown once unlocked
    engine::Node* imgGuage = nullptr;        // cool-down fill
    engine::Node* imgGuageActive = nullptr;  // running-time fill
    bool bFirst = true;                      // until the first refresh after the scene starts
    float fCooldown = 0;                     // kept with the class; nothing reads it

    virtual void InvokeSkill() {}
    virtual void SetState() {}
    virtual void CheckTimer() {}
    virtual void SetCooldown() {}
    virtual void ResetSkill() {}

    // The phase of the record.
    bool IsReady() const;
    bool IsRunning() const;
    bool IsCooling() const;

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Start() override;

    static constexpr float SKILL_TICK = 0.1f;
    static constexpr float COOL_TICK = 1.0f;

protected:
    Prj::Data::BaseSkillStat& Stat() const;
    float CoolTime() const;     // fSkillCoolTime[type]
    float RunningTime() const;  // iSkillVal[type][iLevel - 1], for meditation and protein

    // The display pieces the phases share.
    void ShowLocked();
    void ShowIdle();                         // lock off, gauges on, no time label
    void ShowTime(bool show);                // tTime and its background
    void SetTimeLabel(engine::Node* label);  // formatTimeMS(fCooltime)
    static void SetFill(engine::Node* image, float amount);
    static void Show(engine::Node* node, bool show);

    // SetState of meditation, protein and steroid: the unlock (with the popup when `unlockPopup`), the
    // first refresh that resumes the routine of the saved phase, and the later refreshes.
    void SetStateTimed(bool unlockPopup);
    // Ends a cool-down at once.
    void EndCoolDown();
    // Uses meditation or protein: the running phase with its gauge, labels and object, counted.
    void BeginRunning();
    // Enters the cool-down phase and starts its routine.
    void BeginCoolDown();
    void RestartRoutine(const char* name);
    void CountUse() const;  // achievement "skills used", saved

    // The running phase (meditation, protein): the tick's work (true when it paid energy, so the HUD
    // is refreshed), then the shared countdown.
    virtual bool SkillTick() { return false; }
    virtual void ShowSkillObj(bool /*show*/) {}
    virtual void SetRunningLabels() { SetTimeLabel(tTime); }
    virtual float RestingFill() const { return 1; }
    // Whole tenths of a second left in the running phase: the countdown runs on them, so 300 s are
    // exactly 3000 ticks whatever rounding a float would gather.
    int TicksLeft() const;

    engine::Routine StartSkill();
    engine::Routine StartCoolTime();

private:
    // The mm:ss text of the whole seconds left, made again only when they change (ticks are 0.1 s).
    const std::string& TimeText();
    int64_t timeSeconds_ = -1;
    std::string timeText_;
};

}  // namespace Prj::Skill
