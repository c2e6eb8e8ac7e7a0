/*
 * Simulates a jelly as nine round bodies joined by springs in a Box2D world, and draws it from
 * where they are. Whoever steps the world calls RepairIfFolded after each step, and LateUpdate
 * then moves the node to the centre body and rebuilds the outline. The bodies live in metres and
 * the drawing in units, so positions, sizes and speeds are converted on the way.
 */
#include "screens/shell/SoftBodyBlob.h"

#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "screens/common/Theme.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

/// The share of the jelly's radius that one of its bodies has.
constexpr float BodyShare = 0.25F;
// A higher frequency makes a stiffer spring: the skin between neighbours holds firmest, and the
// braces across every second corner give most.
constexpr float SpokeHertz = 6;
constexpr float BraceHertz = 3;
constexpr float SkinHertz = 9;
constexpr float SpringDamping = 0.15F;
constexpr float VelocityDamping = 0.25F;

b2Vec2 ToMetres(Vec2 units) { return {units.x / SoftBodyBlob::UnitsPerMetre, units.y / SoftBodyBlob::UnitsPerMetre}; }
Vec2 PlaceOf(const b2Body* body) {
  return Vec2{body->GetPosition().x, body->GetPosition().y} * SoftBodyBlob::UnitsPerMetre;
}

/// The corners run anticlockwise, so the ring's signed area is positive at rest.
Vec2 RestDirection(std::size_t corner) {
  return UnitVector(360.0F * static_cast<float>(corner) / SoftBodyBlob::CornerCount);
}

b2Body* AddBody(b2World& world, Vec2 position, float radius) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = ToMetres(position);
  // Only positions matter to the outline, so the bodies never turn.
  definition.fixedRotation = true;
  b2CircleShape circle;
  circle.m_radius = radius / SoftBodyBlob::UnitsPerMetre;
  b2Body* body = world.CreateBody(&definition);
  body->CreateFixture(&circle, 1);
  return body;
}

void AddSpring(b2Body* from, b2Body* to, float hertz) {
  b2DistanceJointDef spring;
  // The present distance becomes the spring's rest length, so springs have to be added while the
  // bodies stand in their rest shape.
  spring.Initialize(from, to, from->GetPosition(), to->GetPosition());
  spring.minLength = spring.length / 2;
  spring.maxLength = spring.length * 1.5F;
  // The stiffness is worked out from the masses of both bodies, which therefore need their
  // fixtures by now.
  b2LinearStiffness(spring.stiffness, spring.damping, hertz, SpringDamping, from, to);
  from->GetWorld()->CreateJoint(&spring);
}

void SlowDown(b2Body* body) { body->SetLinearVelocity(VelocityDamping * body->GetLinearVelocity()); }

}  // namespace

// The ring is drawn in by the radius of its bodies, so that their outer edges reach the full
// radius: for 34, corners lie at 25.5 and bodies measure 8.5.
SoftBodyBlob::SoftBodyBlob(std::shared_ptr<b2World> world, Vec2 position, float radius, Color fill)
    : Polygon({}, fill, {Palette::Ink, 3}),
      _world(std::move(world)),
      _restDistance(radius * (1 - BodyShare)),
      _center(AddBody(*_world, position, radius * BodyShare)) {
  for (std::size_t index = 0; index < CornerCount; ++index) {
    _corners[index] = AddBody(*_world, position + RestDirection(index) * _restDistance, radius * BodyShare);
  }
  // A loop of its own, as the springs reach up to two corners ahead and so need the whole ring to
  // exist.
  for (std::size_t index = 0; index < CornerCount; ++index) {
    AddSpring(_center, _corners[index], SpokeHertz);
    AddSpring(_corners[index], _corners[(index + 1) % CornerCount], SkinHertz);
    AddSpring(_corners[index], _corners[(index + 2) % CornerCount], BraceHertz);
  }
  // Jellies that overlap each other do so in no fixed order.
  Order = static_cast<int>(GetStage().CosmeticRandom(2, 15));
  // Gives the node its place and outline before the first frame.
  SoftBodyBlob::LateUpdate();
}

// Box2D destroys the joints of a body along with it, so the springs need no clearing up.
SoftBodyBlob::~SoftBodyBlob() {
  for (b2Body* corner : _corners) _world->DestroyBody(corner);
  _world->DestroyBody(_center);
}

// Every body gets the same push, so the kick itself does not bend the shape.
void SoftBodyBlob::Kick(Vec2 velocity) {
  const auto kick = [&](b2Body* body) { body->SetLinearVelocity(body->GetLinearVelocity() + ToMetres(velocity)); };
  for (b2Body* corner : _corners) kick(corner);
  kick(_center);
}

void SoftBodyBlob::RepairIfFolded() {
  // The sum of cross products round the ring is twice its signed area, which turns negative once
  // the ring is inside out.
  float doubleArea = 0;
  for (std::size_t index = 0; index < CornerCount; ++index) {
    doubleArea += b2Cross(_corners[index]->GetPosition(), _corners[(index + 1) % CornerCount]->GetPosition());
  }
  if (doubleArea >= 0) return;

  for (std::size_t index = 0; index < CornerCount; ++index) {
    // The ring is set up anew round wherever the centre is now. Speeds are cut to a quarter, so
    // that the blow does not fold it again at once.
    _corners[index]->SetTransform(ToMetres(PlaceOf(_center) + RestDirection(index) * _restDistance), 0);
    SlowDown(_corners[index]);
  }
  SlowDown(_center);
}

void SoftBodyBlob::LateUpdate() {
  Position = PlaceOf(_center);
  // Gets the bodies' radius back from the rest distance: 25.5 * 0.25 / 0.75 = 8.5. Each outline
  // point is moved out by it, to the outer edge of its body.
  const float bodyRadius = _restDistance * BodyShare / (1 - BodyShare);
  std::vector<Vec2> outline;
  for (const b2Body* corner : _corners) {
    const Vec2 offset = PlaceOf(corner) - Position;
    outline.push_back(offset + glm::normalize(offset) * bodyRadius);
  }
  Points = SmoothLoop(outline, 3);
}

}  // namespace Trovane
