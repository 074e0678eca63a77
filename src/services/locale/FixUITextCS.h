#pragma once
// Gives its node's label an Arabic text as written in the scene (`text`), with its diacritics (tashkeel)
// kept or left out and its digits in Eastern Arabic numerals when asked. The label is then drawn right to
// left with its letters joined, as every right-to-left text is (engine::RtlText, in the renderer), so the
// label keeps the words in reading order for lookups and tests.
//
// Template entry: { "class": "FixUITextCS", "fields": { "text": "...", "tashkeel": true, "hinduNumbers": true
// } }
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class BehaviourRegistry;
}

namespace Quellin::Manager {

class FixUITextCS : public engine::Behaviour {
public:
    std::string text;
    bool tashkeel = true;
    bool hinduNumbers = true;

    void Bind(engine::Binder& binder) override;
    void Start() override;
};

// FixUITextCS and the localization manager, for templates.
void RegisterLocaleBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Quellin::Manager
