#include "screens/panels/MiniDicePanel.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <box2d/box2d.h>
#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "rules/core/BigDoubleFormatter.h"
#include "rules/encounter/EncounterController.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/Theme.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/Tooltip.h"
#include "stage/Panel.h"
#include "stage/Shapes.h"
#include "stage/Stage.h"
#include "stage/draw/Painter.h"

namespace Trovane {
namespace {

constexpr int MaxBlobs = 301;
constexpr Vec2 JarSize{66, 116};
constexpr float BlobSide = 15;

Vec2 InJar(b2Vec2 point) { return Vec2{point.x, point.y} * BlobSide; }
/// The rest of the pile lies above the jar, out of sight.
bool IsInSight(const b2Body* blob) { return InJar(blob->GetPosition()).y <= JarSize.y; }

// The dice in sight have to be as still as the physics asks of a body before it sleeps, and for as long, so that a pile
// that lies wholly in sight sleeps just when it would by itself. Dice out of sight only need to have come down. Stepped
// on, a taller pile would creep by less than a unit before the next toss.
constexpr float HiddenRestSpeed = 0.5F;

}  // namespace

/// The dice in the jar, as bodies one metre across. The walls run on upwards, out of sight.
class MiniDicePanel::Pile {
 public:
  Pile() {
    _world.SetContinuousPhysics(false);  // The walls are too thick to tunnel through, and it costs most of a frame.
    const b2BodyDef fixed;
    b2Body* jar = _world.CreateBody(&fixed);
    const auto addWall = [jar](b2Vec2 center, b2Vec2 halfSize) {
      b2PolygonShape wall;
      wall.SetAsBox(halfSize.x, halfSize.y, center, 0);
      jar->CreateFixture(&wall, 0);
    };
    addWall({0, -Half.y - 5}, {10, 5});
    addWall({-Half.x - 5, 0}, {5, MaxBlobs});
    addWall({Half.x + 5, 0}, {5, MaxBlobs});
  }

  const std::vector<b2Body*>& Blobs() const { return _blobs; }
  bool IsAsleep() const { return std::ranges::none_of(_blobs, &b2Body::IsAwake); }

  /// The physics only lets a pile sleep once every die in it is still, which a tall one never is: its hidden top goes
  /// on shifting long after the dice in sight have stopped. So the pile is put to sleep once those have stood still for
  /// a while, and a toss, a new die or a removed one wakes it.
  void Step(float seconds) {
    if (IsAsleep()) {
      _stillTime = 0;
      return;
    }
    seconds = std::min(seconds, 1.0F / 30);
    _world.Step(seconds, 4, 2);
    const bool isStill = std::ranges::all_of(_blobs, [](const b2Body* blob) {
      const float speed = blob->GetLinearVelocity().Length();
      if (!IsInSight(blob)) return speed <= HiddenRestSpeed;
      return speed <= b2_linearSleepTolerance && std::abs(blob->GetAngularVelocity()) <= b2_angularSleepTolerance;
    });
    _stillTime = isStill ? _stillTime + seconds : 0;
    if (_stillTime < b2_timeToSleep) return;
    for (b2Body* blob : _blobs) blob->SetAwake(false);
    _stillTime = 0;
  }

  /// `across` runs from -1 to 1.
  void Drop(float across) {
    b2BodyDef blob;
    blob.type = b2_dynamicBody;
    blob.position = {across * (Half.x - 0.6F), Half.y};
    for (const b2Body* other : _blobs) blob.position.y = std::max(blob.position.y, other->GetPosition().y + 0.5F);
    blob.angle = across * 3;
    blob.angularDamping = 2;
    b2CircleShape shape;
    shape.m_radius = 0.5F;
    _blobs.push_back(_world.CreateBody(&blob));
    _blobs.back()->CreateFixture(&shape, 1)->SetRestitution(0.3F);
  }

  /// Returns where it was.
  Vec2 RemoveLowest() {
    const auto lowest = std::ranges::min_element(_blobs, {}, [](const b2Body* blob) { return blob->GetPosition().y; });
    const Vec2 place = InJar((*lowest)->GetPosition());
    _world.DestroyBody(*lowest);
    _blobs.erase(lowest);
    return place;
  }

