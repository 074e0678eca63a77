// Sections:
//   1. Helpers (the share capture still to come, label texts)
//   2. Label texts
//   3. Lifecycle and routines (talk timer, achievement check)
//   4. Refresh operations and MoveUp / MoveDown
//   5. Buttons
//   6. Fever
#include "game/ui/UiMgr.h"

#include <array>
#include <cassert>
#include <cstddef>

#include "core/bignum/Saturating.h"
#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/BehaviourRegistry.h"
#include "engine/template/Binder.h"
#include "game/calls/AdsCalls.h"
#include "game/calls/CharacterCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/ShareCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/ui/PlayStats.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/UnitLegend.h"
#include "game/ui/utils/Utils.h"
#include "services/sound/SOUND.h"

namespace Prj::UI {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using Quellin::util::Utils;

// --- 1. Helpers ---------------------------------------------------------------------------------------

namespace {

// A null label is ignored, so a scene may leave a label out. The text part is created on first use
// if the node has none.
void SetText(engine::Node* label, std::string value) {
    if (!label) return;
    if (!label->text) label->text.emplace();
    label->text->value = std::move(value);
}

void SetActive(engine::Node* node, bool active) {
    if (node) node->SetActive(active);
}

// A list shorter than expected gives null, which SetText, SetActive and SetFeverFill accept, so a
// missing entry only drops that part of the display.
engine::Node* At(const std::vector<engine::Node*>& list, size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

}  // namespace

// --- 2. Label texts -----------------------------------------------------------------------------------

std::string UiMgr::WaitEnergyText() {
    const T_BigInteger& wait = GLOBAL::WaitEnergy;
    std::string text = Utils::formatNumberBI(wait);
    const int home = GLOBAL::iSelectBG;
    // Home 0 has no bonus, so the text then has no "+" part.
    if (home == 0) return text;
    // A home index outside the table (a damaged save) shows the income without a bonus.
    if (home < 0 || static_cast<size_t>(home) >= DEFINE::iHomeBuffVar.size()) return text;
    // Multiplies before dividing, because the division truncates: an income of 50 with a 20
    // percent bonus gives 1000 / 100 = 10, while 50 / 100 first would give 0. The saturating
    // product stays in range for huge incomes.
    return text + "+" +
           Utils::formatNumberBI(Saturating::Multiply(wait, DEFINE::iHomeBuffVar[static_cast<size_t>(home)]) /
                                 100);
}

std::string UiMgr::WaitMoneyText() {
    // The rate comes from the save: past the range the text shows the largest amount.
    const T_BigInteger perMinute = Saturating::Multiply(GLOBAL::WaitMoney, 60);
    std::string text = Utils::formatNumberBI(perMinute);
    const int vehicle = GLOBAL::iSelectVehicle;
    // Here -1 means no vehicle, and index 0 is a real one with a table entry, unlike home 0 above.
    if (vehicle == -1) return text;
    if (vehicle < 0 || static_cast<size_t>(vehicle) >= DEFINE::iVehicleBuffVar.size()) return text;
    const int buff = DEFINE::iVehicleBuffVar[static_cast<size_t>(vehicle)];
    // The bonus is taken from the per-minute amount. A rate of 5 becomes 300, and a buff of 10
    // then adds 300 * 10 / 100 = 30.
    return text + "+" + Utils::formatNumberBI(Saturating::Multiply(perMinute, buff) / 100);
}

const std::string& UiMgr::Income(IncomeText& cache, const T_BigInteger& amount, int bonus,
                                 std::string (*make)()) {
    // Rebuilds the text only when something it depends on has changed. A new input to one of the
    // make functions must therefore also be compared here, or its label keeps the old text. The
    // reference returned points into the cache and changes with the next rebuild; SetText takes
    // its own copy.
    const int notation = GLOBAL::iNotation;
    // The valid flag forces the first build, since a fresh cache could otherwise match an amount
    // of 0 and return an empty text.
    if (!cache.valid || cache.bonus != bonus || cache.notation != notation || !(cache.amount == amount)) {
        cache.text = make();
        cache.amount = amount;
        cache.bonus = bonus;
        cache.notation = notation;
        cache.valid = true;
    }
    return cache.text;
}

std::string UiMgr::MuscleLevelText() {
    return GLOBAL::iMusclePoint.ToString();
}

std::span<const std::string_view> UiMgr::TalkLines(std::string_view locale, bool fever) {
    using Lines = std::span<const std::string_view>;
    // The result only views the tables in DEFINE; no line is copied. A new language needs both a
    // normal and a fever table and a test below, otherwise it falls through to English.
    auto pick = [fever](Lines normal, Lines feverLines) { return fever ? feverLines : normal; };
    if (locale == "Korean") return pick(DEFINE::TALK_TEXT, DEFINE::TALK_TEXT_FEVER);
    if (locale == "Russian") return pick(DEFINE::TALK_TEXT_RU, DEFINE::TALK_TEXT_FEVER_RU);
    if (locale == "Japanese") return pick(DEFINE::TALK_TEXT_JP, DEFINE::TALK_TEXT_FEVER_JP);
    if (locale == "German") return pick(DEFINE::TALK_TEXT_DE, DEFINE::TALK_TEXT_FEVER_DE);
    return pick(DEFINE::TALK_TEXT_EN, DEFINE::TALK_TEXT_FEVER_EN);
}

bool UiMgr::HasClaimableAchievement() {
    bool claimable = false;
    for (size_t i = 0; i < DEFINE::kAchievementCount; ++i) {
        const int lv = GLOBAL::AchiveLv[i];
        // Level 5 has every tier claimed; a negative level (a damaged save) has no tier to look up.
        if (lv < 0 || static_cast<size_t>(lv) >= DEFINE::kAchievementTiers) continue;
        // The level doubles as the index of the next unclaimed tier: at level 2, tiers 0 and 1 are
        // claimed and the data is compared with entry 2.
        if (GLOBAL::AchiveData[i] >= DEFINE::ACHIVEMENT_AMOUNT[i][static_cast<size_t>(lv)]) claimable = true;
    }
    return claimable;
}

// --- 3. Lifecycle and routines ------------------------------------------------------------------------

void UiMgr::Bind(engine::Binder& b) {
    // The strings are the field names of the scene template, so renaming one means changing the
    // template as well.
    b.BindNode("tMuscleLevel", tMuscleLevel);
    b.BindNode("tMusclePoint", tMusclePoint);
    b.BindNode("tMoney", tMoney);
    b.BindNode("tWaitMoney", tWaitMoney);
    b.BindNode("tWaitEnergy", tWaitEnergy);
    b.BindNode("tTouchEnergy", tTouchEnergy);
    b.BindNode("tJewel", tJewel);
    b.BindNode("gFever", gFever);
    b.BindNodes("imgFever", imgFever);
    b.BindNode("gFeverEff", gFeverEff);
    b.BindNode("gFeverMuli", gFeverMuli);
    b.BindNode("gAchiveUp", gAchiveUp);
    b.BindNode("gTalk", gTalk);
    b.BindNodes("gTalkBox", gTalkBox);
    b.BindNodes("tTalk", tTalk);
}

void UiMgr::Awake() {
    // The names must match those the template's buttons send.
    RegisterHandler("TouchShare", [this] { TouchShare(); });
    RegisterHandler("TouchAchieve", [this] { TouchAchieve(); });
    RegisterHandler("TouchSetup", [this] { TouchSetup(); });
    RegisterHandler("TouchSkin", [this] { TouchSkin(); });
    RegisterHandler("TouchMiniGame", [this] { TouchMiniGame(); });
    RegisterHandler("TouchGetPicture", [this] { TouchGetPicture(); });
}

void UiMgr::Start() {
    SetMusclePoint();
    SetMoney();
    // A fever flag left set in GLOBAL would make AddFever ignore every tap with no drain routine
    // running to end it, so the scene begins by clearing it.
    SetFever();
    StartCoroutine("AchieveCheck", AchieveCheck());
    // ShowTalkBox has to run before SetTalkBox, which reads iTalkIdx and writes only to a label
    // that is visible.
    ShowTalkBox(0);
    SetTalkBox();
    StartCoroutine("TalkTimer", TalkTimer());
}

engine::Routine UiMgr::TalkTimer() {
    co_await engine::WaitForSeconds(TALK_SECONDS);
    SetTalkBox();
    // The routine starts its own successor under the same name, so one line change follows another
    // for as long as the scene's routines run.
    StartCoroutine("TalkTimer", TalkTimer());
}

engine::Routine UiMgr::AchieveCheck() {
    co_await engine::WaitForSeconds(ACHIEVE_CHECK_SECONDS);
    // Checked once per second instead of at each change, so the badge can lag a claim or a new
    // threshold by up to a second.
    bAchivement = HasClaimableAchievement();
    if (bAchivement)
        SetActive(gAchiveUp, true);
    else if (gAchiveUp && gAchiveUp->activeSelf())
        gAchiveUp->SetActive(false);
    StartCoroutine("AchieveCheck", AchieveCheck());
}

// --- 4. Refresh operations ----------------------------------------------------------------------------

void UiMgr::SetMusclePoint() {
    // The arguments after each cache are the values its text is made from; 0 stands where no bonus
    // applies. Energy and jewels go without a cache and are formatted on every call.
    SetText(tWaitEnergy, Income(waitEnergyText_, GLOBAL::WaitEnergy, GLOBAL::iSelectBG, WaitEnergyText));
    SetText(tWaitMoney, Income(waitMoneyText_, GLOBAL::WaitMoney, GLOBAL::iSelectVehicle, WaitMoneyText));
    SetEnergy();
    SetText(tMuscleLevel, Income(muscleLevelText_, GLOBAL::iMusclePoint, 0, MuscleLevelText));
    SetText(tTouchEnergy, Income(touchEnergyText_, GLOBAL::TouchEnergy, 0,
                                 [] { return Utils::formatNumberBI(GLOBAL::TouchEnergy); }));
    SetJewel();
}

void UiMgr::SetMoney() {
    SetText(tMoney, Utils::formatNumberBI(GLOBAL::fMoney));
}

void UiMgr::SetEnergy() {
    SetText(tMusclePoint, Utils::formatNumberBI(GLOBAL::fEnergy));
}

void UiMgr::SetJewel() {
    SetText(tJewel, std::to_string(GLOBAL::iJewel));
}

void UiMgr::SetTalkBox() {
    const size_t idx = iTalkIdx == 0 ? 0 : 1;
    engine::Node* label = At(tTalk, idx);
    // A bubble that is off screen keeps its old line; ShowTalkBox's callers ask for a fresh one
    // right after switching.
    if (!label || !label->activeInHierarchy()) return;
    const auto lines = TalkLines(GLOBAL::sLocale, idx == 1);
    // The bounds are the first and last index, so 8 lines give 0 and 7. The table must not be
    // empty.
    const int pick = Utils::RandomRange(0, static_cast<int>(lines.size()) - 1);
    SetText(label, std::string(lines[static_cast<size_t>(pick)]));
}

void UiMgr::MoveUp() {
    Move(TALK_UP_Y, FEVER_UP_Y, FEVER_EFF_UP_Y);
}

void UiMgr::MoveDown() {
    Move(TALK_DOWN_Y, FEVER_DOWN_Y, FEVER_EFF_DOWN_Y);
}

void UiMgr::Move(float talkY, float feverY, float feverEffY) {
    // Bubble and gauge both shift by 166 (0 to 166, 470 to 636) and keep their distance. The
    // effect is placed in world units, hence its own small targets, and is moved only while
    // visible.
    auto& tweens = engine().tweens();
    if (gTalk) tweens.MoveLocalY(gTalk, talkY, DEFINE::SLIDE_IN_TIME);
    if (gFever) tweens.MoveLocalY(gFever, feverY, DEFINE::SLIDE_IN_TIME);
    if (gFeverEff && gFeverEff->activeInHierarchy())
        tweens.MoveLocalY(gFeverEff, feverEffY, DEFINE::SLIDE_IN_TIME);
}

void UiMgr::ShowTalkBox(int idx) {
    SetActive(At(gTalkBox, 0), idx == 0);
    SetActive(At(gTalkBox, 1), idx == 1);
    // Remembered so that SetTalkBox picks the matching label and table.
    iTalkIdx = idx;
}

// --- 5. Buttons ---------------------------------------------------------------------------------------

void UiMgr::TouchShare() {
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Character::PlayAni(false);
    Calls::Share::SharePostImage();
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_SHARE);
}

void UiMgr::TouchAchieve() {
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_ACHIVEMENT);
}

