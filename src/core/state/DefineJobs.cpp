// Jobs, indexed by DEFINE::JOB: the muscle points each needs (three entries past the last job), the
// money it pays per second, and the outfit slots it dresses (0-33 body parts, 34 and 35 two more).
#include "core/state/DEFINE.h"
#include "core/state/TableRuns.h"

namespace Quellin::Global {
namespace {
using tables::FlagSpans;
constexpr size_t kSlots = DEFINE::kOutfitSlotCount;

// clang-format off
constexpr std::array<std::array<bool, kSlots>, DEFINE::kJobCount> kJobMuscle{
    FlagSpans<kSlots>({{34, 34}}),                                                  // 0 MUSCLE_NERD
    FlagSpans<kSlots>({{34, 34}}),                                                  // 1 WORKER
    FlagSpans<kSlots>({{34, 34}}),                                                  // 2 DELIVERYMAN
    FlagSpans<kSlots>({{0, 3}, {14, 17}, {30, 33}}),                                // 3 TRAINER
    FlagSpans<kSlots>({{0, 3}, {12, 12}, {13, 13}, {26, 33}}),                      // 4 MODEL
    FlagSpans<kSlots>({{8, 8}, {9, 9}, {26, 34}}),                                  // 5 STRONGMAN
    FlagSpans<kSlots>({{8, 8}, {9, 9}, {26, 34}}),                                  // 6 FIGHTER
    FlagSpans<kSlots>({{0, 3}, {14, 17}, {32, 32}, {33, 33}}),                      // 7 FLORIST
    FlagSpans<kSlots>({{32, 32}, {33, 33}}),                                        // 8 BODYBUILDER
    FlagSpans<kSlots>({{32, 34}}),                                                  // 9 CHEF
    FlagSpans<kSlots>({{8, 8}, {9, 9}, {24, 27}, {30, 34}}),                        // 10 PROWRESTLER
    FlagSpans<kSlots>({{24, 35}}),                                                  // 11 ACTOR
    FlagSpans<kSlots>({{4, 4}, {5, 5}, {8, 8}, {9, 9}, {30, 33}, {35, 35}}),        // 12 LAUNDRY
    FlagSpans<kSlots>({{24, 24}, {25, 25}, {28, 33}, {35, 35}}),                    // 13 GLADIATOR
    FlagSpans<kSlots>({{24, 35}}),                                                  // 14 SPECIAL_FORCE
    FlagSpans<kSlots>({{0, 3}, {12, 12}, {13, 13}, {32, 34}}),                      // 15 JUICY
    FlagSpans<kSlots>({{0, 17}, {24, 34}}),                                         // 16 HERO
    FlagSpans<kSlots>({{30, 35}}),                                                  // 17 KEYBOARD_WARRIOR
    FlagSpans<kSlots>({{0, 3}, {24, 24}, {25, 25}, {28, 28}, {29, 29}}),            // 18 SUPER_HERO
    FlagSpans<kSlots>({{34, 34}, {35, 35}}),                                        // 19 YUZIRO
};
// clang-format on

}  // namespace

const std::array<T_BigInteger, 23> DEFINE::iJobNeedPoint{
    10,   50,   100,  150, 200,  250,  300,  350,  400,  500,   // jobs 0-9
    600,  700,  800,  900, 1000, 1100, 1200, 1300, 1350, 1400,  // jobs 10-19
    1450, 1500, 1550,                                           // past the last job
};

const std::array<int, DEFINE::kJobCount> DEFINE::iJobEarnMoney{
    2,  3,  4,  5,  7,  9,  11, 13, 15, 18,  // jobs 0-9
    21, 24, 27, 30, 35, 40, 46, 53, 61, 70,  // jobs 10-19
};

const std::array<std::array<bool, DEFINE::kOutfitSlotCount>, DEFINE::kJobCount> DEFINE::JOB_MUSCLE =
    kJobMuscle;

}  // namespace Quellin::Global
