// Skills, indexed by DEFINE::SKILL: values per level, cool-down seconds, the mental level that unlocks
// each, and the money price of each next level. RECHARGE has no value row and no unlock level.
#include "core/state/DEFINE.h"

namespace Quellin::Global {

// [skill][level - 1]: running seconds for MEDITATION and PROTEIN, taps paid out for STEROID.
const std::array<std::array<int, DEFINE::SKILL_MAX>, 3> DEFINE::iSkillVal{{
    {300, 360, 420, 480, 540, 600, 660, 720, 780, 840},                 // MEDITATION
    {300, 360, 420, 480, 540, 600, 660, 720, 780, 840},                 // PROTEIN
    {5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000},  // STEROID
}};

const std::array<float, DEFINE::kSkillCount> DEFINE::fSkillCoolTime{
    1800.0f,  // MEDITATION
    3600.0f,  // PROTEIN
    7200.0f,  // STEROID
    900.0f,   // RECHARGE
};

const std::array<int, 3> DEFINE::iSkillUnlockLevel{2, 15, 30};  // MEDITATION, PROTEIN, STEROID

// [level - 1]. The last price is above the signed 64-bit range.
const std::array<T_BigInteger, DEFINE::SKILL_MAX> DEFINE::SkillPrice{
    T_BigInteger("100", 10),
    T_BigInteger("500", 10),
    T_BigInteger("5000", 10),
    T_BigInteger("100000", 10),
    T_BigInteger("1000000", 10),
    T_BigInteger("1000000000", 10),
    T_BigInteger("1000000000000", 10),         // 10^12
    T_BigInteger("100000000000000", 10),       // 10^14
    T_BigInteger("1000000000000000", 10),      // 10^15
    T_BigInteger("10000000000000000000", 10),  // 10^19
};

}  // namespace Quellin::Global
