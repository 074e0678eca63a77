/*
 * Turns big numbers and the two stat records into fixed-size byte strings and back. Each Encode
 * reserves its exact size in a Writer, appends the fields in order and takes the buffer; each
 * decoder hands its bytes to a Reader, which checks the total size once and then moves a cursor
 * through them. Both stat records go through the same head templates, so a changed write step
 * needs the same change in its read step and in the size constants.
 */
#include "core/save/StoredForm.h"

#include <bit>
#include <cmath>
#include <string>

#include "core/save/SaveError.h"

namespace core {
namespace {

using Prj::Data::BaseSkillStat;
using Prj::Data::BaseStat;

class Writer {
public:
    explicit Writer(size_t size) { bytes_.reserve(size); }
    void U32(uint32_t v) {
        // Shifting makes the byte order independent of the machine: 284 (0x11C) is written as 1C
        // 01 00 00.
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void Flag(bool v) { bytes_.push_back(v ? 1 : 0); }
    void Number(const T_BigInteger& v) {
        // The words beyond the number's length are written too, so the record size never depends
        // on the value.
        for (uint32_t w : v.StoredWords()) U32(w);
        I32(v.StoredLength());
    }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

class Reader {
public:
    Reader(std::span<const uint8_t> bytes, size_t expected, const char* what) : bytes_(bytes), what_(what) {
        // The reads below index without a bounds check; this one test covers them as long as each
        // decoder reads exactly the expected count, 857 bytes for a stat.
        if (bytes.size() != expected)
            Fail("size " + std::to_string(bytes.size()) + ", expected " + std::to_string(expected));
    }
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[pos_++]) << (8 * i);
        return v;
    }
    uint64_t U64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(bytes_[pos_++]) << (8 * i);
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    bool Flag() {
        const uint8_t b = bytes_[pos_++];
        if (b > 1) Fail("flag byte " + std::to_string(b));
        return b == 1;
    }
    T_BigInteger Number() {
        T_BigInteger::Words words;
        for (uint32_t& w : words) w = U32();
        const int32_t length = I32();
        // Checked before FromStored sees it: 0 and 71 are both refused.
        if (length < 1 || length > T_BigInteger::maxLength) Fail("number length " + std::to_string(length));
        return T_BigInteger::FromStored(words, length);
    }
    [[noreturn]] void Fail(const std::string& why) const {
        throw SaveError(std::string("damaged stored ") + what_ + ": " + why);
    }

private:
    std::span<const uint8_t> bytes_;
    const char* what_;
    size_t pos_ = 0;
};

// The fields the two stat records share, in their stored order.
template <class Stat>
void WriteStatHead(Writer& w, const Stat& s) {
    w.I32(s.iLevel);
    w.Number(s.fCurStat);
    w.Number(s.fPlusStat);
    w.Number(s.fLevelUpCost);
    w.Flag(s.bLevelUp);
}

template <class Stat>
void ReadStatHead(Reader& r, Stat& s) {
    s.iLevel = r.I32();
    s.fCurStat = r.Number();
    s.fPlusStat = r.Number();
    s.fLevelUpCost = r.Number();
    s.bLevelUp = r.Flag();
}

}  // namespace

std::vector<uint8_t> StoredForm::Encode(const T_BigInteger& value) {
    Writer w(kBigIntegerSize);
    w.Number(value);
    return w.Take();
}

std::vector<uint8_t> StoredForm::Encode(const BaseStat& value) {
    Writer w(kStatSize);
    WriteStatHead(w, value);
    return w.Take();
}

std::vector<uint8_t> StoredForm::Encode(const BaseSkillStat& value) {
    Writer w(kSkillStatSize);
    WriteStatHead(w, value);
    // The float's bit pattern is stored, so the value comes back exactly, without rounding.
    w.U32(std::bit_cast<uint32_t>(value.fCooltime));
    w.U64(static_cast<uint64_t>(value.tUnlockTime.Milliseconds()));
    w.Flag(value.bActive);
    w.Flag(value.bCooldown);
    return w.Take();
}

T_BigInteger StoredForm::DecodeBigInteger(std::span<const uint8_t> bytes) {
    Reader r(bytes, kBigIntegerSize, "number");
    return r.Number();
}

BaseStat StoredForm::DecodeStat(std::span<const uint8_t> bytes) {
    Reader r(bytes, kStatSize, "stat");
    BaseStat s;
    s.Init();
    ReadStatHead(r, s);
    return s;
}

// The head takes the first 857 bytes, then 4 + 8 + 1 + 1 follow, 871 in all.
BaseSkillStat StoredForm::DecodeSkillStat(std::span<const uint8_t> bytes) {
    Reader r(bytes, kSkillStatSize, "skill");
    BaseSkillStat s;
    s.Init();
    ReadStatHead(r, s);
    // The finite test refuses infinities as well; a negative time passes.
    s.fCooltime = std::bit_cast<float>(r.U32());
    // A NaN would never count down, leaving the skill stuck in its phase.
    if (!std::isfinite(s.fCooltime)) r.Fail("cool-down time is not a number");
    s.tUnlockTime = DateTime::FromMilliseconds(static_cast<int64_t>(r.U64()));
    s.bActive = r.Flag();
    s.bCooldown = r.Flag();
    return s;
}

}  // namespace core
