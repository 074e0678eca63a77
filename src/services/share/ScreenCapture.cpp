#include "services/share/ScreenCapture.h"

#include <algorithm>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/RenderBackend.h"
#include "engine/scene/DrawList.h"

namespace Quellin::util {

namespace {

constexpr float kExtentX = 250, kExtentY = 350;  // half the title card frame at the reference size

struct Extent {
    float x, y;
};

Extent ExtentFor(float screenW, float screenH) {
    const float s =
        std::min(screenW / ScreenCapture::referenceWidth, screenH / ScreenCapture::referenceHeight);
    // The height follows the screen's height alone, so tall screens get a taller picture.
    return {kExtentX * s, kExtentY * screenH / ScreenCapture::referenceHeight};
}

}  // namespace

engine::Rect ScreenCapture::TitleCardFrame(float screenW, float screenH) {
    const Extent e = ExtentFor(screenW, screenH);
    const float cx = 0.5f * screenW, cy = 0.42f * screenH;
    return {cx - e.x, cy - e.y, 2 * e.x, 2 * e.y};
}

engine::Rect ScreenCapture::CharacterFrame(float screenW, float screenH, bool slideOpen) {
    const Extent e = ExtentFor(screenW, screenH);
    const float cx = 0.5f * screenW, cy = (slideOpen ? 0.70f : 0.60f) * screenH;
    return {cx - 1.5f * e.x, cy - e.y, 3 * e.x, 2 * e.y};
}

engine::Rect ScreenCapture::AreaToCanvas(const engine::Letterbox& screen, const engine::Rect& area) {
    const float h = static_cast<float>(screen.PixelHeight());
    // Pixel rows run downwards on the letterbox.
    const engine::Vec2 lowerLeft = screen.PixelToCanvas(area.Left(), h - area.Bottom());
    const engine::Vec2 upperRight = screen.PixelToCanvas(area.Right(), h - area.Top());
    // Cut to the canvas: in a window of another shape the frame reaches into the letterbox's bars,
    // which hold no picture of the game.
    const float left = std::max(lowerLeft.x, -referenceWidth / 2),
                right = std::min(upperRight.x, referenceWidth / 2);
    const float bottom = std::max(lowerLeft.y, -referenceHeight / 2),
                top = std::min(upperRight.y, referenceHeight / 2);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

core::Image ScreenCapture::GetPartialScreenshot(engine::Engine& engine, CaptureMethod method,
                                                const engine::Rect& area,
                                                const std::function<bool(const engine::Node&)>& keep) {
    engine::RenderBackend* render = engine.renderBackend();
    if (!render) {
        core::Log::Info("capture: no renderer (headless), no picture");
        return {};
    }
    const engine::Rect canvasRect = AreaToCanvas(render->ScreenLetterbox(), area);
    switch (method) {
        case CaptureMethod::RenderToTex_Synch: {
            engine::DrawList list;
            list.Build(engine.Root(), engine.camera(), keep);
            return render->RenderImage(list, engine.camera(), canvasRect);
        }
        case CaptureMethod::ReadPixels_Synch:
            return render->CaptureImage(canvasRect);
        default:
            core::Log::Warn("capture: method " + std::to_string(static_cast<int>(method)) +
                            " gives no picture");
            return {};
    }
}

}  // namespace Quellin::util
