#pragma once
// One body of the match: a round fighter seen from above. The node of this behaviour stands at the
// body's fixed base position (staticPostion); its child gBody carries the physics body and moves, so
// the body's place is staticPostion + gBody's local position, in canvas units. Every frame a body
// whose centre is farther than 304 + radius from the arena centre leaves play: its whole object is
// switched off and the match is told.
//
// Template entry: { "class": "PlayerObj", "fields": { "gArrow": …, "gPositionIcon": …, "imgIcon": …,
//   "imgBody": …, "gBody": …, "idx": 0, "bAI": false } }
#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace Prj::Pvp {

class PlayerObj : public engine::Behaviour {
public:
    static constexpr float kArenaRadius = 304;  // canvas units from centerPosition
    static constexpr float kBodyRadiusPerScale = 33;

    engine::Node* gArrow = nullptr;
    engine::Node* gPositionIcon = nullptr;
    engine::Node* imgIcon = nullptr;
    engine::Node* imgBody = nullptr;
    engine::Node* gBody = nullptr;
    bool bControlEnabled = false;
    bool bPlayerShooted = false;
    engine::Vec3 staticPostion;
    engine::Vec3 centerPosition;
    float radius = 0;
    bool bInit = false;
    int idx = 0;
    bool bAI = false;

    void Init();
    void disableArrow();
    engine::Vec3 getMyPosition() const;
    // True while the body's centre is inside the arena.
    bool bCheckPosition() const;
    bool IsInPlay() const;
    // Distance of the body's centre from the arena centre, canvas units.
    float Distance() const;

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Update() override;
};

}  // namespace Prj::Pvp
