#pragma once
// The job slide: one row per job. SetSlot refreshes the rows without touching the arrow.
#include <vector>

#include "game/ui/slide/BaseSlide.h"

namespace Prj::Slide {

class SldObjectJob;

class JobSld : public BaseSlide {
public:
    std::vector<SldObjectJob*> SldObjList;
    engine::Node* sr = nullptr;

    void OnShowSlide(OnDelegateShowCallBack callback, int iType) override;
    void OnReload() override { SetDisplay(); }
    void SetDisplay() override;
    void SetSlot();
    void BuildRows() override;

    void Bind(engine::Binder& binder) override;
};

}  // namespace Prj::Slide
