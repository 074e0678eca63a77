#pragma once
// The settings dialog: the music and sound switches, the number notation (letters, scientific,
// engineering) and the reduced-motion switch, all saved at once, and the rating and more-games links,
// which open in the system browser. The switches and links take no notice of the input gate.
#include <vector>

#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupConfig : public BasePopup {
public:
    std::vector<engine::Node*> gBgm;     // [0] music-off look, [1] music-on look
    std::vector<engine::Node*> gSfx;     // [0] sound-off look, [1] sound-on look
    std::vector<engine::Node*> gMotion;  // [0] full-motion look, [1] reduced-motion look
    engine::Node* tNotation = nullptr;   // the notation button: a sample amount in it
    engine::Node* tNotationName = nullptr;
    engine::Node* gStats = nullptr;  // the statistics card over the settings, closed at first
    engine::Node* tStats = nullptr;

    void OnShowPopup() override;
    void TouchBgm();
    void TouchSfx();
    void TouchRate();
    void TouchMoregame();
    void SetBgm();
    void SetSfx();
    void TouchNotation();  // the next notation, round the three
    void TouchMotion();
    void TouchStats();  // opens the statistics card with the figures of now, or closes it
    void SetNotation();
    void SetMotion();

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    // The switches follow GLOBAL while the dialog is up: an advert requested by the settings press
    // silences the music under the opening dialog and gives it back when it ends.
    void Update() override;
};

}  // namespace Prj::Popup
