#pragma once
// The legend of the letter units, opened from the "?" on the HUD's energy counter: what a, b, c ...
// stand for, and where the other notations are chosen. A tap on the "?" or on the card toggles it; it
// takes the taps on the card only, so play goes on around it.
//   { "class": "UnitLegend", "fields": { "gCard": "Card", "tText": "Card/Text" } }
#include <string>

#include "engine/scene/SceneSingleton.h"

namespace engine {
class Binder;
class Node;
}  // namespace engine

namespace Prj::UI {

class UnitLegend : public engine::SceneSingleton<UnitLegend> {
public:
    engine::Node* gCard = nullptr;  // inactive until the "?" is tapped
    engine::Node* tText = nullptr;

    // The legend's text, from the unit table: the first units by name, then the pattern to "Z".
    static std::string Text();
    void TouchUnitLegend();
    // The back key's part: closes the card when it is open. True when it was.
    bool CloseIfOpen();

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Start() override;
};

}  // namespace Prj::UI
