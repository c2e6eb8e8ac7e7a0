/*
 * Plays a finished battle as an animation: the swarm appears, invaders are spent one by one while
 * both counters fall, and a victory ends with the planet's explosion. The outcome and the total
 * time come from the battle; SplitFloat only divides that time among the kills. Play drives it all
 * as a coroutine and looks at the result panel again after its waits, so that a skip can cut it
 * short through CleanUp. Destroyed or departing invaders leave a null handle behind, which later
 * passes step over.
 */
#include "screens/panels/result/Playback.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>
#include <utility>

#include "screens/common/LocalizationUtils.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "screens/presentation/score/BigCounter.h"
#include "stage/Image.h"
#include "stage/Panel.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

constexpr Vec2 SwarmCenter{-190, -24};
constexpr Vec2 PlanetCenter{220, -26};
constexpr Vec2 LaunchPad = PlanetCenter - Vec2{50, 0};
constexpr float ShortestKill = 0.2F;
constexpr float LongestKill = 4;

/// The counter shudders and swells before its number drops.
void SetCounter(Label& counter, const BigValue& value, float delay) {
  // A drop still under way is finished first: kills may follow each other faster than the 0.15 s
  // delay and the 0.2 s of swelling take together.
  counter.CompleteTweens();
  counter.ShakePosition(0.1F, 3).Delay(delay);
  counter.TweenScale(1.1F, 0.2F).Delay(delay).OnComplete([&counter, value] {
    counter.SetText(FormatScore(value));
    counter.TweenScale(1, 0.1F);
  });
}

}  // namespace

namespace {

/// `count` random shares of `total`, each at least `min` and at most `max`.
std::vector<float> SplitFloatInternal(float total, int count, float min, float max, Random& random) {
  std::vector<double> weights(static_cast<std::size_t>(count));
  std::ranges::generate(weights, [&] { return random.NextDouble(); });
  const double weightSum = std::reduce(weights.begin(), weights.end());
  std::vector<float> shares;
  for (const double weight : weights) {
    // If every weight is zero, the shares are equal instead of a division by zero.
    const double share = weightSum > 0 ? weight / weightSum : 1.0 / count;
    // The minimums are set aside first and only the rest is divided. For a total of 3, 4 shares
    // and a minimum of 0.2, 2.2 is left over, and a share with half the weight gets 1.1 + 0.2 =
    // 1.3.
    shares.push_back(std::min(max, static_cast<float>((total - static_cast<float>(count) * min) * share) + min));
  }
  // What the caps cut off goes to the shares that still have room.
  if (const float excess = std::reduce(shares.begin(), shares.end()) - total; excess != 0) {
    std::vector<float> room;
    room.reserve(shares.size());
    for (const float share : shares) room.push_back(std::max(max - share, 0.0F));
    if (const float allRoom = std::reduce(room.begin(), room.end()); allRoom > 0) {
      // After a cap the excess is negative, so subtracting it lengthens the shares, in proportion
      // to their room.
      for (std::size_t i = 0; i < shares.size(); ++i) shares[i] -= excess * room[i] / allRoom;
    }
  }
  return shares;
}

// Puts the values in order into a longer row of zeros, with even gaps. Two values in five places
// land at indices 1 and 3: 6 / 3 * 1 - 1 and 6 / 3 * 2 - 1. There must be no more values than
// places, or some would overwrite others.
std::vector<float> SpreadRealValuesEvenly(const std::vector<float>& values, int totalCount) {
  std::vector<float> spread(static_cast<std::size_t>(totalCount));
  const auto count = static_cast<double>(values.size());
  for (std::size_t j = 0; j < values.size(); ++j) {
    const double slot = std::nearbyint((totalCount + 1) / (count + 1) * static_cast<double>(j + 1)) - 1;
    spread[static_cast<std::size_t>(std::clamp(slot, 0.0, totalCount - 1.0))] = values[j];
  }
  return spread;
}

}  // namespace

// When the total is too short to give each share its minimum, only as many as fit get a time and
// the rest are zero. A total of 0.5 with a minimum of 0.2 and 5 shares fits two, spread over
// indices 1 and 3. A total below one minimum gives only zeros, and Play then kills without
// waiting.
std::vector<float> SplitFloat(float total, int count, float min, float max, Random& random) {
  if (total >= static_cast<float>(count) * min) return SplitFloatInternal(total, count, min, max, random);
  const auto fitting = static_cast<int>(std::floor(total / min));
  if (fitting <= 0) return std::vector<float>(static_cast<std::size_t>(count));
  return SpreadRealValuesEvenly(SplitFloatInternal(total, fitting, min, max, random), count);
}

Playback::Playback(const Battle& battle, std::string_view planetPicture, std::function<void()> glitch)
    : _glitch(std::move(glitch)),
      _planet(Add<Image>(planetPicture, 170).At(PlanetCenter)),
      _attack(AddCounter("ScoreCaption", Palette::Attack, SwarmCenter.x, battle.Attack)),
      _defense(AddCounter("TargetCaption", Palette::Danger, PlanetCenter.x - 20, battle.Defense)) {}

