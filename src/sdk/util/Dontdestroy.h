#pragma once
// Marks its node to survive scene loads and asks for 60 frames per second.
#include "engine/scene/Behaviour.h"

namespace Tarvik::Util {

class Dontdestroy final : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace Tarvik::Util
