/*
 * Works out what one, ten or the most affordable levels cost, and carries the purchase out. The
 * offers walk a copy of the stat through the same steps as a level-up, so the caller's stat stays
 * as it is.
 */
#include "game/ui/slide/BuyAmount.h"

#include <algorithm>

#include "core/save/LevelStep.h"
#include "core/state/GLOBAL.h"
#include "game/calls/SaveCalls.h"

namespace Prj::Slide {
namespace {

using Prj::Data::BaseStat;
using Prj::Data::LevelStep;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

constexpr int kTen = 10;

// The level-up's effect on the stat itself (LevelMgr), then the row's step for the new level.
void BuyMental(BaseStat& s) {
    s.iLevel += 1;
    s.fCurStat = s.fPlusStat + s.fCurStat;
    LevelStep::MentalStep(s);
}

void BuyMuscle(BaseStat& s) {
    s.iLevel += 1;
    s.fCurStat += s.fPlusStat;
    LevelStep::MuscleStep(s);
}

template <class Buy>
BuyAmount::Offer Walk(BaseStat s, BuyAmount::Amount amount, const T_BigInteger& energy, Buy buy) {
    BuyAmount::Offer o;
    const int room = std::max(0, DEFINE::MAX_LEVEL - s.iLevel);
    if (amount == BuyAmount::Amount::One || room == 0) {
        // At the level cap the cost is still filled in, but affordable is false whatever the
        // energy.
        o.price = s.fLevelUpCost;
        o.affordable = room > 0 && o.price <= energy;
        return o;
    }
    // Ten is cut to the levels left: 4 below the cap it walks 4. It is priced in full even beyond
    // the energy, and affordable then tells.
    const int most = amount == BuyAmount::Amount::Ten ? std::min(kTen, room) : room;
    int levels = 0;
    T_BigInteger total;
    // The cost is added before buy moves the copy on. With costs 5, 6 and 7 and energy 12, Max
    // takes two levels for 11, as a third would need 18.
    while (levels < most) {
        // Max stops before the first level the energy left does not pay for.
        if (amount == BuyAmount::Amount::Max && energy < total + s.fLevelUpCost) break;
        total += s.fLevelUpCost;
        buy(s);
        ++levels;
    }
    if (levels == 0) {  // Max with nothing affordable: show the next level's price
        o.price = s.fLevelUpCost;
        return o;
    }
    o.levels = levels;
    o.price = total;
    o.affordable = total <= energy;
    return o;
}

}  // namespace

BuyAmount::Amount BuyAmount::Current() {
    // Any stored value other than 1 or 2 reads as One.
    const int a = GLOBAL::iBuyAmount;
    return a == 1 ? Amount::Ten : a == 2 ? Amount::Max : Amount::One;
}

void BuyAmount::Set(Amount amount) {
    GLOBAL::iBuyAmount = static_cast<int>(amount);
}

BuyAmount::Offer BuyAmount::MentalOffer(const BaseStat& stat, Amount amount, const T_BigInteger& energy) {
    return Walk(stat, amount, energy, BuyMental);
}

BuyAmount::Offer BuyAmount::MuscleOffer(const BaseStat& stat, Amount amount, const T_BigInteger& energy) {
    return Walk(stat, amount, energy, BuyMuscle);
}

void BuyAmount::BuyLevels(int levels, const std::function<void(bool withSound)>& buyOne,
                          const std::function<void()>& save) {
    // A count of 0 or less is handled as one purchase too.
    if (levels <= 1) {
        buyOne(true);
        save();
        return;
    }
    Calls::Save::Together([&] {
        {
            // Scoped to the loop, so it is gone before save runs; only the first level plays its
            // sound.
            Buying buying;
            for (int i = 0; i < levels; ++i) buyOne(i == 0);
        }
        save();
    });
}

}  // namespace Prj::Slide
