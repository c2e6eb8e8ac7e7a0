/*
 * Plays channels through OpenAL by rendering each one in chunks, which are queued on a source of
 * its own. Play leaves a weak reference in a list under a mutex; Feed turns these into streams,
 * tops up their queues and drops the streams that are over. For a device, a thread opens it and
 * repeats Feed until it is stopped or the device is lost; for memory, Render calls Feed itself.
 * Settings reach a stream through its channel, and the time played and the finished flag come back
 * the same way. Streams have to go before the device, whose context their OpenAL objects live in.
 */
#include "stage/audio/AudioOutput.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Trovane {
namespace {

constexpr int ChunkFrames = 16 * BlockFrames;
/// A good quarter of a second: enough to ride out a busy machine. Gain, pitch and muffling do not wait on it.
constexpr int QueuedChunks = 12;
constexpr size_t MostStreams = 96;
// Far shorter than the queue lasts, so a late round does not leave a source dry. It is also about
// how long a change of gain or pitch may wait.
constexpr std::chrono::milliseconds FeedInterval{8};

/// Sounds lie on a wall this far in front of the listener: they pan gently, and none is quieter for its distance.
constexpr float WallDistance = 10;
constexpr float MuffledTreble = 0.002f;
/// Uses the headroom that the recipes leave. The limiter catches whatever piles up above it.
constexpr float MakeUpGain = 1.6f;

}  // namespace

/// An open OpenAL device whose context is current on the thread that made it.
class AudioOutput::Device {
 public:
  // When either step fails, the context stays null and IsConnected answers false.
  explicit Device(Target target)
      : _device(target == Target::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr)) {
    if (!_device) return;
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (target == Target::Memory) {
      // A loopback device has no hardware to take a format from, so it is spelled out here. Render
      // counts on interleaved stereo floats.
      attributes.insert(attributes.end(), {ALC_FREQUENCY, SampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    _context = alcCreateContext(_device, attributes.data());
    if (!_context) return;
    // Current for this thread only, so streams have to be made, fed and destroyed on the thread
    // that opened the device.
    alcSetThreadContext(_context);
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, MakeUpGain);
  }

  // A context must not be current when it is destroyed, and has to be gone before its device is
  // closed.
  ~Device() {
    alcSetThreadContext(nullptr);
    if (_context) alcDestroyContext(_context);
    if (_device) alcCloseDevice(_device);
  }

  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Turns false when a device is lost while playing, which ends the loop in Run.
  bool IsConnected() const {
    ALCint isConnected = ALC_FALSE;
    if (_context) alcGetIntegerv(_device, ALC_CONNECTED, 1, &isConnected);
    return isConnected != ALC_FALSE;
  }

  void Render(std::span<float> samples) {
    // OpenAL counts in frames, and each stereo frame is two samples.
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
  }

 private:
  ALCdevice* _device;
  ALCcontext* _context = nullptr;
};

/// An OpenAL source that is kept supplied by a performance.
class AudioOutput::Stream {
 public:
  explicit Stream(const std::shared_ptr<Channel>& channel)
      : _channel(channel), _performance(channel->Recipe, channel->Take) {
    alGenSources(1, &_source);
    alGenFilters(1, &_filter);
    alGenBuffers(QueuedChunks, _buffers.data());
    alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    // Stereo sounds go straight to the two speakers; mono ones are panned by their position.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, channel->Recipe.IsStereo);
  }

  // The source goes first, because OpenAL refuses to delete a buffer that is still queued. The
  // channel is marked finished however the stream came to its end.
  ~Stream() {
    alDeleteSources(1, &_source);
    alDeleteFilters(1, &_filter);
    alDeleteBuffers(QueuedChunks, _buffers.data());
    if (const auto channel = _channel.lock()) channel->IsFinished = true;
  }

  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  /// False once the sound is over or the game has let go of it.
  bool Feed() {
    // Holds the channel for the whole round, so the game letting go midway cannot destroy it.
    const auto channel = _channel.lock();
    if (!channel) return false;
    const ChannelSettings settings = channel->Settings();
    Apply(settings);

    // Asked first: a source that has stopped has played all its buffers, so none of them is heard twice.
    const bool isPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played, ++_chunksPlayed) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(_source, 1, &buffer);
    }
    // The first round fills the whole queue. New parameters shape only the chunks rendered from
    // here on, so they are heard after those already waiting.
    while (_chunksQueued - _chunksPlayed < QueuedChunks && !_performance.IsFinished()) {
      QueueChunk(channel->Recipe, settings.Parameters);
    }
    // The performance is over and its last chunk has been played, not merely queued.
    if (_chunksQueued == _chunksPlayed) return false;

    // Starts a new source, and restarts one that ran dry.
    if (!isPlaying) alSourcePlay(_source);
    // Whole chunks played plus the offset into those still queued. It counts frames of the sound
    // itself, so at a higher pitch it runs faster than the clock.
    channel->PlayedSeconds = static_cast<double>(_chunksPlayed * ChunkFrames + Query(AL_SAMPLE_OFFSET)) / SampleRate;
    return true;
  }

 private:
  ALint Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
  }

  void Apply(const ChannelSettings& settings) {
    alSourcef(_source, AL_GAIN, settings.Gain);
    alSourcef(_source, AL_PITCH, settings.Pitch);
    // Only the sideways position matters. An x of 8 is held to 5, which against 10 ahead is about
    // 27 degrees off centre.
    const float side = std::clamp(settings.Position.x, -WallDistance / 2, WallDistance / 2);
    alSource3f(_source, AL_POSITION, side, 0, -WallDistance);
    // A muffle of 0 leaves the treble at 1, 0.5 brings it to about 0.045, and 1 to 0.002.
    alFilterf(_filter, AL_LOWPASS_GAINHF, std::pow(MuffledTreble, settings.Muffle));
    // A source copies the filter's values when it is attached, so it has to be attached again
    // after each change.
    alSourcei(_source, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
  }

  void QueueChunk(const SoundRecipe& recipe, std::span<const float> parameters) {
    std::array<float, 2 * ChunkFrames> storage;
    const auto samples = std::span(storage).first(static_cast<size_t>(ChunkFrames) * recipe.Channels());
    _performance.Render(samples, parameters);

    // The buffers are used in turn: chunk 14 takes buffer 2, last used by chunk 2. That one is
    // free, because fewer than QueuedChunks are waiting whenever a chunk is added.
    const ALuint buffer = _buffers[_chunksQueued++ % QueuedChunks];
    alBufferData(buffer, recipe.IsStereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), SampleRate);
    alSourceQueueBuffers(_source, 1, &buffer);
  }

  std::weak_ptr<Channel> _channel;
  Performance _performance;
  ALuint _source = 0;
  ALuint _filter = 0;
  std::array<ALuint, QueuedChunks> _buffers{};
  std::int64_t _chunksQueued = 0;
  std::int64_t _chunksPlayed = 0;
};

