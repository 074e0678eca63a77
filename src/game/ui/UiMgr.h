#pragma once
// The game scene's head-up display: balances, incomes, jewels and the total muscle level; the speech
// bubble over the character with a line that changes every 10 s; the badge that lights while an
// achievement can be claimed; the six HUD buttons; and the fever gauge with fever mode itself
// (150 taps fill it, then 250 steps of 0.1 s drain it with the fever music playing).
//
// One per game scene, on the node the scene template gives it (assets/Scenes/GameScene.json). Other
// managers never write its labels: they change GLOBAL and call the refresh operations below.
//
// Template entry (every field is a node path or name inside the scene):
//   { "class": "UiMgr", "fields": { "tMusclePoint": ..., "tMoney": ..., "tWaitEnergy": ...,
//     "tWaitMoney": ..., "tTouchEnergy": ..., "tJewel": ..., "tMuscleLevel": ..., "gFever": ...,
//     "imgFever": [filling, draining], "gFeverEff": ..., "gFeverMuli": ..., "gAchiveUp": ...,
//     "gTalk": ..., "gTalkBox": [normal, fever], "tTalk": [normal text, fever text] } }
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/bignum/T_BigInteger.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class BehaviourRegistry;
class Node;
}  // namespace engine

namespace Prj::UI {

class UiMgr : public engine::SceneSingleton<UiMgr> {
public:
    // --- Labels ---
    engine::Node* tMuscleLevel = nullptr;  // total muscle level (muscle points), plain digits
    engine::Node* tMusclePoint = nullptr;  // energy balance
    engine::Node* tMoney = nullptr;
    engine::Node* tWaitMoney = nullptr;   // money income per minute
    engine::Node* tWaitEnergy = nullptr;  // energy income per minute
    engine::Node* tTouchEnergy = nullptr;
    engine::Node* tJewel = nullptr;

    // --- Fever gauge ---
    engine::Node* gFever = nullptr;       // the gauge group (moved by MoveUp/MoveDown)
    std::vector<engine::Node*> imgFever;  // [0] filling gauge, [1] draining fever gauge (fills)
    engine::Node* gFeverEff = nullptr;    // fever effect, world units
    engine::Node* gFeverMuli = nullptr;   // the multiplier badge

    // --- Achievement badge ---
    engine::Node* gAchiveUp = nullptr;
    bool bAchivement = false;  // result of the last check

    // --- Speech bubble ---
    engine::Node* gTalk = nullptr;        // the bubble group (moved by MoveUp/MoveDown)
    std::vector<engine::Node*> gTalkBox;  // [0] normal bubble, [1] fever bubble
    std::vector<engine::Node*> tTalk;     // their text labels
    int iTalkIdx = 0;                     // 0 normal lines, 1 fever lines

    // --- Refresh operations ---
    void SetMusclePoint();  // incomes, energy, muscle level, energy per tap, jewels
    void SetMoney();
    void SetEnergy();
    void SetJewel();
    void SetTalkBox();  // a random line of the current kind, if its label is on screen
    void MoveUp();      // out of the way of a rising slide panel
    void MoveDown();

    // --- Button handlers (also registered by these names for the template's buttons) ---
    void TouchShare();
    void TouchAchieve();
    void TouchSetup();
    void TouchSkin();
    void TouchMiniGame();
    void TouchGetPicture();

    // --- Fever ---
    void AddFever();               // one tap's worth of gauge; the 150th starts fever
    engine::Routine StartFever();  // one fever step: waits 0.1 s, drains, ends or starts the next step
    engine::Routine EndFever();    // waits 0.1 s, then the normal music
    void SetFever();               // no fever, empty filling gauge

    // --- Label texts from GLOBAL (what the labels show) ---
    static std::string WaitEnergyText();
    static std::string WaitMoneyText();
    static std::string MuscleLevelText();
    // The talk lines for a language name of GLOBAL::sLocale ("Korean", "Russian", ...; else English).
    static std::span<const std::string_view> TalkLines(std::string_view locale, bool fever);
    // An achievement has reached its next unclaimed threshold.
    static bool HasClaimableAchievement();

    // Fever tuning, from DEFINE.
    static constexpr float FEVER_STEP_SECONDS = 0.1f;
    static constexpr float TALK_SECONDS = 10.0f;
    static constexpr float ACHIEVE_CHECK_SECONDS = 1.0f;
    // MoveUp / MoveDown targets (local y).
    static constexpr float TALK_UP_Y = 166, TALK_DOWN_Y = 0;
    static constexpr float FEVER_UP_Y = 636, FEVER_DOWN_Y = 470;
    static constexpr float FEVER_EFF_UP_Y = 2.45f, FEVER_EFF_DOWN_Y = 0.8f;

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Start() override;

private:
    // A label's text and what it was made from: every tap refreshes the HUD, and a tap moves neither
    // income, the energy per tap nor the muscle level, so the amounts are compared instead of formatted
    // again.
    struct IncomeText {
        T_BigInteger amount;
        int bonus = 0;     // the home or vehicle whose bonus the text adds
        int notation = 0;  // GLOBAL::iNotation, which formatting follows
        bool valid = false;
        std::string text;
    };
    static const std::string& Income(IncomeText& cache, const T_BigInteger& amount, int bonus,
                                     std::string (*make)());
    IncomeText waitEnergyText_;
    IncomeText waitMoneyText_;
    IncomeText touchEnergyText_;
    IncomeText muscleLevelText_;

    engine::Routine TalkTimer();
    engine::Routine AchieveCheck();
    void Move(float talkY, float feverY, float feverEffY);
    void ShowTalkBox(int idx);
    void SetFeverFill(int idx, float amount);
};

// Registers UiMgr ("UiMgr").
void RegisterHudBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::UI
