/*
 * Picks a computer player's shot by choosing a target, turning the aim by a random error and
 * searching for the power that slides far enough. Choose draws target, error and power in that
 * order, so reordering the draws changes what a seed replays.
 */
#include "game/pvp/PvpAi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Camera.h"

namespace Prj::Pvp {

namespace {
constexpr float kStep = 0.02f;  // the engine's fixed physics step
}

float PvpAi::Uniform(std::mt19937& rng) {
    // The top 24 bits fit a float exactly; the largest draw gives 16777215 / 16777216, still below
    // 1.
    return static_cast<float>(rng() >> 8) * (1.0f / 16777216.0f);
}

float PvpAi::StopDistance(float speed, const ShotRules& rules) {
    // The step limit ends the loop even if both drags are zero and the speed does not fall.
    float d = 0;
    // Resistance first, then the step moves the body: the order of a fixed step.
    for (int i = 0; i < 10000 && speed > 0; ++i) {
        const float k = std::max(0.0f, 1 - rules.fixedLinearDrag / speed);
        speed *= std::min(1 - rules.linearDrag, k);
        d += speed * kStep;
    }
    return d * engine::Camera::kCanvasUnitsPerWorldUnit;
}

float PvpAi::PowerFor(float distance, const ShotRules& rules) {
    float lo = rules.minimumShootPower, hi = 1;
    if (StopDistance(rules.shootingPower * lo, rules) >= distance) return lo;
    if (StopDistance(rules.shootingPower * hi, rules) < distance) return hi;
    // Halves the range while keeping lo too short and hi far enough, which is why hi is returned.
    for (int i = 0; i < 24; ++i) {
        const float mid = (lo + hi) / 2;
        (StopDistance(rules.shootingPower * mid, rules) < distance ? lo : hi) = mid;
    }
    return hi;
}

AiShot PvpAi::Choose(int shooter, const std::vector<engine::Vec2>& positions, const std::vector<bool>& inPlay,
                     const ShotRules& rules, std::mt19937& rng) {
    std::vector<int> opponents;
    for (int i = 0; i < static_cast<int>(positions.size()); ++i)
        if (i != shooter && inPlay[static_cast<size_t>(i)]) opponents.push_back(i);
    AiShot shot;
    if (opponents.empty()) return shot;
    const size_t pick = std::min(opponents.size() - 1, static_cast<size_t>(Uniform(rng) * opponents.size()));
    shot.target = opponents[pick];
    const engine::Vec2 aim =
        positions[static_cast<size_t>(shot.target)] - positions[static_cast<size_t>(shooter)];
    const float length = aim.Length();
    const float error = (Uniform(rng) * 2 - 1) * kAimErrorDegrees * std::numbers::pi_v<float> / 180;
    // Two bodies on the same spot give no direction, so a fixed one avoids dividing by zero.
    const engine::Vec2 unit = length > 0 ? aim * (1 / length) : engine::Vec2{0, 1};
    shot.direction = {unit.x * std::cos(error) - unit.y * std::sin(error),
                      unit.x * std::sin(error) + unit.y * std::cos(error)};
    const float feel = kPowerLow + Uniform(rng) * (kPowerHigh - kPowerLow);
    // A target 200 units away means 260 with the push, so the aimed slide lies between 182 and
    // 312.
    shot.power = std::clamp(PowerFor((length + kPushCanvas) * feel, rules), rules.minimumShootPower, 1.0f);
    return shot;
}

}  // namespace Prj::Pvp
