#pragma once

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "base/Enum.h"
#include "rules/core/SoundName.h"
#include "screens/common/BeatSystem.h"
#include "stage/audio/AudioSystem.h"

namespace Trovane {

TROVANE_ENUM(SnapShotName, SlowMo)

struct SoundParameter {
  std::string_view Name;
  float Value = 0;
};

/// The game's one door to sound. The static operations act through the player that is alive; with none they do nothing.
class SoundPlayer {
 public:
  explicit SoundPlayer(AudioSystem& audio);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  /// Of each sound the five latest plays are heard: a sixth stops the oldest.
  static void PlaySound(SoundName sound, glm::vec3 position = {}, std::span<const SoundParameter> parameters = {});
  /// How often the sound has been asked for since this player was made: the screen tests hear a screen through it,
  /// as a sound that has ended leaves nothing else behind to ask.
  static int TimesPlayed(SoundName sound);
  static EventInstance PlayOneShotWithParameters(std::string_view path, glm::vec3 position,
                                                 std::span<const SoundParameter> parameters);

  /// A loop that already plays is not doubled.
  static void PlayAmbientLoop(SoundName sound);
  static void StopAmbientLoop(SoundName sound);
  static void StopAllAmbientLoops();

  /// The music that already plays goes on undisturbed; any other fades out as this one starts.
  static void PlayMusicLoop(SoundName sound);
  static void StopMusicLoop();
  static void StopAllSounds();
  /// Where the music stands.
  static const BeatSystem& Beats();

  static void StartSnapShot(SnapShotName name);
  static void StopSnapShot();

  static void SetParameter(std::string_view name, float value);
  static void SetParameter(std::string_view name, std::string_view label);
  /// Zero for an unknown name.
  static float GetParameter(std::string_view name);
  /// Changes nothing when the parameter cannot be read.
  static void IncrementParameter(std::string_view name, float delta);

  static void SetMasterVolume(float volume);
  /// An ambient loop has no volume of its own but that of the bus its recipe names: the ship's air follows this one,
  /// the score's hum the effects' volume.
  static void SetMusicVolume(float volume);
  static void SetSFXVolume(float volume);
  static float GetMusicVolume();

 private:
  static inline SoundPlayer* _current = nullptr;

  AudioSystem& _audio;
  BeatSystem _beats;
  EventInstance _currentSnapShot = EventInstance::None;
  SoundName _currentLoopMusic = SoundName::None;
  EventInstance _currentLoopInstance = EventInstance::None;
  std::map<SoundName, EventInstance> _loopDict;
  std::map<SoundName, std::deque<EventInstance>> _playingSounds;
  std::map<SoundName, int> _timesPlayed;
};

}  // namespace Trovane