  void Toss(float speed) {
    for (b2Body* blob : _blobs) blob->SetLinearVelocity({0, speed});
  }

 private:
  static inline const b2Vec2 Half{(JarSize.x - 6) / BlobSide / 2, (JarSize.y - 6) / BlobSide / 2};

  b2World _world{{0, -40}};
  std::vector<b2Body*> _blobs;
  float _stillTime = 0;
};

MiniDicePanel::MiniDicePanel(EncounterView& view)
    : _view(view),
      _pile(std::make_unique<Pile>()),
      _jar(Add<Panel>(Look::Bordered(Look::Well, Palette::Border, 2)).Sized(JarSize).Dock(Align::Top)),
      _glow(_jar.Add<Panel>(Look::Ring(Palette::Attack, 10)).Stretched().Faded(0)),
      _number(Add<Label>("", Look::Number.WithSize(22)).Sized({JarSize.x + 8, 32}).Dock(Align::Bottom)) {
  At(EncounterLayout::MiniDice.Center).Sized(EncounterLayout::MiniDice.Size).Named("MiniDice");
  Tooltip =
      Trovane::Tooltip{.Title = Localize("MiniDice_TooltipTitle"), .Description = Localize("MiniDice_TooltipDesc")};
  _jar.ClipsChildren = true;
  _jar.Add<Drawing>([this](Painter& painter) { DrawPile(painter); }).Stretched();
  SetMiniDice(0);
  view.AddHudPart(*this);
  Listen(view.AbilitiesPanelBumped, [this](float intensity) { _pile->Toss(4 + 7 * intensity); });
  Listen(view.On4Beat, [this] { _pile->Toss(4); });
}

MiniDicePanel::~MiniDicePanel() = default;

void MiniDicePanel::OnClick() {
  ShowTooltip();
  _view.BumpAbilitiesPanel();
}

bool MiniDicePanel::IsPileAsleep() const { return _pile->IsAsleep(); }

void MiniDicePanel::UpdateUI(EncounterValue counter) {
  if (counter == EncounterValue::MiniDice) SetMiniDice(_view.Encounter().Model().GetIntValue(counter));
}

void MiniDicePanel::SetMiniDice(int count) {
  const int previous = std::exchange(_currentMiniDice, count);
  if (count > previous) _glow.Faded(1).TweenAlpha(0, 0.3F);
  _number.SetText(fmt::format("<sprite name=MiniDice>{}", BigDoubleFormatter::FormatK(count, false)));
  Bump(_number, 0.1F);
}

// The pile follows the count by a few dice a frame, so that a windfall pours in.
void MiniDicePanel::Update(float deltaTime) {
  constexpr int ChangesPerFrame = 3;
  const int wanted = _view.DoneSetup() ? std::clamp(_currentMiniDice, 0, MaxBlobs) : 0;
  for (int change = 0; change < ChangesPerFrame; ++change) {
    if (std::ssize(_pile->Blobs()) < wanted) _pile->Drop(GetStage().CosmeticRandom(-1, 1));
    if (std::ssize(_pile->Blobs()) > wanted) Sparkle(_jar, _pile->RemoveLowest(), Palette::Attack, 4, 80);
  }
  _pile->Step(deltaTime);
}

void MiniDicePanel::DrawPile(Painter& painter) const {
  const Picture& picture = GetStage().Art().Get("icons/MiniDice");
  const Affine toCanvas = painter.Transform();
  for (const b2Body* blob : _pile->Blobs()) {
    const Vec2 place = InJar(blob->GetPosition());
    if (!IsInSight(blob)) continue;
    painter.SetTransform(toCanvas * Affine::From(place, glm::degrees(blob->GetAngle()), {1, 1}));
    painter.Sprite(picture, Rect::Around({0, 0}, Vec2(BlobSide * 1.35F)));
  }
}

}  // namespace Trovane
