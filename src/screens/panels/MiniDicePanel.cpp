#include "screens/panels/MiniDicePanel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include <box2d/box2d.h>
#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "base/Log.h"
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

constexpr float PlacingStep = 0.125F;

// Only the lower dice of a tall pile take part in the physics: enough to fill the jar twice over, so that those in
// sight lie under some dice of their own whatever a toss does. The rest wait out of sight, with no cost, until a die
// below goes.
constexpr int MostMovingBlobs = 64;

}  // namespace

/// The dice in the jar, as bodies one metre across. The walls run on upwards, out of sight.
class MiniDicePanel::Pile {
 public:
  struct Blob {
    b2Body* Body;
    /// Until it shows, it is neither drawn nor moved.
    float Wait;
    float Age = 0;
    float Size;
    /// Held out of the physics, out of sight above the dice that move.
    bool IsParked = false;
  };

  /// A splash where a die shows up or goes.
  std::function<void(Vec2)> Splash;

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

  const std::vector<Blob>& Blobs() const { return _blobs; }
  bool IsAsleep() const {
    return _dying.empty() &&
           std::ranges::none_of(_blobs, [](const Blob& blob) { return !blob.IsParked && blob.Body->IsAwake(); });
  }
  /// Those that have left the pile but are still seen until their splash.
  const std::vector<std::pair<Blob, float>>& Dying() const { return _dying; }

  void Step(float seconds) {
    for (Blob& blob : _blobs) {
      if (blob.Wait <= 0) {
        blob.Age += seconds;
        continue;
      }
      blob.Wait -= seconds;
      if (blob.Wait > 0) continue;
      if (!IsInSight(blob.Body) && MovingCount() >= MostMovingBlobs) {
        blob.IsParked = true;
        blob.Body->SetAwake(false);
      } else {
        blob.Body->SetEnabled(true);
        blob.Body->SetAwake(true);
      }
      Splash(InJar(blob.Body->GetPosition()));
    }
    for (auto dying = _dying.begin(); dying != _dying.end();) {
      dying->second -= seconds;
      if (dying->second > 0) {
        ++dying;
        continue;
      }
      Splash(InJar(dying->first.Body->GetPosition()));
      _world.DestroyBody(dying->first.Body);
      dying = _dying.erase(dying);
    }
    StepWorld(std::min(seconds, 1.0F / 30));
  }

  // Placed in steps of an eighth of a metre, the dice spread across the jar.
  void Gain(Stage& stage) {
    b2BodyDef blob;
    blob.type = b2_dynamicBody;
    blob.enabled = false;
    blob.position = {stage.CosmeticRandom(-12, 12) * PlacingStep,
                     -Half.y + 0.5F + std::min(std::floor(stage.CosmeticRandom(-3, 5)), 4.0F) * PlacingStep};
    blob.angle = glm::radians(std::min(std::floor(stage.CosmeticRandom(0, 360)), 359.0F));
    blob.angularDamping = 2;
    const auto isCrowded = [&] {
      return std::ranges::any_of(_blobs, [&](const Blob& other) {
        return b2Distance(other.Body->GetPosition(), blob.position) <= 4 * PlacingStep;
      });
    };
    while (isCrowded()) blob.position.y += 10 * PlacingStep;
    b2CircleShape shape;
    shape.m_radius = 0.5F;
    b2Body* body = _world.CreateBody(&blob);
    body->CreateFixture(&shape, 1)->SetRestitution(0.3F);
    b2MassData mass;
    body->GetMassData(&mass);
    mass.mass += stage.CosmeticRandom(-0.5F, 0.5F);
    body->SetMassData(&mass);
    _blobs.push_back({.Body = body, .Wait = stage.CosmeticRandom(0, 0.2F), .Size = stage.CosmeticRandom(1.4F, 1.6F)});
  }

  /// The lowest goes, and is seen until its splash a moment later. A parked die joins the pile in its place.
  void Lose(Stage& stage) {
    if (_blobs.empty()) return;
    const auto lowest = std::ranges::min_element(
        _blobs, {}, [](const Blob& blob) { return std::pair(blob.IsParked, blob.Body->GetPosition().y); });
    _dying.emplace_back(*lowest, stage.CosmeticRandom(0, 0.1F));
    _blobs.erase(lowest);
    Unpark();
  }

