// Renders one sound event through the game's own mixer, writes it to a WAV file if asked, and measures it: for a theme
// the level, brightness and instruments of each section, its peak, the click at its seam, and the peak with a dozen of
// the loudest effects laid over each section. With --report, the figures that say whether a theme wears well over a
// long run: loudness by section, round and Intensity, the effects against it, how alike its bars are, and its mids.

#include <algorithm>
#include <array>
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
#include <tuple>
#include <vector>

#include <fmt/core.h>

#include "Measures.h"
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
  bool Report = false;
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
    for (const TimelineMarker& marker : recipe.MarkersOfRound(0)) cues.push_back(marker.Start + 2);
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

std::string InstrumentsOf(const SoundBank& bank, const SoundRecipe& recipe, size_t section,
                          std::span<const float> parameters) {
  std::map<const Instrument*, std::string> names;
  for (const auto& [name, instrument] : bank.Instruments) names[instrument.get()] = name;
  std::set<std::string> heard;
  for (const Note& note : recipe.Notes) {
    if (note.Section != static_cast<int>(section) || (note.Rounds != 0 && (note.Rounds & 1) == 0)) continue;
    if (note.Presence && (*note.Presence)(parameters) <= 0) continue;
    heard.insert(names[note.Sound]);
  }
  std::string list;
  for (const std::string& name : heard) list += (list.empty() ? "" : " ") + name;
  return list;
}

// ---- The long-run report

constexpr double RunSeconds = 40 * 60;
constexpr std::string_view TunePrefix = "tune:";
constexpr std::string_view FillPrefix = "fill:";
/// The most that a band from 500 Hz to 1 kHz may stand over the spectrum's trend in a section.
constexpr double MostMidBump = 4;

/// The event alone through the mixer, from its first note, at a steady Intensity.
std::vector<float> Theme(const Options& options, double seconds, float intensity, bool slowMo = false) {
  AudioSystem audio(options.Assets / "audio", AudioMode::Memory);
  audio.SetGlobalParameter("Intensity", intensity);
  audio.SetGlobalParameter("SceneType", "Combat");
  if (slowMo) audio.Start("snapshot:/SlowMo");
  audio.Render(2);  // Lets the parameters and the snapshot settle before the first note.
  audio.Start(options.Event);
  return audio.Render(static_cast<float>(seconds));
}

/// The event alone through the mixer, from its first note, at a steady Intensity, handing on each round's mix in turn
/// so that a whole cycle of rounds need not be held at once.
template <typename Take>
void ThemeByRounds(const Options& options, double length, std::int64_t rounds, float intensity, Take take) {
  AudioSystem audio(options.Assets / "audio", AudioMode::Memory);
  audio.SetGlobalParameter("Intensity", intensity);
  audio.SetGlobalParameter("SceneType", "Combat");
  audio.Render(2);
  audio.Start(options.Event);
  double played = 0;
  for (std::int64_t round = 0; round < rounds; ++round) {
    const double end = static_cast<double>(round + 1) * length;
    take(round, audio.Render(static_cast<float>(end - played)));
    played = end;
  }
}

