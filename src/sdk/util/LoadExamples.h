#pragma once
// Loads a scene by name, for a button ("onClick": "LoadExample" with the scene name as its value).
#include <string>

#include "engine/scene/Behaviour.h"

namespace Tarvik::Util {

class LoadExamples final : public engine::Behaviour {
public:
    std::string level;  // the scene the button loads

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void LoadExample(const std::string& sceneName);
};

}  // namespace Tarvik::Util
