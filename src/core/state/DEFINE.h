#pragma once
// The game's fixed numbers, lists and texts, and the enumerations that index them. Read-only: the
// tables are built before first use (plain tables at compile time, the big-number tables during static
// initialisation of the state library) and never change, so callers only read them.
//
// Contents
//   1. Enumerations (each with NONE = -1 and a closing NUM)
//   2. Single values
//   3. Tables: scenes and popups (DefineScenes.cpp), level rates (DefineLevels.cpp), jobs and outfits
//      (DefineJobs.cpp), homes and vehicles (DefineHomes.cpp), skills (DefineSkills.cpp), achievements
//      (DefineAchievements.cpp), body shape and colours (DefineBody.cpp)
//   4. Texts, one source file per language (DefineText_KO.cpp, _EN, _DE, _JP, _RU)
//
// The big-number tables are dynamically initialised: do not read them from another static initialiser.
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/bignum/T_BigInteger.h"
#include "core/state/Color.h"
#include "core/state/Vector2.h"
#include "core/state/Vector3.h"

namespace Quellin::Global {

struct DEFINE {
    // --- 1. Enumerations ---------------------------------------------------------------------------
    // Laid out as the tables they index.
    // clang-format off
    enum class VERSION : int { NONE = -1, ANDROID, IOS, NUM };

    enum class SCENE : int { NONE = -1, FIRST, INTRO, GAME, MINI1, MINI2, MINI3, MINI4, PVP, NUM };

    enum class VISITOR : int { NONE = -1, NORMAL, ENEMY, FRIEND, NUM };

    enum class POPUP : int {
        NONE = -1,
        POPUP_CONFIG,             // 0
        POPUP_ACHIVEMENT,         // 1
        POPUP_QUIT,               // 2
        POPUP_REWARD,             // 3
        POPUP_DAILY,              // 4
        POPUP_SHARE,              // 5
        POPUP_NEWJOB,             // 6
        POPUP_AD,                 // 7
        POPUP_AD_REWARD,          // 8
        POPUP_SKILLUNLOCK,        // 9
        POPUP_MINIGAME,           // 10
        POPUP_MINI_TUTORIAL,      // 11
        POPUP_MINI_REWARD,        // 12
        POPUP_MINI_TUTORIAL01,    // 13
        POPUP_MINI_TUTORIAL02,    // 14
        POPUP_DAILYBONUS_EVENT,   // 15
        POPUP_PHOTO,              // 16
        POPUP_PVP_TUTORIAL,       // 17
        POPUP_MINI_TUTORIAL03,    // 18
        POPUP_SKIN,               // 19
        POPUP_SALE,               // 20
        POPUP_DAILYBONUS_EVENT2,  // 21
        POPUP_ATT_REQUEST,        // 22: shown by the consent flow, has no template name
        NUM
    };

    enum class SLIDE : int { NONE = -1, SLIDE_MENTAL, SLIDE_MUSCLE, SLIDE_JOB, SLIDE_HOME, SLIDE_SHOP, NUM };

    // Body parts (34), in left/right pairs: pair index = part / 2.
    enum class MUSCLE : int {
        NONE = -1,
        NECK_L, NECK_R, CHESTL, CHESTR, HANDL, HANDR, ELBOWL, ELBOWR,                        // 0-7
        ARM_LOWERL, ARM_LOWERR, ARM_UPPERL, ARM_UPPERR, SHOULDERL, SHOULDERR,                // 8-13
        STOMACHL, STOMACHR, HIPL, HIPR, ABSL_00, ABSR_00, ABSL_01, ABSR_01, ABSL_02, ABSR_02,  // 14-23
        FOOTL, FOOTR, KNEEL, KNEER, LEG_LOWERL, LEG_LOWERR, LEG_UPPERL, LEG_UPPERR,          // 24-31
        PANTSL, PANTSR,                                                                      // 32-33
        NUM
    };

    // The nine trainable muscle groups.
    enum class MUSCLE_UP : int {
        NONE = -1, CHEST, SHOULDER, LATISSIMUS, ABS, ARM_UPPER, ARM_LOWER, HIP, LEG_UPPER, LEG_LOWER, NUM
    };

    enum class BONE : int {
        NONE = -1, ARM_UPPERL, ARM_UPPERR, ARM_LOWERL, ARM_LOWERR, HANDL, HANDR, LEG_UPPERL, LEG_UPPERR, NUM
    };

    enum class LEVELUP_TYPE : int { NONE = -1, SCALE, POSITION, BOTH, NUM };

    enum class JOB : int {
        NONE = -1,
        MUSCLE_NERD, WORKER, DELIVERYMAN, TRAINER, MODEL,                 // 0-4
        STRONGMAN, FIGHTER, FLORIST, BODYBUILDER, CHEF,                   // 5-9
        PROWRESTLER, ACTOR, LAUNDRY, GLADIATOR, SPECIAL_FORCE,            // 10-14
        JUICY, HERO, KEYBOARD_WARRIOR, SUPER_HERO, YUZIRO,                // 15-19
        NUM
    };