  void Toss(float speed) {
    for (Blob& blob : _blobs) blob.Body->SetLinearVelocity({0, speed});
  }

 private:
  /// The physics only lets a pile sleep once every die in it is still, which a tall one never is: its hidden top goes
  /// on shifting long after the dice in sight have stopped. So the pile is put to sleep once those have stood still for
  /// a while, with no die still to show or to go; a toss, a new die or a removed one wakes it.
  void StepWorld(float seconds) {
    if (IsAsleep()) {
      _stillTime = 0;
      return;
    }
    _world.Step(seconds, 4, 2);
    const bool isStill = std::ranges::all_of(_blobs, [](const Blob& blob) {
      if (blob.Wait > 0) return false;
      if (blob.IsParked) return true;
      const float speed = blob.Body->GetLinearVelocity().Length();
      if (!IsInSight(blob.Body)) return speed <= HiddenRestSpeed;
      return speed <= b2_linearSleepTolerance && std::abs(blob.Body->GetAngularVelocity()) <= b2_angularSleepTolerance;
    });
    _stillTime = isStill && _dying.empty() ? _stillTime + seconds : 0;
    if (_stillTime < b2_timeToSleep) return;
    for (const Blob& blob : _blobs) blob.Body->SetAwake(false);
    _stillTime = 0;
  }

  int MovingCount() const {
    return static_cast<int>(std::ranges::count_if(_blobs, [](const Blob& blob) { return blob.Body->IsEnabled(); }));
  }

  /// The die parked first drops onto the top of the pile, from as high as a new die would be placed above it.
  void Unpark() {
    const auto parked = std::ranges::find_if(_blobs, &Blob::IsParked);
    if (parked == _blobs.end()) return;
    float top = -Half.y;
    for (const Blob& blob : _blobs) {
      if (blob.Body->IsEnabled()) top = std::max(top, blob.Body->GetPosition().y);
    }
    parked->IsParked = false;
    b2Body& body = *parked->Body;
    body.SetTransform({body.GetPosition().x, top + 10 * PlacingStep}, body.GetAngle());
    body.SetLinearVelocity({0, 0});
    body.SetEnabled(true);
    body.SetAwake(true);
  }

  static inline const b2Vec2 Half{(JarSize.x - 6) / BlobSide / 2, (JarSize.y - 6) / BlobSide / 2};

  b2World _world{{0, -40}};
  std::vector<Blob> _blobs;
  std::vector<std::pair<Blob, float>> _dying;
  float _stillTime = 0;
};

MiniDicePanel::MiniDicePanel(EncounterView& view)
    : _view(view),
      _pile(std::make_unique<Pile>()),
      _jar(Add<Panel>(Look::Bordered(Look::Well, Palette::Border, 2)).Sized(JarSize).Dock(Align::Top)),
      _glow(_jar.Add<Panel>(Look::Ring(Palette::Attack, 10)).Stretched().Faded(0)),
      _number(
          Add<Label>("", Look::Number.WithSize(22).WithMinSize(11)).Sized({JarSize.x + 8, 32}).Dock(Align::Bottom)) {
  At(EncounterLayout::MiniDice.Center).Sized(EncounterLayout::MiniDice.Size).Named("MiniDice");
  PreserveSelectionOnClick = false;  // It does more than explain, so a press on it ends a selection as others do.
  Tooltip =
      Trovane::Tooltip{.Title = Localize("MiniDice_TooltipTitle"), .Description = Localize("MiniDice_TooltipDesc")};
  _jar.ClipsChildren = true;
  _jar.Add<Drawing>([this](Painter& painter) { DrawPile(painter); }).Stretched();
  _pile->Splash = [this](Vec2 place) { Sparkle(_jar, place, Palette::Attack, 4, 80); };
  SetMiniDice(0);
  view.AddHudPart(*this);
  // The jar's dice leap as a floor rising 15 × intensity + 5 under them in a fifth of a second would throw them.
  Listen(view.AbilitiesPanelBumped, [this](float intensity) { _pile->Toss(4 + 12 * intensity); });
  // Between counts, the jar keeps time: its dice hop on the bar's last beat as a floor rising by 5 would toss them,
  // so the player sees that it is alive.
  Listen(view.On4Beat, [this] { _pile->Toss(4); });
}

