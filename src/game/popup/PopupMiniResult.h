#pragma once
// A mini-game's result: the score and the jewels it pays, doubled once by a rewarded advert. Collecting
// pays the jewels, starts the game's one-hour rest, saves both and goes back to the game scene (which
// opens the choice again). Leaving a game any other way starts no rest.
//
// Template entry: { "class": "PopupMiniResult",
//   "fields": { "tScore": "tScore", "tJewel": "tJewel", "gBtns": ["AdButtons", "DoneButtons"] } }
#include <vector>

#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupMiniResult : public BasePopup {
public:
    engine::Node* tScore = nullptr;
    engine::Node* tJewel = nullptr;
    std::vector<engine::Node*> gBtns;  // [0] shown first (with the advert), [1] after the advert
    bool bGet = true;                  // the doubling has not been used

    void OnShowPopup() override;
    void TouchReward();
    void TouchRewardAd();
    void GetReward();

    void Bind(engine::Binder& binder) override;
    void Awake() override;

private:
    void ShowButtons(int group);
    void ShowJewel();
    bool bCollected_ = false;  // a second collect press in the same frame pays nothing
};

}  // namespace Prj::Popup
