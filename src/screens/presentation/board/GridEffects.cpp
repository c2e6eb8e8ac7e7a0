/*
 * Draws the board's short visual effects from particles, panels and images. PlayGridEffect makes a
 * bare node at the requested point, Compose fills it with the pieces that belong to the effect's
 * name, and a timer then destroys the node with all its pieces. The pieces are placed relative to
 * that node, so a caller can scale or reorder a whole effect through the reference it gets back.
 * Angles are in degrees, with 90 pointing up.
 */
#include "screens/presentation/board/GridEffects.h"

#include <stdexcept>

#include "screens/common/Theme.h"
#include "stage/Particles.h"
#include "stage/Stage.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

/// No effect lasts longer.
constexpr float Lifetime = 1;
constexpr Color DustColor = 0xd9d2f7_rgb;
constexpr Color SmokeColor = 0x8a80b8_rgb;

/// Puffs that roll away along a heading.
void Dust(Node& effect, Vec2 from, float heading, int count) {
  // The puffs fan out 16 degrees to either side: a heading of 12 spreads them from -4 to 28.
  const ParticleStyle dust{.Colors = {DustColor, Palette::Quiet},
                           .Life = {0.25F, 0.5F},
                           .Size = {9, 18},
                           .Speed = {90, 240},
                           .Angle = {heading - 16, heading + 16},
                           .Drag = 6,
                           .EndScale = 0.3F};
  effect.Add<Particles>(dust).At(from).Burst(count);
}

void Smoke(Node& effect) {
  // The longest puff lives 0.9 seconds, which must stay below Lifetime or the smoke would be cut
  // off while still showing.
  const ParticleStyle smoke{.Colors = {SmokeColor, Palette::Quiet},
                            .Life = {0.5F, 0.9F},
                            .Size = {16, 28},
                            .Speed = {25, 80},
                            .Angle = {60, 120},
                            .Area = {48, 30},
                            .EndScale = 1.6F,
                            .Softness = 0.3F};
  effect.Add<Particles>(smoke).Faded(0.8F).Burst(9);
}

// Drops leave upwards, between 20 and 160 degrees, and the negative gravity pulls them back down
// in an arc.
void Droplets(Node& effect, Color color, int count) {
  const ParticleStyle droplets{.Colors = {color, color.Mixed(Palette::Ink, 0.25F)},
                               .Life = {0.4F, 0.7F},
                               .Size = {6, 12},
                               .Speed = {120, 300},
                               .Angle = {20, 160},
                               .Gravity = {0, -900},
                               .EndScale = 0.5F};
  effect.Add<Particles>(droplets).Burst(count);
}

void Shockring(Node& effect, Color color, float size) {
  // `size` is the ring's final width: at 150 it starts at 45 and is fully faded by the time it
  // reaches 150.
  Node& ring = effect.Add<Panel>(Look::Ring(color, 999)).Sized({size, size}).Scaled(0.3F);
  ring.TweenScale(1, 0.3F).Ease(OutCubic);
  ring.TweenAlpha(0, 0.3F).Ease(InQuad);
}

void Blast(Node& effect, float size) {
  // The random turn keeps repeated blasts from looking alike.
  Node& star = effect.Add<Image>("board/Blast", size).Rotated(effect.GetStage().CosmeticRandom(0, 360)).Scaled(0.4F);
  star.TweenScale(1, 0.12F).Ease(OutBack);
  star.TweenAlpha(0, 0.15F).Delay(0.1F);
  // Ring and sparks grow with the star: a size of 84 gives a ring of 117.6 and passes 336 to the
  // sparks.
  Shockring(effect, Palette::Gold, 1.4F * size);
  Sparkle(effect, {0, 0}, Palette::GoldShade, 12, 4 * size);
}

void Splat(Node& effect) {
  Node& stain = effect.Add<Image>("board/Splat", 64).At({0, -24}).Faded(0.7F);
  // Flattened from the start, since the stain lies on the tile's surface instead of facing the
  // player.
  stain.Scale = {0.5F, 0.2F};
  stain.TweenScale({1.3F, 0.5F}, 0.1F);
  // The delay and the fade add up to 0.9 seconds, just inside Lifetime; lengthening either by more
  // than 0.1 would clip the fade.
  stain.TweenAlpha(0, 0.5F).Delay(0.4F);
}

void Slash(Node& effect, float degrees, Color color) {
  Node& cut = effect.Add<Image>("board/Slash", 110).Rotated(degrees).Tinted(color);
  // Starting at a tenth of its width makes the cut shoot open along its own rotated axis.
  cut.Scale.x = 0.1F;
  cut.TweenScale(1, 0.08F);
  cut.TweenAlpha(0, 0.2F).Delay(0.15F);
}

void Sacrifice(Node& effect, float degrees, Color color) {
  Droplets(effect, color, 12);
  Slash(effect, degrees, Color::White);
}

// Each effect is drawn by code under its name rather than looked up in a table, so no name can be missing from it. No
// effect freezes for a hit stun, since no strike of the game asks for one.
void Compose(Node& effect, GridFX name) {
  switch (name) {
    case GridFX::None: break;
    // The headings 12 and 168 mirror each other about the vertical, so dust rolls out to both
    // sides from below the centre.
    case GridFX::LandingDust: Dust(effect, {14, -28}, 12, 5); return Dust(effect, {-14, -28}, 168, 5);
    case GridFX::BombExplosion: Smoke(effect); return Blast(effect, 170);
    case GridFX::TileSplat: return Splat(effect);
    case GridFX::Smoke: return Smoke(effect);
    case GridFX::PushSmoke: return Dust(effect, {0, 20}, 90, 8);
    case GridFX::DashSmoke: return Dust(effect, {0, -20}, 270, 8);
    case GridFX::Strike: return Blast(effect, 84);
    case GridFX::Sac1: return Sacrifice(effect, 35, Palette::Budge);
    case GridFX::Sac2: return Sacrifice(effect, -35, Palette::Chrono);
    case GridFX::Sac3: return Sacrifice(effect, 80, Palette::Attack);
    case GridFX::SacRage:
      Shockring(effect, Palette::Danger, 150);
      Droplets(effect, Palette::Danger, 22);
      Slash(effect, 40, Palette::Danger);
      return Slash(effect, -40, Palette::Danger);
  }
}

}  // namespace

Node& PlayGridEffect(Node& parent, Vec2 position, GridFX effect) {
  // Checked before the node is added, so a refused call leaves nothing behind in the parent.
  if (effect == GridFX::None) throw std::invalid_argument("Trying to get non gridfx type");
  Node& node = parent.Add().At(position).Named(fmt::format("{}", effect));
  Compose(node, effect);
  // The returned reference is good only until this runs, so callers should adjust the node at once
  // and not keep it.
  node.After(Lifetime, [&node] { node.Destroy(); });
  return node;
}

}  // namespace Trovane
