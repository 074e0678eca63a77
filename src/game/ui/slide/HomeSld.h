#pragma once
// The home slide: two tabs, homes and vehicles, each its own scroll view. Only the visible tab's rows are
// refreshed, so the arrow reflects the visible tab.
#include <vector>

#include "game/ui/slide/BaseSlide.h"

namespace Prj::Slide {

class SldObjectHome;

class HomeSld : public BaseSlide {
public:
    std::vector<engine::Node*> gView;     // [0] the homes list, [1] the vehicles list
    std::vector<engine::Node*> gHome;     // home tab: [0] normal look, [1] chosen look
    std::vector<engine::Node*> gVehicle;  // vehicle tab: [0] normal look, [1] chosen look
    std::vector<SldObjectHome*> SldHomeObjList;
    std::vector<SldObjectHome*> SldVehicleObjList;
    std::vector<engine::Node*> sr;  // the two scroll views
    int iSelectView = 0;            // 0 homes, 1 vehicles; not saved

    void OnShowSlide(OnDelegateShowCallBack callback, int iType) override;
    void OnReload() override { SetDisplay(); }
    void SetDisplay() override;
    void TouchSelect(int _idx);
    void BuildRows() override;

    void Bind(engine::Binder& binder) override;
    void Awake() override;
};

}  // namespace Prj::Slide
