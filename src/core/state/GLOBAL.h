#pragma once
// The whole game state for the life of the process: plain static fields, no behaviour. Managers read and
// write the fields directly; whoever changes a persisted field calls the matching save of DataMgr.
// The fields and their process-start values are one list, GLOBALFields.inc, in sections:
//   1. Switches and interlocks      5. Skills, panels and offline reward
//   2. Scenes and session           6. Calendars and achievements
//   3. Balances and incomes         7. Tutorial, mini-games, pictures, adverts, looks
//   4. Stats, job, home, vehicle
#include <array>
#include <cstdint>
#include <string>

#include "core/bignum/T_BigInteger.h"
#include "core/image/Image.h"
#include "core/state/BaseSkillStat.h"
#include "core/state/BaseStat.h"
#include "core/state/DEFINE.h"
#include "core/time/DateTime.h"

namespace Quellin::Global {

struct GLOBAL {
    // The fields, with their process-start values and what they mean, are listed in GLOBALFields.inc.
#define GLOBAL_FIELD(name, init, ...) static inline __VA_ARGS__ name = __VA_ARGS__ init;
#include "core/state/GLOBALFields.inc"
#undef GLOBAL_FIELD

    // Puts every field back to its process-start value above, so that tests and the headless harness
    // can start each run from a clean state without restarting the process. Not used by the game.
    static void ResetForTests();
};

}  // namespace Quellin::Global
