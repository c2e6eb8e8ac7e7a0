/*
 * Turns an interleaved stereo mix into figures along two separate paths. For loudness, the samples
 * first go through LoudnessWeighted, and its result must be handed to the other loudness
 * functions, which do no weighting themselves; they cut it into windows by way of running sums and
 * turn powers into LUFS. For timbre, the raw mix is folded to mono and averaged into one power
 * spectrum, from which come the bar prints and the third-octave bands that MidBump and TrebleShare
 * read. Nothing is kept between calls.
 */
#include "Measures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <numeric>

#include "stage/audio/Recipe.h"

namespace Trovane {
namespace {

constexpr double Pi = std::numbers::pi;
// Must stay a power of two, because Fft halves and doubles its way through the whole length.
constexpr size_t FftSize = 8192;
constexpr double AbsoluteGate = -70;

// A second-order filter that carries its own history, so each channel and stage needs its own
// instance, fed in sample order.
struct Biquad {
  double B0, B1, B2, A1, A2;
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;

  double operator()(double x) {
    const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
    // The older slots are filled first; the other way round, both would hold the newest value.
    X2 = X1;
    X1 = x;
    Y2 = Y1;
    Y1 = y;
    return y;
  }
};

/// The two stages of the loudness weighting, worked out for our sample rate.
std::array<Biquad, 2> WeightingStages() {
  // Dividing by 40 rather than 20 gives the square root of the shelf's amplitude gain: about 1.26
  // here, whose square, 1.58, is the 4 dB lift.
  const double shelfGain = std::pow(10, 3.999843853973347 / 40);
  double w = 2 * Pi * 1681.974450955533 / SampleRate;
  double alpha = std::sin(w) / (2 * 0.7071752369554196);
  const double root = std::sqrt(shelfGain);
  const double a0 = (shelfGain + 1) - (shelfGain - 1) * std::cos(w) + 2 * root * alpha;
  // The coefficients are divided by a0 here because Biquad has no field for it. Their order is
  // that of its fields, B0 to A2, and the history stays zero.
  const Biquad shelf{shelfGain * ((shelfGain + 1) + (shelfGain - 1) * std::cos(w) + 2 * root * alpha) / a0,
                     -2 * shelfGain * ((shelfGain - 1) + (shelfGain + 1) * std::cos(w)) / a0,
                     shelfGain * ((shelfGain + 1) + (shelfGain - 1) * std::cos(w) - 2 * root * alpha) / a0,
                     2 * ((shelfGain - 1) - (shelfGain + 1) * std::cos(w)) / a0,
                     ((shelfGain + 1) - (shelfGain - 1) * std::cos(w) - 2 * root * alpha) / a0};
  w = 2 * Pi * 38.13547087602444 / SampleRate;
  alpha = std::sin(w) / (2 * 0.5003270373238773);
  const double h0 = 1 + alpha;
  const Biquad highPass{(1 + std::cos(w)) / 2 / h0, -(1 + std::cos(w)) / h0, (1 + std::cos(w)) / 2 / h0,
                        -2 * std::cos(w) / h0, (1 - alpha) / h0};
  return {shelf, highPass};
}

std::vector<double> Mono(std::span<const float> mix) {
  std::vector<double> mono(mix.size() / 2);
  for (size_t frame = 0; frame < mono.size(); ++frame) mono[frame] = (mix[2 * frame] + mix[2 * frame + 1]) / 2.0;
  return mono;
}

// Transforms in place and without scaling. The samples are first put in bit-reversed order, so
// that the passes below can merge neighbouring short transforms into ever longer ones.
void Fft(std::vector<std::complex<double>>& data) {
  const size_t size = data.size();
  // Counts `reversed` up from the top bit down: for a size of 8, indices 1, 2, 3, 4 give 4, 2, 6,
  // 1. Swapping only when index is the smaller keeps a pair from being swapped back.
  for (size_t index = 1, reversed = 0; index < size; ++index) {
    size_t bit = size >> 1;
    for (; reversed & bit; bit >>= 1) reversed ^= bit;
    reversed ^= bit;
    if (index < reversed) std::swap(data[index], data[reversed]);
  }
  for (size_t length = 2; length <= size; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * Pi / static_cast<double>(length));
    for (size_t start = 0; start < size; start += length) {
      std::complex<double> factor = 1;
      for (size_t offset = 0; offset < length / 2; ++offset, factor *= turn) {
        const std::complex<double> even = data[start + offset];
        const std::complex<double> odd = data[start + offset + length / 2] * factor;
        data[start + offset] = even + odd;
        data[start + offset + length / 2] = even - odd;
      }
    }
  }
}

/// The mean power of each frequency bin over Hann-windowed frames that overlap by half.
std::vector<double> PowerSpectrum(std::span<const float> mix) {
  const std::vector<double> mono = Mono(mix);
  // The input is real, so the upper half of the transform only mirrors the lower and is left out.
  std::vector<double> power(FftSize / 2);
  int frames = 0;
  std::vector<std::complex<double>> data(FftSize);
  // The second condition lets one frame through even when the mix is shorter than FftSize; it is
  // padded with zeros, and `frames` is never zero at the division. Otherwise a tail that fills no
  // frame is dropped: 20000 mono samples give starts 0, 4096 and 8192.
  for (size_t start = 0; start + FftSize <= mono.size() || (frames == 0 && start == 0); start += FftSize / 2) {
    for (size_t index = 0; index < FftSize; ++index) {
      const double window = 0.5 - 0.5 * std::cos(2 * Pi * static_cast<double>(index) / FftSize);
      data[index] = start + index < mono.size() ? mono[start + index] * window : 0.0;
    }
    Fft(data);
    for (size_t bin = 0; bin < power.size(); ++bin) power[bin] += std::norm(data[bin]);
    ++frames;
  }
  for (double& bin : power) bin /= frames;
  return power;
}

double BinFrequency(size_t bin) { return static_cast<double>(bin) * SampleRate / FftSize; }

double Cosine(std::span<const double> first, std::span<const double> second) {
  const double dot = std::inner_product(first.begin(), first.end(), second.begin(), 0.0);
  const double a = std::inner_product(first.begin(), first.end(), first.begin(), 0.0);
  const double b = std::inner_product(second.begin(), second.end(), second.begin(), 0.0);
  // The floor makes an all-zero input give 0 instead of dividing by zero.
  return dot / std::sqrt(std::max(a * b, 1e-30));
}

// Taking away each mean first makes the result blind to a constant offset as well as to scale.
// Both spans must be of the same length.
double Correlation(std::span<const double> first, std::span<const double> second) {
  const auto mean = [](std::span<const double> values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
  };
  std::vector<double> a(first.begin(), first.end());
  std::vector<double> b(second.begin(), second.end());
  const double meanA = mean(a);
  const double meanB = mean(b);
  for (double& value : a) value -= meanA;
  for (double& value : b) value -= meanB;
  return Cosine(a, b);
}

}  // namespace

