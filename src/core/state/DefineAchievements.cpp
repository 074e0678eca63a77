// Achievement tier thresholds, one row of five per DEFINE::ACHIVEMENT. A tier is reached when the
// progress value in GLOBAL::AchiveData reaches its threshold. Rows 13-21 count the level (iLevel, which
// starts at 1) of the nine muscle groups in order. Written as decimal text: HAVEENERGY's last tier is
// above the signed 64-bit range.
#include "core/state/DEFINE.h"

namespace Quellin::Global {
namespace {

std::array<T_BigInteger, DEFINE::kAchievementTiers> Tiers(std::string_view t1, std::string_view t2,
                                                          std::string_view t3, std::string_view t4,
                                                          std::string_view t5) {
    return {T_BigInteger(t1, 10), T_BigInteger(t2, 10), T_BigInteger(t3, 10), T_BigInteger(t4, 10),
            T_BigInteger(t5, 10)};
}

}  // namespace

// clang-format off
const std::array<std::array<T_BigInteger, DEFINE::kAchievementTiers>, DEFINE::kAchievementCount>
    DEFINE::ACHIVEMENT_AMOUNT{
    Tiers("5", "20", "80", "130", "190"),                               // 0 MENTALLV
    Tiers("1", "3", "7", "12", "18"),                                   // 1 JOBLV
    Tiers("1", "3", "7", "12", "18"),                                   // 2 HOMECNT
    Tiers("1", "3", "7", "12", "18"),                                   // 3 VEHICLESCNT
    Tiers("1", "3", "5", "10", "18"),                                   // 4 SHARECNT
    Tiers("1", "10", "50", "100", "200"),                               // 5 ADCNT
    Tiers("1", "10", "25", "50", "100"),                                // 6 SLILLCNT
    Tiers("45", "90", "270", "540", "1800"),                            // 7 MUSCLELV
    Tiers("300", "3207", "49144", "709696", "9698214"),                 // 8 WAITENERGY
    Tiers("1900000", "44500000000", "525000000000000", "620000000000000000",
          "14000000000000000000"),                                      // 9 HAVEENERGY
    Tiers("2", "5", "11", "21", "35"),                                  // 10 WAITEMONEY
    Tiers("20000", "150000", "400000", "1400000", "4400000"),           // 11 HAVEMONEY
    Tiers("100", "1000", "100000", "100000000", "1000000000000"),       // 12 TAPCNT
    Tiers("2", "12", "72", "122", "182"),                               // 13 CHESTLV
    Tiers("3", "13", "73", "123", "183"),                               // 14 SHOULDERLV
    Tiers("4", "14", "74", "124", "184"),                               // 15 LATISSIMUSLV
    Tiers("5", "15", "75", "125", "185"),                               // 16 ABSLV
    Tiers("6", "16", "76", "126", "186"),                               // 17 ARM_UPPERLV
    Tiers("7", "17", "77", "127", "187"),                               // 18 ARM_LOWERLV
    Tiers("8", "18", "78", "128", "188"),                               // 19 HIPLV
    Tiers("9", "19", "79", "129", "189"),                               // 20 LEG_UPPERLV
    Tiers("10", "20", "80", "130", "190"),                              // 21 LEG_LOWERLV
};
// clang-format on

}  // namespace Quellin::Global
