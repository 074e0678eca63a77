#pragma once
// `harnok-sim --state late-game --data-dir DIR`: starts the game from a late-game save made for testing
// and measuring (the state of Tarvik::Util::ApplyLateGameState). The save is written into DIR before the
// game starts and only where DIR holds no save yet, so that it can never replace a player's progress.
#include <filesystem>
#include <string>

#include "core/time/DateTime.h"

namespace harnok {

inline constexpr const char* kLateGameState = "late-game";

// Writes the late-game save as DIR/save.db, saved at `now` (the game's start, so that no time away is
// paid). False with a reason when DIR already has a save or the save cannot be written.
bool WriteLateGameSave(const std::filesystem::path& dataDir, core::DateTime now, std::string& error);

}  // namespace harnok