void UiMgr::TouchSetup() {
    // The setup, skin, mini-game and picture buttons make this call before opening their popup;
    // share and achievements do not.
    Calls::Ads::PacedInterstitial();
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_CONFIG);
}

void UiMgr::TouchSkin() {
    Calls::Ads::PacedInterstitial();
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_SKIN);
}

void UiMgr::TouchMiniGame() {
    Calls::Ads::PacedInterstitial();
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_MINIGAME);
}

void UiMgr::TouchGetPicture() {
    Calls::Ads::PacedInterstitial();
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_PHOTO);
}

// --- 6. Fever -----------------------------------------------------------------------------------------

void UiMgr::SetFeverFill(int idx, float amount) {
    engine::Node* img = At(imgFever, static_cast<size_t>(idx));
    if (!img) return;
    // The amount is a fraction of the full gauge, from 0 to 1. The fill part is created if the
    // node has none.
    if (!img->fill) img->fill.emplace();
    img->fill->amount = amount;
}

void UiMgr::AddFever() {
    // During fever the same gauge variable counts down, so a tap added here would lengthen the
    // fever.
    if (GLOBAL::bFever) return;
    GLOBAL::fFeverGauge += 1;
    // With 150 taps to fill, the 75th sets the gauge to 0.5.
    SetFeverFill(0, GLOBAL::fFeverGauge / DEFINE::FEVER_COUNT);
    if (GLOBAL::fFeverGauge < DEFINE::FEVER_COUNT) return;

    GLOBAL::bFever = true;
    ++GLOBAL::iStatFevers;
    Calls::Sound::StopBGM();
    Calls::Sound::PlaySFX(SOUND::SFX_FEVER_START);
    SetActive(At(imgFever, 0), false);
    SetActive(At(imgFever, 1), true);
    SetFeverFill(1, 1);
    GLOBAL::fFeverTime = 0;
    Calls::Character::SetFeverAction(true);
    SetActive(gFeverEff, true);
    SetActive(gFeverMuli, true);
    // From here on the gauge holds what is left of the fever, on the FEVER_COUNT2 scale, and
    // StartFever drains it from full.
    GLOBAL::fFeverGauge = DEFINE::FEVER_COUNT2;
    StartCoroutine("StartFever", StartFever());
    ShowTalkBox(1);
    SetTalkBox();
}

