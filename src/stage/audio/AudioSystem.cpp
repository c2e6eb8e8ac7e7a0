/*
 * Works out, frame by frame, how loud, how muffled and at what pitch each started sound plays, and
 * calls back on its beats and markers. Start only lists an instance; the next Update makes its
 * channel and hands it to the output, and later ones send it new settings. Update moves
 * parameters, snapshots and ducking on before the sounds, because their settings are computed from
 * these. A sound's timeline follows what the output has played, or frame time while no output is
 * sounding, so callbacks come in silence too. Render runs the same Update in small steps between
 * stretches of output.
 */
#include "stage/audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "stage/audio/AudioOutput.h"
#include "stage/audio/Recipe.h"

namespace Trovane {
namespace {

// Does not overshoot: from 0.9 towards 1 with a step of 0.25 it gives 1. The step must not be
// negative.
float MoveTowards(float value, float target, float step) { return std::clamp(target, value - step, value + step); }

// Matches whole parts of a path: "a/b" is within "a", but "ab" is not.
bool IsWithin(std::string_view bus, std::string_view parent) {
  return bus.starts_with(parent) && (bus.size() == parent.size() || bus[parent.size()] == '/');
}

/// A duck comes in fast enough to clear the way for the attack of a roll, and lets go slowly enough not to pump.
constexpr float DuckAttackSeconds = 0.04f;
constexpr float DuckReleaseSeconds = 0.6f;

/// Steps of the pentatonic scale, which fit every chord of the music.
float SemitonesOf(int scaleSteps) {
  // Seven steps are one octave and two more steps, so 12 + 4 = 16 semitones. The count must not be
  // negative, as the remainder is used as an index.
  constexpr std::array scale{0, 2, 4, 7, 9};
  const int octaves = scaleSteps / 5;
  return static_cast<float>(octaves * 12 + scale[scaleSteps % 5]);
}

/// A climb is brisk at first and then slows, so that a short chain is rewarded and a long one still has room.
int StepsClimbed(const ParameterCurve& climb, std::span<const float> parameters) {
  // A quarter of the way gives about 0.38, so a climb from 0 to 10 is then at step 4.
  const float progress = std::pow(climb.Progress(parameters), 0.7f);
  return static_cast<int>(std::lround(std::lerp(climb.FromOutput, climb.ToOutput, progress)));
}

/// How many times something that comes at `first` and then every `period` has come before `time`.
std::int64_t Occurrences(double time, double first, double period) {
  // One that comes exactly at `time` is not counted: with a first at 0 and a period of 0.5, a time
  // of 0.5 gives 1 and a time of 0.6 gives 2.
  return static_cast<std::int64_t>(std::ceil((time - first) / period));
}

}  // namespace

// One started event. It holds the strong reference to its channel, so erasing the instance also
// ends the sound in the output.
struct AudioSystem::Instance {
  EventInstance Id;
  const SoundRecipe* Recipe;
  // Empty until Begin, which is how Advance knows a sound that has yet to start.
  std::shared_ptr<Channel> Output;
  TimelineCallbacks Callbacks;
  // Override the global parameters of the same index, for this sound alone.
  std::map<size_t, float> OwnParameters;
  glm::vec3 Position{};
  float Pitch = 1;
  float Gain = 1;
  float Fade = 1;
  // Where the timeline stands. Callbacks before this point have been collected already.
  double Seconds = 0;
  bool IsStopping = false;

