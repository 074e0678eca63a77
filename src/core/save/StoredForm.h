#pragma once
// Byte forms of the game's own record types, field by field in their stored order, little-endian:
//   T_BigInteger   70 words (u32) then dataLength (i32)                               284 bytes
//   BaseStat       iLevel (i32), fCurStat, fPlusStat, fLevelUpCost, bLevelUp (u8)       857 bytes
//   BaseSkillStat  as BaseStat, then fCooltime (f32 bits), tUnlockTime (i64 ms), bActive, bCooldown
// Decoding checks sizes, flags (0 or 1) and the number length (1..70), so a damaged value raises a
// SaveError instead of becoming a plausible number.
#include <cstdint>
#include <span>
#include <vector>

#include "core/bignum/T_BigInteger.h"
#include "core/state/BaseSkillStat.h"
#include "core/state/BaseStat.h"

namespace core {

class StoredForm {
public:
    static constexpr size_t kBigIntegerSize = 4 * T_BigInteger::maxLength + 4;
    static constexpr size_t kStatSize = 4 + 3 * kBigIntegerSize + 1;
    static constexpr size_t kSkillStatSize = kStatSize + 4 + 8 + 1 + 1;

    static std::vector<uint8_t> Encode(const T_BigInteger& value);
    static std::vector<uint8_t> Encode(const Prj::Data::BaseStat& value);
    static std::vector<uint8_t> Encode(const Prj::Data::BaseSkillStat& value);

    static T_BigInteger DecodeBigInteger(std::span<const uint8_t> bytes);
    static Prj::Data::BaseStat DecodeStat(std::span<const uint8_t> bytes);
    static Prj::Data::BaseSkillStat DecodeSkillStat(std::span<const uint8_t> bytes);
};

}  // namespace core
