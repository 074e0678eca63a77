// Enumeration values: other parts index tables and store numbers by them, so a reordered or missing
// enumerator shifts everything after it.
#include <gtest/gtest.h>

#include <utility>

#include "core/state/DEFINE.h"

namespace {
using Quellin::Global::DEFINE;
using Quellin::Global::Idx;

// Pins the numeric values of the enumerations nested in DEFINE, which the table tests use as row
// numbers through Idx. The first test collects the NONE and NUM of sixteen enumerations as plain
// ints in EnumShape rows and checks them against a parallel list of counts. The others go further
// in: fixed positions, the offset between muscle groups and their achievements, and the even/odd
// layout of body parts. The tests share no state and can run in any order.
struct EnumShape {
    const char* name;
    int none;
    int num;
};

// With NONE at -1, plain counting puts the first real enumerator at 0, and NUM, standing last,
// then equals the number of real ones. SCENE, for example, runs from 0 to PVP at 7, so its NUM is
// 8.
TEST(DefineEnums, EachHasNoneMinusOneAndNumEqualToItsCount) {
    const EnumShape cases[] = {
        {"VERSION", static_cast<int>(DEFINE::VERSION::NONE), static_cast<int>(DEFINE::VERSION::NUM)},
        {"SCENE", static_cast<int>(DEFINE::SCENE::NONE), static_cast<int>(DEFINE::SCENE::NUM)},
        {"VISITOR", static_cast<int>(DEFINE::VISITOR::NONE), static_cast<int>(DEFINE::VISITOR::NUM)},
        {"POPUP", static_cast<int>(DEFINE::POPUP::NONE), static_cast<int>(DEFINE::POPUP::NUM)},
        {"SLIDE", static_cast<int>(DEFINE::SLIDE::NONE), static_cast<int>(DEFINE::SLIDE::NUM)},
        {"MUSCLE", static_cast<int>(DEFINE::MUSCLE::NONE), static_cast<int>(DEFINE::MUSCLE::NUM)},
        {"MUSCLE_UP", static_cast<int>(DEFINE::MUSCLE_UP::NONE), static_cast<int>(DEFINE::MUSCLE_UP::NUM)},
        {"BONE", static_cast<int>(DEFINE::BONE::NONE), static_cast<int>(DEFINE::BONE::NUM)},
        {"LEVELUP_TYPE", static_cast<int>(DEFINE::LEVELUP_TYPE::NONE),
         static_cast<int>(DEFINE::LEVELUP_TYPE::NUM)},
        {"JOB", static_cast<int>(DEFINE::JOB::NONE), static_cast<int>(DEFINE::JOB::NUM)},
        {"SKILL", static_cast<int>(DEFINE::SKILL::NONE), static_cast<int>(DEFINE::SKILL::NUM)},
        {"SHOP", static_cast<int>(DEFINE::SHOP::NONE), static_cast<int>(DEFINE::SHOP::NUM)},
        {"AD", static_cast<int>(DEFINE::AD::NONE), static_cast<int>(DEFINE::AD::NUM)},
        {"ACHIVEMENT", static_cast<int>(DEFINE::ACHIVEMENT::NONE), static_cast<int>(DEFINE::ACHIVEMENT::NUM)},
        {"PVP_STATE", static_cast<int>(DEFINE::PVP_STATE::NONE), static_cast<int>(DEFINE::PVP_STATE::NUM)},
        {"PLAYER_STATE", static_cast<int>(DEFINE::PLAYER_STATE::NONE),
         static_cast<int>(DEFINE::PLAYER_STATE::NUM)},
    };
    // Matched to cases by position, so a new enumeration needs its row and its count at the same
    // place in both lists.
    const int counts[] = {2, 8, 3, 23, 5, 34, 9, 8, 3, 20, 4, 2, 5, 22, 8, 4};
    // ASSERT stops the test here on a length mismatch; the loop below runs to the size of cases
    // and would read past the end of a shorter counts.
    ASSERT_EQ(std::size(cases), std::size(counts));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(cases[i].none, -1);
        EXPECT_EQ(cases[i].num, counts[i]);
    }
}

