#include "game/calls/TutoCalls.h"

namespace Prj::Calls::Tuto {

// No-ops until the tutorial manager exists (see the header).
void NextTuto() {}
void SetTuto() {}

}  // namespace Prj::Calls::Tuto