    enum class SKILL : int { NONE = -1, MEDITATION, PROTEIN, STEROID, RECHARGE, NUM };

    enum class SHOP : int { NONE = -1, ENERGY, MONEY, NUM };

    enum class AD : int { NONE = -1, AD_SKILL, AD_MONEY, AD_LOGIN, AD_BOX, AD_MINI, NUM };

    // Entries 13-21 are the nine MUSCLE_UP groups in order (entry = 13 + group).
    enum class ACHIVEMENT : int {
        NONE = -1,
        MENTALLV, JOBLV, HOMECNT, VEHICLESCNT, SHARECNT, ADCNT, SLILLCNT,       // 0-6
        MUSCLELV, WAITENERGY, HAVEENERGY, WAITEMONEY, HAVEMONEY, TAPCNT,       // 7-12
        CHESTLV, SHOULDERLV, LATISSIMUSLV, ABSLV, ARM_UPPERLV, ARM_LOWERLV,    // 13-18
        HIPLV, LEG_UPPERLV, LEG_LOWERLV,                                       // 19-21
        NUM
    };

    enum class PVP_STATE : int {
        NONE = -1,
        WAIT_FOR_USER, START_GAME, SELECT_DIRECTION, SELECT_DIRECTION_COMPLETED,
        SHOOT_THE_BALL, CHECK_GAME, END_GAME, SHOW_RESULT,
        NUM
    };

    enum class PLAYER_STATE : int { NONE = -1, READY, COMPLETED, DEAD, RESULT, NUM };

    // clang-format on

    // --- 2. Single values --------------------------------------------------------------------------
    static constexpr int APP_VERSION_IOS = 103;
    static constexpr int APP_VERSION_ANDROID = 103;
    static constexpr std::string_view APP_VERSION_IOS_S = "Ver 1.0.3";
    static constexpr std::string_view APP_VERSION_ANDROID_S = "Ver 1.0.3";
    static constexpr VERSION PLATFORM = VERSION::ANDROID;
    // Kept for reference: the options are stored through the save store, not under these keys.
    static constexpr std::string_view PREF_KEY_BGM = "prefkeybgm";
    static constexpr std::string_view PREF_KEY_SFX = "prefkeysfx";

    static constexpr int MAX_LEVEL = 200;
    static constexpr int PUMP_LEVEL = 10;
    static constexpr float PUMP_AMOUNT = static_cast<float>(MAX_LEVEL / PUMP_LEVEL);  // integer division: 20
    static constexpr int MAX_HOME = 22;
    static constexpr int MAX_VEHICLE = 22;
    static constexpr int SKILL_MAX = 10;

    static constexpr float FEVER_TIME = 10.0f;
    static constexpr float FEVER_COUNT = 150.0f;
    static constexpr float FEVER_COUNT2 = 50.0f;
    static constexpr float DRON_APPEAR_TIME = 45.0f;
    static constexpr float DRON_FLYING_TIME = 14.0f;
    static constexpr float SAVE_TIME = 60.0f;

    static constexpr int TUTO_MAX = 4;
    static constexpr int MINI_MAX = 4;

    static constexpr float POPUP_SCALE_MIN = 0.01f;
    static constexpr float POPUP_SCALE_MAX = 1.0f;
    static constexpr float POPUP_PUNCH_SCALE = 0.15f;
    static constexpr float POPUP_ANI_TIME = 0.1f;
    static constexpr float POPUP_ANI_TIME2 = 0.1f;
    static constexpr core::Vector3 POPUP_STARTPOS{0.0f, 0.0f, 0.0f};
    static constexpr core::Vector3 STARTPOS{0.0f, 40.0f, 0.0f};

    static constexpr float SLIDE_IN_TIME = 0.2f;
    static constexpr float SLIDE_OUT_TIME = 0.1f;
    static constexpr core::Vector3 SLIDE_STARTPOS{0.0f, -463.0f, 0.0f};
    static constexpr core::Vector3 SLIDE_ANI_ENDPOS{0.0f, -70.0f, 0.0f};
    static constexpr core::Vector3 SLIDE_ENDPOS{0.0f, -70.0f, 0.0f};
    static constexpr core::Vector2 STARTPOS_SIDE{-120.0f, 0.0f};
    static constexpr core::Vector2 SIDE_ENDPOS{0.0f, 0.0f};
    static constexpr float SPEED_AMOUND = 4.5f;
    static constexpr int MAX_SPINNER = 65;
    static constexpr int MAX_SPECIAL_SPINNER = 5;

    // Counts the tables are shaped by.
    static constexpr size_t kSceneCount = static_cast<size_t>(SCENE::NUM);
    static constexpr size_t kPopupNameCount = static_cast<size_t>(POPUP::POPUP_ATT_REQUEST);  // 22
    static constexpr size_t kMuscleCount = static_cast<size_t>(MUSCLE_UP::NUM);               // 9
    static constexpr size_t kBodyPartCount = static_cast<size_t>(MUSCLE::NUM);                // 34
    static constexpr size_t kBodyPairCount = kBodyPartCount / 2;                              // 17
    static constexpr size_t kOutfitSlotCount = kBodyPartCount + 2;                            // 36
    static constexpr size_t kJobCount = static_cast<size_t>(JOB::NUM);                        // 20
    static constexpr size_t kSkillCount = static_cast<size_t>(SKILL::NUM);                    // 4
    static constexpr size_t kAchievementCount = static_cast<size_t>(ACHIVEMENT::NUM);         // 22
    static constexpr size_t kAchievementTiers = 5;
    static constexpr size_t kTutorialStepCount = 12;
    static constexpr size_t kSlideCount = static_cast<size_t>(SLIDE::NUM);  // 5

