/*
 * Builds the moving backdrop of the menu and keeps it alive with routines and tweens. The
 * constructor sets up the Earth, a layer for missiles and the flagship, then starts an endless
 * loop that throws a die and an invader by turns. Each throw is a routine of its own: it flies
 * from the ship's present place to a point on the planet, then shakes it. The jelly on top of the
 * planet hops in a small physics world that its node steps itself.
 */
#include "screens/shell/MenuScenery.h"

#include <cmath>
#include <memory>

#include <box2d/box2d.h>

#include "screens/common/ResourceHolders.h"
#include "screens/common/Theme.h"
#include "screens/shell/SoftBodyBlob.h"
#include "stage/Shapes.h"
#include "stage/Stage.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr Vec2 FlagshipPlace{-430, 10};
constexpr Vec2 EarthPlace{440, -130};
// Longer than three throw intervals (3.9 seconds), so up to four missiles are in the air at once.
constexpr float FlightTime = 4.2F;
constexpr double ThrowInterval = 1.3;

constexpr EntityName Troops[] = {EntityName::Blob,  EntityName::Martian, EntityName::Oculus,
                                 EntityName::Pixie, EntityName::Ghost,   EntityName::Rocketeer};

/// The first invader to have landed, who bounces on the pole for joy.
class Jelly : public Node {
 public:
  Jelly() : _blob(Add<SoftBodyBlob>(_world, Vec2{0, 70}, 34, Palette::Budge)) {
    const b2BodyDef fixed;
    // A body definition is static by default. The box has a half height of 1 and its centre at y =
    // -1, so its top lies at y = 0, level with this node's origin.
    b2PolygonShape pole;
    pole.SetAsBox(10, 1, {0, -1}, 0);
    _world->CreateBody(&fixed)->CreateFixture(&pole, 0);
    _blob.Add<Image>("title/JellyFace", 52);
    Start(Hop());
  }

 protected:
  void Update(float deltaTime) override {
    // Fixed steps keep the springs steady at any frame rate. A frame of 1/60 second owes two
    // steps, and what is left over waits for the next frame.
    for (_owedTime += deltaTime; _owedTime >= PhysicsStep; _owedTime -= PhysicsStep) {
      _world->Step(PhysicsStep, 6, 2);
      _blob.RepairIfFolded();
    }
  }

 private:
  static constexpr float PhysicsStep = 1.0F / 120;

  Routine Hop() {
    while (true) {
      co_await WaitForSeconds(1.7);
      _blob.Kick({-_blob.Position.x, GetStage().CosmeticRandom(260, 380)});  // Always back towards the pole.
    }
  }

  // Declared before _blob, whose construction needs it. The blob holds a share too, so the world
  // is still there when the blob destroys its bodies.
  std::shared_ptr<b2World> _world = std::make_shared<b2World>(b2Vec2(0, -28));
  SoftBodyBlob& _blob;
  float _owedTime = 0;
};

Node& AddEarth(Node& parent) {
  Node& system = parent.Add().At(EarthPlace);
  system.Add<Image>("planets/Earth", 330).Glow = {Palette::Attack.WithAlpha(0.5F), 22};
  system.Add<Jelly>().At({0, 138});
  Node& moon = system.Add<Image>("planets/Moon", 72);
  moon.EveryFrame([&moon](float) {
    // Starts at -150 degrees and gains 14 for each second of the clock, so a round takes about 26
    // seconds. The remainder is taken before the cast to float, which keeps the angle small.
    const Vec2 turn = UnitVector(static_cast<float>(std::fmod(-150 + 14 * moon.Clock().Time(), 360)));
    moon.Position = {170 * turn.x, 110 * turn.x + 70 * turn.y};
    // The moon passes behind the planet on one half of its orbit and in front on the other.
    moon.Order = turn.y > 0 ? -1 : 1;
  });
  return system;
}

Node& AddFlagship(Node& parent) {
  Node& ship = parent.Add().At(FlagshipPlace);
  const Color light = Palette::Attack;
  Mesh& beam = ship.Add<Mesh>();
  beam.Vertices = {{.Position = {-26, -40}, .Color = light.WithAlpha(0.5F)},
                   {.Position = {26, -40}, .Color = light.WithAlpha(0.5F)},
                   {.Position = {150, -330}, .Color = light.WithAlpha(0)},
                   {.Position = {-150, -330}, .Color = light.WithAlpha(0)}};
  // Two triangles that share the edge from corner 0 to corner 2 fill the beam.
  beam.Indices = {0, 1, 2, 0, 2, 3};
  Drift(ship.Add<Image>(PictureOf(EntityName::Blob), 72).At({-22, -150}).Rotated(10), -14, 1.3F);
  Drift(ship.Add<Image>(PictureOf(EntityName::Martian), 84).At({42, -232}).Rotated(-9), 16, 1.7F);
  Drift(ship.Add<Image>(PictureOf(EntityName::Oculus), 76).At({-52, -262}).Rotated(6), 12, 1.1F);
  ship.Add<Image>(PictureOf(CommanderName::Mothership), 250);
  Drift(ship, 14, 2.2F);
  return ship;
}

}  // namespace

MenuScenery::MenuScenery() : _earth(AddEarth(*this)), _volley(Add()), _flagship(AddFlagship(*this)) {
  Drift(Add<Image>("planets/Saturn", 96).At({-545, 262}).Rotated(-12), 8, 3);
  Drift(Add<Image>("planets/Mars", 54).At({560, 150}), -8, 2.6F);
  Start(Bombard());
}

Routine MenuScenery::Bombard() {
  for (std::size_t round = 0;; ++round) {
    // Multiplying by 5 before the remainder shuffles the faces without repeats: rounds 0 to 5 show
    // 1, 6, 5, 4, 3, 2.
    Start(Throw(fmt::format("icons/Die{}", 1 + round * 5 % 6)));
    co_await WaitForSeconds(ThrowInterval);
    Start(Throw(PictureOf(Troops[round % std::size(Troops)])));
    co_await WaitForSeconds(ThrowInterval);
  }
}

// The picture is taken by value, as a routine outlives the caller's temporary string.
Routine MenuScenery::Throw(std::string picture) {
  // The angles cover the top and the side that faces the ship. At 90 degrees the landing is {440,
  // -20}.
  const Vec2 landing = EarthPlace + 110.0F * UnitVector(GetStage().CosmeticRandom(70, 170));
  Node& missile = _volley.Add<Image>(picture, 56).At(_flagship.Position);
  missile.TweenRotation(-720, FlightTime).Ease(Linear);
  missile.TweenScale(0.5F, FlightTime).Ease(InQuad);
  co_await missile.TweenJump(landing, 50, 1, FlightTime);

  missile.Destroy();
  Sparkle(_volley, landing, Palette::Gold);
  _earth.ShakePosition(0.3F, 4);
}

}  // namespace Trovane
