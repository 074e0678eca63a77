#pragma once
// What a behaviour hears when its node's body starts or stops touching another
// (Behaviour::OnContactBegin / OnContactEnd), in world units.
#include "engine/math/Geometry.h"

namespace engine {

class Node;

struct Contact2D {
    Node* other = nullptr;  // the node of the other body
    Vec2 point;             // where they touch (on begin; zero on end)
    Vec2 normal;            // unit vector from this body towards the other (on begin; zero on end)
};

}  // namespace engine
