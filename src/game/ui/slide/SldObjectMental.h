#pragma once
// The mental row: a level of the mental stat (energy per tap), paid with energy. Owns the mental step
// that the row applies after each purchase.
#include "game/ui/slide/BuyAmount.h"
#include "game/ui/slide/SldObject.h"

namespace Prj::Slide {

class SldObjectMental : public SldObject {
public:
    bool bLevelUp = false;  // the buy button is shown
    bool bFirst = true;
    engine::Node* gMaxBtn = nullptr;

    void SetNeedAmount();
    void TouchUpgrade() override;
    void SetUpgrade() override;
    void SetData() override;

    void Bind(engine::Binder& binder) override;

private:
    // The press's offer when it buys more than one level (BuyAmount); levels 1 otherwise.
    BuyAmount::Offer offer_;
    LevelRowTexts texts_;
};

}  // namespace Prj::Slide
