#pragma once
// One tutorial page on screen: dims the screen around the button to press (four dark bands leaving a
// hole with a ring), places the pointing hand on it and follows it while it moves (a panel rising, the
// skill row moving up). The hand's bobbing and the page's line are template content.
//
// Template entry:
//   { "class": "TutoPage", "fields": { "gDim": ["Dim/Top", "Dim/Bottom", "Dim/Left", "Dim/Right"],
//     "gRing": "Ring", "gHand": "Hand" },
//     "values": { "target": "Canvas/BottomBar/BtnMental" } }
// or, for a row button found by name below a panel: "targetRoot": "...MentalSld", "targetButton":
// "BtnAble" (the first active button of that name). A page without a target shows no dimming and
// leaves the hand where the template puts it.
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Prj::UI {

class TutoPage : public engine::Behaviour {
public:
    std::vector<engine::Node*> gDim;  // top, bottom, left, right bands
    engine::Node* gRing = nullptr;    // a frame: four bar children (top, bottom, left, right)
    engine::Node* gHand = nullptr;
    std::string target;        // path from the scene root
    std::string targetRoot;    // or: a subtree ...
    std::string targetButton;  // ... and the name of the button in it
    float fPadding = 12;       // around the target, canvas units

    // The button the page points at (null while there is none on screen).
    engine::Node* Target();
    // The target's rectangle on the canvas.
    static engine::Rect CanvasRect(const engine::Node& node);

    void Bind(engine::Binder& binder) override;
    void Start() override;
    void Update() override;

    // Below this canvas y the hand points down from above the target, else up from below.
    static constexpr float HAND_FLIP_Y = -250;

private:
    void Place();
    engine::Ref<engine::Node> found_;
};

}  // namespace Prj::UI
