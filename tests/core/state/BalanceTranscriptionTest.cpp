// Every balance table checked whole, row by row, against a transcription of the design written out
// here by hand. The transcription is the reference: it is never built from the tables it checks, so a
// swapped pair of rows, a shifted run or one mistyped entry fails with the index that differs.
//
// Contents
//   1. Helpers: run-length expansion, decimal big numbers
//   2. Level tables (muscle and mental)
//   3. Jobs, homes and vehicles
//   4. Skills, achievements, tutorial
//   5. Colours, body growth vectors, job outfits
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/state/DEFINE.h"

namespace {
using Quellin::Global::DEFINE;

// --- 1. Helpers ------------------------------------------------------------------------------------

// One run "a–b: v" of a run-length table.
struct Range {
    // Both ends are inclusive, so {4, 5, 60} stands for two entries. The outfit test reuses the
    // type for slot ranges, where only the ends count and value is not read.
    int from;
    int to;
    int value;
};

// Writes the runs out into one value per index. Each run must start at the current length: after
// {0, 0, 0} and {1, 1, 60} the list holds two values, so the next run has to start at 2. A gap or
// an overlap in the transcription is reported as its own failure, and the expansion goes on, so
// later entries may then appear shifted.
std::vector<int> Expand(std::initializer_list<Range> runs) {
    std::vector<int> out;
    for (const Range& r : runs) {
        EXPECT_EQ(r.from, static_cast<int>(out.size())) << "the transcription's runs must be contiguous";
        for (int i = r.from; i <= r.to; ++i) out.push_back(r.value);
    }
    return out;
}

// Sizes are compared first, because the loop indexes the table by the expected length and would
// run past the end of a shorter one. ASSERT_EQ returns from this helper only, so a test that calls
// it for several tables still checks the rest. Mismatched entries do not stop the loop, which
// makes a shifted run visible as a row of failures and a single typo as one.
template <typename Table>
void ExpectWhole(const Table& table, const std::vector<int>& expected, const char* name) {
    ASSERT_EQ(table.size(), expected.size()) << name;
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(table[i], expected[i]) << name << "[" << i << "]";
}

// Takes decimal text because some amounts, such as the last skill price, are too large for a
// signed 64-bit integer literal.
T_BigInteger Dec(const std::string& text) {
    return T_BigInteger(text.c_str(), 10);
}

// The same check for big-number tables, with the size guard for the same reason. Equality also
// depends on stored length, so a table entry padded with zero words fails even if it prints the
// same digits. The message prints both numbers in decimal, as a bare comparison would not show
// them readably.
template <typename Table>
void ExpectWholeBig(const Table& table, const std::vector<std::string>& expected, const char* name) {
    ASSERT_EQ(table.size(), expected.size()) << name;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(table[i] == Dec(expected[i]))
            << name << "[" << i << "] is " << table[i].ToString() << ", expected " << expected[i];
}

// --- 2. Level tables -------------------------------------------------------------------------------

TEST(BalanceTranscription, MuscleCostRunsEntryByEntry) {
    // 27 runs cover indices 0 to 200, so the table must have 201 entries, with 0 in entry 0. The
    // values are not monotone at the start: 60, 100, 80, 60, then a steady fall to 4. When a run
    // is edited, its neighbours must be moved too, or Expand reports the break.
    ExpectWhole(
        DEFINE::iMuscleCostVar,
        Expand({{0, 0, 0},      {1, 1, 60},     {2, 2, 100},    {3, 3, 80},    {4, 5, 60},    {6, 10, 50},
                {11, 15, 40},   {16, 20, 30},   {21, 25, 25},   {26, 30, 23},  {31, 40, 21},  {41, 50, 19},
                {51, 60, 18},   {61, 70, 17},   {71, 80, 16},   {81, 90, 15},  {91, 100, 14}, {101, 110, 13},
                {111, 120, 12}, {121, 130, 11}, {131, 140, 10}, {141, 150, 9}, {151, 160, 8}, {161, 170, 7},
                {171, 180, 6},  {181, 190, 5},  {191, 200, 4}}),
        "iMuscleCostVar");
}

TEST(BalanceTranscription, MuscleIncomeRunsEntryByEntry) {
    // Also 201 entries, but with other boundaries than the cost table, so runs cannot be copied
    // from one to the other. Values climb to 120 at entries 16 to 20 and then fall to 101, never
    // below 100 after entry 1.
    ExpectWhole(DEFINE::iMuscleEpcVar,
                Expand({{0, 0, 0},
                        {1, 1, 60},
                        {2, 5, 100},
                        {6, 10, 110},
                        {11, 15, 115},
                        {16, 20, 120},
                        {21, 30, 115},
                        {31, 40, 110},
                        {41, 50, 109},
                        {51, 60, 108},
                        {61, 80, 107},
                        {81, 100, 106},
                        {101, 120, 105},
                        {121, 140, 104},
                        {141, 160, 103},
                        {161, 180, 102},
                        {181, 200, 101}}),
                "iMuscleEpcVar");
}

TEST(BalanceTranscription, MentalTablesEntryByEntry) {
    // Entries 0 to 199, 200 in all. The value drops from 1500 at entry 1 to 20, rises to 30 for
    // entries 40 to 49 and then falls to 5 at the end.
    ExpectWhole(DEFINE::iMentalCostVar,
                Expand({{0, 0, 0},
                        {1, 1, 1500},
                        {2, 19, 20},
                        {20, 39, 25},
                        {40, 49, 30},
                        {50, 59, 25},
                        {60, 79, 20},
                        {80, 99, 15},
                        {100, 109, 10},
                        {110, 119, 9},
                        {120, 139, 8},
                        {140, 159, 7},
                        {160, 179, 6},
                        {180, 199, 5}}),
                "iMentalCostVar");
    // This table ends at entry 181 and so has 182 entries, 18 fewer than the cost table above. An
    // index that is valid for the cost table can therefore be past the end here.
    ExpectWhole(DEFINE::iMentalEpcVar,
                Expand({{0, 0, 0}, {1, 1, 1}, {2, 2, 1000}, {3, 4, 400}, {5, 7, 300}, {8, 181, 200}}),
                "iMentalEpcVar");
}

// --- 3. Jobs, homes and vehicles -------------------------------------------------------------------

TEST(BalanceTranscription, JobNeedsAndEarningsRowByRow) {
    // There are 23 needs but only 20 earnings below, and the outfit table also has 20 rows. Code
    // that walks these tables together has to stop at the shorter length. The steps between needs
    // are uneven: 40 first, then 50, later 100, and 50 again from 1300 on, so the rows cannot be
    // replaced by a formula.
    ExpectWholeBig(DEFINE::iJobNeedPoint, {"10",   "50",   "100",  "150",  "200",  "250",  "300",  "350",
                                           "400",  "500",  "600",  "700",  "800",  "900",  "1000", "1100",
                                           "1200", "1300", "1350", "1400", "1450", "1500", "1550"},
                   "iJobNeedPoint");
    ExpectWhole(DEFINE::iJobEarnMoney,
                {2, 3, 4, 5, 7, 9, 11, 13, 15, 18, 21, 24, 27, 30, 35, 40, 46, 53, 61, 70}, "iJobEarnMoney");
}

TEST(BalanceTranscription, HomePricesAndBonusesRowByRow) {
    // Prices and bonuses both have 27 rows, so one home index serves both tables. Row 0 costs 0
    // and still has a bonus of 2.
    ExpectWholeBig(DEFINE::iHomeNeedPoint,
                   {"0",       "1500",     "4500",     "9000",     "15000",    "24000",   "39000",
                    "63000",   "102000",   "167000",   "252000",   "384000",   "573000",  "840000",
                    "1200000", "1800000",  "2300000",  "3108000",  "4122000",  "5382000", "6924000",
                    "9000000", "11043000", "13207000", "16002000", "20002000", "26008000"},
                   "iHomeNeedPoint");
    ExpectWhole(DEFINE::iHomeBuffVar, {2,   4,   7,   10,  15,  20,  25,  30,  40,  50,  65,  80,  100, 120,
                                       140, 170, 200, 240, 280, 330, 380, 440, 500, 570, 650, 750, 900},
                "iHomeBuffVar");
}

TEST(BalanceTranscription, VehiclePricesAndBonusesRowByRow) {
    // There are 26 prices but 22 bonuses, unlike the homes, where the counts agree. An index from
    // the price table is a valid bonus index only up to 21.
    ExpectWholeBig(DEFINE::iVehicleNeedPoint,
                   {"3000",     "9000",     "18000",    "30000",    "48000",    "78000",    "126000",
                    "204000",   "324000",   "504000",   "768000",   "1146000",  "1674000",  "2394000",
                    "3554000",  "4608000",  "6216000",  "8244000",  "10764000", "13854000", "17598000",
                    "22086000", "27414000", "33682000", "40682000", "53682000"},
                   "iVehicleNeedPoint");
    ExpectWhole(DEFINE::iVehicleBuffVar,
                {2, 4, 6, 8, 10, 13, 16, 20, 25, 30, 40, 50, 60, 70, 80, 100, 120, 140, 170, 200, 230, 260},
                "iVehicleBuffVar");
}

// --- 4. Skills, achievements, tutorial -------------------------------------------------------------

TEST(BalanceTranscription, SkillTablesRowByRow) {
    // Skills 0 and 1 share one list, 300 to 840 in steps of 60, so a change to only one of the two
    // tables fails here. Skill 2 runs on another scale, 5000 to 14000 in steps of 1000.
    const std::vector<int> timed{300, 360, 420, 480, 540, 600, 660, 720, 780, 840};
    ExpectWhole(DEFINE::iSkillVal[0], timed, "iSkillVal[MEDITATION]");
    ExpectWhole(DEFINE::iSkillVal[1], timed, "iSkillVal[PROTEIN]");
    ExpectWhole(DEFINE::iSkillVal[2], {5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000},
                "iSkillVal[STEROID]");

    // Four cooldowns stand against three value rows above. Whole numbers of this size are exact in
    // a float, so plain equality is enough.
    const std::array<float, 4> cool{1800.0f, 3600.0f, 7200.0f, 900.0f};
    for (size_t i = 0; i < cool.size(); ++i) EXPECT_EQ(DEFINE::fSkillCoolTime[i], cool[i]) << "skill " << i;
    ExpectWhole(DEFINE::iSkillUnlockLevel, {2, 15, 30}, "iSkillUnlockLevel");
    // Ten prices, as many as the entries in each value row. The growth is irregular, from a factor
    // of 5 at the start to 10000 at the end, so each one is spelled out.
    ExpectWholeBig(DEFINE::SkillPrice,
                   {"100", "500", "5000", "100000", "1000000", "1000000000", "1000000000000",
                    "100000000000000", "1000000000000000", "10000000000000000000"},
                   "SkillPrice");
}

TEST(BalanceTranscription, AchievementThresholdsRowByRow) {
    // One row of five thresholds per achievement, and the row's position is its index, so
    // inserting a row in the middle renumbers those after it. The last nine rows, 13 to 21, differ
    // from each other by exactly one: row 13 is 2, 12, 72, 122, 182 and row 21 is 10, 20, 80, 130,
    // 190. Two of them swapped would be easy to miss by eye, but fail here at once.
    const std::vector<std::vector<std::string>> rows{
        {"5", "20", "80", "130", "190"},                // MENTALLV
        {"1", "3", "7", "12", "18"},                    // JOBLV
        {"1", "3", "7", "12", "18"},                    // HOMECNT
        {"1", "3", "7", "12", "18"},                    // VEHICLESCNT
        {"1", "3", "5", "10", "18"},                    // SHARECNT
        {"1", "10", "50", "100", "200"},                // ADCNT
        {"1", "10", "25", "50", "100"},                 // SLILLCNT
        {"45", "90", "270", "540", "1800"},             // MUSCLELV
        {"300", "3207", "49144", "709696", "9698214"},  // WAITENERGY
        {"1900000", "44500000000", "525000000000000", "620000000000000000",
         "14000000000000000000"},                                 // HAVEENERGY
        {"2", "5", "11", "21", "35"},                             // WAITEMONEY
        {"20000", "150000", "400000", "1400000", "4400000"},      // HAVEMONEY
        {"100", "1000", "100000", "100000000", "1000000000000"},  // TAPCNT
        {"2", "12", "72", "122", "182"},                          // CHESTLV
        {"3", "13", "73", "123", "183"},                          // SHOULDERLV
        {"4", "14", "74", "124", "184"},                          // LATISSIMUSLV
        {"5", "15", "75", "125", "185"},                          // ABSLV
        {"6", "16", "76", "126", "186"},                          // ARM_UPPERLV
        {"7", "17", "77", "127", "187"},                          // ARM_LOWERLV
        {"8", "18", "78", "128", "188"},                          // HIPLV
        {"9", "19", "79", "129", "189"},                          // LEG_UPPERLV
        {"10", "20", "80", "130", "190"},                         // LEG_LOWERLV
    };
    ASSERT_EQ(DEFINE::ACHIVEMENT_AMOUNT.size(), rows.size());
    for (size_t a = 0; a < rows.size(); ++a) {
        // The helper gets the same table name for each row, so the trace is what tells which
        // achievement failed.
        SCOPED_TRACE("achievement " + std::to_string(a));
        ExpectWholeBig(DEFINE::ACHIVEMENT_AMOUNT[a], rows[a], "ACHIVEMENT_AMOUNT");
    }
}

TEST(BalanceTranscription, TutorialChaptersHaveTwelveStepsInAll) {
    // The entries add up to 7, not 12. The totals agree when each entry is taken as the highest
    // sub-step counted from 0, giving 2 + 3 + 2 + 2 + 3 = 12. A change to one of the entries
    // therefore also calls for a new step count.
    ExpectWhole(DEFINE::TUTO_MAX_SUB, {1, 2, 1, 1, 2}, "TUTO_MAX_SUB");
    EXPECT_EQ(DEFINE::kTutorialStepCount, 12u);
}

// --- 5. Colours, body growth vectors, job outfits --------------------------------------------------

TEST(BalanceTranscription, SkinHairAndBackgroundColoursRowByRow) {
    const std::vector<std::array<int, 3>> skin{
        {255, 234, 203}, {255, 217, 176}, {174, 126, 73}, {122, 75, 47}, {162, 246, 43}};
    const std::vector<std::array<int, 3>> hair{
        {219, 219, 219}, {255, 207, 0}, {207, 71, 42}, {113, 74, 31}, {60, 56, 52}};
    // Both sizes are asserted before the loop, which walks skin and hair together with one index
    // and relies on both having five rows.
    ASSERT_EQ(DEFINE::SKIN_COLOR.size(), skin.size());
    ASSERT_EQ(DEFINE::HAIR_COLOR.size(), hair.size());
    for (size_t i = 0; i < skin.size(); ++i) {
        // Colours are stored as fractions and transcribed as bytes. Scaling back by 255 can leave
        // a rounding error in the last bits, so the comparison allows a few units in the last
        // place. Alpha needs no scaling and is compared exactly.
        EXPECT_FLOAT_EQ(DEFINE::SKIN_COLOR[i].r * 255.0f, static_cast<float>(skin[i][0])) << "skin " << i;
        EXPECT_FLOAT_EQ(DEFINE::SKIN_COLOR[i].g * 255.0f, static_cast<float>(skin[i][1])) << "skin " << i;
        EXPECT_FLOAT_EQ(DEFINE::SKIN_COLOR[i].b * 255.0f, static_cast<float>(skin[i][2])) << "skin " << i;
        EXPECT_FLOAT_EQ(DEFINE::HAIR_COLOR[i].r * 255.0f, static_cast<float>(hair[i][0])) << "hair " << i;
        EXPECT_FLOAT_EQ(DEFINE::HAIR_COLOR[i].g * 255.0f, static_cast<float>(hair[i][1])) << "hair " << i;
        EXPECT_FLOAT_EQ(DEFINE::HAIR_COLOR[i].b * 255.0f, static_cast<float>(hair[i][2])) << "hair " << i;
        EXPECT_EQ(DEFINE::SKIN_COLOR[i].a, 1.0f);
        EXPECT_EQ(DEFINE::HAIR_COLOR[i].a, 1.0f);
    }
    // Background colours are transcribed as fractions already, so they are compared without the
    // factor 255 used for skin and hair.
    const std::vector<std::array<float, 3>> bg{{0.023f, 0.411f, 0.658f}, {0.0f, 0.564f, 0.47f},
                                               {0.164f, 0.58f, 0.0f},    {0.698f, 0.333f, 0.0f},
                                               {0.67f, 0.07f, 0.0f},     {0.282f, 0.0f, 0.572f}};
    ASSERT_EQ(DEFINE::BG_COLOR.size(), bg.size());
    for (size_t i = 0; i < bg.size(); ++i) {
        EXPECT_FLOAT_EQ(DEFINE::BG_COLOR[i].r, bg[i][0]) << "bg " << i;
        EXPECT_FLOAT_EQ(DEFINE::BG_COLOR[i].g, bg[i][1]) << "bg " << i;
        EXPECT_FLOAT_EQ(DEFINE::BG_COLOR[i].b, bg[i][2]) << "bg " << i;
    }
}

// Checks each axis on its own, so a failure names the axis as well as the label the caller built
// from table and index.
void ExpectVector(const core::Vector3& v, std::array<float, 3> want, const std::string& what) {
    EXPECT_FLOAT_EQ(v.x, want[0]) << what << ".x";
    EXPECT_FLOAT_EQ(v.y, want[1]) << what << ".y";
    EXPECT_FLOAT_EQ(v.z, want[2]) << what << ".z";
}

TEST(BalanceTranscription, MuscleScaleVectorsPairByPair) {
    // {min}, {max} for pairs 0 (neck) to 16 (pants).
    const std::vector<std::pair<std::array<float, 3>, std::array<float, 3>>> pairs{
        {{0.02f, 0.11f, 1}, {0.65f, 0.8f, 1}}, {{0.1f, 0.9f, 1}, {0.75f, 0.9f, 1}},
        {{0.3f, 0.3f, 1}, {0.75f, 0.75f, 1}},  {{0.06f, 0.06f, 1}, {0.5f, 0.5f, 1}},
        {{0.05f, 0.7f, 1}, {1, 1, 1}},         {{0.06f, 0.7f, 1}, {1, 1, 1}},
        {{0.1f, 0.1f, 1}, {0.5f, 0.7f, 1}},    {{0.08f, 1, 1}, {0.65f, 1, 1}},
        {{0.1f, 0.5f, 1}, {0.55f, 0.8f, 1}},   {{0.06f, 0.55f, 1}, {0.55f, 0.55f, 1}},
        {{0.06f, 0.55f, 1}, {0.5f, 0.55f, 1}}, {{0.06f, 0.55f, 1}, {0.45f, 0.55f, 1}},
        {{0.2f, 0.4f, 1}, {0.3f, 0.5f, 1}},    {{0.06f, 0.06f, 1}, {0.3f, 0.3f, 1}},
        {{0.05f, 0.5f, 1}, {0.5f, 0.5f, 1}},   {{0.06f, 0.6f, 1}, {0.8f, 0.6f, 1}},
        {{0.11f, 0.6f, 1}, {0.53f, 1, 1}},
    };
    // 17 pairs, indexed by pair and not by single body part; the position tables below have 34
    // entries instead. z is 1 in both vectors of each pair, so growth changes only x and y, and in
    // some pairs, such as pair 7, only x.
    ASSERT_EQ(DEFINE::MUSCLE_SCALE_MIN.size(), pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        ExpectVector(DEFINE::MUSCLE_SCALE_MIN[i], pairs[i].first, "scale min " + std::to_string(i));
        ExpectVector(DEFINE::MUSCLE_SCALE_MAX[i], pairs[i].second, "scale max " + std::to_string(i));
    }
}

TEST(BalanceTranscription, MusclePositionOffsetsPartByPart) {
    // Every body part is (0, 0, 0) in both tables except these.
    const std::vector<std::tuple<size_t, std::array<float, 3>, std::array<float, 3>>> moved{
        {0, {0.045f, 0, 1}, {-0.013f, 0, 1}},
        {1, {0.045f, 0, 1}, {-0.013f, 0, 1}},
        {4, {0.7f, 0, 0}, {1, 0, 0}},
        {5, {0.7f, 0, 0}, {1, 0, 0}},
        {8, {0.7f, 0, 0}, {1, 0, 0}},
        {9, {0.7f, 0, 0}, {1, 0, 0}},
        {10, {0.65f, 0.218f, 0}, {0.6f, 1.15f, 0}},
        {11, {0.65f, -0.218f, 0}, {0.6f, -1.15f, 0}},
        {30, {-0.08f, 0.11f, 0}, {-0.08f, 0.4f, 0}},
        {31, {-0.08f, -0.11f, 0}, {-0.08f, -0.4f, 0}},
    };
    // Starts from 34 zero vectors and overwrites the ten listed parts, which means the other 24
    // are checked to be zero and not skipped. Neighbouring parts either share their offsets, like
    // 4 and 5, or mirror them in y, like 10 and 11 with 0.218 and -0.218. The part number indexes
    // this list directly, so it must stay below 34.
    std::vector<std::pair<std::array<float, 3>, std::array<float, 3>>> expected(34, {{0, 0, 0}, {0, 0, 0}});
    for (const auto& [part, lo, hi] : moved) expected[part] = {lo, hi};
    ASSERT_EQ(DEFINE::MUSCLE_POSITION_MIN.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ExpectVector(DEFINE::MUSCLE_POSITION_MIN[i], expected[i].first, "position min " + std::to_string(i));
        ExpectVector(DEFINE::MUSCLE_POSITION_MAX[i], expected[i].second, "position max " + std::to_string(i));
    }
}

TEST(BalanceTranscription, JobOutfitSlotsJobByJob) {
    const std::vector<std::vector<Range>> slots{
        {{34, 34, 1}},                                     // 0
        {{34, 34, 1}},                                     // 1
        {{34, 34, 1}},                                     // 2
        {{0, 3, 1}, {14, 17, 1}, {30, 33, 1}},             // 3
        {{0, 3, 1}, {12, 13, 1}, {26, 33, 1}},             // 4
        {{8, 9, 1}, {26, 34, 1}},                          // 5
        {{8, 9, 1}, {26, 34, 1}},                          // 6
        {{0, 3, 1}, {14, 17, 1}, {32, 33, 1}},             // 7
        {{32, 33, 1}},                                     // 8
        {{32, 34, 1}},                                     // 9
        {{8, 9, 1}, {24, 27, 1}, {30, 34, 1}},             // 10
        {{24, 35, 1}},                                     // 11
        {{4, 5, 1}, {8, 9, 1}, {30, 33, 1}, {35, 35, 1}},  // 12
        {{24, 25, 1}, {28, 33, 1}, {35, 35, 1}},           // 13
        {{24, 35, 1}},                                     // 14
        {{0, 3, 1}, {12, 13, 1}, {32, 34, 1}},             // 15
        {{0, 17, 1}, {24, 34, 1}},                         // 16
        {{30, 35, 1}},                                     // 17
        {{0, 3, 1}, {24, 25, 1}, {28, 29, 1}},             // 18
        {{34, 35, 1}},                                     // 19
    };
    ASSERT_EQ(DEFINE::JOB_MUSCLE.size(), slots.size());
    for (size_t job = 0; job < slots.size(); ++job) {
        // Starts with all 36 slots off and turns on the listed ranges, both ends included. Job 3
        // gets 0 to 3, 14 to 17 and 30 to 33, so 12 slots are on and 24 off. Unlike the runs given
        // to Expand, these may leave gaps, and slots in a gap are expected to be false. A range
        // must end at 35 or lower to stay inside the array.
        std::array<bool, 36> want{};
        for (const Range& r : slots[job])
            for (int s = r.from; s <= r.to; ++s) want[static_cast<size_t>(s)] = true;
        // Compares off slots too, so an outfit that covers one slot too many fails just like one
        // that misses a slot.
        for (size_t s = 0; s < want.size(); ++s)
            EXPECT_EQ(DEFINE::JOB_MUSCLE[job][s], want[s]) << "job " << job << " slot " << s;
    }
}

}  // namespace