/// One print for each bar of the mix.
std::vector<BarPrint> BarPrints(std::span<const float> mix, double secondsPerBar) {
  std::vector<BarPrint> prints;
  for (double start = 0; (start + secondsPerBar) * SampleRate * 2 <= static_cast<double>(mix.size()) + 2;
       start += secondsPerBar) {
    prints.push_back(PrintOf(Between(mix, start, start + secondsPerBar)));
  }
  return prints;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

struct SectionSpan {
  size_t Section;
  double Start;
  double End;
};

std::vector<SectionSpan> SpansOfRound(const SoundRecipe& recipe, std::int64_t round) {
  std::vector<SectionSpan> spans;
  double start = static_cast<double>(round) * recipe.Length;
  for (const size_t section : recipe.OrderOfRound(round)) {
    spans.push_back({section, start, start + recipe.SectionLength(section)});
    start = spans.back().End;
  }
  return spans;
}

/// Whether the note sounds in the round (from zero) at these parameters.
bool Sounds(const SoundRecipe& recipe, const Note& note, std::int64_t round, std::span<const float> parameters) {
  const auto bit = 1u << (round % static_cast<std::int64_t>(recipe.RoundsInCycle()));
  if (note.Rounds != 0 && (note.Rounds & bit) == 0) return false;
  return !note.Presence || (*note.Presence)(parameters) > 0;
}

std::string LabelOf(const SoundRecipe& recipe, const Note& note) {
  return note.Label >= 0 ? recipe.Labels[static_cast<size_t>(note.Label)] : std::string();
}

/// The tunes that a section states in a round, by their labels' names.
std::set<std::string> TunesOf(const SoundRecipe& recipe, size_t section, std::int64_t round,
                              std::span<const float> parameters) {
  std::set<std::string> tunes;
  for (const Note& note : recipe.Notes) {
    const std::string label = LabelOf(recipe, note);
    if (note.Section == static_cast<int>(section) && label.starts_with(TunePrefix) &&
        Sounds(recipe, note, round, parameters))
      tunes.insert(label.substr(TunePrefix.size()));
  }
  return tunes;
}

/// What marks the end of a section in a round: the labelled fill in its last bar, or else the toms there.
std::string FillOf(const SoundRecipe& recipe, size_t section, std::int64_t round, std::span<const float> parameters,
                   double secondsPerBar) {
  const double last = recipe.Markers[section].Start + recipe.SectionLength(section) - secondsPerBar - 1e-6;
  std::string labelled;
  std::string toms;
  for (const Note& note : recipe.Notes) {
    if (note.Section != static_cast<int>(section) || note.Start < last || !Sounds(recipe, note, round, parameters))
      continue;
    if (const std::string label = LabelOf(recipe, note); label.starts_with(FillPrefix)) labelled = label;
    if (note.Gain > 0.1f && note.Sound->size() == 2 && (*note.Sound)[0].Slide == 9)  // The tom's own drop in pitch.
      toms += fmt::format("{:.2f}@{:.0f} ", note.Start - last, note.Pitch);
  }
  return !labelled.empty() ? labelled.substr(FillPrefix.size()) : toms.empty() ? "" : "toms " + toms;
}

std::string Join(const std::set<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ",") + word;
  return text.empty() ? "-" : text;
}

struct EffectFigure {
  const SoundRecipe* Recipe;
  float Loudest;
  /// When its loudest 400 ms begin.
  double LoudestStart;
};

/// Every one-shot effect alone through the mixer, by its loudest 400 ms.
std::vector<EffectFigure> Effects(const Options& options, const SoundBank& bank) {
  AudioSystem audio(options.Assets / "audio", AudioMode::Memory);
  audio.SetGlobalParameter("SceneType", "Combat");
  audio.Render(1);
  std::vector<EffectFigure> figures;
  std::set<const SoundRecipe*> seen;
  for (const auto& [path, recipe] : bank.Events) {
    if (recipe->IsLoop || !path.starts_with("event:/SFX/") || !seen.insert(recipe.get()).second) continue;
    audio.Start(path);
    const std::vector<float> mix = audio.Render(static_cast<float>(recipe->Length + 0.5));
    const std::vector<float> weighted = LoudnessWeighted(mix);
    figures.push_back({recipe.get(), LoudestMoment(weighted), LoudestMomentStart(weighted)});
  }
  return figures;
}

/// The effects that the player hears most, which must stand over the music.
constexpr std::string_view KeyEffects[] = {
    "event:/SFX/_Dice/DiceRoll",   "event:/SFX/_Dice/DiceRoll_2",       "event:/SFX/_Dice/DiceRoll_3",
    "event:/SFX/_Dice/DiceRoll_4", "event:/SFX/_Dice/DiceRoll_5",       "event:/SFX/_Dice/ThrowDice",
    "event:/SFX/_Dice/BudgeDice",  "event:/SFX/_Dice/LaunchDiceButton", "event:/SFX/_Dice/GainScore",
    "event:/SFX/_Dice/GainMult",   "event:/SFX/_Dice/CombineScore"};

/// Seconds between two of the key effects laid on the music, enough for a duck to let go between them.
constexpr double DropSpacing = 2;

struct Margin {
  double Lu;
  bool IsOnAClimax;
};

