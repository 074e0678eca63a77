#pragma once
// When the special offer shows: to a returning player (a run that found a save; a new player has enough
// to learn), once a run, after five minutes of play, at the first frame on which no popup, slide panel or
// tutorial step is on screen (so it never covers what the player is doing).
//
// Template entry (the game scene's managers): { "class": "SaleMoment" }
#include "engine/scene/Behaviour.h"

namespace Prj::Popup {

class SaleMoment : public engine::Behaviour {
public:
    static constexpr double kAfterSeconds = 300;

    void Start() override;
    void Update() override;

    // Once a run: a scene change back to the game does not show it again.
    static void ResetForTests() { shown_ = false; }

private:
    double played_ = 0;
    bool returning_ = false;
    static inline bool shown_ = false;
};

}  // namespace Prj::Popup
