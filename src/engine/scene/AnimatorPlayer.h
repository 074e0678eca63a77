#pragma once
// Plays the named states of Animator parts: keyframed tracks on the animator's node and its children.
#include <string_view>

namespace engine {

class Node;

// Starts `state` from its beginning on the node's animator. False (one log line) when the node has no
// animator or no state of that name; the current state then stays.
bool PlayAnimation(Node& node, std::string_view state);
// Engine stage: advances every enabled animator under `root` that is active in the hierarchy.
void AdvanceAnimators(Node& root, float dt);
// Applies the current state at the animator's time (used after Play and by each advance).
void ApplyAnimator(Node& node);

}  // namespace engine
