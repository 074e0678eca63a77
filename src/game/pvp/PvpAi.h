#pragma once
// How a computer player aims: at a random opponent still in play, with a hand that is not quite steady
// (the direction off by up to kAimErrorDegrees) and a feel for power that is roughly right (enough to
// reach the target and push through it, times a factor between kPowerLow and kPowerHigh). It never
// thinks about flying out itself. Every draw comes from the match's generator, so a seed replays.
#include <random>
#include <vector>

#include "engine/math/Geometry.h"

namespace Prj::Pvp {

struct AiShot {
    int target = -1;         // -1: no opponent left, no shot
    engine::Vec2 direction;  // unit length
    float power = 0;         // 0.2 to 1
};

struct ShotRules {
    float shootingPower = 22;  // speed of a full shot, world units per second
    float minimumShootPower = 0.2f;
    float linearDrag = 0.01f;  // per physics step, as PvpMgr::ApplyResistance
    float fixedLinearDrag = 0.15f;
};

class PvpAi {
public:
    static constexpr float kAimErrorDegrees = 18;
    static constexpr float kPushCanvas = 60;  // how far past the target's centre it means to go
    static constexpr float kPowerLow = 0.7f, kPowerHigh = 1.2f;

    // Positions in canvas units, one per player; inPlay says who can still be hit.
    static AiShot Choose(int shooter, const std::vector<engine::Vec2>& positions,
                         const std::vector<bool>& inPlay, const ShotRules& rules, std::mt19937& rng);
    // How far a lone body launched at `speed` slides before the resistance stops it, canvas units.
    static float StopDistance(float speed, const ShotRules& rules);
    // The smallest power that slides `distance` canvas units (1 when even a full shot falls short).
    static float PowerFor(float distance, const ShotRules& rules);
    // A uniform draw in [0, 1) from the generator's bits, the same with every standard library.
    static float Uniform(std::mt19937& rng);
};

}  // namespace Prj::Pvp
