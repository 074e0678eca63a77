#pragma once

#include <array>
#include <string_view>

namespace Quellin::Global {

// Clip names of the game's music and effects. A clip name is the file name (without extension)
// under the music folder "Sound/BGM/" or the effects folder "Sound/SFX/".
struct SOUND {
    static constexpr const char* BGM_GAME = "Harnok_BGM_Normal";
    static constexpr const char* BGM_GAME_FEVER = "Harnok_BGM_Fever";
    static constexpr const char* BGM_GAME_MINI = "Harnok_BGM_Minigame";
    static constexpr const char* BGM_GAME_PVP = "Harnok_BGM_PvP";

    static constexpr const char* SFX_INTRO = "IntroEndCut";
    static constexpr const char* SFX_BTN0 = "BTNClick";
    static constexpr const char* SFX_POPUP0 = "popupin";
    static constexpr const char* SFX_POPUP1 = "";  // plays nothing
    static constexpr const char* SFX_SLIDE0 = "slidein";
    static constexpr const char* SFX_SLIDE1 = "slideout";
    static constexpr const char* SFX_LEVELUP1 = "MuscleUP_1";
    static constexpr const char* SFX_LEVELUP2 = "MuscleUP_2";
    static constexpr const char* SFX_LEVELUP3 = "MuscleUP_3";
    static constexpr const char* SFX_LEVELUP4 = "MuscleUP_4";
    static constexpr const char* SFX_COIN = "coin";
    static constexpr const char* SFX_TOUCH = "Touch";
    static constexpr const char* SFX_TOUCH_FEVER = "Touch_Fever";
    static constexpr const char* SFX_FEVER_START = "Fever_On";
    static constexpr const char* SFX_FEVER_END = "Fever_Off";
    static constexpr const char* SFX_ANGEL = "Angel_Appear";
    static constexpr const char* SFX_MINI1 = "Minigame_Punch_Hit";
    static constexpr const char* SFX_MINI2 = "Minigame_Tank_Hit";
    static constexpr const char* SFX_MINI2_2 = "Minigame_Tank_Destroy";
    static constexpr const char* SFX_MINI3 = "Minigame_Football_Kick";
    static constexpr const char* SFX_JEWEL = "Jewel_Get";
    static constexpr const char* SFX_CHEER = "CHEER";

    // Every music clip, for the build-time synthesiser and the checks that each one exists.
    static constexpr std::array<std::string_view, 4> MusicClipNames() {
        return {BGM_GAME, BGM_GAME_FEVER, BGM_GAME_MINI, BGM_GAME_PVP};
    }

    // Every effect clip, in table order; includes the empty name, which stands for silence.
    static constexpr std::array<std::string_view, 22> EffectClipNames() {
        return {SFX_INTRO,       SFX_BTN0,        SFX_POPUP0,    SFX_POPUP1,   SFX_SLIDE0, SFX_SLIDE1,
                SFX_LEVELUP1,    SFX_LEVELUP2,    SFX_LEVELUP3,  SFX_LEVELUP4, SFX_COIN,   SFX_TOUCH,
                SFX_TOUCH_FEVER, SFX_FEVER_START, SFX_FEVER_END, SFX_ANGEL,    SFX_MINI1,  SFX_MINI2,
                SFX_MINI2_2,     SFX_MINI3,       SFX_JEWEL,     SFX_CHEER};
    }
};

}  // namespace Quellin::Global
