#pragma once
// A home or vehicle row: a per-cent bonus on the incomes, bought once with money, then used at will.
#include "game/ui/slide/SldObject.h"

namespace Prj::Slide {

class SldObjectHome : public SldObject {
public:
    int iType = 0;                      // 0 home, 1 vehicle
    int iIdx = 0;                       // home or vehicle index
    std::vector<engine::Node*> gBtn;    // [0] buy button, [1] in-use mark, [2] use button
    std::vector<engine::Node*> tPrice;  // the two price labels

    void TouchUpgrade() override;
    void SetUpgrade() override;
    void SetData() override;

    void Bind(engine::Binder& binder) override;

private:
    // The home the value and price labels were written for (both are fixed per home).
    int labelsType_ = -1;
    int labelsIdx_ = -1;

    bool IsOwned() const;
    int Selection() const;
};

}  // namespace Prj::Slide
