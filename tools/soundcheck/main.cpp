// Renders one sound event through the game's own mixer, writes it to a WAV file if asked, and measures it: for a theme
// the level, brightness and instruments of each section, its peak, the click at its seam, and the peak with a dozen of
// the loudest effects laid over each section.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "stage/audio/AudioSystem.h"
#include "stage/audio/Performance.h"
#include "stage/audio/Recipe.h"

namespace Trovane {
namespace {

constexpr int EffectCount = 12;
constexpr double SeamWindow = 0.01;

struct Options {
  std::string Event = "event:/Music/Grelvashin";
  std::filesystem::path Assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  std::filesystem::path Wav;
  float Intensity = 0.5f;
  double Seconds = 0;
  bool WithEffects = false;
};

/// Both sides of an interleaved stretch, from `from` to `to` seconds.
std::span<const float> Between(std::span<const float> mix, double from, double to) {
  const auto frame = [&](double time) {
    return std::clamp<size_t>(static_cast<size_t>(std::max(time, 0.0) * SampleRate) * 2, 0, mix.size());
  };
  return mix.subspan(frame(from), frame(to) - frame(from));
}

float Decibels(double power) { return static_cast<float>(10 * std::log10(power + 1e-20)); }

float Level(std::span<const float> samples) {
  double power = 0;
  for (const float sample : samples) power += static_cast<double>(sample) * sample;
  return Decibels(power / static_cast<double>(std::max<size_t>(samples.size(), 1)));
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The largest change from one sample to the next on either side.
float LargestStep(std::span<const float> mix) {
  float largest = 0;
  for (size_t index = 2; index < mix.size(); ++index)
    largest = std::max(largest, std::abs(mix[index] - mix[index - 2]));
  return largest;
}

/// The root-mean-square frequency, from how fast the signal moves against how large it is: a plain gauge of brightness.
float Brightness(std::span<const float> mix) {
  double power = 0;
  double slope = 0;
  for (size_t index = 2; index < mix.size(); ++index) {
    power += static_cast<double>(mix[index]) * mix[index];
    const double step = mix[index] - mix[index - 2];
    slope += step * step;
  }
  return static_cast<float>(std::sqrt(slope / std::max(power, 1e-20)) * SampleRate / (2 * std::numbers::pi));
}

/// The share of the power below about 200 Hz, in decibels: the weight of bass and kick.
float BassShare(std::span<const float> mix) {
  const float smoothing = 1 - std::exp(-2 * std::numbers::pi_v<float> * 200 / SampleRate);
  float low[2] = {0, 0};
  double lowPower = 0;
  double power = 0;
  for (size_t index = 0; index < mix.size(); ++index) {
    float& state = low[index % 2];
    state += smoothing * (mix[index] - state);
    lowPower += static_cast<double>(state) * state;
    power += static_cast<double>(mix[index]) * mix[index];
  }
  return Decibels(lowPower / std::max(power, 1e-20));
}

void WriteWav(const std::filesystem::path& path, std::span<const float> mix) {
  std::ofstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot write " + path.string());
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) file.put(static_cast<char>((value >> (8 * byte)) & 0xff));
  };
  const auto dataBytes = static_cast<std::uint32_t>(mix.size() * 2);
  file.write("RIFF", 4);
  put(36 + dataBytes, 4);
  file.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);  // Whole numbers.
  put(2, 2);
  put(SampleRate, 4);
  put(SampleRate * 4, 4);
  put(4, 2);
  put(16, 2);
  file.write("data", 4);
  put(dataBytes, 4);
  for (const float sample : mix) {
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767))), 2);
  }
}

/// The one-shot effects that are loudest on their own, which are the ones that would make a pile-up clip.
std::vector<std::string> LoudestEffects(const SoundBank& bank) {
  std::vector<std::pair<float, std::string>> effects;
  std::set<const SoundRecipe*> seen;
  for (const auto& [path, recipe] : bank.Events) {
    if (recipe->IsLoop || !path.starts_with("event:/SFX/") || !seen.insert(recipe.get()).second) continue;
    std::vector<float> samples(static_cast<size_t>(recipe->Length / BlockSeconds + 1) * BlockFrames *
                               recipe->Channels());
    Performance(*recipe).Render(samples, bank.DefaultParameters());
    effects.emplace_back(Peak(samples), path);
  }
  std::ranges::sort(effects, std::greater{});
  std::vector<std::string> loudest;
  for (size_t index = 0; index < effects.size() && index < EffectCount; ++index)
    loudest.push_back(effects[index].second);
  return loudest;
}

