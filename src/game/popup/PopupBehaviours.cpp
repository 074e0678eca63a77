/*
 * Ties behaviour names to the C++ classes behind them, for the popups and for the smaller parts
 * placed inside them, such as calendar cells and achievement rows. RegisterPopupBehaviours writes
 * everything into the registry its caller passes in and keeps no state of its own.
 */
#include "game/popup/PopupBehaviours.h"

#include "engine/template/BehaviourRegistry.h"
#include "game/popup/AchiveObj.h"
#include "game/popup/DailyObj.h"
#include "game/popup/MiniGameObj.h"
#include "game/popup/PendingPopup.h"
#include "game/popup/PopupATTRequest.h"
#include "game/popup/PopupAchivement.h"
#include "game/popup/PopupAd.h"
#include "game/popup/PopupAdReward.h"
#include "game/popup/PopupConfig.h"
#include "game/popup/PopupDailyEvtbonus.h"
#include "game/popup/PopupDailyEvtbonus2.h"
#include "game/popup/PopupDailybonus.h"
#include "game/popup/PopupJobunlock.h"
#include "game/popup/PopupLogin.h"
#include "game/popup/PopupMiniResult.h"
#include "game/popup/PopupMiniTuto.h"
#include "game/popup/PopupMinigame.h"
#include "game/popup/PopupPhoto.h"
#include "game/popup/PopupQuit.h"
#include "game/popup/PopupSale.h"
#include "game/popup/PopupShare.h"
#include "game/popup/PopupSkillunlock.h"
#include "game/popup/PopupSkin.h"
#include "game/popup/SaleMoment.h"
#include "game/pvp/PopupPvpTuto.h"
#include "game/pvp/PvpEntry.h"

namespace Prj::Popup {

// Each class is a template argument, so its header has to be included above; a new popup needs
// both the include and a line here. The compiler does not compare the string with the class, so
// renaming a class leaves the registered name as it was.
void RegisterPopupBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<PopupConfig>("PopupConfig");
    registry.Register<PopupQuit>("PopupQuit");
    registry.Register<PopupATTRequest>("PopupATTRequest");
    registry.Register<PopupLogin>("PopupLogin");
    registry.Register<PopupDailybonus>("PopupDailybonus");
    registry.Register<PopupDailyEvtbonus>("PopupDailyEvtbonus");
    registry.Register<PopupDailyEvtbonus2>("PopupDailyEvtbonus2");
    // One cell class serves the three calendar popups, which each bind a list of them as gObj.
    registry.Register<DailyObj>("DailyObj");
    registry.Register<PopupJobunlock>("PopupJobunlock");
    registry.Register<PopupSkillunlock>("PopupSkillunlock");
    registry.Register<PopupSkin>("PopupSkin");
    registry.Register<PopupShare>("PopupShare");
    registry.Register<PopupPhoto>("PopupPhoto");
    registry.Register<PopupAd>("PopupAd");
    registry.Register<PopupAdReward>("PopupAdReward");
    registry.Register<PopupSale>("PopupSale");
    registry.Register<SaleMoment>("SaleMoment");
    registry.Register<PopupAchivement>("PopupAchivement");
    // The row class that PopupAchivement binds into its two lists and refreshes through Init.
    registry.Register<AchiveObj>("AchiveObj");
    registry.Register<PopupMinigame>("PopupMinigame");
    registry.Register<MiniGameObj>("MiniGameObj");
    registry.Register<PopupMiniTuto>("PopupMiniTuto");
    registry.Register<PopupMiniResult>("PopupMiniResult");
    registry.Register<PendingPopup>("PendingPopup");
    // The PvP help, and the PvP button of the mini-game choice (their code lives with the match).
    registry.Register<PopupPvpTuto>("PopupPvpTuto");
    // The class is qualified because it lives in Prj::Pvp, but the registered name carries no
    // namespace.
    registry.Register<Prj::Pvp::PvpEntry>("PvpEntry");
}

}  // namespace Prj::Popup
