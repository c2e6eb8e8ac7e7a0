/*
 * Plays a small bank of recipes through an AudioSystem and judges the sound by measuring it: pitch
 * by counted cycles, loudness in decibels, clicks and treble by the steps between neighbouring
 * samples. In Memory mode the tests move time on by rendering, so each one hears exact stretches
 * and the order of its calls sets when things happen. Silent mode is moved on by Update instead,
 * and Device mode is given real time to run in. Beats and markers are gathered into one string, so
 * that their order is checked too.
 */
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "stage/audio/AudioSystem.h"
#include "stage/audio/Recipe.h"
#include "support/LogCapture.h"
#include "support/SoundMeasures.h"

namespace Trovane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// At tempo 480 a beat lasts 0.125 s and a section of one chord four beats, or 0.5 s. The frame
// counts and expected cues of the timeline tests follow from this.
constexpr std::string_view Recipes = R"(
  parameter chain
  parameter Scene seek=2 : Off On
  instrument tone
    sine sustain=1 release=0.05 gain=0.3
  instrument hiss
    noise sustain=1 gain=0.3
  bus Master/SFX
  event Tone
    follow climb=chain,0,1,0,5
    tone step=1 gate=1 : A4
  event Loud level=9
    tone step=1 : C3
  event Dipped dip=440,-12
    tone step=1 gate=1 : A4
  event ShelvedLow shelf=3000,12
    tone step=1 gate=1 : A2
  event ShelvedHigh shelf=3000,12
    tone step=1 gate=1 : A8
  bus Master/SFX/Faded level=-6
  event Faded
    tone step=1 gate=1 : A4
  event Roll ducks
    tone step=1/2 gate=1 : C5
  bus Master/Music duck=-6
  snapshot Dull muffle=1 fade=0.1
  event Hiss loop
    follow gain=Scene,0,1
    section Only : C
      hiss step=4 gate=1 : x
  event Song loop stereo tempo=480
    section First : C
      tone : 1
    section Second : Am
      tone : 1
  event Rounds loop tempo=480
    section First : C
      tone : 1
    section Second : Am
      tone rounds=2 : 1
    section Third : F
      tone : 1
    order First Second Third
    order Third First Second
)";

class AudioSystemTest : public testing::Test {
 protected:
  // Each call writes to the same path, so within one test a later bank takes the place of the
  // earlier one.
  std::filesystem::path Folder(std::string_view recipes = Recipes) {
    WriteFileAtomically(_folder.Path() / "project.sound", recipes, Durability::Cached);
    return _folder.Path();
  }

  /// The left side of the next fifth of a second, once changes have taken hold.
  static std::vector<float> Listen(AudioSystem& audio, float after = 0.1f) {
    // This stretch is thrown away, but it still moves the sound on: a call with the default wait
    // uses up 0.3 s of the event.
    audio.Render(after);
    return Side(audio.Render(0.2f), 0);
  }

  static double Frequency(const std::vector<float>& samples) {
    // Counts the upward crossings of zero. In 0.2 s a tone of 440 Hz has 88 of them, and one more
    // or less shifts the result by 5 Hz, hence the tolerance of 6 in the tests.
    int cycles = 0;
    for (size_t index = 1; index < samples.size(); ++index) cycles += samples[index - 1] < 0 && samples[index] >= 0;
    return static_cast<double>(cycles) * SampleRate / static_cast<double>(samples.size());
  }

  static void Record(AudioSystem& audio, EventInstance music, std::string& cues) {
    // The callbacks hold the string by reference, so it must live for as long as they can be
    // called.
    audio.SetTimelineCallbacks(music, {.OnBeat = [&cues](int beat) { cues += std::to_string(beat); },
                                       .OnMarker = [&cues](const std::string& name) { cues += name; }});
  }

 private:
  TemporaryFolder _folder;
};

TEST_F(AudioSystemTest, ANoteSoundsAtItsPitchAndEndsByItself) {
  AudioSystem audio(Folder(), AudioMode::Memory);
  const EventInstance tone = audio.Start("event:/Tone");
  EXPECT_NEAR(Frequency(Listen(audio)), 440, 6);
  audio.SetPitch(tone, 1.5f);
  EXPECT_NEAR(Frequency(Listen(audio)), 660, 6);
  EXPECT_TRUE(audio.IsPlaying(tone));
  // The two calls before have used 0.6 s, so silence is measured from 1.1 s to 1.3 s after the
  // start.
  EXPECT_LT(Peak(Listen(audio, 0.5f)), 1e-4f);
  EXPECT_FALSE(audio.IsPlaying(tone));
}

TEST_F(AudioSystemTest, AParameterClimbsTheScaleAndAnInstanceMayHaveItsOwn) {
  AudioSystem audio(Folder(), AudioMode::Memory);
  audio.SetGlobalParameter("chain", 1);
  const EventInstance high = audio.Start("event:/Tone");
  // At chain 1 the recipe's climb is 5, which brings A4 an octave up, from 440 to 880 Hz.
  EXPECT_NEAR(Frequency(Listen(audio)), 880, 6);
  audio.Stop(high);
  // The global chain is still 1, so 440 Hz can only come from the instance's own value. The longer
  // wait below lets the stopped high tone die away before cycles are counted.
  audio.SetParameter(audio.Start("event:/Tone"), "chain", 0);
  EXPECT_NEAR(Frequency(Listen(audio, 0.2f)), 440, 6);
}