std::vector<float> Play(const Options& options, const SoundRecipe& recipe, const std::vector<std::string>& effects) {
  AudioSystem audio(options.Assets / "audio", AudioMode::Memory);
  audio.SetGlobalParameter("Intensity", options.Intensity);
  audio.SetGlobalParameter("SceneType", "Combat");
  audio.Render(2);  // Lets the parameters settle before the first note.
  audio.Start(options.Event);

  std::vector<double> cues;
  if (!effects.empty()) {
    for (const TimelineMarker& marker : recipe.Markers) cues.push_back(marker.Start + 2);
  }
  std::vector<float> mix;
  double time = 0;
  const double seconds = options.Seconds > 0 ? options.Seconds : recipe.Length + 2;
  for (const double cue : cues) {
    if (cue >= seconds) break;
    const std::vector<float> part = audio.Render(static_cast<float>(cue - time));
    mix.insert(mix.end(), part.begin(), part.end());
    time = static_cast<double>(mix.size()) / 2 / SampleRate;
    for (const std::string& effect : effects) audio.Start(effect);
  }
  const std::vector<float> rest = audio.Render(static_cast<float>(seconds - time));
  mix.insert(mix.end(), rest.begin(), rest.end());
  return mix;
}

std::string InstrumentsOf(const SoundBank& bank, const SoundRecipe& recipe, double from, double to,
                          std::span<const float> parameters) {
  std::map<const Instrument*, std::string> names;
  for (const auto& [name, instrument] : bank.Instruments) names[instrument.get()] = name;
  std::set<std::string> heard;
  for (const Note& note : recipe.Notes) {
    if (note.Start < from || note.Start >= to) continue;
    if (note.Presence && (*note.Presence)(parameters) <= 0) continue;
    heard.insert(names[note.Sound]);
  }
  std::string list;
  for (const std::string& name : heard) list += (list.empty() ? "" : " ") + name;
  return list;
}

int Run(const Options& options) {
  const SoundBank bank = SoundBank::Load(options.Assets / "audio");
  const auto found = bank.Events.find(options.Event);
  if (found == bank.Events.end()) throw std::runtime_error("No sound has the path " + options.Event);
  const SoundRecipe& recipe = *found->second;

  const std::vector<std::string> effects = options.WithEffects ? LoudestEffects(bank) : std::vector<std::string>{};
  for (const std::string& effect : effects) fmt::print("at each section: {}\n", effect);
  const std::vector<float> mix = Play(options, recipe, effects);
  if (!options.Wav.empty()) WriteWav(options.Wav, mix);

  std::vector<float> parameters = bank.DefaultParameters();
  parameters[*bank.FindParameter("Intensity")] = options.Intensity;
  const double secondsPerBar = recipe.Tempo > 0 ? 60.0 / recipe.Tempo * BeatsPerBar : 1;
  fmt::print("{} at Intensity {}: {:.1f} s a round, peak {:.4f}\n", options.Event, options.Intensity, recipe.Length,
             Peak(mix));
  fmt::print("{:<12} {:>7} {:>5} {:>7} {:>7} {:>7} {:>7}  {}\n", "section", "start", "bars", "dB", "peak", "Hz", "bass",
             "instruments");
  for (size_t index = 0; index < recipe.Markers.size(); ++index) {
    const TimelineMarker& marker = recipe.Markers[index];
    const double end = index + 1 < recipe.Markers.size() ? recipe.Markers[index + 1].Start : recipe.Length;
    const auto section = Between(mix, marker.Start, end);
    fmt::print("{:<12} {:>7.1f} {:>5.0f} {:>7.1f} {:>7.4f} {:>7.0f} {:>7.1f}  {}\n", marker.Name, marker.Start,
               (end - marker.Start) / secondsPerBar, Level(section), Peak(section), Brightness(section),
               BassShare(section), InstrumentsOf(bank, recipe, marker.Start, end, parameters));
  }
  if (recipe.IsLoop && !options.WithEffects &&
      mix.size() / 2 > static_cast<size_t>((recipe.Length + 0.5) * SampleRate)) {
    const auto around = [&](double time) { return LargestStep(Between(mix, time - SeamWindow, time + SeamWindow)); };
    const double second = recipe.Markers.size() > 1 ? recipe.Markers[1].Start : recipe.Length / 2;
    fmt::print("seam: step {:.4f}, at the second section {:.4f}, largest anywhere {:.4f}, level {:.1f} dB\n",
               around(recipe.Length), around(second), LargestStep(mix),
               Level(Between(mix, recipe.Length - 0.05, recipe.Length + 0.05)));
  }
  return 0;
}

}  // namespace
}  // namespace Trovane

int main(int argc, char** argv) try {
  Trovane::Options options;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  for (size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view argument = arguments[index];
    const auto next = [&] {
      if (index + 1 >= arguments.size()) throw std::runtime_error(std::string(argument) + " needs a value");
      return std::string(arguments[++index]);
    };
    try {
      if (argument == "--intensity") {
        options.Intensity = std::stof(next());
      } else if (argument == "--seconds") {
        options.Seconds = std::stod(next());
      } else if (argument == "--wav") {
        options.Wav = next();
      } else if (argument == "--assets") {
        options.Assets = next();
      } else if (argument == "--effects") {
        options.WithEffects = true;
      } else if (argument.starts_with("--")) {
        std::fputs("soundcheck [EVENT] [--intensity X] [--seconds S] [--wav FILE] [--effects] [--assets DIR]\n",
                   stderr);
        return 2;
      } else {
        options.Event = argument.starts_with("event:/") ? std::string(argument) : "event:/" + std::string(argument);
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      return 2;
    }
  }
  return Trovane::Run(options);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
