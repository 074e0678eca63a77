/*
 * Shows one achievement row from the shared GLOBAL arrays and pays its reward. AchiveData holds
 * the counter and AchiveLv the number of claims made, which is also the index of the next
 * threshold; claiming raises the level and leaves the counter alone. The label, buttons, stars and
 * bar are derived from those two values, so Init can redraw the row after a claim. TouchGetJewel
 * changes the state first, then redraws, then saves.
 */
#include "game/popup/AchiveObj.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/ui/UiMgr.h"
#include "game/ui/utils/Utils.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using Quellin::util::Utils;

namespace {

// From this index on the label shortens its numbers through formatNumberBI; lower indices show
// plain digits.
constexpr int kFirstLetterUnitAchievement = static_cast<int>(DEFINE::ACHIVEMENT::WAITENERGY);

bool IsIndex(int k) {
    return k >= 0 && static_cast<size_t>(k) < DEFINE::kAchievementCount;
}

// Claims made, clamped so a damaged save never indexes past the thresholds.
int LevelOf(int k) {
    // The upper bound is allowed on purpose: a level equal to kAchievementTiers means that nothing
    // is left to claim.
    return std::clamp(GLOBAL::AchiveLv[static_cast<size_t>(k)], 0,
                      static_cast<int>(DEFINE::kAchievementTiers));
}

bool IsComplete(int k) {
    return LevelOf(k) >= static_cast<int>(DEFINE::kAchievementTiers);
}

// The row must not be complete, because a completed level has no next threshold. Callers test
// IsComplete first.
const T_BigInteger& NextThreshold(int k) {
    return DEFINE::ACHIVEMENT_AMOUNT[static_cast<size_t>(k)][static_cast<size_t>(LevelOf(k))];
}

void SetShown(engine::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}

// The counter's share of the next threshold, for the bar.
float Progress(int k) {
    if (IsComplete(k)) return 1.0f;
    const T_BigInteger& counter = GLOBAL::AchiveData[static_cast<size_t>(k)];
    const T_BigInteger& threshold = NextThreshold(k);
    if (counter >= threshold) return 1.0f;
    if (counter <= T_BigInteger(0) || threshold <= T_BigInteger(0)) return 0.0f;
    // Here the counter is above zero and below the threshold, so the quotient is 0 to 999 and fits
    // std::stoi however large the operands are. A counter of 3 against 8 gives 3000 / 8 = 375, a
    // bar at 0.375.
    const int permille = std::stoi((counter * T_BigInteger(1000) / threshold).ToString());
    return static_cast<float>(permille) / 1000.0f;
}

// The HUD's badge reflects the claim at once instead of at its next periodic check.
void RefreshHud() {
    auto* hud = Prj::UI::UiMgr::Inst;
    if (!hud) return;
    hud->SetJewel();
    // Recomputed rather than cleared, because after one claim another threshold may already be
    // reached.
    hud->bAchivement = Prj::UI::UiMgr::HasClaimableAchievement();
    if (hud->gAchiveUp) hud->gAchiveUp->SetActive(hud->bAchivement);
}

}  // namespace

void AchiveObj::Bind(engine::Binder& binder) {
    binder.BindValue("type", type);
    binder.BindNodes("gBtns", gBtns);
    binder.BindNode("tAchive", tAchive);
    binder.BindNodes("gStar", gStar);
    binder.BindNode("imgBar", imgBar);
    binder.BindNode("gDone", gDone);
}

void AchiveObj::Awake() {
    // With NDEBUG set this check is gone; Init and TouchGetJewel then do nothing for a bad type,
    // because they test the index themselves.
    assert(IsIndex(type) && "AchiveObj: the template's type names no achievement");
    RegisterHandler("TouchGetJewel", [this] { TouchGetJewel(); });
}

// Looks at one tier only. A counter already past several thresholds is therefore claimed tier by
// tier, with 20 jewels for each.
bool AchiveObj::IsClaimable(int k) {
    if (!IsIndex(k) || IsComplete(k)) return false;
    return GLOBAL::AchiveData[static_cast<size_t>(k)] >= NextThreshold(k);
}

// The match is exact and case-sensitive; other names get the English word. The returned view
// refers to a string literal, so it stays valid.
std::string_view AchiveObj::CompletedWord(std::string_view locale) {
    if (locale == "Korean") return "모두 완료";
    if (locale == "Russian") return "Завершенный";
    if (locale == "Japanese") return "すべて完了";
    if (locale == "German") return "Abgeschlossen";
    return "Completed";
}

// Does not check k, so the caller must pass a valid index, as Init does.
std::string AchiveObj::ProgressText(int k) {
    if (IsComplete(k)) return std::string(CompletedWord(GLOBAL::sLocale));
    const T_BigInteger& counter = GLOBAL::AchiveData[static_cast<size_t>(k)];
    const T_BigInteger& threshold = NextThreshold(k);
    if (k < kFirstLetterUnitAchievement) return counter.ToString() + " / " + threshold.ToString();
    return Utils::formatNumberBI(counter) + " / " + Utils::formatNumberBI(threshold);
}

// Awake does not call this, so the row keeps its template look until its owner does. Nodes the
// template leaves out are skipped.
void AchiveObj::Init() {
    if (!IsIndex(type)) return;
    const int lv = LevelOf(type);
    const bool complete = IsComplete(type);
    const bool claimable = IsClaimable(type);
    if (tAchive && tAchive->text) tAchive->text->value = ProgressText(type);
    // At most one of the two buttons is on; a completed row hides both and shows gDone instead.
    SetShown(gBtns.size() > 0 ? gBtns[0] : nullptr, !complete && !claimable);
    SetShown(gBtns.size() > 1 ? gBtns[1] : nullptr, !complete && claimable);
    // Level 2 lights stars 0 and 1. Later stars are switched off explicitly, so the template's own
    // state does not matter.
    for (size_t i = 0; i < gStar.size(); ++i) SetShown(gStar[i], static_cast<int>(i) < lv);
    SetShown(gDone, complete);
    if (imgBar && imgBar->fill) imgBar->fill->amount = Progress(type);
}

void AchiveObj::TouchGetJewel() {
    // The button shows only while claimable; the check also keeps a second press of the same frame
    // (or a stale button) from paying twice.
    if (!IsClaimable(type)) return;
    GLOBAL::iJewel += JEWEL_REWARD;
    // Must come before Init, which reads the level to choose the next threshold. Starting from
    // LevelOf also repairs a damaged value: a stored -3 becomes 1.
    GLOBAL::AchiveLv[static_cast<size_t>(type)] = LevelOf(type) + 1;
    Init();
    Calls::Sound::PlaySFX(SOUND::SFX_JEWEL);
    RefreshHud();
    // The level and the jewels are written by separate calls; both are needed for the claim to be
    // stored whole.
    Calls::Save::SaveAchiveAll();
    Calls::Save::SaveJewel();
}

}  // namespace Prj::Popup
