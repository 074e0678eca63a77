// The balance and content tables against the values they were designed with: sums catch a mistyped
// entry anywhere in a table, the row checks catch shifted runs and swapped rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <set>
#include <string>
#include <type_traits>

#include "core/state/DEFINE.h"

namespace {
using Quellin::Global::DEFINE;
using Quellin::Global::Idx;

// Compares the constants and tables of DEFINE with expected numbers written out here. Tables of
// int are added up by SumOf, whose 0LL start value makes the running total a long long;
// big-integer tables go through BigSumOf with an explicit row count. Dec supplies expected values
// from decimal text. Many rows are picked by Idx of an enumerator rather than a bare number, so a
// check also fails when an enumeration and its table drift apart. The tests only read constants
// and depend on no order.
template <typename A>
long long SumOf(const A& table) {
    return std::accumulate(table.begin(), table.end(), 0LL);
}
// The count lets a test add up just the leading rows, such as the first 22 of 27 homes. Indexing
// isn't checked here, so the caller must keep count within the table.
template <typename A>
T_BigInteger BigSumOf(const A& table, size_t count) {
    // Starts from the default-constructed value, so the totals below hold only if that value is
    // zero.
    T_BigInteger sum;
    for (size_t i = 0; i < count; ++i) sum += table[i];
    return sum;
}
// Reads the digits in base 10, which keeps a total exact even when it doesn't fit a signed 64-bit
// integer.
T_BigInteger Dec(const char* text) {
    return T_BigInteger(text, 10);
}

TEST(DefineValues, PumpAmountIsTheIntegerQuotientAsAFloat) {
    // Checked at compile time: the constant has to be a float even though the quotient behind it
    // is worked out in integers.
    static_assert(std::is_same_v<decltype(DEFINE::PUMP_AMOUNT), const float>);
    EXPECT_EQ(DEFINE::PUMP_AMOUNT, 20.0f);
    // Integer division drops the remainder: a MAX_LEVEL of 205 would still give 20 here, not 20.5.
    EXPECT_EQ(DEFINE::MAX_LEVEL / DEFINE::PUMP_LEVEL, 20);
}

TEST(DefineValues, SingleValuesMatchTheBalance) {
    EXPECT_EQ(DEFINE::APP_VERSION_ANDROID, 103);
    // The displayed text spells the same number as the 103 above, so the two have to change
    // together.
    EXPECT_EQ(DEFINE::APP_VERSION_ANDROID_S, "Ver 1.0.3");
    EXPECT_EQ(DEFINE::PLATFORM, DEFINE::VERSION::ANDROID);
    EXPECT_EQ(DEFINE::MAX_LEVEL, 200);
    EXPECT_EQ(DEFINE::MAX_HOME, 22);
    EXPECT_EQ(DEFINE::MAX_VEHICLE, 22);
    EXPECT_EQ(DEFINE::SKILL_MAX, 10);
    // The quotient is checked, not its two operands: they may change together as long as the float
    // division still gives exactly 0.2f.
    EXPECT_EQ(DEFINE::FEVER_TIME / DEFINE::FEVER_COUNT2, 0.2f);
    EXPECT_EQ(DEFINE::FEVER_COUNT, 150.0f);
    EXPECT_EQ(DEFINE::DRON_APPEAR_TIME, 45.0f);
    EXPECT_EQ(DEFINE::DRON_FLYING_TIME, 14.0f);
    EXPECT_EQ(DEFINE::SAVE_TIME, 60.0f);
    EXPECT_EQ(DEFINE::TUTO_MAX, 4);
    EXPECT_EQ(DEFINE::MINI_MAX, 4);
    EXPECT_EQ(DEFINE::POPUP_SCALE_MIN, 0.01f);
    EXPECT_EQ(DEFINE::POPUP_PUNCH_SCALE, 0.15f);
    EXPECT_EQ(DEFINE::SLIDE_IN_TIME, 0.2f);
    // The extra parentheses around the braces are needed: the preprocessor would otherwise split
    // the macro argument at the commas.
    EXPECT_EQ(DEFINE::SLIDE_STARTPOS, (core::Vector3{0.0f, -463.0f, 0.0f}));
    EXPECT_EQ(DEFINE::SLIDE_ANI_ENDPOS, (core::Vector3{0.0f, -70.0f, 0.0f}));
    EXPECT_EQ(DEFINE::STARTPOS, (core::Vector3{0.0f, 40.0f, 0.0f}));
    EXPECT_EQ(DEFINE::STARTPOS_SIDE, (core::Vector2{-120.0f, 0.0f}));
}

TEST(DefineScenes, SceneNamesFollowTheSceneEnumeration) {
    // ASSERT rather than EXPECT, because the lines below index the table and must not run on a
    // shorter one.
    ASSERT_EQ(DEFINE::SCENE_NAME.size(), 8u);
    EXPECT_EQ(DEFINE::SCENE_NAME[Idx(DEFINE::SCENE::FIRST)], "FirstScene");
    EXPECT_EQ(DEFINE::SCENE_NAME[Idx(DEFINE::SCENE::INTRO)], "IntroScene");
    EXPECT_EQ(DEFINE::SCENE_NAME[Idx(DEFINE::SCENE::GAME)], "GameScene");
    // Enumerators count the minigames from 1 but the scene names count from 00, so MINI1 goes with
    // 00 and MINI4 with 03.
    EXPECT_EQ(DEFINE::SCENE_NAME[Idx(DEFINE::SCENE::MINI1)], "GameScene_Minigame00");
    EXPECT_EQ(DEFINE::SCENE_NAME[Idx(DEFINE::SCENE::MINI4)], "GameScene_Minigame03");
    EXPECT_EQ(DEFINE::SCENE_NAME[Idx(DEFINE::SCENE::PVP)], "GameScene_PVP");
}

TEST(DefinePopups, TwentyTwoDistinctTemplateNamesAndNoneForTheConsentPopup) {
    ASSERT_EQ(DEFINE::POPUP_NAME.size(), 22u);
    // The consent popup is number 22 and the last name sits at 21, so this enumerator must not be
    // used to index POPUP_NAME.
    EXPECT_EQ(Idx(DEFINE::POPUP::POPUP_ATT_REQUEST), DEFINE::POPUP_NAME.size());
    // A set drops duplicates, so a name entered twice would leave fewer than 22.
    const std::set<std::string_view> distinct(DEFINE::POPUP_NAME.begin(), DEFINE::POPUP_NAME.end());
    EXPECT_EQ(distinct.size(), 22u);
    for (std::string_view name : DEFINE::POPUP_NAME) EXPECT_TRUE(name.starts_with("Popup_")) << name;
    EXPECT_EQ(DEFINE::POPUP_NAME[Idx(DEFINE::POPUP::POPUP_CONFIG)], "Popup_Config");
    // Names can't be derived from the enumerators: POPUP_DAILY goes with Popup_DailyBonus and
    // POPUP_NEWJOB with Popup_JobUnlock. The pairing rests on position alone.
    EXPECT_EQ(DEFINE::POPUP_NAME[Idx(DEFINE::POPUP::POPUP_DAILY)], "Popup_DailyBonus");
    EXPECT_EQ(DEFINE::POPUP_NAME[Idx(DEFINE::POPUP::POPUP_NEWJOB)], "Popup_JobUnlock");
    EXPECT_EQ(DEFINE::POPUP_NAME[Idx(DEFINE::POPUP::POPUP_MINI_TUTORIAL02)], "Popup_Mini_Tutorial02");
    EXPECT_EQ(DEFINE::POPUP_NAME[Idx(DEFINE::POPUP::POPUP_MINI_TUTORIAL03)], "Popup_Mini_Tutorial03");
    EXPECT_EQ(DEFINE::POPUP_NAME[Idx(DEFINE::POPUP::POPUP_SALE)], "Popup_Sale");
    EXPECT_EQ(DEFINE::POPUP_NAME[Idx(DEFINE::POPUP::POPUP_DAILYBONUS_EVENT2)], "Popup_DailyBonus_NewYear");
}

TEST(DefineLevels, RateTablesSumToTheirDesignTotals) {
    EXPECT_EQ(SumOf(DEFINE::iMuscleCostVar), 3250);
    EXPECT_EQ(SumOf(DEFINE::iMuscleEpcVar), 21165);
    EXPECT_EQ(SumOf(DEFINE::iMentalCostVar), 4320);
    EXPECT_EQ(SumOf(DEFINE::iMentalEpcVar), 37501);
}

// One expected value at one index. The pointer's type also fixes the length: a table must have
// exactly 201 entries, indexes 0 to 200, to be used here, which leaves out the mental tables with
// their 200 and 182.
struct Entry {
    const char* table;
    const std::array<int, 201>* values;
    size_t index;
    int expected;
};

TEST(DefineLevels, MuscleRatesChangeExactlyAtTheRunEdges) {
    const auto* cost = &DEFINE::iMuscleCostVar;
    const auto* epc = &DEFINE::iMuscleEpcVar;
    // Many indexes come in neighbouring pairs on either side of a change. Cost is 14 at 100 and 13
    // at 101, so a run that is one entry too long or too short fails at one of the two.
    const Entry cases[] = {
        {"cost", cost, 0, 0},    {"cost", cost, 1, 60},   {"cost", cost, 2, 100}, {"cost", cost, 3, 80},
        {"cost", cost, 5, 60},   {"cost", cost, 6, 50},   {"cost", cost, 30, 23}, {"cost", cost, 31, 21},
        {"cost", cost, 100, 14}, {"cost", cost, 101, 13}, {"cost", cost, 190, 5}, {"cost", cost, 191, 4},
        {"cost", cost, 200, 4},  {"epc", epc, 1, 60},     {"epc", epc, 2, 100},   {"epc", epc, 5, 100},
        {"epc", epc, 6, 110},    {"epc", epc, 20, 120},   {"epc", epc, 21, 115},  {"epc", epc, 80, 107},
        {"epc", epc, 81, 106},   {"epc", epc, 180, 102},  {"epc", epc, 181, 101}, {"epc", epc, 200, 101},
    };
    for (const Entry& c : cases) {
        // Labels a failure with the table and index, for example "cost[31]", since the rows share
        // one EXPECT line.
        SCOPED_TRACE(std::string(c.table) + "[" + std::to_string(c.index) + "]");
        EXPECT_EQ((*c.values)[c.index], c.expected);
    }
}

TEST(DefineLevels, MentalTablesHaveTheirOwnLengthsAndEdges) {
    // The two mental tables differ in length from each other and from the muscle ones: the last
    // valid index is 199 for cost and 181 for earnings. The asserts stop the test before those
    // ends are read from a shorter table.
    ASSERT_EQ(DEFINE::iMentalCostVar.size(), 200u);
    ASSERT_EQ(DEFINE::iMentalEpcVar.size(), 182u);
    EXPECT_EQ(DEFINE::iMentalCostVar[1], 1500);
    EXPECT_EQ(DEFINE::iMentalCostVar[19], 20);
    EXPECT_EQ(DEFINE::iMentalCostVar[20], 25);
    EXPECT_EQ(DEFINE::iMentalCostVar[49], 30);
    EXPECT_EQ(DEFINE::iMentalCostVar[50], 25);
    EXPECT_EQ(DEFINE::iMentalCostVar[199], 5);
    EXPECT_EQ(DEFINE::iMentalEpcVar[2], 1000);
    EXPECT_EQ(DEFINE::iMentalEpcVar[4], 400);
    EXPECT_EQ(DEFINE::iMentalEpcVar[7], 300);
    EXPECT_EQ(DEFINE::iMentalEpcVar[181], 200);
}

TEST(DefineJobs, NeedPointsAndEarningsMatchTheJobTable) {
    ASSERT_EQ(DEFINE::iJobNeedPoint.size(), 23u);
    // Adds the rows of the 20 jobs only. The table has three more, 20 to 22, which this total
    // leaves out; the first and last of them are checked below.
    EXPECT_EQ(BigSumOf(DEFINE::iJobNeedPoint, 20), T_BigInteger(12660));
    EXPECT_EQ(DEFINE::iJobNeedPoint[Idx(DEFINE::JOB::MUSCLE_NERD)], T_BigInteger(10));
    EXPECT_EQ(DEFINE::iJobNeedPoint[Idx(DEFINE::JOB::CHEF)], T_BigInteger(500));
    EXPECT_EQ(DEFINE::iJobNeedPoint[Idx(DEFINE::JOB::SUPER_HERO)], T_BigInteger(1350));
    EXPECT_EQ(DEFINE::iJobNeedPoint[Idx(DEFINE::JOB::YUZIRO)], T_BigInteger(1400));
    EXPECT_EQ(DEFINE::iJobNeedPoint[20], T_BigInteger(1450));
    EXPECT_EQ(DEFINE::iJobNeedPoint[22], T_BigInteger(1550));
    EXPECT_EQ(SumOf(DEFINE::iJobEarnMoney), 494);
    EXPECT_EQ(DEFINE::iJobEarnMoney[Idx(DEFINE::JOB::MODEL)], 7);
    EXPECT_EQ(DEFINE::iJobEarnMoney[Idx(DEFINE::JOB::HERO)], 46);
    EXPECT_EQ(DEFINE::iJobEarnMoney[Idx(DEFINE::JOB::YUZIRO)], 70);
}

TEST(DefineJobs, EachJobDressesItsOutfitSlots) {
    // Number of set flags in each job's row, by job number. The loop runs to kJobCount, so this
    // list has to grow along with the jobs.
    const int slotsPerJob[20] = {1, 1, 1, 12, 14, 11, 11, 10, 2, 3, 11, 12, 9, 9, 12, 9, 29, 6, 8, 2};
    for (size_t job = 0; job < DEFINE::kJobCount; ++job) {
        SCOPED_TRACE(job);
        const auto& row = DEFINE::JOB_MUSCLE[job];
        EXPECT_EQ(std::count(row.begin(), row.end(), true), slotsPerJob[job]);
    }
    // The count says how many slots are set but not which, so single slots are checked too. Slots
    // 34 and 35 lie beyond the last MUSCLE value, 33, so a row is longer than the list of body
    // parts.
    const auto& laundry = DEFINE::JOB_MUSCLE[Idx(DEFINE::JOB::LAUNDRY)];
    EXPECT_TRUE(laundry[4] && laundry[5] && laundry[8] && laundry[9] && laundry[35]);
    EXPECT_FALSE(laundry[34] || laundry[29] || laundry[6]);
    // Slots 17 and 24 are set while 18 and 23 are clear, which catches a run of flags shifted by
    // one on either side of that gap.
    const auto& hero = DEFINE::JOB_MUSCLE[Idx(DEFINE::JOB::HERO)];
    EXPECT_TRUE(hero[0] && hero[17] && hero[24] && hero[34]);
    EXPECT_FALSE(hero[18] || hero[23] || hero[35]);
    const auto& nerd = DEFINE::JOB_MUSCLE[Idx(DEFINE::JOB::MUSCLE_NERD)];
    EXPECT_TRUE(nerd[34]);
}

TEST(DefineHomes, PricesAndBonusesSumToTheirDesignTotals) {
    EXPECT_EQ(BigSumOf(DEFINE::iHomeNeedPoint, 27), T_BigInteger(122572000));
    // Adding the first 22 rows separately shows where a wrong price lies. The full 27 rows come to
    // 122572000 and these to 36310000, so rows 22 to 26 hold the remaining 86262000.
    EXPECT_EQ(BigSumOf(DEFINE::iHomeNeedPoint, DEFINE::MAX_HOME), T_BigInteger(36310000));
    EXPECT_EQ(SumOf(DEFINE::iHomeBuffVar), 6118);
    EXPECT_EQ(BigSumOf(DEFINE::iVehicleNeedPoint, 26), T_BigInteger(249710000));
    // The same split for vehicles: 249710000 less 94250000 leaves 155460000 for rows 22 to 25.
    EXPECT_EQ(BigSumOf(DEFINE::iVehicleNeedPoint, DEFINE::MAX_VEHICLE), T_BigInteger(94250000));
    EXPECT_EQ(SumOf(DEFINE::iVehicleBuffVar), 1654);
}

TEST(DefineHomes, TellingRows) {
    EXPECT_EQ(DEFINE::iHomeNeedPoint[0], T_BigInteger(0));  // owned from the start
    EXPECT_EQ(DEFINE::iHomeNeedPoint[1], T_BigInteger(1500));
    // Row 21 is the last one below MAX_HOME, which is 22.
    EXPECT_EQ(DEFINE::iHomeNeedPoint[21], T_BigInteger(9000000));
    EXPECT_EQ(DEFINE::iHomeBuffVar[5], 20);
    EXPECT_EQ(DEFINE::iHomeBuffVar[26], 900);
    // Unlike the first home, the first vehicle has a price.
    EXPECT_EQ(DEFINE::iVehicleNeedPoint[0], T_BigInteger(3000));
    EXPECT_EQ(DEFINE::iVehicleNeedPoint[21], T_BigInteger(22086000));
    EXPECT_EQ(DEFINE::iVehicleBuffVar[0], 2);
    EXPECT_EQ(DEFINE::iVehicleBuffVar[21], 260);
}

TEST(DefineSkills, ValuesCoolTimesAndUnlockLevels) {
    // Compares the two rows entry by entry, so the total on the next line holds for both skills.
    EXPECT_EQ(DEFINE::iSkillVal[Idx(DEFINE::SKILL::MEDITATION)],
              DEFINE::iSkillVal[Idx(DEFINE::SKILL::PROTEIN)]);
    EXPECT_EQ(SumOf(DEFINE::iSkillVal[Idx(DEFINE::SKILL::MEDITATION)]), 5700);
    EXPECT_EQ(DEFINE::iSkillVal[0][0], 300);
    EXPECT_EQ(DEFINE::iSkillVal[0][9], 840);
    EXPECT_EQ(SumOf(DEFINE::iSkillVal[Idx(DEFINE::SKILL::STEROID)]), 95000);
    EXPECT_EQ(DEFINE::iSkillVal[2][9], 14000);
    EXPECT_EQ(DEFINE::fSkillCoolTime, (std::array<float, 4>{1800.0f, 3600.0f, 7200.0f, 900.0f}));
    // Three levels against four cool times: RECHARGE is skill 3 and has no entry here, so it must
    // not be used as an index into this table.
    EXPECT_EQ(DEFINE::iSkillUnlockLevel, (std::array<int, 3>{2, 15, 30}));
}

TEST(DefineSkills, PricesIncludingTheOneAboveSignedSixtyFourBitsAreExact) {
    EXPECT_EQ(BigSumOf(DEFINE::SkillPrice, 10), Dec("10001101001001105600"));
    EXPECT_EQ(DEFINE::SkillPrice[0], T_BigInteger(100));
    EXPECT_EQ(DEFINE::SkillPrice[5], T_BigInteger(1000000000));
    EXPECT_EQ(DEFINE::SkillPrice[6], T_BigInteger(1000000000000LL));
    const T_BigInteger last = DEFINE::SkillPrice[9];
    // Ten to the 19th lies above the signed 64-bit maximum of about 9.22e18 but below the unsigned
    // one of about 1.84e19, hence the ULL suffix.
    EXPECT_EQ(last, T_BigInteger(10000000000000000000ULL));
    EXPECT_EQ(last.ToString(), "10000000000000000000");
    // Forced into a signed 64-bit integer, this price would typically wrap to
    // -8446744073709551616. The comparison and the sign check would both catch that.
    EXPECT_GT(last, T_BigInteger(std::numeric_limits<int64_t>::max()));
    EXPECT_FALSE(last.IsNegative());
}

TEST(DefineAchievements, ThresholdsSumToTheirDesignTotalAndRise) {
    T_BigInteger total;
    for (size_t k = 0; k < DEFINE::kAchievementCount; ++k) {
        SCOPED_TRACE(k);
        const auto& tiers = DEFINE::ACHIVEMENT_AMOUNT[k];
        for (size_t t = 0; t < tiers.size(); ++t) {
            total += tiers[t];
            // The first tier has nothing before it to compare with. From the second on, a tier
            // must be strictly larger, so equal neighbours fail too.
            if (t > 0) {
                EXPECT_LT(tiers[t - 1], tiers[t]);
            }
        }
    }
    // The two top tiers of HAVEENERGY, 14000000000000000000 and 620000000000000000, make up nearly
    // the whole total. The other tiers share the remaining 526044618839302.
    EXPECT_EQ(total, Dec("14620526044618839302"));
}

TEST(DefineAchievements, EnergyBalanceTopTierIsAboveSignedSixtyFourBitsAndExact) {
    const auto& energy = DEFINE::ACHIVEMENT_AMOUNT[Idx(DEFINE::ACHIVEMENT::HAVEENERGY)];
    EXPECT_EQ(energy[4], T_BigInteger(14000000000000000000ULL));
    // Checks the digits as text as well, so an error in printing large values shows up apart from
    // one in storing them.
    EXPECT_EQ(energy[4].ToString(), "14000000000000000000");
    EXPECT_GT(energy[4], T_BigInteger(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(energy[3], Dec("620000000000000000"));
    EXPECT_EQ(energy[0], T_BigInteger(1900000));
}

TEST(DefineAchievements, MuscleRowsStepByOneLevelPerGroup) {
    // Tiers of the first group; a later group adds its own number to each. Group 8 therefore has
    // 10, 20, 80, 130 and 190.
    const int base[5] = {2, 12, 72, 122, 182};
    for (size_t group = 0; group < DEFINE::kMuscleCount; ++group) {
        SCOPED_TRACE(group);
        // Adding the group number works because the muscle achievements are consecutive: CHESTLV
        // is 13, so group 8 reads row 21.
        const auto& tiers = DEFINE::ACHIVEMENT_AMOUNT[Idx(DEFINE::ACHIVEMENT::CHESTLV) + group];
        for (size_t t = 0; t < 5; ++t) EXPECT_EQ(tiers[t], T_BigInteger(base[t] + static_cast<int>(group)));
    }
    const auto& taps = DEFINE::ACHIVEMENT_AMOUNT[Idx(DEFINE::ACHIVEMENT::TAPCNT)];
    EXPECT_EQ(taps[4], T_BigInteger(1000000000000LL));
    const auto& income = DEFINE::ACHIVEMENT_AMOUNT[Idx(DEFINE::ACHIVEMENT::WAITENERGY)];
    EXPECT_EQ(income[1], T_BigInteger(3207));
    EXPECT_EQ(income[4], T_BigInteger(9698214));
}

TEST(DefineTutorial, ChaptersHoldTwelveStepsInAll) {
    int steps = 0;
    // An entry is the number of a chapter's last step, counted from 0, so its length is one more:
    // 2 + 3 + 2 + 2 + 3 = 12.
    for (int last : DEFINE::TUTO_MAX_SUB) steps += last + 1;
    EXPECT_EQ(steps, static_cast<int>(DEFINE::kTutorialStepCount));
    EXPECT_EQ(DEFINE::TUTO_MAX_SUB, (std::array<int, 5>{1, 2, 1, 1, 2}));
}

TEST(DefineColors, SkinAndHairAreEightBitChannelsOverTwoFiftyFiveAndOpaque) {
    struct Rgb {
        int r, g, b;
    };
    const Rgb skin[5] = {{255, 234, 203}, {255, 217, 176}, {174, 126, 73}, {122, 75, 47}, {162, 246, 43}};
    const Rgb hair[5] = {{219, 219, 219}, {255, 207, 0}, {207, 71, 42}, {113, 74, 31}, {60, 56, 52}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Multiplying back by 255 lets the expected colours stay whole numbers. A channel such as
        // 234/255 has no exact float form, so the comparison allows a few units of rounding; alpha
        // is exactly 1 and is compared as such.
        EXPECT_FLOAT_EQ(DEFINE::SKIN_COLOR[i].r * 255.0f, static_cast<float>(skin[i].r));
        EXPECT_FLOAT_EQ(DEFINE::SKIN_COLOR[i].g * 255.0f, static_cast<float>(skin[i].g));
        EXPECT_FLOAT_EQ(DEFINE::SKIN_COLOR[i].b * 255.0f, static_cast<float>(skin[i].b));
        EXPECT_EQ(DEFINE::SKIN_COLOR[i].a, 1.0f);
        EXPECT_FLOAT_EQ(DEFINE::HAIR_COLOR[i].r * 255.0f, static_cast<float>(hair[i].r));
        EXPECT_FLOAT_EQ(DEFINE::HAIR_COLOR[i].g * 255.0f, static_cast<float>(hair[i].g));
        EXPECT_FLOAT_EQ(DEFINE::HAIR_COLOR[i].b * 255.0f, static_cast<float>(hair[i].b));
        EXPECT_EQ(DEFINE::HAIR_COLOR[i].a, 1.0f);
    }
    EXPECT_EQ(DEFINE::BG_COLOR[0], (core::Color{0.023f, 0.411f, 0.658f, 1.0f}));
    EXPECT_EQ(DEFINE::BG_COLOR[5], (core::Color{0.282f, 0.0f, 0.572f, 1.0f}));
}

TEST(DefineBody, ScalePairsMatchTheirTellingRows) {
    using core::Vector3;
    // Scale tables hold one row per left/right pair, so the part number is halved: CHESTL gives
    // row 1.
    const size_t chest = Idx(DEFINE::MUSCLE::CHESTL) / 2;
    EXPECT_EQ(DEFINE::MUSCLE_SCALE_MIN[chest], (Vector3{0.1f, 0.9f, 1.0f}));
    // Only the width differs between the two ends, 0.1 against 0.75; the height stays at 0.9.
    EXPECT_EQ(DEFINE::MUSCLE_SCALE_MAX[chest], (Vector3{0.75f, 0.9f, 1.0f}));
    EXPECT_EQ(DEFINE::MUSCLE_SCALE_MIN[0], (Vector3{0.02f, 0.11f, 1.0f}));
    EXPECT_EQ(DEFINE::MUSCLE_SCALE_MAX[Idx(DEFINE::MUSCLE::ABSL_02) / 2], (Vector3{0.45f, 0.55f, 1.0f}));
    EXPECT_EQ(DEFINE::MUSCLE_SCALE_MIN[Idx(DEFINE::MUSCLE::FOOTL) / 2], (Vector3{0.2f, 0.4f, 1.0f}));
    EXPECT_EQ(DEFINE::MUSCLE_SCALE_MAX[Idx(DEFINE::MUSCLE::PANTSL) / 2], (Vector3{0.53f, 1.0f, 1.0f}));
    float sumMin = 0.0f, sumMax = 0.0f;
    for (size_t i = 0; i < DEFINE::kBodyPairCount; ++i) {
        EXPECT_EQ(DEFINE::MUSCLE_SCALE_MIN[i].z, 1.0f) << i;
        // Adds x and y only, as z is a constant 1 in this table and is checked on its own.
        sumMin += DEFINE::MUSCLE_SCALE_MIN[i].x + DEFINE::MUSCLE_SCALE_MIN[i].y;
        sumMax += DEFINE::MUSCLE_SCALE_MAX[i].x + DEFINE::MUSCLE_SCALE_MAX[i].y;
    }
    // Repeated float additions round a little, so the totals get a tolerance. It stays far below
    // 0.01, the least by which a change in the second decimal would move a sum.
    EXPECT_NEAR(sumMin, 9.71f, 1e-4f);
    EXPECT_NEAR(sumMax, 22.28f, 1e-4f);
}

TEST(DefineBody, PositionOffsetsAreZeroExceptForTheMovedParts) {
    using core::Vector3;
    // Five left/right pairs have an offset. The loop skips them and requires a zero vector
    // everywhere else, so a value that slips into a neighbouring row is noticed.
    const std::set<size_t> moved = {0, 1, 4, 5, 8, 9, 10, 11, 30, 31};
    for (size_t part = 0; part < DEFINE::kBodyPartCount; ++part) {
        if (moved.contains(part)) continue;
        EXPECT_EQ(DEFINE::MUSCLE_POSITION_MIN[part], Vector3{}) << part;
        EXPECT_EQ(DEFINE::MUSCLE_POSITION_MAX[part], Vector3{}) << part;
    }
    EXPECT_EQ(DEFINE::MUSCLE_POSITION_MIN[1], (Vector3{0.045f, 0.0f, 1.0f}));
    EXPECT_EQ(DEFINE::MUSCLE_POSITION_MAX[0], (Vector3{-0.013f, 0.0f, 1.0f}));
    EXPECT_EQ(DEFINE::MUSCLE_POSITION_MIN[5], (Vector3{0.7f, 0.0f, 0.0f}));
    EXPECT_EQ(DEFINE::MUSCLE_POSITION_MAX[9], (Vector3{1.0f, 0.0f, 0.0f}));
    // Positions are stored per part, not per pair, because the two sides can differ: parts 10 and
    // 11 share x, but y is 0.218 on one and -0.218 on the other.
    EXPECT_EQ(DEFINE::MUSCLE_POSITION_MIN[10], (Vector3{0.65f, 0.218f, 0.0f}));
    EXPECT_EQ(DEFINE::MUSCLE_POSITION_MAX[10], (Vector3{0.6f, 1.15f, 0.0f}));
    EXPECT_EQ(DEFINE::MUSCLE_POSITION_MIN[11], (Vector3{0.65f, -0.218f, 0.0f}));
    EXPECT_EQ(DEFINE::MUSCLE_POSITION_MAX[11], (Vector3{0.6f, -1.15f, 0.0f}));
    // For this pair x stays at -0.08 and y moves away from zero, from 0.11 to 0.4 on the left and
    // mirrored on the right.
    EXPECT_EQ(DEFINE::MUSCLE_POSITION_MIN[30], (Vector3{-0.08f, 0.11f, 0.0f}));
    EXPECT_EQ(DEFINE::MUSCLE_POSITION_MAX[30], (Vector3{-0.08f, 0.4f, 0.0f}));
    EXPECT_EQ(DEFINE::MUSCLE_POSITION_MIN[31], (Vector3{-0.08f, -0.11f, 0.0f}));
    EXPECT_EQ(DEFINE::MUSCLE_POSITION_MAX[31], (Vector3{-0.08f, -0.4f, 0.0f}));
}

}  // namespace
