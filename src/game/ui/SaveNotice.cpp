/*
 * Shows the banner when the save code reports trouble and hides it again after kShowSeconds.
 */
#include "game/ui/SaveNotice.h"

#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/calls/SaveCalls.h"

namespace Prj::UI {

void SaveNotice::Bind(engine::Binder& binder) {
    binder.BindNode("gNotice", gNotice);
}

void SaveNotice::Start() {
    if (gNotice) gNotice->SetActive(false);
}

void SaveNotice::Update() {
    // The banner is tested first, so without one the notice is not taken.
    if (!gNotice || !Calls::Save::TakeSaveTroubleNotice()) return;
    gNotice->SetActive(true);
    StartCoroutine("HideSaveNotice", HideLater());
}

engine::Routine SaveNotice::HideLater() {
    co_await engine::WaitForSeconds(kShowSeconds);
    if (gNotice) gNotice->SetActive(false);
}

}  // namespace Prj::UI
