#pragma once
// The economy's calls into the other managers of the game scene, each through its Inst with a null
// check, so that the rules work in any scene (a tick with no game scene loaded skips the refreshes) and
// the economy's own tests can leave managers out.
#include "core/state/DEFINE.h"

namespace Prj::Game {

class SceneLinks {
public:
    using POPUP = Quellin::Global::DEFINE::POPUP;
    using SLIDE = Quellin::Global::DEFINE::SLIDE;

    // Sound
    static void PlaySFX(const char* clip);
    static void PlayBGM(const char* clip, bool bChange);
    // Popups
    static void ShowPopup(POPUP popup);
    // HUD
    static void SetMusclePoint();
    static void SetEnergy();
    static void SetMoney();
    static void AddFever();
    // Slide panels
    static void SetDisplayAll();
    static void SetDisplaySlide(SLIDE slide);
    // Character
    static void MuscleLevelUp(int muscleType);
    // Adverts: a common interstitial without a result callback.
    static void ShowInterstitial();
};

}  // namespace Prj::Game
