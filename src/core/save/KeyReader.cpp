/*
 * Wraps the typed loads of the store so that a failure becomes a default, a log line and a count.
 * The readers pass through Guard, which catches SaveError, lets a lock through and leaves the
 * counting to Reject; range limits are applied on top of that.
 */
#include "core/save/KeyReader.h"

#include "core/log/Log.h"
#include "core/save/SaveError.h"

namespace core {

template <class T, class Read>
T KeyReader::Guard(std::string_view key, T fallback, Read&& read) {
    try {
        return read();
    } catch (const SaveError& e) {
        // Rethrown before Reject, so a lock is never counted as a bad value.
        if (e.kind() == SaveError::Kind::Locked) throw;
        Reject(key, e.what());
        return fallback;
    }
}

void KeyReader::Reject(std::string_view key, std::string_view why, std::string_view outcome) {
    ++rejected_;
    Log::Debug("load err : " + std::string(key) + ": " + std::string(why) + "; " + std::string(outcome));
}

bool KeyReader::Has(std::string_view key) {
    // A key that cannot be looked up counts as rejected and reads as absent.
    return Guard(key, false, [&] { return store_.Exists(key); });
}

bool KeyReader::Bool(std::string_view key, bool fallback) {
    // The fallback goes in twice: the store returns it for a missing key, Guard for a bad value.
    return Guard(key, fallback, [&] { return store_.LoadBool(key, fallback); });
}

int32_t KeyReader::Int(std::string_view key, int32_t fallback) {
    return Guard(key, fallback, [&] { return store_.LoadInt(key, fallback); });
}

// The fallback must lie within [low, high]: a missing key returns it through the same check, and
// outside the range it would be counted as damage.
int32_t KeyReader::Int(std::string_view key, int32_t fallback, int32_t low, int32_t high) {
    const int32_t value = Int(key, fallback);
    if (value >= low && value <= high) return value;
    Reject(key, "stored value " + std::to_string(value) + " out of range");
    return fallback;
}

std::string KeyReader::String(std::string_view key, std::string_view fallback) {
    return Guard(key, std::string(fallback), [&] { return store_.LoadString(key, fallback); });
}

DateTime KeyReader::Time(std::string_view key, DateTime fallback) {
    return Guard(key, fallback, [&] { return store_.LoadDateTime(key, fallback); });
}

T_BigInteger KeyReader::Big(std::string_view key, const T_BigInteger& fallback) {
    return Guard(key, fallback, [&] { return store_.LoadBigInteger(key, fallback); });
}

// Both bounds are inclusive. With a ceiling of 100, a stored 250 reads as 100 and -250 as -100,
// each counted once, while 100 passes uncounted.
T_BigInteger KeyReader::Amount(std::string_view key, const T_BigInteger& ceiling) {
    const T_BigInteger value = Big(key, 0);
    const T_BigInteger floor = T_BigInteger(0) - ceiling;
    if (value > ceiling || value < floor) {
        Reject(key, "stored amount beyond the largest the game plays with", "it reads as that largest one");
        return value > ceiling ? ceiling : floor;
    }
    return value;
}

std::optional<Prj::Data::BaseStat> KeyReader::Stat(
    std::string_view key, const std::function<void(const Prj::Data::BaseStat&)>& check) {
    return Guard(key, std::optional<Prj::Data::BaseStat>{}, [&]() -> std::optional<Prj::Data::BaseStat> {
        if (!store_.Exists(key)) return std::nullopt;
        Prj::Data::BaseStat stat = store_.LoadStat(key);
        // Runs inside Guard, so a SaveError thrown by the check is handled like a failed decode:
        // counted, with nothing returned.
        check(stat);
        return stat;
    });
}

std::optional<Prj::Data::BaseSkillStat> KeyReader::SkillStat(
    std::string_view key, const std::function<void(const Prj::Data::BaseSkillStat&)>& check) {
    return Guard(key, std::optional<Prj::Data::BaseSkillStat>{},
                 [&]() -> std::optional<Prj::Data::BaseSkillStat> {
                     // Returning here keeps a missing record quiet; only one that exists can be
                     // rejected.
                     if (!store_.Exists(key)) return std::nullopt;
                     Prj::Data::BaseSkillStat stat = store_.LoadSkillStat(key);
                     check(stat);
                     return stat;
                 });
}

}  // namespace core