std::vector<float> LoudnessWeighted(std::span<const float> mix) {
  // One pair of filters for each side, picked by the parity of the index, so that left and right
  // never share a history.
  std::array<std::array<Biquad, 2>, 2> sides{WeightingStages(), WeightingStages()};
  std::vector<float> weighted(mix.size());
  for (size_t index = 0; index < mix.size(); ++index) {
    auto& [shelf, highPass] = sides[index % 2];
    weighted[index] = static_cast<float>(highPass(shelf(mix[index])));
  }
  return weighted;
}

// The sides are added, not averaged. A last window that doesn't fit whole is left out, so a mix
// shorter than one window gives an empty result. Both durations must come to at least one frame: a
// hop of zero would never advance.
std::vector<double> WindowPowers(std::span<const float> weighted, double windowSeconds, double hopSeconds) {
  const auto window = static_cast<size_t>(windowSeconds * SampleRate);
  const auto hop = static_cast<size_t>(hopSeconds * SampleRate);
  const size_t frames = weighted.size() / 2;
  std::vector<double> squares(frames + 1);  // Running sums, so that each window costs two look-ups.
  for (size_t frame = 0; frame < frames; ++frame) {
    const double left = weighted[2 * frame];
    const double right = weighted[2 * frame + 1];
    squares[frame + 1] = squares[frame] + left * left + right * right;
  }
  std::vector<double> powers;
  for (size_t start = 0; start + window <= frames; start += hop) {
    powers.push_back((squares[start + window] - squares[start]) / static_cast<double>(window));
  }
  return powers;
}

