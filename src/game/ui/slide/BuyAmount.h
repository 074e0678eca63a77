#pragma once
// How many levels a press on the mental or a muscle row buys: one (the default), ten, or as many as the
// energy pays for. The choice (GLOBAL::iBuyAmount) is shared by the two panels for the run and is not
// stored. An offer walks the purchase and the level step on a copy of the stat, level by level as that
// many single presses would, so its total price is what those presses would have paid.
#include <functional>

#include "core/bignum/T_BigInteger.h"
#include "core/state/BaseStat.h"

namespace Prj::Slide {

class BuyAmount {
public:
    enum class Amount { One = 0, Ten = 1, Max = 2 };

    struct Offer {
        int levels = 1;      // levels the press buys (Max with nothing affordable: the next one)
        T_BigInteger price;  // their total energy price
        bool affordable = false;
    };

    static Amount Current();
    static void Set(Amount amount);
    static bool IsSingle() { return Current() == Amount::One; }

    static Offer MentalOffer(const Prj::Data::BaseStat& stat, Amount amount, const T_BigInteger& energy);
    static Offer MuscleOffer(const Prj::Data::BaseStat& stat, Amount amount, const T_BigInteger& energy);

    // Buys `levels` levels, each through buyOne (the level-up and the row's step; only the first plays
    // its sound), then runs `save`: one save transaction for the whole press. One level is the single
    // purchase as it always was.
    static void BuyLevels(int levels, const std::function<void(bool withSound)>& buyOne,
                          const std::function<void()>& save);

    // A many-level purchase in progress: the rows refreshed by each level's purchase skip their own
    // offers (each would walk the levels again); the row refreshes once at the end.
    static bool IsBuying() { return buying_; }
    class Buying {
    public:
        Buying() { buying_ = true; }
        ~Buying() { buying_ = false; }
        Buying(const Buying&) = delete;
        Buying& operator=(const Buying&) = delete;
    };

private:
    static inline bool buying_ = false;
};

}  // namespace Prj::Slide
