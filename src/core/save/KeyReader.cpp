#include "core/save/KeyReader.h"

#include "core/log/Log.h"
#include "core/save/SaveError.h"

namespace core {

template <class T, class Read>
T KeyReader::Guard(std::string_view key, T fallback, Read&& read) {
    try {
        return read();
    } catch (const SaveError& e) {
        if (e.kind() == SaveError::Kind::Locked) throw;
        Reject(key, e.what());
        return fallback;
    }
}

void KeyReader::Reject(std::string_view key, std::string_view why) {
    ++rejected_;
    Log::Debug("load err : " + std::string(key) + ": " + std::string(why) + "; it starts from its default");
}

bool KeyReader::Has(std::string_view key) {
    return Guard(key, false, [&] { return store_.Exists(key); });
}

bool KeyReader::Bool(std::string_view key, bool fallback) {
    return Guard(key, fallback, [&] { return store_.LoadBool(key, fallback); });
}

int32_t KeyReader::Int(std::string_view key, int32_t fallback) {
    return Guard(key, fallback, [&] { return store_.LoadInt(key, fallback); });
}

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

std::optional<Prj::Data::BaseStat> KeyReader::Stat(
    std::string_view key, const std::function<void(const Prj::Data::BaseStat&)>& check) {
    return Guard(key, std::optional<Prj::Data::BaseStat>{}, [&]() -> std::optional<Prj::Data::BaseStat> {
        if (!store_.Exists(key)) return std::nullopt;
        Prj::Data::BaseStat stat = store_.LoadStat(key);
        check(stat);
        return stat;
    });
}

std::optional<Prj::Data::BaseSkillStat> KeyReader::SkillStat(
    std::string_view key, const std::function<void(const Prj::Data::BaseSkillStat&)>& check) {
    return Guard(key, std::optional<Prj::Data::BaseSkillStat>{},
                 [&]() -> std::optional<Prj::Data::BaseSkillStat> {
                     if (!store_.Exists(key)) return std::nullopt;
                     Prj::Data::BaseSkillStat stat = store_.LoadSkillStat(key);
                     check(stat);
                     return stat;
                 });
}

}  // namespace core
