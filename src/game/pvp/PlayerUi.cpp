/*
 * Shows a player's state by switching pictures: SetState first turns all of them off, so nothing
 * is left over from the last state, then turns on the ones that apply.
 */
#include "game/pvp/PlayerUi.h"

#include "core/state/DEFINE.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"

namespace Prj::Pvp {

using PLAYER_STATE = Quellin::Global::DEFINE::PLAYER_STATE;

void PlayerUi::Bind(engine::Binder& binder) {
    binder.BindNodes("gState", gState);
    binder.BindNode("tGrade", tGrade);
    binder.BindNode("imgIcon", imgIcon);
}

void PlayerUi::SetState(int iState, bool bMyball) {
    for (engine::Node* n : gState)
        if (n) n->SetActive(false);
    auto show = [this](size_t i) {
        if (i < gState.size() && gState[i]) gState[i]->SetActive(true);
    };
    // Slots are picked by hand because slot 1 is the own-player mark, not a state. A state without
    // a case shows no picture of its own.
    switch (static_cast<PLAYER_STATE>(iState)) {
        case PLAYER_STATE::READY:
            show(0);
            break;
        case PLAYER_STATE::COMPLETED:
            show(2);
            break;
        case PLAYER_STATE::DEAD:
            show(3);
            break;
        case PLAYER_STATE::RESULT:
            show(4);
            break;
        default:
            break;
    }
    if (bMyball) show(1);
}

}  // namespace Prj::Pvp
