#pragma once
// On every background template: its three layers and how they move when a slide panel opens or closes.
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace Prj::UI {

class BgObject : public engine::Behaviour {
public:
    std::vector<engine::Node*> gBg;  // layers [0], [1], [2], back to front

    void Bind(engine::Binder& binder) override;

    void MoveUpBg();     // raised over SLIDE_IN_TIME
    void MoveDownBg();   // lowered over SLIDE_IN_TIME
    void MoveUpBgNow();  // raised at once (a background loaded while a slide is open)

    // Local Y of each layer, and the Y scale of layer [1], raised and lowered (template units).
    static constexpr float LAYER_Y_UP[3] = {1.5f, 3.1f, -0.5f};
    static constexpr float LAYER_Y_DOWN[3] = {1.0f, 2.6f, -2.0f};
    static constexpr float LAYER1_SCALE_Y_UP = 0.75f;
    static constexpr float LAYER1_SCALE_Y_DOWN = 1.0f;
    static constexpr float NOW_TIME = 0.01f;

private:
    void MoveLayers(bool raised, float duration);
};

}  // namespace Prj::UI