MiniDicePanel::~MiniDicePanel() = default;

int MiniDicePanel::PileCount() const { return static_cast<int>(_pile->Blobs().size()); }

int MiniDicePanel::InSightCount() const {
  return static_cast<int>(std::ranges::count_if(
      _pile->Blobs(), [](const Pile::Blob& blob) { return blob.Wait <= 0 && !blob.IsParked && IsInSight(blob.Body); }));
}

void MiniDicePanel::OnClick() { _view.BumpAbilitiesPanel(); }

bool MiniDicePanel::IsPileAsleep() const { return _pile->IsAsleep(); }

void MiniDicePanel::UpdateUI(EncounterValue counter) {
  if (counter == EncounterValue::MiniDice) SetMiniDice(_view.Encounter().Model().GetIntValue(counter));
}

void MiniDicePanel::SetMiniDice(int count) {
  if (!_view.DoneSetup()) {
    _waitingCounts.push_back(count);
    return;
  }
  if (count == 0) _toSpawn = 0;
  const int previous = std::exchange(_currentMiniDice, count);
  if (count > previous) {
    _glow.CompleteTweens();
    _glow.Sequence().Wait(0.1F).Append(_glow.TweenAlpha(1, 0.1F)).Append(_glow.TweenAlpha(0, 0.1F));
    for (int gained = previous; gained < count; ++gained) GainBlob();
  }
  for (int lost = count; lost < previous; ++lost) LoseBlob();
  _number.CompleteTweens();
  _number.Sequence().Append(_number.TweenScale(1.1F, 0.1F)).Append(_number.TweenScale(1, 0.1F));
  // The count wears the mini-dice mark before it, so that it reads as dice at a glance.
  _number.SetText(fmt::format("<sprite name=MiniDice>{}", count));
}

void MiniDicePanel::GainBlob() {
  if (std::ssize(_pile->Blobs()) >= MaxBlobs) {
    ++_toSpawn;
    return;
  }
  _pile->Gain(GetStage());
}

void MiniDicePanel::LoseBlob() {
  if (_pile->Blobs().empty()) return;
  _pile->Lose(GetStage());
  if (_toSpawn > 0) {
    --_toSpawn;
    GainBlob();
  }
}

void MiniDicePanel::Update(float deltaTime) {
  if (!_waitingCounts.empty() && _view.DoneSetup()) {
    for (const int count : std::exchange(_waitingCounts, {})) {
      Log::Info("Waited!");
      SetMiniDice(count);
    }
  }
  _pile->Step(deltaTime);
}

void MiniDicePanel::DrawPile(Painter& painter) const {
  const Picture& picture = GetStage().Art().Get("icons/MiniDice");
  const Affine toCanvas = painter.Transform();
  const auto draw = [&](const Pile::Blob& blob) {
    const Vec2 place = InJar(blob.Body->GetPosition());
    if (blob.Wait > 0 || blob.IsParked || place.y > JarSize.y) return;
    // It pops up from a third of its size to about its full size.
    const float growth = std::min(blob.Age / 0.2F, 1.0F);
    const float scale = std::lerp(0.5F, blob.Size, OutBack(growth)) / 1.5F;
    painter.SetTransform(toCanvas * Affine::From(place, glm::degrees(blob.Body->GetAngle()), {scale, scale}));
    painter.Sprite(picture, Rect::Around({0, 0}, Vec2(BlobSide * 1.35F)));
  };
  for (const Pile::Blob& blob : _pile->Blobs()) draw(blob);
  for (const auto& dying : _pile->Dying()) draw(dying.first);
}

}  // namespace Trovane
