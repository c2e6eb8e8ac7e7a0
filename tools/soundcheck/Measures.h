#pragma once

#include <array>
#include <span>
#include <vector>

// Gauges of a stereo mix, interleaved at the game's sample rate: loudness as a broadcast meter weighs it, and what a
// bar sounds like, so that two stretches of music can be compared.
namespace Trovane {

inline constexpr int OctaveBands = 8;

/// The mix as the ear weighs it for loudness: the low end thinned and the presence lifted.
std::vector<float> LoudnessWeighted(std::span<const float> mix);

/// Mean-square power of each window of a weighted mix, both sides summed.
std::vector<double> WindowPowers(std::span<const float> weighted, double windowSeconds, double hopSeconds);
float Lufs(double power);
/// Integrated loudness in LUFS, gated as a broadcast meter gates it.
float IntegratedLoudness(std::span<const float> weighted);
/// The spread in LU of the loudness over three-second windows, from its quiet tenth to its loudest twentieth.
float LoudnessRange(std::span<const float> weighted);
/// The loudest 400 ms, in LUFS.
float LoudestMoment(std::span<const float> weighted);
/// When the loudest 400 ms begin, in seconds.
double LoudestMomentStart(std::span<const float> weighted);

/// What one bar sounds like: the notes of each of its beats folded into one octave, and its balance, the power of each
/// octave band in decibels.
struct BarPrint {
  std::array<double, 12 * 4> Chroma{};
  std::array<double, OctaveBands> Bands{};
};
BarPrint PrintOf(std::span<const float> mix);
/// 1 for two bars that sound the same: the mean of how their notes and their balances correlate.
double Similarity(const BarPrint& first, const BarPrint& second);

/// The power spectrum in third-octave bands from 100 Hz to 10 kHz, in decibels.
struct Spectrum {
  std::vector<double> Centres;
  std::vector<double> Decibels;
};
Spectrum ThirdOctaves(std::span<const float> mix);
/// How far the most prominent band from 500 Hz to 1 kHz stands above a straight line fitted through the spectrum.
double MidBump(const Spectrum& spectrum);
/// The share of the power above 5 kHz, in decibels.
double TrebleShare(const Spectrum& spectrum);

}  // namespace Trovane
