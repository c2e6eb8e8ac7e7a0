#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace Trovane {

class AudioOutput;
struct ChannelSettings;
struct SoundBank;

enum class AudioMode {
  Device,  ///< The default sound device; without one, the same as Silent.
  Memory,  ///< Mixed on request, by AudioSystem::Render.
  Silent,  ///< Nothing is synthesised; sounds last and beats come by the clock.
};

/// Names one play of an event or snapshot. It may be kept: once the play is over, using it does nothing.
enum class EventInstance : std::uint64_t { None };

/// Called from AudioSystem::Update as the music passes them.
struct TimelineCallbacks {
  /// The beat within its bar, from 1.
  std::function<void(int beat)> OnBeat;
  std::function<void(const std::string& name)> OnMarker;
};

/// Plays the recipes of a folder as events ("event:/SFX/UI/Error") and snapshots ("snapshot:/SlowMo") through a tree of
/// buses ("Bus:/Master/Music"). For the main thread only.
class AudioSystem {
 public:
  AudioSystem(const std::filesystem::path& recipeFolder, AudioMode mode);
  ~AudioSystem();

  /// Once a frame: starts what was asked for, moves fades and parameters, and reports beats and markers.
  void Update(float realSeconds);
  /// In the memory mode, takes the place of Update: advances by `seconds` and gives the stereo mix, interleaved.
  std::vector<float> Render(float seconds);

  /// The sound begins with the next update, so it can still be placed and tuned. An unknown path is logged.
  EventInstance Start(std::string_view path);
  /// Fades the instance out, as slowly as its recipe says.
  void Stop(EventInstance instance);
  /// True from the start until it is stopped or has ended.
  bool IsPlaying(EventInstance instance) const;
  /// Only x is heard: about -4 at the board's left edge and 4 at its right.
  void SetPosition(EventInstance instance, glm::vec3 position);
  /// A factor on the speed of playing.
  void SetPitch(EventInstance instance, float pitch);
  /// Gives this instance a value of its own for a global parameter.
  void SetParameter(EventInstance instance, std::string_view name, float value);
  void SetTimelineCallbacks(EventInstance instance, TimelineCallbacks callbacks);

  void SetBusVolume(std::string_view bus, float volume);
  float GetBusVolume(std::string_view bus) const;
  /// Stops every event on this bus and on those below it.
  void StopAllEvents(std::string_view bus);

  /// An unknown name or label changes nothing.
  void SetGlobalParameter(std::string_view name, float value);
  void SetGlobalParameter(std::string_view name, std::string_view label);
  /// The value last set, which the heard one may still be approaching.
  std::optional<float> GetGlobalParameter(std::string_view name) const;

 private:
  struct Instance;
  struct SnapshotInstance;

  Instance* Find(EventInstance instance);
  void SeekParameters(float seconds);
  void FadeSnapshots(float seconds);
  void Duck(float seconds);
  void Begin(Instance& instance);
  /// False once the instance is over.
  bool Advance(Instance& instance, float seconds, std::vector<std::function<void()>>& cues);
  ChannelSettings SettingsOf(const Instance& instance) const;
  bool IsSounding() const;

  std::unique_ptr<const SoundBank> _bank;
  std::unique_ptr<AudioOutput> _output;
  bool _hasReportedSilence = false;

  std::vector<float> _setParameters;
  std::vector<float> _heardParameters;
  std::map<std::string, float, std::less<>> _busVolumes;

  std::vector<Instance> _instances;
  std::vector<SnapshotInstance> _snapshots;
  /// How far the buses that duck have given way, from 0 to 1.
  float _ducking = 0;
  std::uint64_t _startCount = 0;
  std::minstd_rand _random;
};

}  // namespace Trovane
