#pragma once
// The muscle slide: one row per trained muscle group.
#include <vector>

#include "game/ui/slide/BaseSlide.h"

namespace Prj::Slide {

class SldObjectMuscle;

class MuscleSld : public BaseSlide {
public:
    std::vector<SldObjectMuscle*> SldObjList;
    engine::Node* sr = nullptr;

    void OnShowSlide(OnDelegateShowCallBack callback, int iType) override;
    void OnReload() override { SetDisplay(); }
    void SetDisplay() override;
    void BuildRows() override;

    void Bind(engine::Binder& binder) override;
};

}  // namespace Prj::Slide