/// How far each key effect stands over the music beneath it, in LU, dropped on the music every few seconds over a
/// round: its loudest 400 ms alone against the music's own loudness over the same 400 ms, as the mixer plays it with
/// the effect (and so any duck that it sets off) but with the effects' bus silent. By effect, in the order of
/// KeyEffects; `climaxes` are the stretches of the round that the climaxes fill.
std::vector<std::vector<Margin>> MarginsOverTheMusic(const Options& options, const SoundBank& bank, double length,
                                                     float intensity, const std::vector<EffectFigure>& effects,
                                                     const std::vector<std::pair<double, double>>& climaxes) {
  std::vector<const EffectFigure*> keys;
  for (const std::string_view path : KeyEffects) {
    const auto recipe = bank.Events.find(path);
    const auto effect = recipe == bank.Events.end()
                            ? effects.end()
                            : std::ranges::find(effects, recipe->second.get(), &EffectFigure::Recipe);
    keys.push_back(effect == effects.end() ? nullptr : &*effect);
  }
  AudioSystem audio(options.Assets / "audio", AudioMode::Memory);
  audio.SetGlobalParameter("Intensity", intensity);
  audio.SetGlobalParameter("SceneType", "Combat");
  audio.SetBusVolume("Bus:/Master/SFX", 0);
  audio.Render(2);
  audio.Start(options.Event);
  std::vector<float> mix;
  std::vector<std::pair<double, size_t>> drops;
  for (double time = DropSpacing / 2; time + DropSpacing < length; time += DropSpacing) {
    const std::vector<float> part =
        audio.Render(static_cast<float>(time - static_cast<double>(mix.size()) / 2 / SampleRate));
    mix.insert(mix.end(), part.begin(), part.end());
    const size_t key = drops.size() % keys.size();
    if (keys[key]) audio.Start(KeyEffects[key]);
    drops.emplace_back(static_cast<double>(mix.size()) / 2 / SampleRate, key);
  }
  const std::vector<float> rest = audio.Render(static_cast<float>(DropSpacing));
  mix.insert(mix.end(), rest.begin(), rest.end());
  const std::vector<float> weighted = LoudnessWeighted(mix);
  std::vector<std::vector<Margin>> margins(keys.size());
  for (const auto& [time, key] : drops) {
    if (!keys[key]) continue;
    const double from = time + keys[key]->LoudestStart;
    const std::vector<double> music = WindowPowers(Between(weighted, from, from + 0.4), 0.4, 0.4);
    const bool isOnAClimax = std::ranges::any_of(
        climaxes, [from](const auto& climax) { return from >= climax.first && from < climax.second; });
    margins[key].push_back({keys[key]->Loudest - Lufs(music.empty() ? 0 : music.front()), isOnAClimax});
  }
  return margins;
}

/// The peak of a round at this Intensity with the key effects heard over it, dropped as for the margins, and how many
/// samples reach full scale, where the output's limiter holds them.
std::pair<float, size_t> PeakWithKeyEffects(const Options& options, double length, float intensity) {
  AudioSystem audio(options.Assets / "audio", AudioMode::Memory);
  audio.SetGlobalParameter("Intensity", intensity);
  audio.SetGlobalParameter("SceneType", "Combat");
  audio.Render(2);
  audio.Start(options.Event);
  std::vector<float> mix;
  size_t drops = 0;
  for (double time = DropSpacing / 2; time + DropSpacing < length; time += DropSpacing) {
    const std::vector<float> part =
        audio.Render(static_cast<float>(time - static_cast<double>(mix.size()) / 2 / SampleRate));
    mix.insert(mix.end(), part.begin(), part.end());
    audio.Start(KeyEffects[drops++ % std::size(KeyEffects)]);
  }
  const std::vector<float> rest = audio.Render(static_cast<float>(DropSpacing));
  mix.insert(mix.end(), rest.begin(), rest.end());
  return {Peak(mix),
          static_cast<size_t>(std::ranges::count_if(mix, [](float sample) { return std::abs(sample) >= 0.999f; }))};
}

