/*
 * Holds the shared look's out-of-line helpers: one lifts a rarity's colour to a legible
 * brightness, the others start tweens or particles on a node the caller passes in.
 */
#include "screens/common/Theme.h"

#include "rules/encounter/ContentGetter.h"
#include "stage/Particles.h"

namespace Trovane {

Color Look::OfRarity(Rarity rarity) {
  if (rarity == Rarity::Common) return 0xc9c2e8_rgb;
  constexpr float DimmestLegible = 0.5F;
  const auto [red, green, blue, alpha] = ContentGetter::GetRarityTextColor(rarity);
  const float lightness = 0.3F * red + 0.55F * green + 0.15F * blue;
  // The weights sum to 1, so white has lightness 1 and this share of it brings the mix to 0.5: a
  // lightness of 0.3 gives 0.2 / 0.7, about 0.29.
  const float lift = lightness < DimmestLegible ? (DimmestLegible - lightness) / (1 - lightness) : 0;
  return Color{red, green, blue}.Mixed(Color::White, lift);
}

void Bump(Node& node, float amount, float seconds) {
  // Running tweens are finished first, so that an earlier scale tween cannot fight the new one.
  node.CompleteTweens();
  node.Scaled(1 + amount).TweenScale(1, seconds).Ease(OutBack);
}

Tween PopIn(Node& node, float seconds) { return node.Scaled(0).TweenScale(1, seconds).Ease(OutBack); }

void Drift(Node& node, float height, float seconds) {
  node.TweenMoveY(node.Position.y + height, seconds).Ease(InOutSine).Loops(Tween::Forever, LoopMode::Yoyo);
}

void Sparkle(Node& parent, Vec2 position, Color color, int count, float speed) {
  const ParticleStyle sparks{.Colors = {color, color, Color::White},
                             .Life = {0.3F, 0.6F},
                             .Size = {5, 10},
                             .Speed = {speed / 3, speed},
                             .Drag = 3,
                             .EndScale = 0.2F};
  parent.Add<Particles>(sparks).At(position).BurstAndDestroy(count);
}

}  // namespace Trovane
