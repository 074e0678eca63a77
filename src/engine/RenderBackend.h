#pragma once
// What the engine's render stage calls when a renderer is attached (Engine::SetRenderBackend). The SDL2
// back end (src/platform/render/) implements it for the window and for off-screen capture; headless runs
// attach none. The draw list is rebuilt by the engine each rendered frame; see DrawList.h for its order
// and coordinates, NodeParts.h for what each part means.
#include <optional>
#include <string>

#include "core/image/Image.h"
#include "engine/math/Geometry.h"
#include "engine/render/Letterbox.h"

namespace engine {

class Camera;
class DrawList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws one frame of the canvas from the list (later items on top) and presents it.
    virtual void Draw(const DrawList& list, const Camera& camera) = 0;
    // Writes the last drawn frame as a PNG: the whole canvas, or `canvasRect` of it (canvas units,
    // lower-left corner and size, y up). False when it cannot, with one log line.
    virtual bool SavePng(const std::string& path, std::optional<Rect> canvasRect = std::nullopt) = 0;
    // The last drawn frame, or `canvasRect` of it, as a picture (a capture to share, to show on a
    // sprite). Empty when it cannot, with one log line.
    virtual core::Image CaptureImage(std::optional<Rect> canvasRect = std::nullopt) = 0;
    // The drawable screen in pixels and where the canvas lies in it.
    virtual Letterbox ScreenLetterbox() const = 0;
    // Draws `list` into a target of its own, never shown and leaving the last frame as it was, and
    // returns `canvasRect` of it (a capture of some layers only). Empty when it cannot, with one log line.
    virtual core::Image RenderImage(const DrawList& list, const Camera& camera, const Rect& canvasRect) = 0;
};

}  // namespace engine