TEST_F(AudioSystemTest, PositionPansWithoutLosingFarSounds) {
  AudioSystem audio(Folder(), AudioMode::Memory);
  audio.SetPosition(audio.Start("event:/Tone"), {-300, 200, 0});
  const std::vector<float> mix = audio.Render(0.3f);
  EXPECT_GT(Level(Side(mix, 0)), Level(Side(mix, 1)) + 3);
  EXPECT_GT(Level(Side(mix, 0)), -15);
}

TEST_F(AudioSystemTest, BusVolumesMultiplyDownTheTree) {
  AudioSystem audio(Folder(), AudioMode::Memory);
  audio.Start("event:/Tone");
  const float full = Level(Listen(audio));
  audio.SetBusVolume("Bus:/Master", 0.5f);
  audio.SetBusVolume("Bus:/Master/SFX", 0.5f);
  audio.SetBusVolume("Bus:/Master/Music", 0);
  // Half of a half is a quarter of the amplitude, about 12 dB down. Music is no ancestor of SFX,
  // so its zero must not count.
  EXPECT_NEAR(Level(Listen(audio)), full - 12, 0.3f);

  audio.StopAllEvents("Bus:/Master");
  const std::vector<float> fade = Side(audio.Render(0.2f), 0);
  // A sine of 440 Hz with a gain of 0.3, quartered by the buses, has steps of at most about 0.005,
  // so a larger one betrays an abrupt cut.
  EXPECT_LT(Peak(Steps(fade)), 0.01f) << "a stop must not click";
  EXPECT_LT(Peak(std::span(fade).last(1000)), 1e-4f);
}

TEST_F(AudioSystemTest, ALabelOpensALoopAndASnapshotMufflesIt) {
  AudioSystem audio(Folder(), AudioMode::Memory);
  audio.Start("event:/Hiss");
  EXPECT_LT(Peak(Listen(audio)), 1e-4f);
  audio.SetGlobalParameter("Scene", "On");
  EXPECT_EQ(audio.GetGlobalParameter("Scene"), 1);
  // Scene has seek=2, and the 0.6 s lets its move from 0 to 1 finish. The level of the steps
  // weighs high frequencies most, and so shows muffling better than the plain level would.
  const float treble = Level(Steps(Listen(audio, 0.6f)));
  EXPECT_GT(treble, -20);

  const EventInstance snapshot = audio.Start("snapshot:/Dull");
  EXPECT_LT(Level(Steps(Listen(audio, 0.2f))), treble - 20);
  audio.Stop(snapshot);
  EXPECT_NEAR(Level(Steps(Listen(audio, 0.2f))), treble, 1);
}

TEST_F(AudioSystemTest, ADozenLoudVoicesDoNotClip) {
  AudioSystem audio(Folder(), AudioMode::Memory);
  float peak = 0;
  for (int voice = 0; voice < 12; ++voice) {
    audio.Start("event:/Loud");
    peak = std::max(peak, Peak(audio.Render(0.0535f)));  // Seven cycles apart, so that all are in phase.
  }
  EXPECT_LT(peak, 1.0001f);
  const std::vector<float> together = Side(audio.Render(0.1f), 0);
  EXPECT_GT(Peak(together), 0.8f);
  // A sine's level lies 3 dB below its peak. Flattened tops would bring the two closer together,
  // so this tells a lowered gain from a clipped wave.
  EXPECT_NEAR(Level(together) - 20 * std::log10(Peak(together)), -3, 0.4f) << "still a sine, with no flattened tops";
}

TEST_F(AudioSystemTest, BeatsAndMarkersComeAlikeFromTheMixAndFromTheClock) {
  for (const AudioMode mode : {AudioMode::Memory, AudioMode::Silent}) {
    AudioSystem audio(Folder(), mode);
    std::string cues;
    Record(audio, audio.Start("event:/Song"), cues);
    // 120 frames make 1.2 s: First and Second take 0.5 s each, then First begins again at 1.0 s
    // with beats at 1.0 and 1.125. The third beat, at 1.25, is not reached.
    for (int frame = 0; frame < 120; ++frame)
      mode == AudioMode::Silent ? audio.Update(0.01f) : void(audio.Render(0.01f));
    EXPECT_EQ(cues, "First1234Second1234First12");
  }
}

