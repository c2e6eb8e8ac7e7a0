#include "screens/panels/result/Playback.h"

#include <algorithm>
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

/// The counter shudders and swells before its number drops.
void SetCounter(Label& counter, const BigValue& value, float delay) {
  counter.CompleteTweens();
  counter.ShakePosition(0.1F, 3).Delay(delay);
  counter.TweenScale(1.1F, 0.2F).Delay(delay).OnComplete([&counter, value] {
    counter.SetText(FormatScore(value));
    counter.TweenScale(1, 0.1F);
  });
}

}  // namespace

std::vector<float> SplitFloat(float total, int count, float min, Random& random) {
  const int shareCount = std::min(count, static_cast<int>(total / min));
  std::vector<float> weights(static_cast<std::size_t>(shareCount));
  std::ranges::generate(weights, [&] { return static_cast<float>(random.Next(1000) + 1); });
  const float perWeight =
      (total - static_cast<float>(shareCount) * min) / std::max(std::reduce(weights.begin(), weights.end()), 1.0F);

  std::vector<float> shares(static_cast<std::size_t>(count));
  for (int number = 1; const float weight : weights) {
    const double slot = std::nearbyint(static_cast<double>(count + 1) / (shareCount + 1) * number++) - 1;
    shares[static_cast<std::size_t>(std::clamp(slot, 0.0, count - 1.0))] = min + weight * perWeight;
  }
  return shares;
}

Playback::Playback(const Battle& battle, std::string_view planetPicture, std::function<void()> glitch)
    : _glitch(std::move(glitch)),
      _planet(Add<Image>(planetPicture, 170).At(PlanetCenter)),
      _attack(AddCounter("ScoreCaption", Palette::Attack, SwarmCenter.x, battle.Attack)),
      _defense(AddCounter("TargetCaption", Palette::Danger, PlanetCenter.x - 20, battle.Defense)) {
  PopIn(_planet);
}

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

Routine Playback::Play(Battle battle, const ResultPanel& result) {
  SimInvaderKind group = SimInvaderKind::Normal;
  for (int inGroup = 0; const auto& [kind, x, y] : battle.Swarm) {
    if (kind != std::exchange(group, kind)) inGroup = 0;
    _simInvaders.emplace_back(Add<SimInvader>(kind, SwarmCenter + Vec2(x, y) * Vec2{1, 1.2F}));
    if (inGroup++ % 3 == 0) co_await EndOfFrame();
  }
  Random chance(static_cast<int>(GetStage().CosmeticRandom(0, 1e6F)));
  const std::vector<float> waitTimes = SplitFloat(battle.TimeToKill, battle.InvaderCount(), ShortestKill, chance);
  if (result.IsSkipped()) {
    CleanUp();
    co_await WaitForSeconds(0.3);
    co_return;
  }
  co_await WaitForSeconds(result.SimSpeed());
  for (auto index = static_cast<std::size_t>(battle.InvadersToKill); index-- > 0;) {
    if (result.IsSkipped()) {
      CleanUp();
      co_await WaitForSeconds(0.2);
      co_return;
    }
    if (waitTimes[index] > 0) {
      co_await WaitForSeconds(waitTimes[index] * result.SimSpeed());
      ShowLosses(battle, 1 - static_cast<double>(index) / battle.InvadersToKill);
    }
    std::exchange(_simInvaders[index], nullptr)->DestroyInvader(LaunchPad);
  }
  ShowLosses(battle, 1);
  if (!result.IsSkipped()) co_await WaitForSeconds(1.5 * result.SimSpeed());
  if (result.IsSkipped()) co_return CleanUp();

  if (battle.IsVictory()) co_await DestroyPlanet();
  co_await WaitForSeconds(0.8);
  _glitch();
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