// The recipe is kept by reference and has to outlive the channel.
Channel::Channel(const SoundRecipe& recipe, Variation variation, ChannelSettings settings)
    : Recipe(recipe), Take(variation), _settings(std::move(settings)) {}

void Channel::Adjust(ChannelSettings settings) {
  const std::scoped_lock lock(_mutex);
  _settings = std::move(settings);
}

// Hands out a copy, so the game does not wait on the lock while a chunk is rendered.
ChannelSettings Channel::Settings() const {
  const std::scoped_lock lock(_mutex);
  return _settings;
}

AudioOutput::AudioOutput(Target target) {
  if (target == Target::Device) {
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  } else {
    Open(target);
  }
}

// The thread is the last member, so it is stopped and joined first, while everything that it uses
// still exists.
AudioOutput::~AudioOutput() = default;

// Only a weak reference is kept, so the caller has to hold on to the channel for as long as it
// should sound.
void AudioOutput::Play(const std::shared_ptr<Channel>& channel) {
  if (_status == Status::Unavailable) return;
  {
    const std::scoped_lock lock(_mutex);
    _arrivals.push_back(channel);
  }
  _wake.notify_one();
}

void AudioOutput::Render(std::span<float> samples) {
  if (_thread.joinable() || _status != Status::Sounding) throw std::logic_error("This output is not to memory");
  // Feeding before each chunk keeps the queues full however long the request is.
  while (!samples.empty()) {
    Feed();
    const size_t count = std::min<size_t>(samples.size(), 2 * ChunkFrames);
    _device->Render(samples.first(count));
    samples = samples.subspan(count);
  }
  // Brings the played time and finished flags up to date with what was just rendered.
  Feed();
}

void AudioOutput::Open(Target target) {
  _device = std::make_unique<Device>(target);
  _status = _device->IsConnected() ? Status::Sounding : Status::Unavailable;
}

void AudioOutput::Run(const std::stop_token& stop) {
  Open(Target::Device);
  while (!stop.stop_requested() && _device->IsConnected()) {
    Feed();
    std::unique_lock lock(_mutex);
    // Ends at an arrival, a request to stop or the interval, whichever is first. The lock is
    // released at the end of the round, before Feed takes the mutex itself.
    _wake.wait_for(lock, stop, FeedInterval, [this] { return !_arrivals.empty(); });
  }
  // Set first, so that Play takes no more channels. The streams are then cleared while their
  // context is still current.
  _status = Status::Unavailable;
  _streams.clear();
  _device.reset();
}

void AudioOutput::Feed() {
  std::vector<std::weak_ptr<Channel>> arrivals;
  {
    // Held only for the swap, so Play does not wait for synthesis.
    const std::scoped_lock lock(_mutex);
    arrivals.swap(_arrivals);
  }
  for (const auto& arrival : arrivals) {
    const auto channel = arrival.lock();
    if (!channel) continue;
    // A loop gets a stream even beyond the limit, since it would otherwise be missing for as long
    // as it runs. A short sound is given up and marked finished.
    if (_streams.size() < MostStreams || channel->Recipe.IsLoop) {
      _streams.emplace_back(channel);
    } else {
      channel->IsFinished = true;
    }
  }
  for (auto stream = _streams.begin(); stream != _streams.end();) {
    stream = stream->Feed() ? std::next(stream) : _streams.erase(stream);
  }
}

}  // namespace Trovane