    // --- 3. Tables ---------------------------------------------------------------------------------
    // Scenes and popups (DefineScenes.cpp).
    static const std::array<std::string_view, kSceneCount> SCENE_NAME;
    static const std::array<std::string_view, kPopupNameCount> POPUP_NAME;

    // Per-cent growth rates by the level raised to (DefineLevels.cpp).
    static const std::array<int, MAX_LEVEL + 1> iMuscleCostVar;
    static const std::array<int, MAX_LEVEL + 1> iMuscleEpcVar;
    static const std::array<int, 200> iMentalCostVar;  // not read by the level rules
    static const std::array<int, 182> iMentalEpcVar;   // not read by the level rules

    // Jobs (DefineJobs.cpp): muscle points needed (3 entries past the last job), money per second, and
    // the outfit slots each job dresses (0-33 body parts, 34 and 35 two further slots).
    static const std::array<T_BigInteger, 23> iJobNeedPoint;
    static const std::array<int, kJobCount> iJobEarnMoney;
    static const std::array<std::array<bool, kOutfitSlotCount>, kJobCount> JOB_MUSCLE;

    // Homes and vehicles (DefineHomes.cpp): money prices and per-cent bonuses. Only the first MAX_HOME /
    // MAX_VEHICLE entries exist in the game.
    static const std::array<T_BigInteger, 27> iHomeNeedPoint;
    static const std::array<int, 27> iHomeBuffVar;
    static const std::array<T_BigInteger, 26> iVehicleNeedPoint;
    static const std::array<int, MAX_VEHICLE> iVehicleBuffVar;

    // Skills (DefineSkills.cpp). iSkillVal is [skill][level - 1] for the three skills with a value.
    static const std::array<std::array<int, SKILL_MAX>, 3> iSkillVal;
    static const std::array<float, kSkillCount> fSkillCoolTime;
    static const std::array<int, 3> iSkillUnlockLevel;
    static const std::array<T_BigInteger, SKILL_MAX> SkillPrice;  // [level - 1]

    // Achievement tier thresholds, [achievement][tier] (DefineAchievements.cpp).
    static const std::array<std::array<T_BigInteger, kAchievementTiers>, kAchievementCount> ACHIVEMENT_AMOUNT;

    // Last step index within each tutorial chapter 0-4: 12 steps in all.
    static constexpr std::array<int, TUTO_MAX + 1> TUTO_MAX_SUB{1, 2, 1, 1, 2};

    // Body shape and colours (DefineBody.cpp). Scales per left/right pair, positions per body part.
    static const std::array<core::Vector3, kBodyPairCount> MUSCLE_SCALE_MIN;
    static const std::array<core::Vector3, kBodyPairCount> MUSCLE_SCALE_MAX;
    static const std::array<core::Vector3, kBodyPartCount> MUSCLE_POSITION_MIN;
    static const std::array<core::Vector3, kBodyPartCount> MUSCLE_POSITION_MAX;
    static const std::array<core::Color, 5> SKIN_COLOR;
    static const std::array<core::Color, 5> HAIR_COLOR;
    static const std::array<core::Color, 6> BG_COLOR;  // not read by any rule

    // --- 4. Texts ----------------------------------------------------------------------------------
    // Korean has no suffix; _EN English, _DE German, _JP Japanese, _RU Russian. UTF-8.
    using JobTexts = std::array<std::string_view, kJobCount>;
    using FeverTexts = std::array<std::string_view, 5>;

    static const JobTexts JOB_NAME, JOB_NAME_EN, JOB_NAME_DE, JOB_NAME_JP, JOB_NAME_RU;
    static const JobTexts JOB_DISCRIPTION, JOB_DISCRIPTION_EN, JOB_DISCRIPTION_DE, JOB_DISCRIPTION_JP,
        JOB_DISCRIPTION_RU;
    static const std::array<std::string_view, 16> TALK_TEXT;
    static const std::array<std::string_view, 17> TALK_TEXT_EN, TALK_TEXT_DE, TALK_TEXT_JP, TALK_TEXT_RU;
    static const FeverTexts TALK_TEXT_FEVER, TALK_TEXT_FEVER_EN, TALK_TEXT_FEVER_DE, TALK_TEXT_FEVER_JP,
        TALK_TEXT_FEVER_RU;
};

// Index of an enumerator into its table; NONE and NUM are not indices.
template <typename E>
constexpr size_t Idx(E value) {
    assert(static_cast<int>(value) >= 0 && value < E::NUM && "not a table index");
    return static_cast<size_t>(static_cast<int>(value));
}

}  // namespace Quellin::Global
