#include "screens/presentation/board/BulletController.h"

#include <string_view>

#include "screens/common/Theme.h"
#include "stage/Shapes.h"
#include "stage/Stage.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr float WindUpTime = 0.05F;
constexpr float FlightTime = 0.1F;
constexpr float TrailTime = 0.3F;
constexpr float LingerTime = 1;
/// Five world units, of ten canvas units each, to either side.
constexpr float WidestArc = 50;

struct BulletLook {
  std::string_view Picture;
  Color Glow;
  /// A missile bows to one side or the other.
  bool IsMissile = false;
};

constexpr BulletLook LookOf(BulletType type) {
  switch (type) {
    case BulletType::XP: return {"icons/XP", Palette::Budge, true};
    case BulletType::Trigger: return {"board/Twinkle", Palette::Gold};
    case BulletType::Score: return {"board/Twinkle", Palette::Attack, true};
    default: return {"icons/Attack", Palette::Attack, true};
  }
}

}  // namespace

Bullet::Bullet(BulletType type, Vec2 start, Vec2 end) {
  const BulletLook look = LookOf(type);
  SetWorldPosition(start);
  Trail& trail = Add<Trail>(14, look.Glow, TrailTime);
  Node& head = Add();
  head.Add<Panel>(Look::Light(look.Glow.WithAlpha(0.8F), 14)).Sized({34, 34});
  head.Add<Image>(look.Picture, 28);

  const Tween flight =
      look.IsMissile ? TweenJump(PositionFor(end), GetStage().CosmeticRandom(-WidestArc, WidestArc), 1, FlightTime)
                     : TweenMoveWorld(end, FlightTime);
  // Its wind-up runs from the moment it is made; it does not first wait out the frame in which it was made, since it
  // is set at its start in world space here and has no layout to wait for.
  flight.Delay(WindUpTime).OnComplete([this, &trail, &head] {
    // Its head flares and fades as its trail does, so that nothing is left standing at the end for the last second.
    trail.IsEmitting = false;
    head.TweenScale(1.7F, TrailTime / 2);
    head.TweenAlpha(0, TrailTime / 2);
    After(TrailTime, [this] { SetActive(false); });
    After(LingerTime, [this] { Destroy(); });
  });
}

BulletController::BulletController() { Layer = Layers::Effects; }

}  // namespace Trovane
