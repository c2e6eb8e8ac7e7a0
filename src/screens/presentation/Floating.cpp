/*
 * Makes labels and icons that leap from a node, fade and destroy themselves. `Score` and `Mult`
 * word their text and hand it to `Number`, while `Tokens` starts a routine on the node that calls
 * `Icon` once per token. `Throw` moves each of them frame by frame, and `DestroyAfter` ties its
 * life to a tween, so a returned reference is good only until that tween ends.
 */
#include "screens/presentation/Floating.h"

#include <algorithm>
#include <string>
#include <utility>

#include "rules/core/BigDoubleFormatter.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/Punctuation.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "stage/Stage.h"
#include "stage/Ui.h"

namespace Trovane::Floating {
namespace {

constexpr float FadeTime = 1.5F;
constexpr double TrickleInterval = 0.1;

float Spread(const Node& node, float amount) { return node.GetStage().CosmeticRandom(-amount, amount); }

/// An up text stays inside its column, and the next one over the same place rises above it.
constexpr Vec2 UpTextBox{100, 26};
constexpr std::string_view UpTextName = "UpText";

// The closure keeps its own velocity, and gravity lowers it before each step. A number thrown at
// 20 upwards with gravity 150 stops rising after about 0.13 s, little more than 1 unit up, and
// falls from then on. With gravity 0 the speed stays constant.
void Throw(Node& node, Vec2 start, Vec2 velocity, float gravity) {
  node.At(start).Layer = Layers::Effects;
  node.EveryFrame([&node, velocity, gravity](float deltaTime) mutable {
    velocity.y -= gravity * deltaTime;
    node.Position += velocity * deltaTime;
  });
}

Node& DestroyAfter(Node& node, const Tween& tween) {
  tween.OnComplete([&node] { node.Destroy(); });
  return node;
}

/// Shows at the end of its first frame, then fades.
Node& Number(Node& over, Vec2 start, std::string text, Color color, float scale) {
  Node& label = over.Add<Label>(std::move(text), Look::Floating.WithColor(color)).Faded(0);
  Throw(label, start, {Spread(label, 10), 20}, 150);
  label.TweenRotation(Spread(label, 20), FadeTime);
  label.TweenScale(scale, 0.1F).Ease(OutBack);
  label.After(0, [&label] {
    label.Alpha = 1;
    DestroyAfter(label, label.TweenAlpha(0, FadeTime));
  });
  return label;
}

/// From a hundred on the score keeps the floating text's own colour, which is white.
Color ColorOfScore(int score) {
  if (score < 0 || score >= 100) return Color::White;
  if (score >= 50) return 0xff00ff_rgb;
  // The tint deepens over the first five points: a score of 1 is a fifth of the way, and 5 to 49
  // have it in full.
  return Color::White.Mixed(0xfd3040_rgb, std::min(static_cast<float>(score) / 5, 1.0F));
}

float ScaleOfScore(int score) {
  if (score < 0) return 1;
  // Grows evenly from 1.1 at 0 through 1.65 at 500 to almost 2.2 at 999, then jumps to 2.5 and
  // stays there.
  return score >= 1000 ? 2.5F : 1.1F * (1 + static_cast<float>(score) / 1000);
}

std::pair<std::string_view, SoundName> LookOfToken(EncounterValue token) {
  switch (token) {
    case EncounterValue::BudgeToken: return {"icons/Budge", SoundName::D_GainBudge};
    case EncounterValue::ChronoToken: return {"icons/Chrono", SoundName::D_GainReroll};
    case EncounterValue::MiniDice: return {"icons/MiniDice", SoundName::D_GainMiniDice};
    default: return {"icons/ShopToken", SoundName::D_GainMoney};
  }
}

Routine Trickle(Handle<Node> over, Vec2 start, EncounterValue token, int amount) {
  const auto [picture, sound] = LookOfToken(token);
  // Five tokens appear at 0, 0.1, 0.2, 0.3 and 0.4 s, each with its sound. An amount of zero or
  // less shows and plays nothing.
  for (int shown = 0; shown < amount; ++shown) {
    SoundPlayer::PlaySound(sound);
    Icon(*over, picture, start);
    co_await WaitForSeconds(TrickleInterval);
  }
}

}  // namespace

Node& Icon(Node& over, std::string_view picture, Vec2 start) {
  Node& icon = over.Add<Image>(picture, 40).Scaled(0);
  // Drawn one by one, in this order: the arguments of a call could be drawn in any.
  const Vec2 velocity{Spread(icon, 10), icon.GetStage().CosmeticRandom(25, 30)};
  const float gravity = icon.GetStage().CosmeticRandom(140, 160);
  Throw(icon, start, velocity, gravity);
  // The fade begins at 0.2 s and lasts 1.5 s, so the icon lives for 1.7 s and outlasts its turn by
  // 0.2 s.
  return DestroyAfter(icon, icon.Sequence()
                                .Insert(0, icon.TweenScale(1, 0.1F).Ease(OutBack))
                                .Insert(0, icon.TweenRotation(Spread(icon, 20), FadeTime))
                                .Insert(0.2F, icon.TweenAlpha(0, FadeTime)));
}

Node& Score(Node& over, const BigValue& score) { return Score(over, DefaultStart, score); }

Node& Score(Node& over, Vec2 start, const BigValue& score) {
  const int whole = score.ToInt();
  std::string text = score.IsInfinite() ? "INFINITY" : LocalNumber(BigDoubleFormatter::Format(score));
  // Infinity is tested on its own, so the rainbow does not depend on what `ToInt` makes of it. A
  // score of 250 comes out exclaimed, in rainbow and at scale 1.375.
  if (whole >= 100 || score.IsInfinite()) text = fmt::format("<rainb>{}</rainb>", Exclaimed(text));
  return Number(over, start, std::move(text), ColorOfScore(whole), ScaleOfScore(whole));
}

Node& Mult(Node& over, const BigValue& mult) { return Mult(over, DefaultStart, mult); }

Node& Mult(Node& over, Vec2 start, const BigValue& mult) {
  return Number(over, start, fmt::format("+{}X", LocalNumber(BigDoubleFormatter::FormatWithDecimal(mult))),
                0xffeb04_rgb, 1.5F);
}

Node& UpText(Node& over, FloatingUpType type) { return UpText(over, DefaultStart, type); }

Node& UpText(Node& over, Vec2 start, FloatingUpType type) {
  const Color color = type == FloatingUpType::LevelUp  ? Palette::Gold
                      : type == FloatingUpType::NoRoom ? Palette::Danger
                                                       : Palette::Attack;
  // Counted before the new label joins the children, so it does not count itself. With two still
  // up, the third starts 2 * 26 = 52 higher.
  const auto rising =
      std::ranges::count_if(over.Children(), [](const Node* child) { return child->Name == UpTextName; });
  Node& label =
      over.Add<Label>(Localize(type, "_Floating_Misc"), Look::Floating.WithSize(20).WithMinSize(12).WithColor(color))
          .Sized(UpTextBox)
          .Named(std::string(UpTextName));
  // Without gravity all of them climb at the same steady 5 units a second, so stacked texts keep
  // their distance.
  Throw(label.Scaled(0), start + Vec2{0, UpTextBox.y * static_cast<float>(rising)}, {0, 5}, 0);
  return DestroyAfter(
      label, label.Sequence().Insert(0, label.TweenScale(1, 0.2F).Ease(OutBack)).Insert(0.2F, label.TweenAlpha(0, 1)));
}

void Tokens(Node& over, EncounterValue token, int amount) { Tokens(over, DefaultStart, token, amount); }

void Tokens(Node& over, Vec2 start, EncounterValue token, int amount) {
  // A budge or a chrono gain shows one icon, whatever the amount; mini dice and shop tokens one for each.
  const bool isOneIcon = token == EncounterValue::BudgeToken || token == EncounterValue::ChronoToken;
  // Taking the minimum, and not a plain 1, keeps a gain of 0 from showing an icon.
  over.Start(Trickle(over, start, token, isOneIcon ? std::min(amount, 1) : amount));
}

}  // namespace Trovane::Floating
