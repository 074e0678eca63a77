#pragma once
// Reads single values of a save for the load, so that one bad value costs only itself: a value that is
// missing gives its default quietly; one that is mistyped, undecodable, out of range or on a page that
// does not read gives its default with one line "load err : <key>: <why>; ..." and is counted, so the
// load can write the repaired save back at once. A lock held by another connection is not a bad value:
// it passes through to the caller, which waits and tries again.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/SaveStore.h"

namespace core {

class KeyReader {
public:
    // rejected counts the values that fell back because they were bad (it outlives the reader).
    KeyReader(SaveStore& store, int& rejected) : store_(store), rejected_(rejected) {}

    bool Has(std::string_view key);
    bool Bool(std::string_view key, bool fallback);
    int32_t Int(std::string_view key, int32_t fallback);
    // Values that index the tables: out of [low, high] they are damage, not data.
    int32_t Int(std::string_view key, int32_t fallback, int32_t low, int32_t high);
    std::string String(std::string_view key, std::string_view fallback);
    DateTime Time(std::string_view key, DateTime fallback);
    T_BigInteger Big(std::string_view key, const T_BigInteger& fallback);
    // An amount the game multiplies or adds to: beyond +-ceiling it is damage (no table comes near) and
    // reads as the ceiling of its sign, so that every product and sum made from it stays in range.
    T_BigInteger Amount(std::string_view key, const T_BigInteger& ceiling);
    // Nothing when the key is missing or its record is bad; check may reject a decoded record by
    // throwing SaveError.
    std::optional<Prj::Data::BaseStat> Stat(std::string_view key,
                                            const std::function<void(const Prj::Data::BaseStat&)>& check);
    std::optional<Prj::Data::BaseSkillStat> SkillStat(
        std::string_view key, const std::function<void(const Prj::Data::BaseSkillStat&)>& check);

    // Logs and counts a value the caller found bad.
    void Reject(std::string_view key, std::string_view why,
                std::string_view outcome = "it starts from its default");

private:
    template <class T, class Read>
    T Guard(std::string_view key, T fallback, Read&& read);

    SaveStore& store_;
    int& rejected_;
};

}  // namespace core
