#pragma once
// One achievement row of the achievement popup: the progress label (counter against the next
// threshold, or the completion word once all five are claimed), the five stars, the bar, and either
// the not-yet button or the claim button that pays 20 jewels for the reached threshold.
//
// Template (Prefabs/Popup/AchiveObj): { "class": "AchiveObj", "fields": { "gBtns": ["BtnNotYet",
//   "BtnGet"], "tAchive": "Bar/Progress", "gStar": ["Stars/S0", ...], "imgBar": "Bar/Fill",
//   "gDone": "Done" },
//   "values": { "type": 12 } }
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace Prj::Popup {

class AchiveObj : public engine::Behaviour {
public:
    int type = 0;                      // the achievement index (DEFINE::ACHIVEMENT)
    std::vector<engine::Node*> gBtns;  // [0] not yet, [1] claim (TouchGetJewel)
    engine::Node* tAchive = nullptr;   // progress label
    std::vector<engine::Node*> gStar;  // five stars, one per claim made
    engine::Node* imgBar = nullptr;    // optional progress bar fill
    engine::Node* gDone = nullptr;     // optional mark shown once all five are claimed

    // Refreshes the row from GLOBAL.
    void Init();
    // Claims the reached threshold: +20 jewels, one more star, saved at once.
    void TouchGetJewel();

    // Achievement k has reached its next unclaimed threshold.
    static bool IsClaimable(int k);
    // The completion word for a language name of GLOBAL::sLocale.
    static std::string_view CompletedWord(std::string_view locale);
    // What the progress label shows for achievement k at its current level.
    static std::string ProgressText(int k);

    static constexpr int JEWEL_REWARD = 20;

    void Bind(engine::Binder& binder) override;
    void Awake() override;
};

}  // namespace Prj::Popup
