#pragma once
// Where the game's window was when the last windowed run ended (place and size in window points,
// maximised, full screen), kept in the data directory's preferences so the next run opens there.
#include "platform/render/WindowRenderer.h"

namespace harnok {

// The remembered place as window options (unchanged when nothing is remembered).
void LoadWindowPlace(engine::WindowRenderer::Options& options);
// Remembers the window's place; while maximised or full screen the last normal place is kept.
void SaveWindowPlace(const engine::WindowRenderer& window);

}  // namespace harnok
