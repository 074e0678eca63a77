#pragma once
// The scenery behind the character: the background of the home in use and, in front of it, the vehicle
// in use, loaded from their templates ("Prefabs/BG/Background_NN", "Prefabs/Vehicles/Vehicles_NN") as
// children of this behaviour's node, and moved up and down with the slide panel.
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class Node;
}

namespace Prj::UI {

class BgMgr : public engine::SceneSingleton<BgMgr> {
public:
    engine::Ref<engine::Node> gBG;        // the loaded background
    engine::Ref<engine::Node> gVehicles;  // the loaded vehicle, null while none is in use

    void Start() override;

    void SelectBg(int _idx);
    void SelectVehicles(int _idx);  // -1 keeps what is shown
    void MoveUpBg();
    void MoveDownBg();

    // Placement under this node, in its units.
    static constexpr float BG_Y = 122;
    static constexpr float VEHICLE_X = 225;
    static constexpr float VEHICLE_Y_UP = 370;
    static constexpr float VEHICLE_Y_DOWN = 320;
    static constexpr float SCENERY_SCALE = 90;
};

}  // namespace Prj::UI
