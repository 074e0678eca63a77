#pragma once
// The purchases of the progression: a mental level (energy per tap), a muscle level (energy income), a
// skill level (paid with money) and the choice of a job (money income). The operations trust their
// callers: the slide rows offer a purchase only when it is affordable and below the level cap. The row
// then applies the level step (ApplyMentalStep / ApplyMuscleStep) and saves.
#include "engine/scene/SceneSingleton.h"

namespace Prj::Game {

class LevelMgr : public engine::SceneSingleton<LevelMgr> {
public:
    // withSound false: the levels after the first of a many-level purchase (one sound for the press).
    void LevelUpMental(bool withSound = true);
    void LevelUpMuscle(int muscleType, bool withSound = true);  // a MUSCLE_UP value 0..8
    void LevelUpSkill(int skillType);                           // a SKILL value
    void SelectJob(int jobType);                                // a JOB value 0..19
    // Writes iMuscleUpCost from iMusclePoint; nothing reads it.
    void SetMuscleLevelCost();

    // The next level's price and gain of the mental stat (level 1 also sets TouchEnergy) and of one
    // muscle group, on GLOBAL. At MAX_LEVEL nothing changes.
    static void ApplyMentalStep();
    static void ApplyMuscleStep(int muscleType);
};

}  // namespace Prj::Game
