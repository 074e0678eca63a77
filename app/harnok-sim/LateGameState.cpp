#include "harnok-sim/LateGameState.h"

#include <memory>
#include <system_error>

#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"

namespace harnok {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

bool WriteLateGameSave(const std::filesystem::path& dataDir, core::DateTime now, std::string& error) {
    const std::filesystem::path save = dataDir / "save.db";
    std::error_code ec;
    if (std::filesystem::exists(save, ec)) {
        error = save.string() + " exists: the late-game state is only written where there is no save yet";
        return false;
    }
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        error = "cannot make " + dataDir.string() + ": " + ec.message();
        return false;
    }
    // Levels are what the save keeps; the load rebuilds prices, gains and incomes from them.
    GLOBAL::bFirst = false;
    GLOBAL::MentalStat.iLevel = DEFINE::MAX_LEVEL;
    for (auto& muscle : GLOBAL::MuscleStat) muscle.iLevel = DEFINE::MAX_LEVEL;
    GLOBAL::bJobUnlock.fill(true);
    GLOBAL::MyJob = static_cast<int>(DEFINE::kJobCount) - 1;
    GLOBAL::WaitMoney = DEFINE::iJobEarnMoney[static_cast<size_t>(GLOBAL::MyJob)];
    GLOBAL::bHomeUnlock.fill(true);
    GLOBAL::iSelectBG = DEFINE::MAX_HOME - 1;
    GLOBAL::bVehicleUnlock.fill(true);
    GLOBAL::iSelectVehicle = DEFINE::MAX_VEHICLE - 1;
    for (auto& skill : GLOBAL::skills) skill.iLevel = DEFINE::SKILL_MAX;
    GLOBAL::bTutoCompleted = true;
    GLOBAL::bTutoProcess.fill(true);
    const T_BigInteger amount = T_BigInteger(("1" + std::string(150, '0')).c_str(), 10);
    GLOBAL::fEnergy = amount;
    GLOBAL::fMoney = amount;
    GLOBAL::iJewel = 5000;
    core::WallClock::Install(std::make_shared<core::ManualWallClock>(now));
    {
        Quellin::Manager::DataMgr data(save.string());
        data.SaveData();
    }
    core::WallClock::Install(nullptr);
    if (!std::filesystem::exists(save, ec)) {
        error = "the late-game save could not be written to " + save.string();
        return false;
    }
    return true;
}

}  // namespace harnok
