#pragma once
// Keeps the play statistics that no single action counts: the time played in the game scene and the
// highest energy and money balances. The others (fevers, purchases, mini-games, matches) are counted
// where they happen; all are saved with the full save. Also makes the statistics card's text.
//   { "class": "PlayStats" }   on a manager node of the game scene
#include <string>

#include "engine/scene/Behaviour.h"

namespace Prj::UI {

class PlayStats : public engine::Behaviour {
public:
    void Update() override;

    // "Play time  3 h 05 min" ... one line a statistic, as the card shows it.
    static std::string Text();

private:
    float partSecond_ = 0;  // play time below a whole second, carried to the next frame
};

}  // namespace Prj::UI