// The floor keeps silence finite, at about -200.7.
float Lufs(double power) { return static_cast<float>(-0.691 + 10 * std::log10(std::max(power, 1e-20))); }

float IntegratedLoudness(std::span<const float> weighted) {
  const std::vector<double> powers = WindowPowers(weighted, 0.4, 0.1);
  // Averages powers, not decibels, and gives 0 when no window passes, which Lufs turns into its
  // floor.
  const auto meanAbove = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
      if (Lufs(power) > gate) sum += power, ++count;
    }
    return count > 0 ? sum / count : 0.0;
  };
  // The inner pass sets a gate 10 LU under the mean of what clears the absolute gate. With as many
  // windows at -20 as at -50 LUFS, that mean is about -23, the gate -33, and the result -20.
  return Lufs(meanAbove(Lufs(meanAbove(AbsoluteGate)) - 10));
}

float LoudnessRange(std::span<const float> weighted) {
  const std::vector<double> powers = WindowPowers(weighted, 3, 0.5);
  std::vector<float> loudness;
  double sum = 0;
  for (const double power : powers) {
    if (Lufs(power) > AbsoluteGate) loudness.push_back(Lufs(power)), sum += power;
  }
  if (loudness.empty()) return 0;
  const float gate = Lufs(sum / static_cast<double>(loudness.size())) - 20;
  // The loudest window is never under the mean, so at least one value is left and `size() - 1`
  // below can't wrap.
  std::erase_if(loudness, [gate](float value) { return value < gate; });
  std::ranges::sort(loudness);
  // Of 20 sorted values, shares 0.1 and 0.95 pick indices 2 and 19.
  const auto at = [&](double share) {
    return loudness[std::min(loudness.size() - 1, static_cast<size_t>(share * static_cast<double>(loudness.size())))];
  };
  return at(0.95) - at(0.1);
}

float LoudestMoment(std::span<const float> weighted) {
  const std::vector<double> powers = WindowPowers(weighted, 0.4, 0.02);
  return powers.empty() ? Lufs(0) : Lufs(*std::ranges::max_element(powers));
}

// Uses the same window and hop as LoudestMoment, so that both speak of the same 400 ms; change
// them together. Of equal windows the first wins, and index 25 means 0.5 s.
double LoudestMomentStart(std::span<const float> weighted) {
  constexpr double Hop = 0.02;
  const std::vector<double> powers = WindowPowers(weighted, 0.4, Hop);
  return powers.empty() ? 0 : static_cast<double>(std::ranges::max_element(powers) - powers.begin()) * Hop;
}

