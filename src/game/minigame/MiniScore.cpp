/*
 * Turns raw results of the mini-games into grades, points and jewels. The functions are pure: they
 * keep no state and can be called in any order. Steps written with < give the higher reward at the
 * bound itself, while steps written with > need a value above it, so a score of 400 earns 50 punch
 * jewels but a musclePoint of 800 still does 10 damage.
 */
#include "game/minigame/MiniScore.h"

#include <cmath>

namespace Prj::MiniGame {

float MiniScore::PunchGrade(float fX, bool reachedZero) {
    // Truncating to an int lets the zones below join without gaps. At fX 0.30 the cursor is at
    // 208, which grades 0.95 with reachedZero and 0.9 without.
    const int at = static_cast<int>(fX * kPunchBarLength);
    if (at >= 234 && at <= 240) return 1.0f;
    if (reachedZero) {
        if ((at >= 204 && at <= 233) || (at >= 241 && at <= 270)) return 0.95f;
        if ((at >= 164 && at <= 203) || (at >= 271 && at <= 310)) return 0.9f;
        return 0.5f;
    }
    if ((at >= 164 && at <= 233) || (at >= 241 && at <= 310)) return 0.9f;
    return 0.5f;
}

T_BigInteger MiniScore::PunchScore(const T_BigInteger& maxPoint, float point1, float point2) {
    const float sum = (point1 + point2) * 100.0f;
    const int percent = static_cast<int>(sum);
    // Each tap is worth half of maxPoint: for 1000, grades 1.0 and 0.5 give 500 × 150 / 100 = 750.
    // Multiplying before the division by 100 keeps the percentage from being lost to integer
    // division.
    return maxPoint / T_BigInteger(2) * T_BigInteger(percent) / T_BigInteger(100);
}

int MiniScore::PunchJewel(const T_BigInteger& score) {
    if (score < T_BigInteger(400)) return 10;
    if (score < T_BigInteger(800)) return 50;
    return 100;
}

int MiniScore::TankDamage(const T_BigInteger& musclePoint) {
    if (musclePoint > T_BigInteger(800)) return 20;
    if (musclePoint > T_BigInteger(500)) return 10;
    if (musclePoint > T_BigInteger(300)) return 5;
    if (musclePoint > T_BigInteger(100)) return 2;
    return 1;
}

int MiniScore::TankJewel(const T_BigInteger& tanks) {
    if (tanks < T_BigInteger(10)) return 10;
    if (tanks < T_BigInteger(20)) return 50;
    return 100;
}

MiniScore::KickTier MiniScore::KickTierFor(const T_BigInteger& legStrength) {
    struct Row {
        int above;
        KickTier tier;
    };
    static constexpr Row kTiers[] = {{500, {3.0f, 50, 380}}, {400, {2.8f, 45, 280}}, {300, {2.6f, 40, 180}},
                                     {200, {2.4f, 35, 80}},  {100, {2.2f, 30, -20}}, {50, {2.0f, 25, -120}}};
    // The first match wins, so the rows must stay sorted from the highest bound down. A strength
    // of exactly 300 fails the 300 row and takes the 200 row.
    for (const Row& row : kTiers)
        if (legStrength > T_BigInteger(row.above)) return row.tier;
    return {1.8f, 20, -220};
}

MiniScore::KickFactor MiniScore::KickFactorFor(float fAngle) {
    struct Row {
        float above;
        KickFactor factor;
    };
    static constexpr Row kFactors[] = {{0.8f, {0.6f, 1.4f}}, {0.7f, {0.7f, 1.3f}}, {0.6f, {0.8f, 1.2f}},
                                       {0.5f, {0.9f, 1.1f}}, {0.4f, {1.0f, 1.0f}}, {0.3f, {0.9f, 0.9f}},
                                       {0.2f, {0.8f, 0.8f}}};
    // Same descending search. Angles above 0.4 and up to 0.5 keep the tier unchanged; steeper ones
    // trade distance for height, so 0.75 gives 0.7 of the landing x and 1.3 of the height.
    for (const Row& row : kFactors)
        if (fAngle > row.above) return row.factor;
    return {0.7f, 0.7f};
}

int MiniScore::KickScore(float ballX) {
    return static_cast<int>((ballX + 380.0f) / 10.0f);
}

int MiniScore::KickJewel(int score) {
    if (score > 60) return 100;
    if (score > 35) return 50;
    return 10;
}

int MiniScore::ArcheryScore(float distance) {
    // A distance of 60 is 2.4 rings, truncated to 2, so it scores 8. From 250 on the score is 0.
    const int l = 10 - static_cast<int>(distance / kArcheryRing);
    return l < 0 ? 0 : l;
}

int MiniScore::ArcheryJewel(float distance) {
    const int l = 10 - static_cast<int>(distance / kArcheryRing);
    // Pays ten jewels a point, but a miss still earns 10, the same as a score of 1.
    return l > 0 ? 10 * l : 10;
}

}  // namespace Prj::MiniGame
