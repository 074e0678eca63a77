#pragma once
// Moves the content of a vertical scroll view (a node with a ScrollView part). The content's pivot is
// at its top edge; at position 1 its top sits at the viewport's top, at 0 its bottom at the viewport's
// bottom. Content shorter than the viewport stays at the top.
namespace engine {

class Node;

// Scrollable length in the viewport's units (0 when the content fits).
float ScrollRange(const Node& viewport);
// Sets the normalised position (clamped to 0..1; 1 is the top) and places the content.
void SetScrollPosition(Node& viewport, float normalized);
// Moves the content up by `localDy` viewport units (a drag upwards), clamped at both ends.
void ScrollBy(Node& viewport, float localDy);

}  // namespace engine
