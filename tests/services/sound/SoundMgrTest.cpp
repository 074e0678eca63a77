// The sound manager over the null audio back end: music by clip with bChange, the two switches and
// their volumes, effects and their cleanup, missing clips.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/sound/AudioSource.h"
#include "services/sound/SFXSound.h"
#include "services/sound/SoundTestScene.h"

namespace sound_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SoundMgrTest = SoundScene;

TEST_F(SoundMgrTest, EmptyClipNamePlaysNothingAndMakesNoObject) {
    mgr().PlaySFX(SOUND::SFX_POPUP1);
    mgr().PlayBGM("", true);
    EXPECT_THAT(h->PlayedClips(), IsEmpty());
    // No player object is made at all for an empty name, unlike a clip whose file is missing,
    // which does leave an entry in sfxObjects until the next cleanup.
    EXPECT_THAT(mgr().sfxObjects, IsEmpty());
    EXPECT_FALSE(mgr().bgmObject);
}

TEST_F(SoundMgrTest, MusicOffAtLaunchMakesNoPlayerAndSwitchingOnPlaysAudibly) {
    GLOBAL::bBGM = false;
    mgr().Init();
    mgr().PlayBGM(SOUND::BGM_GAME, false);
    EXPECT_FALSE(mgr().bgmObject);
    EXPECT_FALSE(audio().IsMusicPlaying());

    mgr().SetBGM_ON(true);
    // The clip is asked for again because the call made while music was off left no player behind.
    mgr().PlayBGM(SOUND::BGM_GAME, false);
    EXPECT_EQ(audio().MusicClip(), SOUND::BGM_GAME);
    EXPECT_TRUE(audio().IsMusicLooping());
    EXPECT_FLOAT_EQ(audio().MusicVolume(), 1.0f);
    EXPECT_EQ(mgr().bgmObject->parent(), mgr().node());
}

// musicPlays counts every start of music, the first included, so 1 means the second call did
// nothing.
struct ChangeCase {
    const char* second;
    bool bChange;
    const char* expectedNow;
    int musicPlays;
};

// SoundScene is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SoundMgrChange : public SoundScene, public testing::WithParamInterface<ChangeCase> {};

TEST_P(SoundMgrChange, SecondPlayReplacesMusicOnlyWithChange) {
    const ChangeCase& c = GetParam();
    mgr().PlayBGM(SOUND::BGM_GAME, false);
    mgr().PlayBGM(c.second, c.bChange);
    EXPECT_EQ(audio().MusicClip(), c.expectedNow);
    EXPECT_EQ(static_cast<int>(Music().size()), c.musicPlays);
}

// Without bChange the running music stays, even when another clip is asked for. With it the music
// starts anew, even for the same clip: the last case ends on BGM_GAME again but counts 2 plays.
INSTANTIATE_TEST_SUITE_P(Cases, SoundMgrChange,
                         testing::Values(ChangeCase{SOUND::BGM_GAME, false, SOUND::BGM_GAME, 1},
                                         ChangeCase{SOUND::BGM_GAME_FEVER, false, SOUND::BGM_GAME, 1},
                                         ChangeCase{SOUND::BGM_GAME_FEVER, true, SOUND::BGM_GAME_FEVER, 2},
                                         ChangeCase{SOUND::BGM_GAME, true, SOUND::BGM_GAME, 2}));

TEST_F(SoundMgrTest, MusicSwitchedOffKeepsPlayingSilentlyAndComesBackAudible) {
    mgr().PlayBGM(SOUND::BGM_GAME, false);
    mgr().SetBGM_ON(false);
    EXPECT_FALSE(GLOBAL::bBGM);
    // Switching off only takes the volume to 0; the clip runs on, so switching back needs no new
    // start.
    EXPECT_TRUE(audio().IsMusicPlaying());
    EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.0f);

    h->StepSeconds(3);
    mgr().SetBGM_ON(true);
    EXPECT_EQ(audio().MusicClip(), SOUND::BGM_GAME);
    EXPECT_FLOAT_EQ(audio().MusicVolume(), 1.0f);
    EXPECT_EQ(Music().size(), 1u);  // never restarted
}

TEST_F(SoundMgrTest, StopBGMRemovesThePlayerAndTheNextPlayMakesANewOne) {
    mgr().PlayBGM(SOUND::BGM_GAME, false);
    // Kept only to compare addresses; it is not dereferenced after StopBGM.
    engine::Node* first = mgr().bgmObject.Get();
    mgr().StopBGM();
    EXPECT_FALSE(audio().IsMusicPlaying());
    EXPECT_EQ(mgr().bgmAudio, nullptr);
    mgr().PlayBGM(SOUND::BGM_GAME_FEVER, false);
    h->StepFrames(1);  // the old player goes at the end of the frame without stopping the new music
    EXPECT_NE(mgr().bgmObject.Get(), first);
    EXPECT_EQ(audio().MusicClip(), SOUND::BGM_GAME_FEVER);
}

TEST_F(SoundMgrTest, EffectsSwitchSkipsLaterEffectsAndSilencesLiveOnes) {
    mgr().PlaySFX(SOUND::SFX_BTN0);
    ASSERT_EQ(mgr().sfxObjects.size(), 1u);
    auto* live = mgr().sfxObjects[0]->GetBehaviour<Quellin::Manager::AudioSource>();

    // Off works in two ways: the live source drops to volume 0, and the next PlaySFX is skipped,
    // so the list of played effects still holds only the first.
    mgr().SetSFX_ON(false);
    EXPECT_FALSE(GLOBAL::bSFX);
    EXPECT_FLOAT_EQ(live->volume(), 0.0f);
    mgr().PlaySFX(SOUND::SFX_JEWEL);
    EXPECT_THAT(Effects(), ElementsAre(SOUND::SFX_BTN0));

    mgr().SetSFX_ON(true);
    mgr().PlaySFX(SOUND::SFX_JEWEL);
    EXPECT_THAT(Effects(), ElementsAre(SOUND::SFX_BTN0, SOUND::SFX_JEWEL));
    EXPECT_FLOAT_EQ(audio().Played().back().volume, 1.0f);
}

