#pragma once
// The parts a node counts at and below itself (Node::InputPartsBelow, Node::AnimatorsBelow), so that
// the walks done on every press and every frame (hit test, animators) step over the subtrees that
// hold none of them. The parts that feed a count (CountedPart, CountedFlag) report each change here.
namespace engine {

class Node;

enum class PartCount { Input, Animator };

// Adds `delta` to the `count` of `owner` and of each of its ancestors (defined in Node.cpp).
void NotePartChange(Node& owner, PartCount count, int delta);

}  // namespace engine
