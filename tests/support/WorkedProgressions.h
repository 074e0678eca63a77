#pragma once
// The worked level progressions of the balance, written out once for every test that checks them: the
// level-step rules (save replay), the level manager's purchases and the panels' labels.
#include <array>

namespace testsupport {

// A muscle group from level 1: the price of the next level, and (where worked out) the group's energy
// per minute and the gain of the next level. A value of -1 is not worked out.
struct MuscleLevelRow {
    int level;
    int price;
    int value;
    int gain;
};
inline constexpr std::array<MuscleLevelRow, 6> kMuscleProgression{{
    {1, 60, 0, 1},
    {2, 180, 1, 1},
    {3, 504, 2, 2},
    {4, 1310, -1, -1},
    {5, 3406, -1, -1},
    {6, 8515, -1, -1},
}};

// The mental stat from level 1 (price 15, one energy per tap): each purchase's price, the energy per
// tap after it, and the next price and gain.
struct MentalPurchaseRow {
    int price;
    int perTap;
    int nextPrice;
    int nextGain;
};
inline constexpr int kMentalFirstPrice = 15;
inline constexpr std::array<MentalPurchaseRow, 3> kMentalProgression{{
    {15, 2, 27, 2},
    {27, 4, 48, 2},
    {48, 6, 86, 3},
}};

}  // namespace testsupport
