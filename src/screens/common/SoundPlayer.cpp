/*
 * Static calls reach the one living player through a shared pointer; without a player they do
 * nothing, or answer with zero, None or a silent beat system. Short sounds are queued by name to
 * limit how many overlap, while ambient loops, the music and the snapshot are kept by handle so
 * that they can be stopped later. The music's instance is also handed to the beat system, which
 * has to change along with it.
 */
#include "screens/common/SoundPlayer.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "screens/common/SoundPaths.h"

namespace Trovane {
namespace {

constexpr size_t MostPlaysOfOneSound = 5;

constexpr std::string_view MasterBus = "Bus:/Master";
constexpr std::string_view MusicBus = "Bus:/Master/Music";
constexpr std::string_view SfxBus = "Bus:/Master/SFX";

}  // namespace

SoundPlayer::SoundPlayer(AudioSystem& audio) : _audio(audio) {
  // Throwing before the pointer is set leaves the first player in charge, as the destructor does
  // not run for an object whose constructor threw.
  if (_current) throw std::logic_error("There is already a sound player");
  _current = this;
}

SoundPlayer::~SoundPlayer() {
  // This works through the shared pointer, so it must come before the pointer is cleared.
  StopMusicLoop();
  _current = nullptr;
}

void SoundPlayer::PlaySound(SoundName sound, glm::vec3 position, std::span<const SoundParameter> parameters) {
  const std::string_view path = SoundPath(sound);
  if (!_current || path.empty()) return;
  // Counts each accepted request, including plays that are cut short later. A sound without a path
  // is not counted.
  ++_current->_timesPlayed[sound];
  std::deque<EventInstance>& plays = _current->_playingSounds[sound];
  plays.push_back(PlayOneShotWithParameters(path, position, parameters));
  // The sixth play of a sound stops the first, so five remain in the queue. A play that has ended
  // by itself keeps its place until newer ones push it out.
  if (plays.size() > MostPlaysOfOneSound) {
    _current->_audio.Stop(plays.front());
    plays.pop_front();
  }
}

int SoundPlayer::TimesPlayed(SoundName sound) {
  if (!_current) return 0;
  const auto found = _current->_timesPlayed.find(sound);
  return found != _current->_timesPlayed.end() ? found->second : 0;
}

// Plays started here directly are neither counted nor limited; the returned instance is the
// caller's only hold on them.
EventInstance SoundPlayer::PlayOneShotWithParameters(std::string_view path, glm::vec3 position,
                                                     std::span<const SoundParameter> parameters) {
  if (!_current) return EventInstance::None;
  AudioSystem& audio = _current->_audio;
  const EventInstance instance = audio.Start(path);
  for (const auto& [name, value] : parameters) audio.SetParameter(instance, name, value);
  audio.SetPosition(instance, position);
  return instance;
}

void SoundPlayer::PlayAmbientLoop(SoundName sound) {
  // A loop that is already listed is left running. Starting it again would overwrite its handle,
  // and the first instance could no longer be stopped.
  if (!_current || _current->_loopDict.contains(sound)) return;
  _current->_loopDict[sound] = _current->_audio.Start(SoundPath(sound));
}

void SoundPlayer::StopAmbientLoop(SoundName sound) {
  if (!_current) return;
  // Removes the entry and yields its handle in one step; a sound that is not looping gives an
  // empty node, and nothing happens.
  if (const auto loop = _current->_loopDict.extract(sound)) _current->_audio.Stop(loop.mapped());
}

void SoundPlayer::StopAllAmbientLoops() {
  if (!_current) return;
  for (const auto& [sound, instance] : std::exchange(_current->_loopDict, {})) _current->_audio.Stop(instance);
}

void SoundPlayer::PlayMusicLoop(SoundName sound) {
  const std::string_view path = SoundPath(sound);
  // Asking for the piece that is already playing does not restart it, and a sound without a path
  // leaves the present music alone.
  if (!_current || path.empty() || sound == _current->_currentLoopMusic) return;
  StopMusicLoop();
  StopSnapShot();  // Start-up leaves one running, and a new piece must not begin muffled.
  _current->_currentLoopMusic = sound;
  _current->_currentLoopInstance = _current->_audio.Start(path);
  _current->_beats.AssignBeatEvent(_current->_audio, _current->_currentLoopInstance);
}

void SoundPlayer::StopMusicLoop() {
  if (!_current) return;
  BeatSystem::StopAndClear(_current->_audio, std::exchange(_current->_currentLoopInstance, EventInstance::None));
  _current->_currentLoopMusic = SoundName::None;
}

void SoundPlayer::StopAllSounds() {
  if (!_current) return;
  // Without this, PlayMusicLoop would take the silenced piece for one still playing and refuse to
  // start it again.
  _current->_currentLoopMusic = SoundName::None;
  _current->_audio.StopAllEvents(MasterBus);
}

const BeatSystem& SoundPlayer::Beats() {
  static const BeatSystem silence;
  return _current ? _current->_beats : silence;
}

void SoundPlayer::StartSnapShot(SnapShotName name) {
  if (!_current) return;
  StopSnapShot();  // An earlier one would be out of reach from here on, and muffle the music for good.
  _current->_currentSnapShot = _current->_audio.Start(fmt::format("snapshot:/{}", name));
}

void SoundPlayer::StopSnapShot() {
  if (_current) _current->_audio.Stop(_current->_currentSnapShot);
}

void SoundPlayer::SetParameter(std::string_view name, float value) {
  if (_current) _current->_audio.SetGlobalParameter(name, value);
}

void SoundPlayer::SetParameter(std::string_view name, std::string_view label) {
  if (_current) _current->_audio.SetGlobalParameter(name, label);
}

float SoundPlayer::GetParameter(std::string_view name) {
  // A parameter that has no value also reads as 0, so the two cases look alike to the caller.
  return _current ? _current->_audio.GetGlobalParameter(name).value_or(0) : 0;
}

void SoundPlayer::IncrementParameter(std::string_view name, float delta) {
  if (!_current) return;
  // Reads, adds and writes back: 2 with a delta of 0.5 becomes 2.5. A parameter without a value is
  // left alone, not started from 0.
  if (const auto value = _current->_audio.GetGlobalParameter(name)) SetParameter(name, *value + delta);
}

void SoundPlayer::SetMasterVolume(float volume) {
  if (_current) _current->_audio.SetBusVolume(MasterBus, volume);
}

void SoundPlayer::SetMusicVolume(float volume) {
  if (_current) _current->_audio.SetBusVolume(MusicBus, volume);
}

void SoundPlayer::SetSFXVolume(float volume) {
  if (_current) _current->_audio.SetBusVolume(SfxBus, volume);
}

float SoundPlayer::GetMusicVolume() { return _current ? _current->_audio.GetBusVolume(MusicBus) : 0; }

}  // namespace Trovane
