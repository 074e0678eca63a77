#pragma once
// Calls into the PvP match (PvpMgr, only in the PvP scene).
namespace Prj::Calls::Pvp {
// The back key with no popup open: leaves the match for the game scene. False when no match runs.
bool TouchBack();
}  // namespace Prj::Calls::Pvp
