// The scoring tables of the four mini-games, with the worked numbers of their rules.
#include <gtest/gtest.h>

#include "core/bignum/T_BigInteger.h"
#include "game/minigame/MiniScore.h"

namespace {

using Prj::MiniGame::MiniScore;

// Strength is halved in whole numbers before the percentage is applied: 1001 becomes 500, 0.2 +
// 1.0 gives 120 percent, and the score is 600. Odd strengths guard that order: 799 gives 399 and
// then 798, where halving last would give 799.
TEST(MiniScore, PunchScoreHalvesTheStrengthThenScalesItByPowerAndGrade) {
    struct Case {
        int maxPoint;
        float point1, point2;
        int score, jewels;
    } cases[] = {
        {1001, 0.2f, 1.0f, 600, 50},  // 500 × 120 / 100
        {0, 1.0f, 1.0f, 0, 10},        {1, 1.0f, 1.0f, 0, 10},
        {1000, 1.0f, 1.0f, 1000, 100}, {1000, 0.0f, 0.5f, 250, 10},
        {800, 1.0f, 1.0f, 800, 100},   {799, 1.0f, 1.0f, 798, 50},  // 399 × 200 / 100
        {999, 0.5f, 0.9f, 698, 50},                                 // 499 × 140 / 100 = 698.6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxPoint << " at " << c.point1 << " + " << c.point2);
        const T_BigInteger score = MiniScore::PunchScore(T_BigInteger(c.maxPoint), c.point1, c.point2);
        EXPECT_EQ(score, T_BigInteger(c.score));
        // The jewels are taken from the score just computed. The rows scoring 798 and 800 place
        // the step from 50 to 100 jewels between those two scores.
        EXPECT_EQ(MiniScore::PunchJewel(score), c.jewels);
    }
}

// The rows beside each edge fit a position cut down to a whole unit: 233.5 counts as 233 and
// misses the gold, while 240.5 counts as 240 and still hits it. In the same way 310.9 is inside
// the green zone and 163.9 is outside.
TEST(MiniScore, PunchGradeFollowsTheCursorsPlaceOnTheBar) {
    // Travel × 696 units from the bar's left end: gold 234–240, the green zone 164–310.
    struct Case {
        float fX;
        // When set, a middle band worth 0.95 appears inside the green zone: 204.2 and 270.0 earn
        // it, while 203.0 and 300.0 stay at 0.9.
        bool reachedZero;
        float grade;
    } cases[] = {
        {234.2f / 696, false, 1.0f}, {240.5f / 696, false, 1.0f}, {0.34f, false, 1.0f},
        {233.5f / 696, false, 0.9f}, {241.2f / 696, false, 0.9f}, {164.2f / 696, false, 0.9f},
        {310.9f / 696, false, 0.9f}, {163.9f / 696, false, 0.5f}, {311.2f / 696, false, 0.5f},
        {0.0f, false, 0.5f},         {1.0f, false, 0.5f},         {237.0f / 696, true, 1.0f},
        {204.2f / 696, true, 0.95f}, {270.0f / 696, true, 0.95f}, {203.0f / 696, true, 0.9f},
        {300.0f / 696, true, 0.9f},  {0.0f, true, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.fX * 696 << (c.reachedZero ? " reached zero" : ""));
        EXPECT_FLOAT_EQ(MiniScore::PunchGrade(c.fX, c.reachedZero), c.grade);
    }
}

// A step is reached only above its bound, so a total of 800 still deals 10 and 801 deals 20.
TEST(MiniScore, TankDamageAndTapsPerTankFollowTheTotalMuscleLevel) {
    struct Case {
        int musclePoint, damage;
    } cases[] = {{801, 20}, {800, 10}, {501, 10}, {500, 5}, {301, 5}, {300, 2}, {101, 2}, {100, 1}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.musclePoint);
        const int damage = MiniScore::TankDamage(T_BigInteger(c.musclePoint));
        EXPECT_EQ(damage, c.damage);
        EXPECT_EQ(100 % damage, 0);  // every tank falls to exactly 0
    }
    EXPECT_EQ(100 / MiniScore::TankDamage(T_BigInteger(801)), 5);
    EXPECT_EQ(100 / MiniScore::TankDamage(T_BigInteger(100)), 100);
}

TEST(MiniScore, TankJewelsStepAtTenAndTwentyTanks) {
    struct Case {
        int tanks, jewels;
    } cases[] = {{0, 10}, {9, 10}, {10, 50}, {19, 50}, {20, 100}, {45, 100}};
    for (const Case& c : cases) EXPECT_EQ(MiniScore::TankJewel(T_BigInteger(c.tanks)), c.jewels) << c.tanks;
}

// The metres in these rows equal (x + 380) / 10 with the fraction dropped: 228 gives 60.8, so 60.
// With no leg strength the landing point is negative, so a smaller factor lands farther: -154
// scores 22 where -220 scores 16.
TEST(MiniScore, KickLandingDistanceAndJewelsFromLegStrengthAndAngle) {
    struct Case {
        int legs;
        float angle;
        float x;
        int metres, jewels;
    } cases[] = {
        {501, 0.45f, 380, 76, 100}, {501, 0.85f, 228, 60, 50},  {0, 0.45f, -220, 16, 10},
        {0, 0.1f, -154, 22, 10},    {500, 0.45f, 280, 66, 100}, {301, 0.55f, 162, 54, 50},
        {51, 0.25f, -96, 28, 10},   {101, 0.65f, -16, 36, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "legs " << c.legs << " angle " << c.angle);
        const auto tier = MiniScore::KickTierFor(T_BigInteger(c.legs));
        const auto factor = MiniScore::KickFactorFor(c.angle);
        const float x = tier.landingX * factor.landingX;
        EXPECT_NEAR(x, c.x, 0.01f);
        EXPECT_EQ(MiniScore::KickScore(x), c.metres);
        EXPECT_EQ(MiniScore::KickJewel(MiniScore::KickScore(x)), c.jewels);
    }
    const auto top = MiniScore::KickTierFor(T_BigInteger(501));
    EXPECT_FLOAT_EQ(top.fAniTime, 3.0f);
    EXPECT_FLOAT_EQ(top.fJumpPower * MiniScore::KickFactorFor(0.85f).fJumpPower, 70.0f);
    EXPECT_FLOAT_EQ(MiniScore::KickTierFor(T_BigInteger(0)).fAniTime, 1.8f);
}

// A shot exactly on a ring line takes the lower score: 24.9 scores 10 and 25 scores 9. From 250 on
// the score is 0, yet 10 jewels are still paid.
TEST(MiniScore, ArcheryRingsAreTwentyFiveUnitsApart) {
    struct Case {
        float distance;
        int score, jewels;
    } cases[] = {{0, 10, 100}, {24.9f, 10, 100}, {25, 9, 90},  {49.9f, 9, 90},
                 {225, 1, 10}, {249.9f, 1, 10},  {250, 0, 10}, {900, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(MiniScore::ArcheryScore(c.distance), c.score);
        EXPECT_EQ(MiniScore::ArcheryJewel(c.distance), c.jewels);
    }
}

}  // namespace