int Report(const Options& options, const SoundBank& bank, const SoundRecipe& recipe) {
  if (!recipe.IsLoop || recipe.Tempo <= 0) throw std::runtime_error("--report measures a theme");
  const double bar = 60.0 / recipe.Tempo * BeatsPerBar;
  const double length = recipe.Length;
  const auto parametersAt = [&](float intensity) {
    std::vector<float> parameters = bank.DefaultParameters();
    parameters[*bank.FindParameter("Intensity")] = intensity;
    return parameters;
  };
  const std::vector<float> atHalf = parametersAt(0.5f);
  const std::vector<float> atZero = parametersAt(0);

  // Every round of the cycle at the Intensity that an encounter starts with, and the first again as the loop comes
  // round: the first two kept whole, every one as the prints of its bars. Then a round at each other Intensity.
  const auto cycle = static_cast<std::int64_t>(recipe.RoundsInCycle());
  std::vector<float> twoRounds;
  std::vector<std::vector<BarPrint>> roundPrints;
  // Each round of the cycle plays its sections in its own order and voices, so its range and its mids are its own.
  std::vector<float> rangeOfRound;
  double worstBumpOfCycle = -100;
  std::string worstBumpOfCycleAt;
  std::string overTheMids;
  ThemeByRounds(options, length, cycle + 1, 0.5f, [&](std::int64_t round, const std::vector<float>& mix) {
    roundPrints.push_back(BarPrints(mix, bar));
    if (round < 2) twoRounds.insert(twoRounds.end(), mix.begin(), mix.end());
    if (round >= cycle) return;
    rangeOfRound.push_back(LoudnessRange(LoudnessWeighted(mix)));
    const double offset = static_cast<double>(round) * length;
    for (const SectionSpan& span : SpansOfRound(recipe, round)) {
      const double bump = MidBump(ThirdOctaves(Between(mix, span.Start - offset, span.End - offset)));
      if (bump > MostMidBump)
        overTheMids += fmt::format(" {} in round {} {:+.1f},", recipe.Markers[span.Section].Name, round + 1, bump);
      if (bump > worstBumpOfCycle)
        worstBumpOfCycle = bump,
        worstBumpOfCycleAt = fmt::format("{} in round {}", recipe.Markers[span.Section].Name, round + 1);
    }
  });
  const std::vector<float> weighted = LoudnessWeighted(twoRounds);
  const std::vector<BarPrint>& prints = roundPrints.front();
  const float themeLoudness = IntegratedLoudness(Between(weighted, 0, length));

  std::map<float, std::vector<float>> byIntensity;  // Each section's loudness, in the order of the first round.
  std::map<float, float> roundLoudness;
  const std::vector<SectionSpan> firstRound = SpansOfRound(recipe, 0);
  for (const float intensity : {0.f, 0.5f, 0.75f, 1.f}) {
    const std::vector<float> round =
        intensity == 0.5f ? std::vector<float>(Between(weighted, 0, length).begin(), Between(weighted, 0, length).end())
                          : LoudnessWeighted(Theme(options, length, intensity));
    roundLoudness[intensity] = IntegratedLoudness(round);
    for (const SectionSpan& span : firstRound)
      byIntensity[intensity].push_back(IntegratedLoudness(Between(round, span.Start, span.End)));
  }

  fmt::print("{}: {:.1f} s a round, {} rounds in its cycle, {:.2f} rounds in 40 minutes\n", options.Event, length,
             recipe.RoundsInCycle(), RunSeconds / length);
  const float top = *std::ranges::max_element(byIntensity[0.5f]);
  fmt::print("{:<11} {:>6} {:>4} {:>7} {:>7} {:>6} {:>7} {:>6} {:>6}  {:<22} {:<5} {}\n", "section", "start", "bars",
             "LUFS 0", "LUFS .5", "under", "LUFS 1", "mids", "treble", "tunes", "at 0", "fill");
  for (size_t index = 0; index < firstRound.size(); ++index) {
    const SectionSpan& span = firstRound[index];
    const Spectrum spectrum = ThirdOctaves(Between(twoRounds, span.Start, span.End));
    const std::set<std::string> tunesAtZero = TunesOf(recipe, span.Section, 0, atZero);
    fmt::print("{:<11} {:>6.1f} {:>4.0f} {:>7.1f} {:>7.1f} {:>6.1f} {:>7.1f} {:>+6.1f} {:>6.1f}  {:<22} {:<5} {}\n",
               recipe.Markers[span.Section].Name, span.Start, (span.End - span.Start) / bar, byIntensity[0][index],
               byIntensity[0.5f][index], top - byIntensity[0.5f][index], byIntensity[1][index], MidBump(spectrum),
               TrebleShare(spectrum), Join(TunesOf(recipe, span.Section, 0, atHalf)),
               tunesAtZero.empty() ? "none" : "tune", FillOf(recipe, span.Section, 0, atHalf, bar));
  }

  // Loudness and its arc.
  const auto [narrowest, widest] = std::ranges::minmax_element(rangeOfRound);
  fmt::print(
      "loudness range over every round of the cycle: {:.2f} LU at the narrowest (round {}), {:.2f} at the widest\n",
      *narrowest, narrowest - rangeOfRound.begin() + 1, *widest);
  const auto [quietest, loudest] = std::ranges::minmax_element(byIntensity[0.5f]);
  fmt::print("round at Intensity 0.5: {:.1f} LUFS, loudness range {:.2f} LU (second round {:.1f} LUFS, {:.2f} LU)\n",
             themeLoudness, LoudnessRange(Between(weighted, 0, length)),
             IntegratedLoudness(Between(weighted, length, 2 * length)),
             LoudnessRange(Between(weighted, length, 2 * length)));
  fmt::print("arc: loudest section {} {:.1f}, quietest {} {:.1f}: {:.1f} LU apart\n",
             recipe.Markers[firstRound[static_cast<size_t>(loudest - byIntensity[0.5f].begin())].Section].Name,
             *loudest,
             recipe.Markers[firstRound[static_cast<size_t>(quietest - byIntensity[0.5f].begin())].Section].Name,
             *quietest, *loudest - *quietest);
  // The quietest sections are the breaths, as many of the loudest the climaxes.
  std::vector<float> sorted = byIntensity[0.5f];
  std::ranges::sort(sorted);
  const size_t count = std::max<size_t>(2, (sorted.size() * 5 + 9) / 18);  // Five of eighteen, two of six.
  double climaxPower = 0;
  for (size_t index = sorted.size() - count; index < sorted.size(); ++index)
    climaxPower += std::pow(10, sorted[index] / 10);
  const double climaxes = 10 * std::log10(climaxPower / static_cast<double>(count));
  fmt::print("the {} quietest sections lie {:.1f} to {:.1f} LU under the {} loudest ({:.1f} LUFS together)\n", count,
             climaxes - sorted[count - 1], climaxes - sorted[0], count, climaxes);
  fmt::print(
      "Intensity: 0 {:.1f}, 0.5 {:.1f}, 0.75 {:.1f}, 1 {:.1f} LUFS; steps 0-0.5 {:+.1f}, 0.5-0.75 {:+.1f}, "
      "0.75-1 {:+.1f}, 0.5-1 {:+.1f} LU\n",
      roundLoudness[0], roundLoudness[0.5f], roundLoudness[0.75f], roundLoudness[1],
      roundLoudness[0.5f] - roundLoudness[0], roundLoudness[0.75f] - roundLoudness[0.5f],
      roundLoudness[1] - roundLoudness[0.75f], roundLoudness[1] - roundLoudness[0.5f]);
  const auto tuneless = std::ranges::count_if(
      firstRound, [&](const SectionSpan& span) { return TunesOf(recipe, span.Section, 0, atZero).empty(); });
  fmt::print("sections without a tune at Intensity 0: {} of {}\n", tuneless, firstRound.size());

  // How alike the sections are, bar by bar, and how alike a bar is to itself a round later.
  std::vector<std::tuple<double, std::string, std::string>> pairs;
  const auto barsOf = [&](const SectionSpan& span) {
    return std::span(prints).subspan(static_cast<size_t>(std::lround(span.Start / bar)),
                                     static_cast<size_t>(std::lround((span.End - span.Start) / bar)));
  };
  for (size_t first = 0; first < firstRound.size(); ++first) {
    for (size_t second = first + 1; second < firstRound.size(); ++second) {
      const auto a = barsOf(firstRound[first]);
      const auto b = barsOf(firstRound[second]);
      double sum = 0;
      const size_t count = std::min(a.size(), b.size());
      for (size_t index = 0; index < count; ++index) sum += Similarity(a[index], b[index]);
      pairs.emplace_back(sum / static_cast<double>(count), recipe.Markers[firstRound[first].Section].Name,
                         recipe.Markers[firstRound[second].Section].Name);
    }
  }
  std::ranges::sort(pairs, std::greater{});
  fmt::print("most alike sections:");
  for (size_t index = 0; index < std::min<size_t>(5, pairs.size()); ++index)
    fmt::print(" {} & {} {:.3f}{}", std::get<1>(pairs[index]), std::get<2>(pairs[index]), std::get<0>(pairs[index]),
               index + 1 < std::min<size_t>(5, pairs.size()) ? "," : "\n");
  // The same over every round of the cycle: each section as any round plays it against every other as any round
  // plays it, for the voices and registers that change from round to round.
  std::map<std::pair<size_t, size_t>, std::tuple<double, std::int64_t, std::int64_t>> closestVersions;
  for (std::int64_t first = 0; first < cycle; ++first) {
    for (std::int64_t second = 0; second < cycle; ++second) {
      for (const SectionSpan& a : SpansOfRound(recipe, first)) {
        for (const SectionSpan& b : SpansOfRound(recipe, second)) {
          if (a.Section >= b.Section) continue;
          const auto barsIn = [&](const SectionSpan& span, std::int64_t round) {
            const std::vector<BarPrint>& round_ = roundPrints[static_cast<size_t>(round)];
            const auto from =
                static_cast<size_t>(std::lround((span.Start - static_cast<double>(round) * length) / bar));
            const auto bars = static_cast<size_t>(std::lround((span.End - span.Start) / bar));
            return std::span(round_).subspan(std::min(from, round_.size()),
                                             std::min(bars, round_.size() - std::min(from, round_.size())));
          };
          const auto barsA = barsIn(a, first);
          const auto barsB = barsIn(b, second);
          const size_t count = std::min(barsA.size(), barsB.size());
          if (count == 0) continue;
          double sum = 0;
          for (size_t index = 0; index < count; ++index) sum += Similarity(barsA[index], barsB[index]);
          auto& closest = closestVersions[{a.Section, b.Section}];
          if (sum / static_cast<double>(count) > std::get<0>(closest))
            closest = {sum / static_cast<double>(count), first, second};
        }
      }
    }
  }
  std::vector<std::tuple<double, std::string>> versionPairs;
  versionPairs.reserve(closestVersions.size());
  for (const auto& [sections, closest] : closestVersions) {
    versionPairs.emplace_back(
        std::get<0>(closest),
        fmt::format("{} (round {}) & {} (round {})", recipe.Markers[sections.first].Name, std::get<1>(closest) + 1,
                    recipe.Markers[sections.second].Name, std::get<2>(closest) + 1));
  }
  std::ranges::sort(versionPairs, std::greater{});
  fmt::print("most alike sections in any rounds of the cycle:");
  for (size_t index = 0; index < std::min<size_t>(5, versionPairs.size()); ++index)
    fmt::print(" {} {:.3f}{}", std::get<1>(versionPairs[index]), std::get<0>(versionPairs[index]),
               index + 1 < std::min<size_t>(5, versionPairs.size()) ? "," : "\n");

  // Each round against the next, and the last against the first, as the loop comes round.
  std::vector<double> roundToRound;
  double mostAlike = -1;
  std::int64_t mostAlikeRound = 0;
  for (std::int64_t round = 0; round < cycle; ++round) {
    const std::vector<BarPrint>& first = roundPrints[static_cast<size_t>(round)];
    const std::vector<BarPrint>& next = roundPrints[static_cast<size_t>(round + 1)];
    std::vector<double> bars;
    for (size_t index = 0; index < std::min(first.size(), next.size()); ++index)
      bars.push_back(Similarity(first[index], next[index]));
    roundToRound.insert(roundToRound.end(), bars.begin(), bars.end());
    if (const double median = Median(bars); median > mostAlike) mostAlike = median, mostAlikeRound = round;
  }
  const auto roundsInRun = static_cast<std::int64_t>(std::ceil(RunSeconds / length));
  fmt::print(
      "a bar against itself a round later, over the {} joins of rounds (the last against the first too): median "
      "{:.3f}; the most alike, round {} and round {}, {:.3f}; in 40 minutes {} rounds, {} of them different\n",
      cycle, Median(roundToRound), mostAlikeRound + 1, (mostAlikeRound + 1) % cycle + 1, mostAlike, roundsInRun,
      std::min(roundsInRun, cycle));

  // A theme's main tunes are those that at least a quarter of its sections state, in some round of the cycle.
  std::map<std::string, int> statedIn;
  for (size_t section = 0; section < recipe.Markers.size(); ++section) {
    std::set<std::string> tunes;
    for (std::int64_t round = 0; round < cycle; ++round) tunes.merge(TunesOf(recipe, section, round, atHalf));
    for (const std::string& tune : tunes) ++statedIn[tune];
  }
  std::vector<std::string> mainTunes;
  for (const auto& [tune, sections] : statedIn) {
    if (sections * 4 >= static_cast<int>(recipe.Markers.size())) mainTunes.push_back(tune);
  }

  // The main tunes in a row over a run and over the whole cycle and its return to the start, and the fills at the
  // joins over a run.
  std::map<std::string, int> longestRun, run;
  std::map<std::string, int> fills;
  int joins = 0;
  int bare = 0;
  double leadSeconds = 0;
  std::map<const Instrument*, std::string> names;
  for (const auto& [name, instrument] : bank.Instruments) names[instrument.get()] = name;
  for (std::int64_t round = 0; round < std::max(roundsInRun, cycle + 1); ++round) {
    for (const SectionSpan& span : SpansOfRound(recipe, round)) {
      const std::set<std::string> tunes = TunesOf(recipe, span.Section, round, atHalf);
      for (const std::string& tune : mainTunes) {
        run[tune] = tunes.contains(tune) ? run[tune] + 1 : 0;
        longestRun[tune] = std::max(longestRun[tune], run[tune]);
      }
      if (round >= roundsInRun) continue;
      const std::string fill = FillOf(recipe, span.Section, round, atHalf, bar);
      ++joins;
      if (fill.empty())
        ++bare;
      else
        ++fills[fill];
      bool leadCarries = false;
      for (const Note& note : recipe.Notes) {
        leadCarries |= note.Section == static_cast<int>(span.Section) &&
                       LabelOf(recipe, note).starts_with(TunePrefix) && names[note.Sound] == "lead" &&
                       Sounds(recipe, note, round, atHalf);
      }
      if (leadCarries && span.Start < RunSeconds) leadSeconds += std::min(span.End, RunSeconds) - span.Start;
    }
  }
  fmt::print("main tunes, at most so many sections in a row over 40 minutes and over the cycle and back to its start:");
  for (const std::string& tune : mainTunes)
    fmt::print(" {} (in {} of {} sections) {},", tune, statedIn[tune], recipe.Markers.size(), longestRun[tune]);
  fmt::print(" the lead carries a tune for {:.1f} of 40 minutes\n", leadSeconds / 60);
  const auto commonest = std::ranges::max_element(fills, {}, &std::pair<const std::string, int>::second);
  fmt::print("joins: {}, {} without a fill, {} different fills, the commonest at {} joins\n", joins, bare, fills.size(),
             commonest == fills.end() ? 0 : commonest->second);

  // The mids, and what the slow motion of a selection does to the theme.
  double worstBump = -100;
  std::string worstSection;
  for (const SectionSpan& span : firstRound) {
    const double bump = MidBump(ThirdOctaves(Between(twoRounds, span.Start, span.End)));
    if (bump > worstBump) worstBump = bump, worstSection = recipe.Markers[span.Section].Name;
  }
  fmt::print("mids: the largest bump at 500 Hz-1 kHz over the trend is {:+.1f} dB, in {}; its spectrum:", worstBump,
             worstSection);
  const auto worst = std::ranges::find(firstRound, worstSection,
                                       [&](const SectionSpan& span) { return recipe.Markers[span.Section].Name; });
  const Spectrum worstSpectrum = ThirdOctaves(Between(twoRounds, worst->Start, worst->End));
  for (size_t index = 0; index < worstSpectrum.Centres.size(); ++index)
    fmt::print(" {:.0f}:{:.0f}", worstSpectrum.Centres[index], worstSpectrum.Decibels[index]);
  fmt::print("\n");
  fmt::print("mids over every round of the cycle: the largest bump is {:+.1f} dB, in {}; over {:+.0f} dB:{}\n",
             worstBumpOfCycle, worstBumpOfCycleAt, MostMidBump, overTheMids.empty() ? " none" : overTheMids);
  const std::vector<float> slow = Theme(options, length, 0.5f, true);
  std::vector<double> kept;
  const std::vector<BarPrint> slowPrints = BarPrints(slow, bar);
  for (size_t index = 0; index < slowPrints.size() && index < prints.size(); ++index) {
    BarPrint notesOnly = prints[index];
    BarPrint slowNotes = slowPrints[index];
    notesOnly.Bands = slowNotes.Bands = {};
    kept.push_back(Similarity(notesOnly, slowNotes) * 2);
  }
  fmt::print("SlowMo: {:+.1f} LU, the notes of a bar kept {:.3f} alike (median)\n",
             IntegratedLoudness(LoudnessWeighted(slow)) - themeLoudness, Median(kept));

  // The effects against the theme.
  const std::vector<EffectFigure> effects = Effects(options, bank);
  std::vector<double> peaks;
  peaks.reserve(effects.size());
  for (const EffectFigure& effect : effects) peaks.push_back(effect.Loudest);
  const auto under =
      std::ranges::count_if(effects, [&](const EffectFigure& effect) { return effect.Loudest < themeLoudness; });
  fmt::print(
      "effects: {}, the median's loudest 400 ms {:.1f} LUFS, {:+.1f} LU over the round; {} never louder than it\n",
      effects.size(), Median(peaks), Median(peaks) - themeLoudness, under);
  for (const std::string_view path : KeyEffects) {
    const auto recipeOf = bank.Events.find(path);
    const auto effect = recipeOf == bank.Events.end()
                            ? effects.end()
                            : std::ranges::find(effects, recipeOf->second.get(), &EffectFigure::Recipe);
    if (effect != effects.end())
      fmt::print("  {:<34} {:>6.1f} LUFS {:>+5.1f} LU\n", path.substr(7), effect->Loudest,
                 effect->Loudest - themeLoudness);
  }

  // At every Intensity that the game sets, the median effect against the round, and each key effect against the music
  // that plays beneath it.
  constexpr std::array intensities{0.f, 0.5f, 0.75f, 1.f};
  std::vector<std::pair<double, double>> climaxSpans;
  for (size_t index = 0; index < firstRound.size(); ++index) {
    if (byIntensity[0.5f][index] >= sorted[sorted.size() - count])
      climaxSpans.emplace_back(firstRound[index].Start, firstRound[index].End);
  }
  std::vector<std::vector<std::vector<Margin>>> margins;
  margins.reserve(intensities.size());
  for (const float intensity : intensities)
    margins.push_back(MarginsOverTheMusic(options, bank, length, intensity, effects, climaxSpans));
  fmt::print(
      "effects at each Intensity, in LU: the median effect over the round; each key effect over the music under "
      "it, the median of its drops (the worst)\n");
  fmt::print("  {:<34}", "Intensity");
  for (const float intensity : intensities) fmt::print(" {:>15}", intensity);
  fmt::print("\n  {:<34}", "the median effect over the round");
  for (const float intensity : intensities) fmt::print(" {:>+15.1f}", Median(peaks) - roundLoudness[intensity]);
  fmt::print("\n");
  std::array<double, intensities.size()> worstMedian{};
  std::array<double, intensities.size()> worstOnClimaxes{};
  worstMedian.fill(100);
  worstOnClimaxes.fill(100);
  for (size_t key = 0; key < std::size(KeyEffects); ++key) {
    if (margins.front()[key].empty()) continue;
    fmt::print("  {:<34}", KeyEffects[key].substr(7));
    for (size_t column = 0; column < intensities.size(); ++column) {
      std::vector<double> drops, onClimaxes;
      for (const Margin& margin : margins[column][key]) {
        drops.push_back(margin.Lu);
        if (margin.IsOnAClimax) onClimaxes.push_back(margin.Lu);
      }
      worstMedian[column] = std::min(worstMedian[column], Median(drops));
      if (!onClimaxes.empty()) worstOnClimaxes[column] = std::min(worstOnClimaxes[column], Median(onClimaxes));
      fmt::print(" {:>+7.1f} ({:>+5.1f})", Median(drops), *std::ranges::min_element(drops));
    }
    fmt::print("\n");
  }
  fmt::print("  {:<34}", "the least of the key effects");
  for (const double margin : worstMedian) fmt::print(" {:>+15.1f}", margin);
  fmt::print("\n  {:<34}", "the least, on the climaxes alone");
  for (const double margin : worstOnClimaxes) fmt::print(" {:>+15.1f}", margin);
  fmt::print("\n");
  const auto [peak, atFullScale] = PeakWithKeyEffects(options, length, 1);
  fmt::print(
      "peak at Intensity 1 with the key effects heard over it: {:.4f} ({:+.1f} dBFS), {} samples at full scale\n", peak,
      20 * std::log10(std::max(peak, 1e-10f)), atFullScale);
  return 0;
}