  /// Lists the callbacks that are due between the timeline's last position and `until`.
  void CollectCues(double until, std::vector<std::function<void()>>& cues) const {
    // Each round may order its sections differently, so the markers are those of the rounds being passed.
    const double length = Recipe->Length;
    // Starts with the round that the timeline is in. With a length of 8, going from 15.9 to 16.1
    // looks at rounds 1 and 2.
    for (auto round = static_cast<std::int64_t>(std::floor(Seconds / length));
         Callbacks.OnMarker && !Recipe->Markers.empty() && static_cast<double>(round) * length < until; ++round) {
      for (const TimelineMarker& marker : Recipe->MarkersOfRound(round)) {
        const double time = static_cast<double>(round) * length + marker.Start;
        // The start counts and the end does not, so a marker on the border between two updates is
        // called once.
        if (time >= Seconds && time < until) cues.push_back(std::bind_front(Callbacks.OnMarker, marker.Name));
      }
    }
    if (!Callbacks.OnBeat || Recipe->Tempo <= 0) return;
    const auto beats = [this](double time) { return Occurrences(time, 0, 60.0 / Recipe->Tempo); };
    // At a tempo of 120, going from 0.9 to 1.1 seconds passes beat 2, which falls at 1.0. Beats
    // count from 0 here, but from 1 within the bar for the callback.
    for (auto beat = beats(Seconds); beat < beats(until); ++beat) {
      cues.push_back(std::bind_front(Callbacks.OnBeat, static_cast<int>(beat % BeatsPerBar) + 1));
    }
  }
};

// A started snapshot, whose strength moves between 0 and 1 as it fades in and out.
struct AudioSystem::SnapshotInstance {
  EventInstance Id;
  const SnapshotRecipe* Recipe;
  float Strength = 0;
  bool IsStopping = false;
};

AudioSystem::AudioSystem(const std::filesystem::path& recipeFolder, AudioMode mode)
    : _bank(std::make_unique<SoundBank>(SoundBank::Load(recipeFolder))),
      _setParameters(_bank->DefaultParameters()),
      _heardParameters(_setParameters) {
  // The bank is loaded even so: events can be started and run their timelines without an output.
  if (mode == AudioMode::Silent) return;
  _output = std::make_unique<AudioOutput>(mode == AudioMode::Memory ? AudioOutput::Target::Memory
                                                                    : AudioOutput::Target::Device);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Update(float realSeconds) {
  if (_output && _output->GetStatus() == AudioOutput::Status::Unavailable &&
      !std::exchange(_hasReportedSilence, true)) {
    Log::Warning("There is no sound device, so the game is silent.");
  }
  SeekParameters(realSeconds);
  FadeSnapshots(realSeconds);
  Duck(realSeconds);

  std::vector<std::function<void()>> cues;  // Run afterwards, because they may start and stop sounds.
  for (Instance& instance : _instances) {
    // Only marked here and erased after the loop, so the list stays put while it is walked. The
    // cues run after the erasing, when Find can again rely on the order of ids.
    if (!Advance(instance, realSeconds, cues)) instance.Id = EventInstance::None;
  }
  std::erase_if(_instances, [](const Instance& instance) { return instance.Id == EventInstance::None; });
  for (const auto& cue : cues) cue();
}

std::vector<float> AudioSystem::Render(float seconds) {
  if (!_output) throw std::logic_error("A silent audio system renders nothing");
  // A sixtieth of a second of stereo samples, so settings change as often as in a game at 60
  // frames a second. The last step may be shorter.
  constexpr size_t samplesPerUpdate = 2 * SampleRate / 60;
  std::vector<float> mix(2 * static_cast<size_t>(std::lround(seconds * SampleRate)));
  for (std::span rest(mix); !rest.empty();) {
    const size_t count = std::min(rest.size(), samplesPerUpdate);
    Update(static_cast<float>(count) / (2 * SampleRate));
    _output->Render(rest.first(count));
    rest = rest.subspan(count);
  }
  return mix;
}

EventInstance AudioSystem::Start(std::string_view path) {
  // Ids grow and new instances go to the back, so the list stays sorted for the search in Find. A
  // path that is not found uses up an id as well.
  const EventInstance id{++_startCount};
  if (const auto event = _bank->Events.find(path); event != _bank->Events.end()) {
    _instances.push_back({.Id = id, .Recipe = event->second.get()});
  } else if (const auto snapshot = _bank->Snapshots.find(path); snapshot != _bank->Snapshots.end()) {
    _snapshots.push_back({.Id = id, .Recipe = &snapshot->second});
  } else {
    Log::Warning("No sound has the path {}", path);
    return EventInstance::None;
  }
  return id;
}

void AudioSystem::Stop(EventInstance instance) {
  // Only marks the sound. Advance then fades it out, or drops it if it has not begun.
  if (Instance* event = Find(instance)) event->IsStopping = true;
  for (SnapshotInstance& snapshot : _snapshots) snapshot.IsStopping |= snapshot.Id == instance;
}

// False from the moment of Stop, even while the sound is still fading.
bool AudioSystem::IsPlaying(EventInstance instance) const {
  const auto isIt = [instance](const auto& other) { return other.Id == instance && !other.IsStopping; };
  return std::ranges::any_of(_instances, isIt) || std::ranges::any_of(_snapshots, isIt);
}

void AudioSystem::SetPosition(EventInstance instance, glm::vec3 position) {
  if (Instance* event = Find(instance)) event->Position = position;
}

void AudioSystem::SetPitch(EventInstance instance, float pitch) {
  if (Instance* event = Find(instance)) event->Pitch = pitch;
}

void AudioSystem::SetParameter(EventInstance instance, std::string_view name, float value) {
  Instance* event = Find(instance);
  // Kept as given: unlike a global parameter, it is neither clamped nor made to glide.
  if (const auto parameter = _bank->FindParameter(name); event && parameter) event->OwnParameters[*parameter] = value;
}

void AudioSystem::SetTimelineCallbacks(EventInstance instance, TimelineCallbacks callbacks) {
  if (Instance* event = Find(instance)) event->Callbacks = std::move(callbacks);
}

void AudioSystem::SetBusVolume(std::string_view bus, float volume) {
  // A negative volume counts as silence. The volume also applies to sounds that are already
  // playing, from the next Update on.
  _busVolumes[std::string(bus)] = std::max(0.f, volume);
}

float AudioSystem::GetBusVolume(std::string_view bus) const {
  const auto found = _busVolumes.find(bus);
  return found == _busVolumes.end() ? 1 : found->second;
}

// Takes in the buses below this one too. Snapshots go on.
void AudioSystem::StopAllEvents(std::string_view bus) {
  for (Instance& instance : _instances) instance.IsStopping |= IsWithin(instance.Recipe->Bus, bus);
}

void AudioSystem::SetGlobalParameter(std::string_view name, float value) {
  // NaN is turned away because clamping would let it through, and it would then spread into the
  // gains.
  if (const auto parameter = _bank->FindParameter(name); parameter && !std::isnan(value)) {
    _setParameters[*parameter] = std::clamp(value, 0.f, _bank->Parameters[*parameter].Maximum);
  }
}

void AudioSystem::SetGlobalParameter(std::string_view name, std::string_view label) {
  const auto parameter = _bank->FindParameter(name);
  if (!parameter) return;
  const std::vector<std::string>& labels = _bank->Parameters[*parameter].Labels;
  if (const auto found = std::ranges::find(labels, label); found != labels.end()) {
    // The value of a label is its place in the list, so the third one sets 2.
    _setParameters[*parameter] = static_cast<float>(found - labels.begin());
  }
}

// Gives the value that was set, which the heard one may still be gliding towards.
std::optional<float> AudioSystem::GetGlobalParameter(std::string_view name) const {
  const auto parameter = _bank->FindParameter(name);
  return parameter ? std::optional(_setParameters[*parameter]) : std::nullopt;
}

// A binary search, which needs the instances in order of id. The pointer holds only until an
// instance is added or erased.
AudioSystem::Instance* AudioSystem::Find(EventInstance instance) {
  const auto found = std::ranges::lower_bound(_instances, instance, {}, &Instance::Id);
  return found != _instances.end() && found->Id == instance ? &*found : nullptr;
}

void AudioSystem::SeekParameters(float seconds) {
  for (size_t index = 0; index < _setParameters.size(); ++index) {
    const float speed = _bank->Parameters[index].SeekSpeed;
    float& heard = _heardParameters[index];
    // At a speed of 2, a tenth of a second moves the value by at most 0.2. Without a speed it
    // jumps.
    heard = speed > 0 ? MoveTowards(heard, _setParameters[index], speed * seconds) : _setParameters[index];
  }
}

void AudioSystem::FadeSnapshots(float seconds) {
  for (SnapshotInstance& snapshot : _snapshots) {
    // The fade is the time for the whole way: with 0.5 seconds, a tenth of a second moves the
    // strength by 0.2.
    snapshot.Strength = MoveTowards(snapshot.Strength, snapshot.IsStopping ? 0 : 1, seconds / snapshot.Recipe->Fade);
  }
  std::erase_if(_snapshots, [](const auto& snapshot) { return snapshot.IsStopping && snapshot.Strength <= 0; });
}

// Sounds that duck hold the others down until they are stopped or pass their length. At 60 frames
// a second, full ducking takes 3 frames to reach and 36 to let go.
void AudioSystem::Duck(float seconds) {
  const bool isDucking = std::ranges::any_of(_instances, [](const Instance& instance) {
    return instance.Recipe->Ducks && !instance.IsStopping && instance.Seconds < instance.Recipe->Length;
  });
  _ducking = isDucking ? MoveTowards(_ducking, 1, seconds / DuckAttackSeconds)
                       : MoveTowards(_ducking, 0, seconds / DuckReleaseSeconds);
}

void AudioSystem::Begin(Instance& instance) {
  const SoundRecipe& recipe = *instance.Recipe;

  // Copies that begin together add up in phase, so each further one is softer.
  const auto twins = std::ranges::count_if(
      _instances, [&](const Instance& other) { return other.Recipe == &recipe && other.Output && other.Seconds == 0; });
  // The third copy to begin in the same update plays at a third of its gain. This instance is not
  // counted, as it has no output yet.
  instance.Gain = 1 / static_cast<float>(1 + twins);

  // Needs the gain from above. The climb reads the parameters from it before it is moved into the
  // channel.
  ChannelSettings settings = SettingsOf(instance);
  const int climbed = recipe.Climb ? StepsClimbed(*recipe.Climb, settings.Parameters) : 0;
  const int wandered = std::uniform_int_distribution(0, recipe.Wander)(_random);
  const float detune = recipe.Vary * std::uniform_real_distribution(-1.f, 1.f)(_random);
  // A climb of 4 steps and a wander of 1 make 5 steps, or 12 semitones, to which the detuning adds
  // at most `Vary` either way.
  const Variation variation{.Transpose = SemitonesOf(climbed + wandered) + detune,
                            .Seed = static_cast<std::uint32_t>(_random())};
  // Made even without an output, because having a channel is what marks the sound as begun.
  instance.Output = std::make_shared<Channel>(recipe, variation, std::move(settings));
  if (_output) _output->Play(instance.Output);
}

// Returns false when the instance is over and can be erased. The first call only begins the sound,
// and one that was stopped before that is dropped unheard.
bool AudioSystem::Advance(Instance& instance, float seconds, std::vector<std::function<void()>>& cues) {
  if (!instance.Output) {
    if (!instance.IsStopping) Begin(instance);
    return !instance.IsStopping;
  }
  if (instance.Fade <= 0) return false;  // A frame late, so that the output has glided down to silence.
  if (instance.IsStopping) instance.Fade = MoveTowards(instance.Fade, 0, seconds / instance.Recipe->FadeOut);
  instance.Output->Adjust(SettingsOf(instance));

  // The timeline does not run backwards. If it ran on frame time while the device was opening, it
  // waits here for the output to catch up, and no callback is repeated.
  const double now = IsSounding() ? std::max(instance.Seconds, instance.Output->PlayedSeconds.load())
                                  : instance.Seconds + seconds * instance.Pitch;
  instance.CollectCues(now, cues);
  instance.Seconds = now;
  // The output says when a sound has been heard to its end. Without one the length decides, and a
  // loop lasts until it is stopped.
  return IsSounding() ? !instance.Output->IsFinished : instance.Recipe->IsLoop || now < instance.Recipe->Length;
}

ChannelSettings AudioSystem::SettingsOf(const Instance& instance) const {
  const SoundRecipe& recipe = *instance.Recipe;
  // The fade is squared, so halfway through it the gain is already down to a quarter.
  ChannelSettings settings{.Gain = instance.Gain * instance.Fade * instance.Fade,
                           .Pitch = instance.Pitch,
                           .Position = instance.Position,
                           .Parameters = _heardParameters};
  for (const auto& [parameter, value] : instance.OwnParameters) settings.Parameters[parameter] = value;

  // Every bus that contains the sound counts: 0.5 on "a" and 0.5 on "a/b" leave 0.25 for a sound
  // in "a/b".
  for (const auto& [bus, volume] : _busVolumes) {
    if (IsWithin(recipe.Bus, bus)) settings.Gain *= volume;
  }
  for (const auto& [bus, gain] : _bank->BusGains) {
    if (IsWithin(recipe.Bus, bus)) settings.Gain *= gain;
  }
  for (const auto& [bus, gain] : _bank->BusDucks) {
    // With a duck gain of 0.4, half ducking gives 0.7.
    if (IsWithin(recipe.Bus, bus)) settings.Gain *= std::lerp(1.f, gain, _ducking);
  }
  for (const ParameterCurve& curve : recipe.GainCurves) settings.Gain *= curve(settings.Parameters);
  for (const ParameterCurve& curve : recipe.MuffleCurves) {
    // Muffling does not add up either; the strongest of the curves and snapshots holds.
    settings.Muffle = std::max(settings.Muffle, curve(settings.Parameters));
  }

  float ducking = 1;  // Snapshots do not add up: the strongest holds.
  for (const SnapshotInstance& snapshot : _snapshots) {
    if (!IsWithin(recipe.Bus, snapshot.Recipe->Bus)) continue;
    // A snapshot with a gain of 0.5 at half strength lowers the sound to 0.75.
    ducking = std::min(ducking, std::lerp(1.f, snapshot.Recipe->Gain, snapshot.Strength));
    settings.Muffle = std::max(settings.Muffle, snapshot.Recipe->Muffle * snapshot.Strength);
  }
  settings.Gain *= ducking;
  return settings;
}

// Also false while the device is still opening, so sounds run on frame time until it is ready.
bool AudioSystem::IsSounding() const { return _output && _output->GetStatus() == AudioOutput::Status::Sounding; }

}  // namespace Trovane
