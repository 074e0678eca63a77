/*
 * Makes a save file from the late-game state: it refuses if one exists, fills GLOBAL, then saves
 * under a clock fixed at `now` and checks that the file appeared.
 */
#include "harnok-sim/LateGameState.h"

#include <memory>
#include <system_error>

#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"
#include "game/debug/LateGame.h"

namespace harnok {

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
    Tarvik::Util::ApplyLateGameState();
    core::WallClock::Install(std::make_shared<core::ManualWallClock>(now));
    {
        // The manager's scope ends before the clock is replaced and the file is checked, so
        // whatever its destructor does is finished by then.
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