Label& Playback::AddCounter(std::string_view captionKey, Color color, float x, const BigValue& value) {
  Add<Label>(LocalizeMisc(captionKey), Look::Caption.WithColor(color)).At({x, 116});
  return Add<Label>(FormatScore(value), Look::Floating.WithSize(34).WithColor(color)).At({x, 86});
}

// The two sides wear each other down until the weaker is spent.
void Playback::ShowLosses(const Battle& battle, double share) {
  const BigValue losses = (battle.IsVictory() ? battle.Defense : battle.Attack) * share;
  SetCounter(_attack, battle.Attack - losses, 0.15F);
  SetCounter(_defense, battle.Defense - losses, 0);
}

// The coroutine keeps its own copy of the battle, but the result panel is a reference and must
// outlive the playback. Every way to the end calls _glitch once, either here or in CleanUp, so it
// must hold a function.
Routine Playback::Play(Battle battle, const ResultPanel& result) {
  SimInvaderKind group = SimInvaderKind::Normal;
  for (int inGroup = 0; const auto& [kind, x, y] : battle.Swarm) {
    if (kind != std::exchange(group, kind)) inGroup = 0;
    _simInvaders.emplace_back(Add<SimInvader>(kind, SwarmCenter + Vec2(x, y)));
    // The swarm appears over several frames: a frame passes after the 1st, 4th, 7th invader of
    // each run of one kind.
    if (inGroup++ % 3 == 0) co_await EndOfFrame();
  }
  // The kill times are only for the eye. They come from a generator of their own, seeded from the cosmetic one, so that
  // a playback on the screen leaves the game's shared generator as a playback without a screen does.
  Random chance(static_cast<int>(GetStage().CosmeticRandom(0, 1e6F)));
  const std::vector<float> waitTimes =
      SplitFloat(battle.TimeToKill, battle.InvaderCount(), ShortestKill, LongestKill, chance);
  if (result.IsSkipped()) {
    CleanUp();
    co_await WaitForSeconds(0.3);
    co_return;
  }
  co_await WaitForSeconds(result.SimSpeed());
  // Counts down, so the invader at index InvadersToKill - 1 goes first and the one at 0 last.
  for (auto index = static_cast<std::size_t>(battle.InvadersToKill); index-- > 0;) {
    if (result.IsSkipped()) {
      CleanUp();
      co_await WaitForSeconds(0.2);
      co_return;
    }
    if (waitTimes[index] > 0) {
      co_await WaitForSeconds(waitTimes[index] * result.SimSpeed());
      // With 4 to kill, index 3 shows a quarter of the losses and index 0 all of them. An invader
      // without a wait of its own goes together with the one before it and leaves the counters
      // alone.
      ShowLosses(battle, 1 - static_cast<double>(index) / battle.InvadersToKill);
    }
    std::exchange(_simInvaders[index], nullptr)->DestroyInvader(LaunchPad);
  }
  // The last kills may have had no wait and so no update; this brings the counters to their final
  // values in any case.
  ShowLosses(battle, 1);
  if (!result.IsSkipped()) co_await WaitForSeconds(1.5 * result.SimSpeed());
  if (result.IsSkipped()) co_return CleanUp();

  if (battle.IsVictory()) co_await DestroyPlanet();
  co_await WaitForSeconds(0.8);
  _glitch();
  // After a victory DestroyPlanet has already emptied the handles, so this clears what is left
  // after a defeat.
  for (Handle<SimInvader>& invader : _simInvaders | std::views::reverse) {
    if (invader) std::exchange(invader, nullptr)->Destroy();
  }
}

void Playback::CleanUp() {
  _glitch();
  HidePlanet();
  for (Handle<SimInvader>& invader : _simInvaders | std::views::reverse) {
    if (invader) std::exchange(invader, nullptr)->Destroy();
  }
}

// Sends the survivors into the planet, which shakes after 1.6 s and bursts after 2 s in all. These
// waits ignore both the simulation speed and a skip.
Routine Playback::DestroyPlanet() {
  for (Handle<SimInvader>& survivor : _simInvaders | std::views::reverse) {
    if (survivor) std::exchange(survivor, nullptr)->StartJump(LaunchPad);
  }
  co_await WaitForSeconds(1.6);
  _planet.ShakePosition(0.5F, 5);
  co_await WaitForSeconds(0.2);
  _planet.TweenScale(1.1F, 0.2F);
  co_await WaitForSeconds(0.2);
  HidePlanet();
  SoundPlayer::PlaySound(SoundName::D_SimplanetExplode);
  auto& blast = Add<Panel>(Look::Light(Palette::Gold, 30)).Sized({170, 170}).At(PlanetCenter);
  blast.TweenScale(3, 0.6F);
  blast.TweenAlpha(0, 0.6F);
  Sparkle(*this, PlanetCenter, Palette::GoldShade, 90, 700);
}

}  // namespace Trovane
