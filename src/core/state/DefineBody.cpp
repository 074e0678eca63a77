// The character's shape and colours. A body part is drawn between its minimum and maximum vector by its
// muscle group's level: scales per left/right pair (pair = part / 2), position offsets per part. Skin
// and hair colours are written in 8-bit channels as picked; the background colours as fractions.
#include "core/state/DEFINE.h"

namespace Quellin::Global {
namespace {
using core::Color;
using core::Vector3;
}  // namespace

// clang-format off
const std::array<Vector3, DEFINE::kBodyPairCount> DEFINE::MUSCLE_SCALE_MIN{{
    {0.02f, 0.11f, 1.0f},  // 0 NECK
    {0.1f,  0.9f,  1.0f},  // 1 CHEST
    {0.3f,  0.3f,  1.0f},  // 2 HAND
    {0.06f, 0.06f, 1.0f},  // 3 ELBOW
    {0.05f, 0.7f,  1.0f},  // 4 ARM_LOWER
    {0.06f, 0.7f,  1.0f},  // 5 ARM_UPPER
    {0.1f,  0.1f,  1.0f},  // 6 SHOULDER
    {0.08f, 1.0f,  1.0f},  // 7 STOMACH
    {0.1f,  0.5f,  1.0f},  // 8 HIP
    {0.06f, 0.55f, 1.0f},  // 9 ABS_00
    {0.06f, 0.55f, 1.0f},  // 10 ABS_01
    {0.06f, 0.55f, 1.0f},  // 11 ABS_02
    {0.2f,  0.4f,  1.0f},  // 12 FOOT
    {0.06f, 0.06f, 1.0f},  // 13 KNEE
    {0.05f, 0.5f,  1.0f},  // 14 LEG_LOWER
    {0.06f, 0.6f,  1.0f},  // 15 LEG_UPPER
    {0.11f, 0.6f,  1.0f},  // 16 PANTS
}};

const std::array<Vector3, DEFINE::kBodyPairCount> DEFINE::MUSCLE_SCALE_MAX{{
    {0.65f, 0.8f,  1.0f},  // 0 NECK
    {0.75f, 0.9f,  1.0f},  // 1 CHEST
    {0.75f, 0.75f, 1.0f},  // 2 HAND
    {0.5f,  0.5f,  1.0f},  // 3 ELBOW
    {1.0f,  1.0f,  1.0f},  // 4 ARM_LOWER
    {1.0f,  1.0f,  1.0f},  // 5 ARM_UPPER
    {0.5f,  0.7f,  1.0f},  // 6 SHOULDER
    {0.65f, 1.0f,  1.0f},  // 7 STOMACH
    {0.55f, 0.8f,  1.0f},  // 8 HIP
    {0.55f, 0.55f, 1.0f},  // 9 ABS_00
    {0.5f,  0.55f, 1.0f},  // 10 ABS_01
    {0.45f, 0.55f, 1.0f},  // 11 ABS_02
    {0.3f,  0.5f,  1.0f},  // 12 FOOT
    {0.3f,  0.3f,  1.0f},  // 13 KNEE
    {0.5f,  0.5f,  1.0f},  // 14 LEG_LOWER
    {0.8f,  0.6f,  1.0f},  // 15 LEG_UPPER
    {0.53f, 1.0f,  1.0f},  // 16 PANTS
}};

const std::array<Vector3, DEFINE::kBodyPartCount> DEFINE::MUSCLE_POSITION_MIN{{
    {0.045f, 0.0f, 1.0f}, {0.045f, 0.0f, 1.0f},   // 0-1 NECK_L, NECK_R
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 2-3 CHESTL, CHESTR
    {0.7f, 0.0f, 0.0f},   {0.7f, 0.0f, 0.0f},     // 4-5 HANDL, HANDR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 6-7 ELBOWL, ELBOWR
    {0.7f, 0.0f, 0.0f},   {0.7f, 0.0f, 0.0f},     // 8-9 ARM_LOWERL, ARM_LOWERR
    {0.65f, 0.218f, 0.0f}, {0.65f, -0.218f, 0.0f},  // 10-11 ARM_UPPERL, ARM_UPPERR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 12-13 SHOULDERL, SHOULDERR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 14-15 STOMACHL, STOMACHR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 16-17 HIPL, HIPR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 18-19 ABSL_00, ABSR_00
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 20-21 ABSL_01, ABSR_01
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 22-23 ABSL_02, ABSR_02
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 24-25 FOOTL, FOOTR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 26-27 KNEEL, KNEER
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 28-29 LEG_LOWERL, LEG_LOWERR
    {-0.08f, 0.11f, 0.0f}, {-0.08f, -0.11f, 0.0f},  // 30-31 LEG_UPPERL, LEG_UPPERR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 32-33 PANTSL, PANTSR
}};

const std::array<Vector3, DEFINE::kBodyPartCount> DEFINE::MUSCLE_POSITION_MAX{{
    {-0.013f, 0.0f, 1.0f}, {-0.013f, 0.0f, 1.0f},  // 0-1 NECK_L, NECK_R
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 2-3 CHESTL, CHESTR
    {1.0f, 0.0f, 0.0f},   {1.0f, 0.0f, 0.0f},     // 4-5 HANDL, HANDR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 6-7 ELBOWL, ELBOWR
    {1.0f, 0.0f, 0.0f},   {1.0f, 0.0f, 0.0f},     // 8-9 ARM_LOWERL, ARM_LOWERR
    {0.6f, 1.15f, 0.0f},  {0.6f, -1.15f, 0.0f},   // 10-11 ARM_UPPERL, ARM_UPPERR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 12-13 SHOULDERL, SHOULDERR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 14-15 STOMACHL, STOMACHR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 16-17 HIPL, HIPR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 18-19 ABSL_00, ABSR_00
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 20-21 ABSL_01, ABSR_01
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 22-23 ABSL_02, ABSR_02
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 24-25 FOOTL, FOOTR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 26-27 KNEEL, KNEER
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 28-29 LEG_LOWERL, LEG_LOWERR
    {-0.08f, 0.4f, 0.0f}, {-0.08f, -0.4f, 0.0f},  // 30-31 LEG_UPPERL, LEG_UPPERR
    {0.0f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f},     // 32-33 PANTSL, PANTSR
}};

const std::array<Color, 5> DEFINE::SKIN_COLOR{
    Color::FromRgb255(255, 234, 203),
    Color::FromRgb255(255, 217, 176),
    Color::FromRgb255(174, 126, 73),
    Color::FromRgb255(122, 75, 47),
    Color::FromRgb255(162, 246, 43),
};

const std::array<Color, 5> DEFINE::HAIR_COLOR{
    Color::FromRgb255(219, 219, 219),
    Color::FromRgb255(255, 207, 0),
    Color::FromRgb255(207, 71, 42),
    Color::FromRgb255(113, 74, 31),
    Color::FromRgb255(60, 56, 52),
};

const std::array<Color, 6> DEFINE::BG_COLOR{{
    {0.023f, 0.411f, 0.658f, 1.0f},
    {0.0f,   0.564f, 0.47f,  1.0f},
    {0.164f, 0.58f,  0.0f,   1.0f},
    {0.698f, 0.333f, 0.0f,   1.0f},
    {0.67f,  0.07f,  0.0f,   1.0f},
    {0.282f, 0.0f,   0.572f, 1.0f},
}};
// clang-format on

}  // namespace Quellin::Global
