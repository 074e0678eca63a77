#pragma once
// Tells the player, once a run, that progress could not be saved: a small banner in the HUD that shows
// for a few seconds and takes no input, so play goes on. The log has the reason.
//   { "class": "SaveNotice", "fields": { "gNotice": "SaveNotice" } }   on an always-active HUD node
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Binder;
class Node;
}  // namespace engine

namespace Prj::UI {

class SaveNotice : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 5.0f;

    engine::Node* gNotice = nullptr;  // the banner, inactive until a save fails

    void Bind(engine::Binder& binder) override;
    void Start() override;
    void Update() override;

private:
    engine::Routine HideLater();
};

}  // namespace Prj::UI