BarPrint PrintOf(std::span<const float> mix) {
  BarPrint print;
  // Divides in whole frames before doubling, so that each quarter begins on a left sample; up to
  // three frames at the end go unused.
  const size_t beat = mix.size() / 2 / 4 * 2;
  for (size_t quarter = 0; quarter < 4; ++quarter) {
    const std::vector<double> power = PowerSpectrum(mix.subspan(quarter * beat, beat));
    // Bin 0 is skipped, since its frequency of zero has no logarithm.
    for (size_t bin = 1; bin < power.size(); ++bin) {
      const double frequency = BinFrequency(bin);
      if (frequency >= 55 && frequency <= 4200) {
        // Semitones are numbered with 440 Hz as 69, so 440 and 880 Hz (81) both fall on note 9.
        // The 55 Hz limit keeps the number positive for the remainder.
        const long pitch = std::lround(69 + 12 * std::log2(frequency / 440));
        print.Chroma[quarter * 12 + static_cast<size_t>(pitch % 12)] += std::sqrt(power[bin]);
      }
      // Band 0 runs from 44.5 to 89 Hz, and 440 Hz falls in band 3. Unlike the notes, the bands
      // add up all four beats.
      const int band = static_cast<int>(std::floor(std::log2(frequency / 44.5)));
      if (band >= 0 && band < OctaveBands) print.Bands[static_cast<size_t>(band)] += power[bin];
    }
  }
  for (double& band : print.Bands) band = 10 * std::log10(band + 1e-20);
  return print;
}

// A mere change of level hardly counts: it scales the notes and shifts the decibels, and
// Correlation ignores both. With Bands cleared on both sides that half is 0, so the notes alone
// reach 0.5 at most.
double Similarity(const BarPrint& first, const BarPrint& second) {
  return (Correlation(first.Chroma, second.Chroma) + Correlation(first.Bands, second.Bands)) / 2;
}

Spectrum ThirdOctaves(std::span<const float> mix) {
  const std::vector<double> power = PowerSpectrum(mix);
  Spectrum spectrum;
  // Three steps make an octave, so the 21 centres run from 100 to about 10159 Hz. Each band
  // reaches a sixth of an octave either way and leaves out its upper edge, where the next begins.
  for (int step = 0; step <= 20; ++step) {
    const double centre = 100 * std::pow(2.0, step / 3.0);
    double sum = 0;
    for (size_t bin = 1; bin < power.size(); ++bin) {
      const double frequency = BinFrequency(bin);
      if (frequency >= centre / std::pow(2.0, 1 / 6.0) && frequency < centre * std::pow(2.0, 1 / 6.0))
        sum += power[bin];
    }
    spectrum.Centres.push_back(centre);
    spectrum.Decibels.push_back(10 * std::log10(sum + 1e-20));
  }
  return spectrum;
}

double MidBump(const Spectrum& spectrum) {
  // A least-squares line of decibels against octaves: the trend that a mix tilts along.
  const size_t count = spectrum.Centres.size();
  double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
  for (size_t index = 0; index < count; ++index) {
    const double x = std::log2(spectrum.Centres[index]);
    sumX += x;
    sumY += spectrum.Decibels[index];
    sumXX += x * x;
    sumXY += x * spectrum.Decibels[index];
  }
  // Needs at least two different centres, or the divisor is zero.
  const double slope = (count * sumXY - sumX * sumY) / (count * sumXX - sumX * sumX);
  const double offset = (sumY - slope * sumX) / count;
  double bump = -100;
  for (size_t index = 0; index < count; ++index) {
    const double centre = spectrum.Centres[index];
    // The limits leave room for the inexact centres: about 504, 635, 800 and 1008 Hz pass. If none
    // did, the result would stay at -100.
    if (centre < 490 || centre > 1010) continue;
    bump = std::max(bump, spectrum.Decibels[index] - (offset + slope * std::log2(centre)));
  }
  return bump;
}

double TrebleShare(const Spectrum& spectrum) {
  double treble = 0, all = 0;
  for (size_t index = 0; index < spectrum.Centres.size(); ++index) {
    // Decibels can't be added up, so each band goes back to power first.
    const double power = std::pow(10, spectrum.Decibels[index] / 10);
    all += power;
    // The first centre to count is about 5080 Hz, whose band starts near 4525 Hz.
    if (spectrum.Centres[index] >= 5000) treble += power;
  }
  return 10 * std::log10(treble / all);
}

}  // namespace Trovane
