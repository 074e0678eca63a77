#pragma once
// The slides' calls into the other managers of the game scene, each through its Inst with a null check.
// One place, so that a manager that is not part of the build yet is visible at a glance (see the .cpp).
#include <string_view>

namespace Prj::Slide {

class SlideLinks {
public:
    // Purchases (LevelMgr). False when there is no level manager: the row then changes nothing.
    static bool HasLevelMgr();
    static void LevelUpMental();
    static void LevelUpMuscle(int muscleType);
    static void LevelUpSkill(int skillType);
    static void SelectJob(int jobType);

    // Incomes (GameMgr)
    static void StartGetEnergy();
    static void StartGetMoney();

    // Sound
    static void PlaySFX(const char* clip);

    // HUD
    static void SetMoney();
    static void SetMusclePoint();
    static void MoveUpHud();
    static void MoveDownHud();

    // Character and scenery
    static void MoveUpCharacter();
    static void MoveDownCharacter();
    static void SetJob();
    static void SelectBg(int idx);
    static void SelectVehicles(int idx);
    static void MoveUpBg();
    static void MoveDownBg();

    // Tutorial
    static void NextTuto();
    static void SetTuto();

    // Skill buttons
    static void SkillSetDisplay();

    // Analytics
    static void onHomeLevelUp(int idx);
    static void onVehiclesLevelUp(int idx);
};

}  // namespace Prj::Slide
