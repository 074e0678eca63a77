#pragma once
// The shop slide: jewels buy hours of energy or money income.
#include <vector>

#include "game/ui/slide/BaseSlide.h"

namespace Prj::Slide {

class SldObjectShop;

class ShopSld : public BaseSlide {
public:
    std::vector<SldObjectShop*> SldObjList;
    engine::Node* sr = nullptr;

    void OnShowSlide(OnDelegateShowCallBack callback, int iType) override;
    void OnReload() override { SetDisplay(); }
    void SetDisplay() override;
    void BuildRows() override;

    void Bind(engine::Binder& binder) override;
};

}  // namespace Prj::Slide
