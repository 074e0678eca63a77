#pragma once
// The scoring tables of the four mini-games, kept apart from their scenes so that each table can be
// checked on its own: the punch machine's accuracy grade, score and jewels; the tank smash's damage per
// tap and jewels; the ball kick's flight tier, angle factors, distance and jewels; the archery rings.
#include "core/bignum/T_BigInteger.h"

namespace Prj::MiniGame {

class MiniScore {
public:
    // --- Punch machine ---
    // The bar's length in canvas units. The accuracy zones are bounds on the cursor's place along the
    // bar measured from its left end (travel × this length, truncated), so the gold zone sits visibly at
    // 234 to 240 units of a 696-unit bar and each frame's step (6.96 units) lands in it once.
    static constexpr float kPunchBarLength = 696;
    // The grade of a punch tap at travel `fX`, or, with `reachedZero`, of the punch the cursor started by
    // reaching the bar's left end.
    static float PunchGrade(float fX, bool reachedZero);
    // (maxPoint / 2) × T / 100 with T = (point1 + point2) × 100 in single precision, truncated.
    static T_BigInteger PunchScore(const T_BigInteger& maxPoint, float point1, float point2);
    static int PunchJewel(const T_BigInteger& score);

    // --- Tank smash ---
    static int TankDamage(const T_BigInteger& musclePoint);
    static int TankJewel(const T_BigInteger& tanks);

    // --- Ball kick ---
    struct KickTier {
        float fAniTime;    // flight seconds
        float fJumpPower;  // arc height
        float landingX;    // the landing's x before the angle factor
    };
    struct KickFactor {
        float landingX;    // multiplies the landing x
        float fJumpPower;  // multiplies the arc height
    };
    static KickTier KickTierFor(const T_BigInteger& legStrength);
    static KickFactor KickFactorFor(float fAngle);
    // Metres for a ball landed at local x `ballX`: (x + 380) / 10, truncated.
    static int KickScore(float ballX);
    static int KickJewel(int score);

    // --- Archery ---
    static constexpr float kArcheryRing = 25;  // ring width at the target, after the × 4 projection
    // 10 − (d / 25 truncated), never below 0.
    static int ArcheryScore(float distance);
    static int ArcheryJewel(float distance);
};

}  // namespace Prj::MiniGame
