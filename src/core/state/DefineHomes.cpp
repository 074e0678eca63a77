// Homes and vehicles: money prices and per-cent bonuses (a home raises the energy income, a vehicle the
// money income). Only the first MAX_HOME and MAX_VEHICLE entries exist in the game; the rest are never
// offered. Home 0 is owned from the start and its bonus is never applied.
#include "core/state/DEFINE.h"

namespace Quellin::Global {

// clang-format off
const std::array<T_BigInteger, 27> DEFINE::iHomeNeedPoint{
    0,        1500,     4500,     9000,     15000,    24000,    39000,    63000,    // 0-7
    102000,   167000,   252000,   384000,   573000,   840000,   1200000,  1800000,  // 8-15
    2300000,  3108000,  4122000,  5382000,  6924000,  9000000,                      // 16-21
    11043000, 13207000, 16002000, 20002000, 26008000,                               // 22-26, not offered
};

const std::array<int, 27> DEFINE::iHomeBuffVar{
    2,   4,   7,   10,  15,  20,  25,  30,   // 0-7
    40,  50,  65,  80,  100, 120, 140, 170,  // 8-15
    200, 240, 280, 330, 380, 440,            // 16-21
    500, 570, 650, 750, 900,                 // 22-26, not offered
};

const std::array<T_BigInteger, 26> DEFINE::iVehicleNeedPoint{
    3000,     9000,     18000,    30000,    48000,    78000,    126000,   204000,   // 0-7
    324000,   504000,   768000,   1146000,  1674000,  2394000,  3554000,  4608000,  // 8-15
    6216000,  8244000,  10764000, 13854000, 17598000, 22086000,                     // 16-21
    27414000, 33682000, 40682000, 53682000,                                         // 22-25, not offered
};

const std::array<int, DEFINE::MAX_VEHICLE> DEFINE::iVehicleBuffVar{
    2,   4,   6,   8,   10,  13,  16,  20,   // 0-7
    25,  30,  40,  50,  60,  70,  80,  100,  // 8-15
    120, 140, 170, 200, 230, 260,            // 16-21
};
// clang-format on

}  // namespace Quellin::Global
