/*
 * Moves a skill row through its locked, buyable and maximum states. SetUpgrade reads the skill's
 * level, the mental level and the money to choose which buttons show, and each of its paths past
 * the range check ends in SetData for the texts. SetData looks at which buttons are active, so
 * visibility has to be settled before it runs. TouchUpgrade buys through the level manager,
 * refreshes the row, then saves the skill and the money.
 */
#include "game/ui/slide/SldObjectSkill.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/LevelCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/ui/utils/Utils.h"

namespace Prj::Slide {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::util::Utils;

void SldObjectSkill::Bind(engine::Binder& b) {
    SldObject::Bind(b);
    b.BindValue("skillType", skillType);
    b.BindNodes("gBtns", gBtns);
}

void SldObjectSkill::SetUpgrade() {
    // Rows exist only for the skills with an unlock level (recharge unlocks with meditation).
    if (skillType < 0 || static_cast<size_t>(skillType) >= DEFINE::iSkillUnlockLevel.size()) return;
    const auto s = static_cast<size_t>(skillType);
    auto& skill = GLOBAL::skills[s];
    engine::Node* levelUp = At(gBtns, 0);
    engine::Node* locked = At(gBtns, 1);
    if (skill.iLevel == 0) {
        // Still locked: the level stays 0, and the unlock level is written because the locked look
        // is already active when SetData runs.
        if (GLOBAL::MentalStat.iLevel < DEFINE::iSkillUnlockLevel[s]) {
            Show(levelUp, false);
            Show(locked, true);
            SetData();
            return;
        }
        GLOBAL::skills.at(static_cast<size_t>(type)).iLevel = 1;
    } else if (skill.iLevel >= DEFINE::SKILL_MAX) {
        // The maximum mark; the level-up button goes too, as a press past the last level has no price.
        Show(gBtnAble, true);
        Show(levelUp, false);
        SetData();
        return;
    }
    Show(locked, false);
    // Prices are indexed by the current level less one: at level 3 the next level costs entry 2.
    // The maximum level has returned above, so its entry is not looked up here.
    Show(levelUp, GLOBAL::fMoney >= DEFINE::SkillPrice[static_cast<size_t>(skill.iLevel - 1)]);
    SetData();
}

void SldObjectSkill::SetData() {
    if (skillType < 0 || static_cast<size_t>(skillType) >= DEFINE::iSkillUnlockLevel.size()) return;
    const auto s = static_cast<size_t>(skillType);
    const int level = GLOBAL::skills[s].iLevel;
    // Levels 0 and 1 both give 1, and a level above SKILL_MAX is held to it, so n - 1 starts at 0
    // and stays within the skill's levels.
    const int n = level < 2 ? 1 : std::min(level, DEFINE::SKILL_MAX);
    SetText(tLv, LevelText(levelText_, n));
    // A locked row shows what its first level gives, so its value is never left blank before the unit.
    if (s < DEFINE::iSkillVal.size())
        SetText(tEnergy, valueText_.Get(DEFINE::iSkillVal[s][static_cast<size_t>(n - 1)],
                                        [](int v) { return std::to_string(v); }));
    // At the maximum the price labels keep their old text, as there is no next level to price.
    if (level >= DEFINE::SKILL_MAX) {
        Show(gBtnAble, true);
        return;
    }
    if (level != 0) {
        const std::string& price = priceText_.Get(n, [](int shown) {
            return Utils::formatNumberBI(DEFINE::SkillPrice[static_cast<size_t>(shown - 1)]);
        });
        SetText(At(tBtnUp, 0), price);
        if (engine::Node* levelUp = At(gBtns, 0); levelUp && levelUp->activeSelf())
            SetText(At(tBtnUp, 1), price);
    }
    // The unlock label is written only while the locked look is up.
    if (engine::Node* locked = At(gBtns, 1); locked && locked->activeSelf())
        SetText(At(tBtnUp, 2), LevelText(unlockText_, DEFINE::iSkillUnlockLevel[s]));
}

void SldObjectSkill::TouchUpgrade() {
    if (!Calls::Level::IsPresent()) {
        core::Log::Warn("SldObjectSkill: no LevelMgr in the scene; nothing bought");
        return;
    }
    Calls::Level::LevelUpSkill(skillType);
    SetUpgrade();
    Calls::Save::SaveSkill(skillType);
    Calls::Save::SaveMoney();
}

}  // namespace Prj::Slide
