#pragma once
// The keys of the save file. Stored files depend on every spelling here, including the event calendar
// keys that run one number above their fields ("sEvtNowdate2" holds sEvtNowdate).
#include <string>
#include <string_view>

namespace Quellin::Manager::SaveKeys {

inline constexpr std::string_view GAMESAVEDATA = "GAMESAVEDATA";
inline constexpr std::string_view bFirst = "bFirst";
inline constexpr std::string_view OPTION_SAVE = "OPTION_SAVE";
inline constexpr std::string_view BGM = "BGM";
inline constexpr std::string_view EFF = "EFF";
// Later settings; a save without them reads the defaults (letters, full motion).
inline constexpr std::string_view NOTATION = "NOTATION";
inline constexpr std::string_view REDUCED_MOTION = "REDUCED_MOTION";
// Play statistics, with the full save; a save without them starts them from zero.
inline constexpr std::string_view STAT_PLAY_SECONDS = "STAT_PLAY_SECONDS";
inline constexpr std::string_view STAT_FEVERS = "STAT_FEVERS";
inline constexpr std::string_view STAT_PURCHASES = "STAT_PURCHASES";
inline constexpr std::string_view STAT_TOP_ENERGY = "STAT_TOP_ENERGY";
inline constexpr std::string_view STAT_TOP_MONEY = "STAT_TOP_MONEY";
inline constexpr std::string_view STAT_MINIGAMES = "STAT_MINIGAMES";
inline constexpr std::string_view STAT_MATCHES = "STAT_MATCHES";
inline constexpr std::string_view tFace = "tFace";
inline constexpr std::string_view bFaceHave = "bFaceHave";
inline constexpr std::string_view MuscleStat = "MuscleStat";  // + index
inline constexpr std::string_view MentalStat = "MentalStat";
inline constexpr std::string_view TouchEnergy = "TouchEnergy";
inline constexpr std::string_view bJobUnlock = "bJobUnlock";  // + index
inline constexpr std::string_view MyJob = "MyJob";
inline constexpr std::string_view WaitMoney = "WaitMoney";
inline constexpr std::string_view skills = "skills";  // + index
inline constexpr std::string_view nowTime = "nowTime";
inline constexpr std::string_view sNowdate = "sNowdate";
inline constexpr std::string_view iRewardDay = "iRewardDay";
inline constexpr std::string_view iRewardAllDay = "iRewardAllDay";
inline constexpr std::string_view iJewel = "iJewel";
inline constexpr std::string_view sEvtNowdate = "sEvtNowdate2";       // field sEvtNowdate
inline constexpr std::string_view iEvtRewardDay = "iEvtRewardDay2";   // field iEvtRewardDay
inline constexpr std::string_view sEvtNowdate2 = "sEvtNowdate3";      // field sEvtNowdate2
inline constexpr std::string_view iEvtRewardDay2 = "iEvtRewardDay3";  // field iEvtRewardDay2
inline constexpr std::string_view fMoney = "fMoney";
inline constexpr std::string_view iMusclePoint = "iMusclePoint";
inline constexpr std::string_view fEnergy = "fEnergy";
inline constexpr std::string_view WaitEnergy = "WaitEnergy";
inline constexpr std::string_view bTutoCompleted = "bTutoCompleted";
inline constexpr std::string_view tutoIdx = "tutoIdx";
inline constexpr std::string_view tutoIdx1 = "tutoIdx1";
inline constexpr std::string_view tutoIdx2 = "tutoIdx2";
inline constexpr std::string_view bTutoProcess = "bTutoProcess";  // + index
inline constexpr std::string_view iSelectBG = "iSelectBG";
inline constexpr std::string_view iSelectVehicle = "iSelectVehicle";
inline constexpr std::string_view bHomeUnlock = "bHomeUnlock";        // + index
inline constexpr std::string_view bVehicleUnlock = "bVehicleUnlock";  // + index
inline constexpr std::string_view AchiveData = "AchiveData";          // + index
inline constexpr std::string_view AchiveLv = "AchiveLv";              // + index
inline constexpr std::string_view tRewardTime = "tRewardTime";
inline constexpr std::string_view tMiniTime = "tMiniTime";  // + index
inline constexpr std::string_view bPlayMini = "bPlayMini";  // + index
inline constexpr std::string_view iSkinColorIdx = "iSkinColorIdx";
inline constexpr std::string_view iHairColorIdx = "iHairColorIdx";
inline constexpr std::string_view bNoti = "bNoti";
inline constexpr std::string_view bNotiSet = "bNotiSet";

// "name" + i: the name followed by the decimal index, without separator.
inline std::string Indexed(std::string_view name, size_t i) {
    return std::string(name) + std::to_string(i);
}

}  // namespace Quellin::Manager::SaveKeys