int Run(const Options& options) {
  const SoundBank bank = SoundBank::Load(options.Assets / "audio");
  const auto found = bank.Events.find(options.Event);
  if (found == bank.Events.end()) throw std::runtime_error("No sound has the path " + options.Event);
  const SoundRecipe& recipe = *found->second;
  if (options.Report) return Report(options, bank, recipe);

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
  // In the order in which the first round plays them.
  const std::vector<TimelineMarker> markers = recipe.MarkersOfRound(0);
  for (size_t index = 0; index < markers.size(); ++index) {
    const TimelineMarker& marker = markers[index];
    const double end = index + 1 < markers.size() ? markers[index + 1].Start : recipe.Length;
    const auto section = Between(mix, marker.Start, end);
    fmt::print("{:<12} {:>7.1f} {:>5.0f} {:>7.1f} {:>7.4f} {:>7.0f} {:>7.1f}  {}\n", marker.Name, marker.Start,
               (end - marker.Start) / secondsPerBar, Level(section), Peak(section), Brightness(section),
               BassShare(section), InstrumentsOf(bank, recipe, recipe.OrderOfRound(0)[index], parameters));
  }
  if (recipe.IsLoop && !options.WithEffects &&
      mix.size() / 2 > static_cast<size_t>((recipe.Length + 0.5) * SampleRate)) {
    const auto around = [&](double time) { return LargestStep(Between(mix, time - SeamWindow, time + SeamWindow)); };
    const double second = markers.size() > 1 ? markers[1].Start : recipe.Length / 2;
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
      } else if (argument == "--report") {
        options.Report = true;
      } else if (argument.starts_with("--")) {
        std::fputs(
            "soundcheck [EVENT] [--intensity X] [--seconds S] [--wav FILE] [--effects] [--report] [--assets DIR]\n",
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
