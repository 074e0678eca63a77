#pragma once
// A muscle row: a level of one muscle group (energy income per minute), paid with energy. Level 1 is
// untrained and shows as lv. 0.
#include "game/ui/slide/BuyAmount.h"
#include "game/ui/slide/SldObject.h"

namespace Prj::Slide {

class SldObjectMuscle : public SldObject {
public:
    int muscleType = 0;  // index into GLOBAL::MuscleStat (DEFINE::MUSCLE_UP)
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
