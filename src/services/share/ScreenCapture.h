#pragma once
// Captures of the game view for sharing: the frames the share pictures are cut from, and the capture
// itself, drawn off-screen from the layers the picture shows (never the HUD or a popup in front).
// Frames are in screen pixels with the origin at the lower left, y up, the way the capture rules give
// them; AreaToCanvas maps one onto the canvas of the screen's letterbox.
#include <functional>

#include "core/image/Image.h"
#include "engine/math/Geometry.h"
#include "engine/render/Letterbox.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace Quellin::util {

enum class CaptureMethod {
    AppCapture_Asynch = 0,
    AppCapture_Synch = 1,
    ReadPixels_Asynch = 2,
    ReadPixels_Synch = 3,
    RenderToTex_Asynch = 4,
    RenderToTex_Synch = 5,
};

class ScreenCapture {
public:
    static constexpr float referenceWidth = 750;
    static constexpr float referenceHeight = 1136;

    // The picture with the job title card: centred at (0.5 W, 0.42 H).
    static engine::Rect TitleCardFrame(float screenW, float screenH);
    // The character picture: centred at (0.5 W, 0.70 H) with a slide panel open, else (0.5 W, 0.60 H),
    // one and a half times as wide as the title card's frame.
    static engine::Rect CharacterFrame(float screenW, float screenH, bool slideOpen);
    // A frame of the screen (pixels, y up) as a canvas rectangle (canvas units, centre origin, y up), cut
    // to the canvas (a window wider or taller than the canvas has bars beside it).
    static engine::Rect AreaToCanvas(const engine::Letterbox& screen, const engine::Rect& area);

    // `area` of the view drawn with only the subtrees `keep` accepts. RenderToTex_Synch draws them into
    // a target of their own; ReadPixels_Synch reads the last shown frame whole; the other methods give
    // no picture. Empty without a renderer (headless), with one log line.
    static core::Image GetPartialScreenshot(engine::Engine& engine, CaptureMethod method,
                                            const engine::Rect& area,
                                            const std::function<bool(const engine::Node&)>& keep);
};

}  // namespace Quellin::util
