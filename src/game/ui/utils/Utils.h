#pragma once
// Labels of the game's amounts and timers, random draws, list helpers and the resource paths of the
// templates. Static and stateless apart from the unit table and the seed source.
//
// Contents
//   1. Amounts with unit letters (formatNumberBI, ConvertNumberToBI)
//   2. Grouped and fixed-width number strings
//   3. Time labels
//   4. Random draws (inclusive ranges) and their seed source
//   5. Shuffle and ResizeArray
//   6. Template paths and placements (the engine's loaders call these)
//
// Every label is locale-free: a point for decimals and a comma between thousands, whatever the
// user's locale, so the game shows the same text on every device.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <random>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "core/bignum/T_BigInteger.h"
#include "core/state/DEFINE.h"
#include "core/state/Vector3.h"

namespace Quellin::util {

class Utils {
public:
    // --- 1. Amounts with unit letters ----------------------------------------------------------------
    // Units[k] is the unit of 1000^k: "" then "a".."z" then "A".."Z" (1000^52).
    static constexpr int UNIT_COUNT = 53;
    static const std::array<std::string_view, UNIT_COUNT> Units;

    // 1234567 -> "1.2b": the top three-digit group with one rounded decimal and the unit of its group;
    // below 1000 the plain digits. Amounts of 1000^53 and above keep the last unit "Z" and show all of
    // their digits above it (1000Z, 123456.7Z). Negative amounts get a minus sign before the label of
    // their magnitude. The player's number setting (GLOBAL::iNotation) may ask for NOTATION_SCIENTIFIC
    // (1.23e6: three significant digits, rounded half up) or NOTATION_ENGINEERING (1.23e6, 12.3e6,
    // 123e6: exponents in steps of three) instead; below 1000 every notation gives the plain digits.
    static std::string formatNumberBI(const T_BigInteger& num);
    static constexpr int NOTATION_LETTERS = 0;
    static constexpr int NOTATION_SCIENTIFIC = 1;
    static constexpr int NOTATION_ENGINEERING = 2;
    static constexpr int NOTATION_COUNT = 3;
    // (number mod 1000) x 1000^index(unit); a unit outside the table counts as 1000^53.
    static T_BigInteger ConvertNumberToBI(int64_t number, std::string_view unit);

    // --- 2. Grouped and fixed-width number strings ---------------------------------------------------
    // Rounding is half away from zero on the exact value of the float.
    static std::string formatNumber(float num);   // 1234.5 -> "1,234.50"
    static std::string formatNumber2(float num);  // 1234 -> "1,234"
    static std::string formatNumber4(float num);  // 5 -> "05"
    static std::string formatNumber5(float num);  // 7 -> "007"
    static std::string format4(int64_t val);      // 42 -> "0042"
    static uint64_t exchangeNum(uint64_t num);    // num / 10^15
    // The first `cipher` characters (Unicode code points) and "..", when the name is longer.
    static std::string formatName(std::string_view name, int cipher);
    // Short labels with fixed unit sets; the hundredths are cut, not rounded. 1234567 -> "1.23M" / "1.23s".
    static std::string formatNumber3(uint64_t num);
    static std::string formatNumber6(uint64_t num);

    // --- 3. Time labels (whole seconds; a negative count shows as zero) -------------------------------
    static std::string formatTimeMS(int64_t sec);   // 65 -> "01:05", 6000 -> "100:00"
    static std::string formatTimeHMS(int64_t sec);  // 3725 -> "01:02:05", 90000 -> "25:00:00"
    static std::string getHour(int64_t sec);        // 7200 -> "02"
    static std::string getMin(int64_t sec);         // 3900 -> "05"
    static std::string getSec(int64_t sec);         // 61 -> "01"

    // --- 4. Random draws ------------------------------------------------------------------------------
    // Each draw reseeds a fresh generator from the seed source, so two draws with the same seed give the
    // same value. The game's source is the millisecond (0-999) of the wall clock's "now"; tests install
    // their own.
    using SeedSource = std::function<uint32_t()>;
    static void SetSeedSource(SeedSource source);  // an empty function restores the wall clock

