#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <thread>
#include <vector>

#include <glm/vec3.hpp>

#include "stage/audio/Performance.h"

namespace Trovane {

struct ChannelSettings {
  float Gain = 1;
  float Pitch = 1;
  /// From 0, clear, to 1, as if through a wall.
  float Muffle = 0;
  glm::vec3 Position{};
  std::vector<float> Parameters;
};

/// The meeting point of the game and the sound thread for one playing sound. The sound ends when the game lets go.
class Channel {
 public:
  Channel(const SoundRecipe& recipe, Variation variation, ChannelSettings settings);

  void Adjust(ChannelSettings settings);
  ChannelSettings Settings() const;

  const SoundRecipe& Recipe;
  const Variation Take;
  /// How much of the sound has been heard.
  std::atomic<double> PlayedSeconds = 0;
  std::atomic<bool> IsFinished = false;

 private:
  mutable std::mutex _mutex;
  ChannelSettings _settings;
};

/// Streams channels through OpenAL. For a real device everything, even opening it, happens on a thread of its own, so
/// that neither synthesis nor a slow sound server can hold up a frame.
class AudioOutput {
 public:
  enum class Target { Device, Memory };
  enum class Status { Opening, Sounding, Unavailable };

  explicit AudioOutput(Target target);
  ~AudioOutput();

  Status GetStatus() const { return _status; }
  void Play(const std::shared_ptr<Channel>& channel);
  /// For the memory target: mixes the next stereo frames, interleaved.
  void Render(std::span<float> samples);

 private:
  class Device;
  class Stream;

  void Open(Target target);
  void Run(const std::stop_token& stop);
  void Feed();

  std::atomic<Status> _status = Status::Opening;
  std::mutex _mutex;
  std::condition_variable_any _wake;
  std::vector<std::weak_ptr<Channel>> _arrivals;

  std::unique_ptr<Device> _device;
  std::list<Stream> _streams;
  std::jthread _thread;
};

}  // namespace Trovane
