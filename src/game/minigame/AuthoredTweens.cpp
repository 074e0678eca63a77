/*
 * Walks a node tree depth first, parent before children, enabling and starting every animator that
 * has the kState state.
 */
#include "game/minigame/AuthoredTweens.h"

#include "engine/scene/AnimatorPlayer.h"
#include "engine/scene/Node.h"

namespace Prj::MiniGame {

void AuthoredTweens::Play(engine::Node& root) {
    if (root.animator && root.animator->Find(kState)) {
        root.animator->enabled = true;
        engine::PlayAnimation(root, kState);
    }
    for (const auto& child : root.children()) Play(*child);
}

}  // namespace Prj::MiniGame
