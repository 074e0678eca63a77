/*
 * Swaps and slides two pieces of scenery under one node. Start loads the selection held in GLOBAL;
 * SelectBg and SelectVehicles replace the loaded node and place the new one to suit the panel
 * state in bSlideShow. MoveUpBg and MoveDownBg then tween whatever is loaded, the background layer
 * by layer through its BgObject and the vehicle as one node.
 */
#include "game/ui/bg/BgMgr.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "game/ui/bg/BgObject.h"
#include "game/ui/utils/Utils.h"

namespace Prj::UI {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::util::Utils;

void BgMgr::Start() {
    SelectBg(GLOBAL::iSelectBG);
    SelectVehicles(GLOBAL::iSelectVehicle);
}

namespace {
// A template as a child of `parent` at a local position, with the scenery's scale.
engine::Node* LoadScenery(engine::Engine& engine, engine::Node* parent, const std::string& objName,
                          engine::Vec3 v) {
    engine::Node* n = engine.Instantiate(Utils::PrefabPath(objName), parent);
    if (!n) return nullptr;
    n->localScale = engine::Vec3::One();
    n->localPosition = v;
    return n;
}
}  // namespace

void BgMgr::SelectBg(int _idx) {
    // The old node goes first, so when the new template fails to load gBG stays null and the move
    // methods skip it.
    if (gBG) engine().Destroy(gBG.Get());
    gBG = nullptr;
    engine::Node* bg = LoadScenery(
        engine(), node(), "BG/Background_" + Utils::formatNumber4(static_cast<float>(_idx)), {0, BG_Y, 0});
    if (!bg) return;
    gBG = bg;
    // A background swapped in while the panel is open has to take the raised pose here, as the
    // slide itself has already run.
    if (GLOBAL::bSlideShow)
        if (auto* layers = bg->GetBehaviour<BgObject>()) layers->MoveUpBgNow();
    bg->localScale = {SCENERY_SCALE, SCENERY_SCALE, SCENERY_SCALE};
}

void BgMgr::SelectVehicles(int _idx) {
    if (_idx == -1) return;
    if (gVehicles) engine().Destroy(gVehicles.Get());
    gVehicles = nullptr;
    const float y = GLOBAL::bSlideShow ? VEHICLE_Y_UP : VEHICLE_Y_DOWN;
    engine::Node* v =
        LoadScenery(engine(), node(), "Vehicles/Vehicles_" + Utils::formatNumber4(static_cast<float>(_idx)),
                    {VEHICLE_X, y, 0});
    if (!v) return;
    gVehicles = v;
    v->localScale = {SCENERY_SCALE, SCENERY_SCALE, SCENERY_SCALE};
}

void BgMgr::MoveUpBg() {
    core::Log::Debug("BgMgr MoveUpBg");
    if (gBG)
        if (auto* layers = gBG->GetBehaviour<BgObject>()) layers->MoveUpBg();
    // SelectVehicles(-1) leaves the old node in gVehicles, so the selection is tested as well as
    // the reference.
    if (GLOBAL::iSelectVehicle != -1 && gVehicles)
        engine().tweens().MoveLocalY(gVehicles.Get(), VEHICLE_Y_UP, DEFINE::SLIDE_IN_TIME);
}

void BgMgr::MoveDownBg() {
    core::Log::Debug("BgMgr MoveDownBg");
    if (gBG)
        if (auto* layers = gBG->GetBehaviour<BgObject>()) layers->MoveDownBg();
    if (GLOBAL::iSelectVehicle != -1 && gVehicles)
        engine().tweens().MoveLocalY(gVehicles.Get(), VEHICLE_Y_DOWN, DEFINE::SLIDE_IN_TIME);
}

}  // namespace Prj::UI
