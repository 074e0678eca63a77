#pragma once
// Calls into the slide panels (SlideMgr). Every one does nothing when the scene has no SlideMgr.
#include "core/state/DEFINE.h"

namespace Prj::Calls::Slide {

using SLIDE = Quellin::Global::DEFINE::SLIDE;

void SetDisplayAll();  // every slide: rows and bottom-bar arrows
void SetDisplay(SLIDE slide);
void TouchShop();  // opens the shop panel as its bottom-bar button does  // one slide's rows; nothing for a
                   // slide the manager does not have

}  // namespace Prj::Calls::Slide
