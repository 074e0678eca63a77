/*
 * Tracks one body's place against the arena and takes it out of play when it leaves. Awake records
 * the base position, Init sets the circle to test against, and Update does nothing until Init has
 * run.
 */
#include "game/pvp/PlayerObj.h"

#include <string>

#include "core/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/pvp/PvpMgr.h"

namespace Prj::Pvp {

void PlayerObj::Bind(engine::Binder& binder) {
    binder.BindNode("gArrow", gArrow);
    binder.BindNode("gPositionIcon", gPositionIcon);
    binder.BindNode("imgIcon", imgIcon);
    binder.BindNode("imgBody", imgBody);
    binder.BindNode("gBody", gBody);
    binder.BindValue("idx", idx);
    binder.BindValue("bAI", bAI);
}

void PlayerObj::Awake() {
    staticPostion = node()->localPosition;
}

void PlayerObj::Init() {
    bControlEnabled = true;
    bPlayerShooted = false;
    centerPosition = {0, 61, 0};
    // With a scale of 1 the radius is 33, so the centre may be up to 304 + 33 = 337 units away;
    // exactly 337 is still in.
    radius = node()->localScale.x * kBodyRadiusPerScale;
    bInit = true;
    disableArrow();
}

void PlayerObj::disableArrow() {
    if (gArrow) gArrow->SetActive(false);
}

engine::Vec3 PlayerObj::getMyPosition() const {
    return gBody ? staticPostion + gBody->localPosition : staticPostion;
}

float PlayerObj::Distance() const {
    return (getMyPosition() - centerPosition).Length();
}

bool PlayerObj::bCheckPosition() const {
    return Distance() <= radius + kArenaRadius;
}

bool PlayerObj::IsInPlay() const {
    return node()->activeSelf() && gBody;
}

void PlayerObj::Update() {
    if (!bInit || bCheckPosition()) return;
    core::Log::Debug("fDistance:" + std::to_string(Distance()) + " player " + std::to_string(idx) +
                     " is out");
    // Switched off before the manager is told, so IsInPlay is already false for this body inside
    // OnPlayerOut.
    node()->SetActive(false);
    if (PvpMgr::Inst) PvpMgr::Inst->OnPlayerOut(idx);
}

}  // namespace Prj::Pvp