TEST_F(SoundMgrTest, CleanupRemovesFinishedAndClipLessEffectsOncePerSecond) {
    mgr().PlaySFX(SOUND::SFX_BTN0);
    mgr().PlaySFX("NoSuchClip");  // loads nothing: logged, never plays
    EXPECT_TRUE(h->LogContains("sound clip not found: Sound/SFX/NoSuchClip"));
    mgr().PlaySFX(SOUND::SFX_COIN);
    // Three objects but only two plays, since the missing clip got a player that has nothing to
    // sound.
    ASSERT_EQ(mgr().sfxObjects.size(), 3u);
    // A reference to the node itself, because the cleanups below shift positions: the coin moves
    // from index 2 to index 0.
    engine::Ref<engine::Node> coin = mgr().sfxObjects[2];
    EXPECT_THAT(Effects(), ElementsAre(SOUND::SFX_BTN0, SOUND::SFX_COIN));

    // Just over a second, enough for one cleanup pass to run.
    h->StepSeconds(1.1);
    ASSERT_EQ(mgr().sfxObjects.size(), 2u);  // the clip-less one went; both others still play

    // Effects are numbered from 1 in the order they were played, so this ends the SFX_BTN0 one.
    audio().StopEffect(1);  // the click has run out
    h->StepSeconds(1.0);
    ASSERT_EQ(mgr().sfxObjects.size(), 1u);
    EXPECT_EQ(mgr().sfxObjects[0], coin);
    audio().FinishEffects();
    h->StepSeconds(1.0);
    EXPECT_THAT(mgr().sfxObjects, IsEmpty());
    // Finished players wait, inactive, for the next effects instead of being built again.
    ASSERT_TRUE(coin);
    EXPECT_FALSE(coin->activeSelf());
    mgr().PlaySFX(SOUND::SFX_JEWEL);
    ASSERT_EQ(mgr().sfxObjects.size(), 1u);
    // The same node comes back and is made active again, so a Ref to a finished player can later
    // point at a different sound.
    EXPECT_EQ(mgr().sfxObjects[0], coin);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_THAT(Effects(), ElementsAre(SOUND::SFX_BTN0, SOUND::SFX_COIN, SOUND::SFX_JEWEL));
}

// A clip asked for again and again (the fever music every 0.1 s) says it is missing once; another
// missing clip says so too.
TEST_F(SoundMgrTest, AMissingClipIsLoggedOncePerClip) {
    // Compares whole lines, so a message about one clip cannot be counted for another.
    auto count = [&](std::string_view clip) {
        size_t n = 0;
        for (const auto& line : h->LogLines())
            if (line.text == "sound clip not found: " + std::string(clip)) ++n;
        return n;
    };
    // Each missing clip is asked for five times over half a second, yet one line for each is
    // expected.
    for (int i = 0; i < 5; ++i) {
        mgr().PlaySFX("NoSuchClip");
        mgr().PlayBGM("NoSuchMusic", true);
        h->StepSeconds(0.1);
    }
    mgr().PlaySFX("NoOtherClip");
    EXPECT_EQ(count("Sound/SFX/NoSuchClip"), 1u);
    EXPECT_EQ(count("Sound/BGM/NoSuchMusic"), 1u);
    EXPECT_EQ(count("Sound/SFX/NoOtherClip"), 1u);
}

TEST_F(SoundMgrTest, MissingPlayerTemplateIsLoggedAndNothingPlays) {
    // With no template to build from, no object is made, so sfxObjects stays empty here although
    // the clip itself exists.
    mgr().sfxObjPath = "Prefabs/Sound/NoSuchPlayer";
    mgr().PlaySFX(SOUND::SFX_BTN0);
    EXPECT_THAT(Effects(), IsEmpty());
    EXPECT_THAT(mgr().sfxObjects, IsEmpty());
    EXPECT_TRUE(h->LogContains("NoSuchPlayer"));
}

TEST_F(SoundMgrTest, SFXSoundRemovesItsObjectWhenItsSoundEndsAndStopEndsAtOnce) {
    mgr().PlaySFX(SOUND::SFX_BTN0);
    mgr().PlaySFX(SOUND::SFX_COIN);
    // A Ref turns false once its node is destroyed, which is how the removals below are seen.
    engine::Ref<engine::Node> click = mgr().sfxObjects[0];
    engine::Ref<engine::Node> coin = mgr().sfxObjects[1];
    // Play makes the object watch its own sound: it survives two frames while the effect runs and
    // goes in the frame after it ends.
    click->GetBehaviour<Quellin::Manager::SFXSound>()->Play();
    h->StepFrames(2);
    EXPECT_TRUE(click);  // still sounding
    audio().StopEffect(1);
    h->StepFrames(1);
    EXPECT_FALSE(click);

    coin->GetBehaviour<Quellin::Manager::SFXSound>()->Stop();
    // Checked before any frame is stepped: Stop ends the sound immediately, while the node goes
    // with the next frame.
    EXPECT_EQ(audio().PlayingEffectCount(), 0);
    h->StepFrames(1);
    EXPECT_FALSE(coin);
}

}  // namespace
}  // namespace sound_test