TEST_F(AudioSystemTest, AFaderAndADipLowerAndAShelfRaisesOnlyWhatLiesAboveIt) {
  const auto level = [&](std::string_view path) {
    // A fresh system for each event keeps the sounds from adding up, and measures each over the
    // same stretch after its start.
    AudioSystem audio(Folder(), AudioMode::Memory);
    audio.Start(path);
    return Level(Listen(audio, 0.2f));
  };
  const float plain = level("event:/Tone");
  EXPECT_NEAR(level("event:/Faded"), plain - 6, 0.3f);
  EXPECT_NEAR(level("event:/Dipped"), plain - 12, 1);
  // A2 is 110 Hz and A8 is 7040 Hz, so the shelf at 3000 must leave the first alone and lift the
  // second by its full 12 dB.
  EXPECT_NEAR(level("event:/ShelvedLow"), plain, 1);
  EXPECT_NEAR(level("event:/ShelvedHigh"), plain + 12, 1.5f);
}

TEST_F(AudioSystemTest, TheMusicGivesWayWhileAnEffectThatDucksSounds) {
  AudioSystem audio(Folder(), AudioMode::Memory);
  audio.SetGlobalParameter("Scene", "On");
  audio.Start("event:/Hiss");
  const float full = Level(Listen(audio, 0.6f));
  audio.SetBusVolume("Bus:/Master/SFX", 0);  // Only the music is heard, the roll still ducks it.
  audio.Start("event:/Faded");
  EXPECT_NEAR(Level(Listen(audio)), full, 0.3f) << "an effect that does not duck";
  audio.Start("event:/Roll");
  const std::vector<float> attack = Side(audio.Render(0.1f), 0);
  // These samples are the second half of the 0.1 s, so the music must be fully lowered within the
  // first half.
  EXPECT_NEAR(Level(std::span(attack).last(2205)), full - 6, 0.5f) << "within a twentieth of a second";
  EXPECT_NEAR(Level(Listen(audio)), full - 6, 0.5f) << "held while the roll sounds";
  EXPECT_NEAR(Level(Listen(audio, 1.2f)), full, 0.3f) << "back once the roll is over";
}

TEST_F(AudioSystemTest, EachRoundPlaysItsOwnOrderAndReportsItsOwnMarkers) {
  for (const AudioMode mode : {AudioMode::Memory, AudioMode::Silent}) {
    AudioSystem audio(Folder(), mode);
    std::string cues;
    audio.SetTimelineCallbacks(audio.Start("event:/Rounds"),
                               {.OnMarker = [&cues](const std::string& name) { cues += name; }});
    // The 3.6 s hold two whole rounds and 0.6 s of a third, which is back at the first order and
    // gets as far as Second.
    for (int frame = 0; frame < 360; ++frame)
      mode == AudioMode::Silent ? audio.Update(0.01f) : void(audio.Render(0.01f));
    // A round lasts 1.5 s: the second round plays its own order, and then the cycle begins again.
    EXPECT_EQ(cues, "FirstSecondThirdThirdFirstSecondFirstSecond");
  }

  // Second is silent in the first round and sounds in the second, at its new place.
  AudioSystem audio(Folder(), AudioMode::Memory);
  audio.Start("event:/Rounds");
  std::vector<float> levels;
  levels.reserve(6);
  // Each render is exactly one bar. Bar 1 is Second in the first round, and bar 5 is Second at the
  // end of the second round, after Third and First.
  for (int bar = 0; bar < 6; ++bar) levels.push_back(Level(Side(audio.Render(0.5f), 0)));
  EXPECT_LT(levels[1], levels[0] - 30);
  EXPECT_GT(levels[5], levels[0] - 3);
}

// Whether or not this machine has a sound device, the beat goes on and nothing blocks.
TEST_F(AudioSystemTest, TheBeatGoesOnWithTheDefaultDevice) {
  AudioSystem audio(Folder(), AudioMode::Device);
  audio.SetBusVolume("Bus:/Master", 0);
  std::string cues;
  Record(audio, audio.Start("event:/Song"), cues);
  // Waits up to about ten seconds, but leaves at the first sight of Second. The check below
  // therefore also needs the marker and its beat 1 to arrive in the same Update.
  for (int frame = 0; frame < 1000 && cues.find("Second") == std::string::npos; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    audio.Update(0.01f);
  }
  EXPECT_THAT(cues, HasSubstr("Second1"));
}

TEST_F(AudioSystemTest, MistakesAreReported) {
  const LogCapture log;
  EXPECT_EQ(AudioSystem(Folder(), AudioMode::Silent).Start("event:/Nothing"), EventInstance::None);
  EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr("event:/Nothing")));

  for (const auto& [line, message] :
       {std::pair{"tone gian=2 : C4", "project.sound:4: unknown option gian"}, std::pair{"tone : H4", "not a note"},
        std::pair{"tone : C4 C4 | C4", "bar line"}, std::pair{"tuba : C4", "unknown instrument"},
        std::pair{"event A", "a second A"},
        std::pair{"event B loop\nsection S : C\ntone : C4\nsection T : C C\ntone : C4\norder S", "not 12.00"},
        std::pair{"event B loop\nsection S : C\ntone rounds=2 : C4\norder S", "beyond the cycle"},
        std::pair{"event B loop\nsection S : C\ntone : C4\norder S S", "S twice"}}) {
    const auto folder = Folder(std::string("instrument tone\nsine\nevent A\n") + line);
    EXPECT_THAT([&] { SoundBank::Load(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace Trovane
