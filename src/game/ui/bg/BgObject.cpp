/*
 * Moves the three layers of a background between a raised and a lowered pose. The public methods
 * differ only in direction and duration, and MoveLayers turns both into tweens.
 */
#include "game/ui/bg/BgObject.h"

#include <cassert>

#include "core/state/DEFINE.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"

namespace Prj::UI {

void BgObject::Bind(engine::Binder& binder) {
    binder.BindNodes("gBg", gBg);
    assert(gBg.size() == 3 && "a background has three layers");
}

void BgObject::MoveUpBg() {
    MoveLayers(true, Quellin::Global::DEFINE::SLIDE_IN_TIME);
}
void BgObject::MoveDownBg() {
    MoveLayers(false, Quellin::Global::DEFINE::SLIDE_IN_TIME);
}
void BgObject::MoveUpBgNow() {
    MoveLayers(true, NOW_TIME);
}

void BgObject::MoveLayers(bool raised, float duration) {
    auto& tweens = engine::Engine::Current().tweens();
    // The Y tables have three entries, and the assert in Bind vanishes in NDEBUG builds, so the
    // index is bounded here too.
    for (size_t i = 0; i < gBg.size() && i < 3; ++i) {
        engine::Node* layer = gBg[i];
        if (!layer) continue;
        tweens.MoveLocalY(layer, raised ? LAYER_Y_UP[i] : LAYER_Y_DOWN[i], duration);
        // Only the middle layer is also squashed, from 1.0 to 0.75 in Y, keeping its own X and Z
        // scale.
        if (i == 1) {
            const float sy = raised ? LAYER1_SCALE_Y_UP : LAYER1_SCALE_Y_DOWN;
            tweens.Scale(layer, engine::Vec3{layer->localScale.x, sy, layer->localScale.z}, duration);
        }
    }
}

}  // namespace Prj::UI
