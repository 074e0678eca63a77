// Per-cent growth rates of the level rules, written as runs "first-last: value" and indexed by the
// level a stat is raised to. The mental tables exist for reference; the mental rules use fixed rates.
#include "core/state/DEFINE.h"
#include "core/state/TableRuns.h"

namespace Quellin::Global {
namespace {
using tables::ExpandRuns;

// clang-format off
constexpr auto kMuscleCostVar = ExpandRuns<DEFINE::MAX_LEVEL + 1>({
    {0, 0, 0}, {1, 1, 60}, {2, 2, 100}, {3, 3, 80}, {4, 5, 60}, {6, 10, 50}, {11, 15, 40},
    {16, 20, 30}, {21, 25, 25}, {26, 30, 23}, {31, 40, 21}, {41, 50, 19}, {51, 60, 18},
    {61, 70, 17}, {71, 80, 16}, {81, 90, 15}, {91, 100, 14}, {101, 110, 13}, {111, 120, 12},
    {121, 130, 11}, {131, 140, 10}, {141, 150, 9}, {151, 160, 8}, {161, 170, 7}, {171, 180, 6},
    {181, 190, 5}, {191, 200, 4},
});

constexpr auto kMuscleEpcVar = ExpandRuns<DEFINE::MAX_LEVEL + 1>({
    {0, 0, 0}, {1, 1, 60}, {2, 5, 100}, {6, 10, 110}, {11, 15, 115}, {16, 20, 120}, {21, 30, 115},
    {31, 40, 110}, {41, 50, 109}, {51, 60, 108}, {61, 80, 107}, {81, 100, 106}, {101, 120, 105},
    {121, 140, 104}, {141, 160, 103}, {161, 180, 102}, {181, 200, 101},
});

constexpr auto kMentalCostVar = ExpandRuns<200>({
    {0, 0, 0}, {1, 1, 1500}, {2, 19, 20}, {20, 39, 25}, {40, 49, 30}, {50, 59, 25}, {60, 79, 20},
    {80, 99, 15}, {100, 109, 10}, {110, 119, 9}, {120, 139, 8}, {140, 159, 7}, {160, 179, 6},
    {180, 199, 5},
});

constexpr auto kMentalEpcVar = ExpandRuns<182>({
    {0, 0, 0}, {1, 1, 1}, {2, 2, 1000}, {3, 4, 400}, {5, 7, 300}, {8, 181, 200},
});
// clang-format on

}  // namespace

const std::array<int, DEFINE::MAX_LEVEL + 1> DEFINE::iMuscleCostVar = kMuscleCostVar;
const std::array<int, DEFINE::MAX_LEVEL + 1> DEFINE::iMuscleEpcVar = kMuscleEpcVar;
const std::array<int, 200> DEFINE::iMentalCostVar = kMentalCostVar;
const std::array<int, 182> DEFINE::iMentalEpcVar = kMentalEpcVar;

}  // namespace Quellin::Global