engine::Routine UiMgr::StartFever() {
    co_await engine::WaitForSeconds(FEVER_STEP_SECONDS);
    Calls::Sound::PlayBGM(SOUND::BGM_GAME_FEVER, false);
    // FEVER_COUNT2 sets both the starting amount and the size of a step, so changing it alters the
    // number of steps and with it the length of the fever.
    GLOBAL::fFeverGauge -= DEFINE::FEVER_TIME / DEFINE::FEVER_COUNT2;
    SetFeverFill(1, GLOBAL::fFeverGauge / DEFINE::FEVER_COUNT2);
    if (GLOBAL::fFeverGauge <= 0) {
        Calls::Sound::StopBGM();
        Calls::Sound::PlaySFX(SOUND::SFX_FEVER_END);
        // Clears bFever at once, so taps fill the gauge again while EndFever is still waiting to
        // bring back the normal music.
        SetFever();
        Calls::Character::SetFeverAction(false);
        StartCoroutine("EndFever", EndFever());
        ShowTalkBox(0);
        SetTalkBox();
    } else {
        StartCoroutine("StartFever", StartFever());
    }
}

engine::Routine UiMgr::EndFever() {
    // The short wait lets the end sound begin before the music returns.
    co_await engine::WaitForSeconds(FEVER_STEP_SECONDS);
    Calls::Sound::PlayBGM(SOUND::BGM_GAME, false);
}

void UiMgr::SetFever() {
    // Resets only state and display. It stops neither a running StartFever routine nor the music;
    // the end of a fever handles the music and the character around this call.
    GLOBAL::bFever = false;
    GLOBAL::fFeverGauge = 0;
    SetActive(At(imgFever, 0), true);
    SetFeverFill(0, 0);
    SetActive(At(imgFever, 1), false);
    SetActive(gFeverEff, false);
    SetActive(gFeverMuli, false);
}

void RegisterHudBehaviours(engine::BehaviourRegistry& registry) {
    // The strings are the "class" values of the template entries, and those entries depend on
    // these exact names.
    registry.Register<UiMgr>("UiMgr");
    registry.Register<SaveNotice>("SaveNotice");
    registry.Register<UnitLegend>("UnitLegend");
    registry.Register<PlayStats>("PlayStats");
}

}  // namespace Prj::UI