// Two swapped enumerators leave NUM unchanged, so fixed positions inside the enumerations are
// checked as well.
TEST(DefineEnums, LastAndTellingEnumeratorsSitWhereTheTablesExpectThem) {
    EXPECT_EQ(static_cast<int>(DEFINE::VERSION::IOS), 1);
    EXPECT_EQ(static_cast<int>(DEFINE::SCENE::GAME), 2);
    EXPECT_EQ(static_cast<int>(DEFINE::SCENE::MINI1), 3);
    EXPECT_EQ(static_cast<int>(DEFINE::SCENE::PVP), 7);
    EXPECT_EQ(static_cast<int>(DEFINE::POPUP::POPUP_MINIGAME), 10);
    EXPECT_EQ(static_cast<int>(DEFINE::POPUP::POPUP_DAILYBONUS_EVENT2), 21);
    // One past POPUP_DAILYBONUS_EVENT2, so it lies beyond the 22 rows of POPUP_NAME.
    EXPECT_EQ(static_cast<int>(DEFINE::POPUP::POPUP_ATT_REQUEST), 22);
    EXPECT_EQ(static_cast<int>(DEFINE::SLIDE::SLIDE_SHOP), 4);
    EXPECT_EQ(static_cast<int>(DEFINE::MUSCLE::ARM_UPPERL), 10);
    EXPECT_EQ(static_cast<int>(DEFINE::MUSCLE::ABSL_00), 18);
    EXPECT_EQ(static_cast<int>(DEFINE::MUSCLE::LEG_UPPERL), 30);
    // The last body part: 34 parts numbered 0 to 33, which make 17 left/right pairs.
    EXPECT_EQ(static_cast<int>(DEFINE::MUSCLE::PANTSR), 33);
    EXPECT_EQ(static_cast<int>(DEFINE::MUSCLE_UP::ABS), 3);
    EXPECT_EQ(static_cast<int>(DEFINE::MUSCLE_UP::LEG_LOWER), 8);
    EXPECT_EQ(static_cast<int>(DEFINE::BONE::HANDL), 4);
    EXPECT_EQ(static_cast<int>(DEFINE::BONE::LEG_UPPERR), 7);
    EXPECT_EQ(static_cast<int>(DEFINE::LEVELUP_TYPE::BOTH), 2);
    EXPECT_EQ(static_cast<int>(DEFINE::JOB::BODYBUILDER), 8);
    EXPECT_EQ(static_cast<int>(DEFINE::JOB::YUZIRO), 19);
    EXPECT_EQ(static_cast<int>(DEFINE::SKILL::RECHARGE), 3);
    EXPECT_EQ(static_cast<int>(DEFINE::SHOP::MONEY), 1);
    EXPECT_EQ(static_cast<int>(DEFINE::AD::AD_MINI), 4);
    // The last achievement before the muscle ones, which start at 13.
    EXPECT_EQ(static_cast<int>(DEFINE::ACHIVEMENT::TAPCNT), 12);
    EXPECT_EQ(static_cast<int>(DEFINE::PVP_STATE::SHOW_RESULT), 7);
    EXPECT_EQ(static_cast<int>(DEFINE::PLAYER_STATE::RESULT), 3);
}

TEST(DefineEnums, MuscleAchievementsFollowTheMuscleGroupsInOrder) {
    const std::pair<DEFINE::MUSCLE_UP, DEFINE::ACHIVEMENT> pairs[] = {
        {DEFINE::MUSCLE_UP::CHEST, DEFINE::ACHIVEMENT::CHESTLV},
        {DEFINE::MUSCLE_UP::SHOULDER, DEFINE::ACHIVEMENT::SHOULDERLV},
        {DEFINE::MUSCLE_UP::LATISSIMUS, DEFINE::ACHIVEMENT::LATISSIMUSLV},
        {DEFINE::MUSCLE_UP::ABS, DEFINE::ACHIVEMENT::ABSLV},
        {DEFINE::MUSCLE_UP::ARM_UPPER, DEFINE::ACHIVEMENT::ARM_UPPERLV},
        {DEFINE::MUSCLE_UP::ARM_LOWER, DEFINE::ACHIVEMENT::ARM_LOWERLV},
        {DEFINE::MUSCLE_UP::HIP, DEFINE::ACHIVEMENT::HIPLV},
        {DEFINE::MUSCLE_UP::LEG_UPPER, DEFINE::ACHIVEMENT::LEG_UPPERLV},
        {DEFINE::MUSCLE_UP::LEG_LOWER, DEFINE::ACHIVEMENT::LEG_LOWERLV},
    };
    for (const auto& [group, achievement] : pairs) {
        SCOPED_TRACE(static_cast<int>(group));
        // Muscle achievements form one block starting at CHESTLV = 13, so code can add a group
        // number to reach a row. ABS is group 3, which gives ABSLV = 16; LEG_LOWER is 8, which
        // gives 21, the last value before NUM.
        EXPECT_EQ(Idx(achievement), 13 + Idx(group));
    }
}

TEST(DefineEnums, BodyPartsComeInLeftRightPairs) {
    // The scale tables are looked up by part / 2, so each left part must be even and its right one next.
    EXPECT_EQ(Idx(DEFINE::MUSCLE::NECK_L) / 2, 0u);
    // Integer division gives the pair number: 2 and 3 both give 1. It can't tell left from right,
    // which is why parity and adjacency are checked separately for the upper legs below.
    EXPECT_EQ(Idx(DEFINE::MUSCLE::CHESTR) / 2, 1u);
    EXPECT_EQ(Idx(DEFINE::MUSCLE::ABSL_02) / 2, 11u);
    EXPECT_EQ(Idx(DEFINE::MUSCLE::LEG_UPPERL) % 2, 0u);
    EXPECT_EQ(Idx(DEFINE::MUSCLE::LEG_UPPERR), Idx(DEFINE::MUSCLE::LEG_UPPERL) + 1);
    EXPECT_EQ(Idx(DEFINE::MUSCLE::PANTSR) / 2, 16u);
}

}  // namespace
