/*
 * Checks what SoundPlayer starts and stops by asking the audio system which numbered instances
 * still play. The tests call SoundPlayer's static functions, and Playing() turns the outcome into
 * a list, so a gap in the numbers shows which start was stopped. One test moves time by hand to
 * follow the beat, and the mix tests render samples and measure them.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "screens/common/SoundPlayer.h"
#include "screens/presentation/RhythmController.h"
#include "support/SoundMeasures.h"
#include "support/TestAssets.h"

namespace Trovane {
namespace {

using enum SoundName;

class SoundPlayerTest : public testing::Test {
 protected:
  explicit SoundPlayerTest(AudioMode mode = AudioMode::Silent) : Audio(TestAssets() / "audio", mode) {}

  /// Instances are numbered as they start; this lists those that still play.
  std::vector<int> Playing() const {
    std::vector<int> numbers;
    for (int number = 1; number < 20; ++number) {
      if (Audio.IsPlaying(static_cast<EventInstance>(number))) numbers.push_back(number);
    }
    return numbers;
  }

  // Audio has to come before Player, which is built from it: members are built in this order and
  // destroyed in reverse.
  AudioSystem Audio;
  SoundPlayer Player{Audio};
};

TEST_F(SoundPlayerTest, ASixthPlayOfOneSoundStopsTheOldest) {
  SoundPlayer::PlaySound(None);
  SoundPlayer::PlaySound(P_Error);
  // None starts nothing, so the error sound is 1 and the six plays are 2 to 7. Five of one sound
  // may play together, so the sixth stops 2 and leaves the error sound alone.
  for (int play = 0; play < 6; ++play) SoundPlayer::PlaySound(D_GainScore);
  EXPECT_EQ(Playing(), (std::vector{1, 3, 4, 5, 6, 7}));
}

TEST_F(SoundPlayerTest, MusicAndLoopsAreNeverDoubled) {
  // The repeat starts nothing and None leaves the music playing, so the loop below gets number 2.
  for (const SoundName music : {M_DiceMenu, M_DiceMenu, None}) SoundPlayer::PlayMusicLoop(music);
  for (int play = 0; play < 2; ++play) SoundPlayer::PlayAmbientLoop(P_ShopLoop);
  EXPECT_EQ(Playing(), (std::vector{1, 2}));

  for (const SoundName music : {M_DiceTheme, M_DiceMenu}) SoundPlayer::PlayMusicLoop(music);
  SoundPlayer::StopAllAmbientLoops();
  EXPECT_EQ(Playing(), std::vector{4});

  SoundPlayer::StopAllSounds();
  // The same music must start again here, as 5, so stopping also has to clear what counts as the
  // current music.
  SoundPlayer::PlayMusicLoop(M_DiceMenu);
  EXPECT_EQ(Playing(), std::vector{5});
}

TEST_F(SoundPlayerTest, NoSnapshotIsLeftRunningOutOfReach) {
  for (int start = 0; start < 2; ++start) SoundPlayer::StartSnapShot(SnapShotName::SlowMo);
  EXPECT_EQ(Playing(), std::vector{2});
  SoundPlayer::StopSnapShot();
  EXPECT_THAT(Playing(), testing::IsEmpty());

  SoundPlayer::StartSnapShot(SnapShotName::SlowMo);
  // The snapshot above is 3; starting music as 4 ends it.
  SoundPlayer::PlayMusicLoop(M_DiceTheme);
  EXPECT_EQ(Playing(), std::vector{4});
}

TEST_F(SoundPlayerTest, ParametersKeepWhatWasSetAndUnknownOnesReadZero) {
  for (const char* name : {"chain", "chain", "Nonsense"}) SoundPlayer::IncrementParameter(name, 0.01f);
  SoundPlayer::SetParameter("Intensity", 1);
  EXPECT_FLOAT_EQ(SoundPlayer::GetParameter("chain"), 0.02f);
  EXPECT_EQ(SoundPlayer::GetParameter("Intensity"), 1);
  EXPECT_EQ(SoundPlayer::GetParameter("Nonsense"), 0);
}

TEST_F(SoundPlayerTest, TheScreenBopsOnTheBackbeatsWhileTheSettingIsOn) {
  std::string seen;
  bool isBopOn = true;
  RhythmController rhythm(
      SoundPlayer::Beats(),
      {.IsEnabled = [&] { return isBopOn; }, .On2And4Beat = [&] { seen += '.'; }, .On4Beat = [&] { seen += '!'; }});
  const Connection beats = rhythm.BeatEvent.Connect([&](int beat, const auto&) { seen += std::to_string(beat); });
  const Connection markers = rhythm.MarkerEvent.Connect([&](int, const std::string& name) { seen += name; });

  SoundPlayer::PlayMusicLoop(M_DiceTheme);
  Audio.Update(0);
  for (int frame = 0; frame < 40; ++frame) {  // Nearly two bars.
    // The setting is on for frames 0 to 19, two seconds, so the dots and the exclamation mark
    // appear in the first bar only, while the beat numbers go on.
    isBopOn = frame < 20;
    Audio.Update(0.1f);
    rhythm.Update();
  }
  EXPECT_EQ(seen, "Approach2.34.!1234");
}

class SoundMixTest : public SoundPlayerTest {
 protected:
  SoundMixTest() : SoundPlayerTest(AudioMode::Memory) {}
};

TEST_F(SoundMixTest, TheAmbienceIsHeardOnlyInAnEncounter) {
  for (const SoundName loop : {P_ShopLoop, D_SolarVisualizerHum}) SoundPlayer::PlayAmbientLoop(loop);
  SoundPlayer::SetParameter("Heat", 1);
  SoundPlayer::SetParameter("SceneType", "Combat");
  EXPECT_GT(Level(Audio.Render(2)), -30);
  SoundPlayer::SetParameter("SceneType", "NonCombat");
  // This second is rendered and dropped, so that the change of scene has taken effect before the
  // peak is measured.
  Audio.Render(1);
  EXPECT_LT(Peak(Audio.Render(0.5f)), 1e-4f);
}

TEST_F(SoundMixTest, AWildScoringAtFullVolumeDoesNotClip) {
  SoundPlayer::SetParameter("Intensity", 1);
  SoundPlayer::PlayMusicLoop(M_DiceTheme);
  float peak = 0;
  for (int wave = 0; wave < 12; ++wave) {
    for (const SoundName sound : {P_Detonation, P_StrikeTile, D_GainScore, D_GainMult, D_CombineScore}) {
      SoundPlayer::PlaySound(sound);
    }
    peak = std::max(peak, Peak(Audio.Render(0.08f)));
  }
  // The lower bound shows that something loud was rendered; without it, silence would pass the
  // upper one.
  EXPECT_GT(peak, 0.5f);
  EXPECT_LT(peak, 1.0001f);
}

}  // namespace
}  // namespace Trovane
