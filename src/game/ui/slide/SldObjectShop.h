#pragma once
// A shop row: 100 jewels buy 300 minutes of energy income (ENERGY) or 5 hours of money income (MONEY).
#include "game/ui/slide/SldObject.h"

namespace Prj::Slide {

class SldObjectShop : public SldObject {
public:
    static constexpr int JEWEL_PRICE = 100;
    static constexpr int ENERGY_MINUTES = 300;
    static constexpr int MONEY_SECONDS = 18000;

    int _type = 0;  // DEFINE::SHOP

    void TouchUpgrade() override;
    void SetUpgrade() override { SetData(); }
    void SetData() override;

    void Bind(engine::Binder& binder) override;

private:
    CachedText<T_BigInteger> valueText_;  // keyed by the income rate
};

}  // namespace Prj::Slide
