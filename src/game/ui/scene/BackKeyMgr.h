#pragma once
// The device's back key in every scene after the intro: it closes the settings, achievement or quit
// popup when one of them is on top and accepts touches, is ignored by any other popup, and opens the
// quit popup when none is open. It sits on the kept start-up object, so one instance serves every scene
// and reaches that scene's PopupMgr through its Inst. A second one leaves the first in charge.
//
// Template entry: { "class": "BackKeyMgr" }
#include "engine/scene/SceneSingleton.h"

namespace Prj::Manager {

class BackKeyMgr : public engine::SceneSingleton<BackKeyMgr, engine::InstFrom::FirstAwake> {
public:
    void Awake() override;
    void Update() override;

private:
    void OnBackKey();
};

}  // namespace Prj::Manager