    // A uniform integer in [_min, _max], both ends included; _min when both are equal, without a seed
    // being taken. Reversed bounds are swapped.
    static int RandomRange(int _min, int _max);
    // A uniform float in [_min, _max], both ends included (either end can come out).
    static float RandomRange(float _min, float _max);

    // --- 5. Collections ---------------------------------------------------------------------------------
    // Fisher-Yates in place with a freshly seeded generator.
    template <std::ranges::random_access_range List>
    static void Shuffle(List& _list);

    // A rows x cols copy: the overlapping top-left block comes from `original`, every other cell is T{}.
    // Negative sizes count as 0.
    template <class T>
    static std::vector<std::vector<T>> ResizeArray(const std::vector<std::vector<T>>& original, int rows,
                                                   int cols);

    // --- 6. Template paths ------------------------------------------------------------------------------
    static std::string PrefabPath(std::string_view objName);       // "Prefabs/" + objName
    static std::string PrefabPathPopup(std::string_view objName);  // "Prefabs/Popup/" + objName
    static std::string PrefabPathSlide(std::string_view objName);  // "Prefabs/Slide/" + objName
    // (2, 1) -> "Prefabs/Tuto/Tutorial_002_1"
    static std::string PrefabPathTuto(int _idx1, int _idx2);
    // (0, 3) -> "Prefabs/JobItem/JobItem_01/03_01"
    static std::string PrefabPathJob(int _JobIdx, int _MuscleIdx);
    // 4 -> "Prefabs/JobImg/Image_Job05"
    static std::string PrefabPathJobImg(int _JobIdx);

    // Where a new popup or slide instance starts under its parent: almost invisible, so that the
    // opening animation grows it from there.
    struct TemplatePlacement {
        core::Vector3 localScale;
        core::Vector3 localPosition;
    };
    static constexpr TemplatePlacement PopupPlacement() {
        using Quellin::Global::DEFINE;
        constexpr float s = DEFINE::POPUP_SCALE_MIN;
        return {{s, s, s}, DEFINE::POPUP_STARTPOS};
    }
    static constexpr TemplatePlacement SlidePlacement() {
        using Quellin::Global::DEFINE;
        constexpr float s = DEFINE::POPUP_SCALE_MIN;
        return {{s, s, s}, DEFINE::STARTPOS};
    }

private:
    static uint32_t NextSeed();
    // The whole millisecond count of "now" by default, not only its 0-999 part.
    static uint32_t ShuffleSeed();
};

// --- Templates -------------------------------------------------------------------------------------------

template <std::ranges::random_access_range List>
void Utils::Shuffle(List& _list) {
    auto first = std::ranges::begin(_list);
    auto n = static_cast<uint64_t>(std::ranges::distance(_list));
    if (n < 2) return;
    // One generator for the whole shuffle, as a fresh one per swap would repeat the same draw.
    std::mt19937 rng(ShuffleSeed());
    while (n > 1) {
        const uint64_t k = rng() % n;
        --n;
        std::ranges::iter_swap(first + static_cast<std::ptrdiff_t>(k),
                               first + static_cast<std::ptrdiff_t>(n));
    }
}

template <class T>
std::vector<std::vector<T>> Utils::ResizeArray(const std::vector<std::vector<T>>& original, int rows,
                                               int cols) {
    const size_t r = static_cast<size_t>(std::max(rows, 0));
    const size_t c = static_cast<size_t>(std::max(cols, 0));
    std::vector<std::vector<T>> out(r, std::vector<T>(c));
    const size_t keepRows = std::min(r, original.size());
    for (size_t i = 0; i < keepRows; ++i) {
        const size_t keepCols = std::min(c, original[i].size());
        std::copy_n(original[i].begin(), keepCols, out[i].begin());
    }
    return out;
}

}  // namespace Quellin::util
