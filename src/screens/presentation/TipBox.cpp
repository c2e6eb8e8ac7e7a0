#include "screens/presentation/TipBox.h"

#include <cmath>
#include <utility>

#include "rules/panels/TipManager.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/Theme.h"
#include "screens/input/KeyPrompt.h"
#include "stage/Shapes.h"

namespace Trovane {
namespace {

constexpr float TextWidth = 372;
constexpr float GlideSeconds = 1;
constexpr float FrameRadius = 16;
constexpr Vec2 FrameMargin{7, 7};

}  // namespace

// Every tip is built here from its name, with no table of made boxes behind it, so no tip can lack one and there is
// nothing to fail to load.
TipBox::TipBox(TipName tip, Vec2 center, std::optional<Rect> subject, std::function<void()> onClick)
    : _onClick(std::move(onClick)) {
  BlockOtherViewItems = true;
  IsFocusable = false;
  Layer = Layers::Tip;

  auto& row = Add<RowLayout>(14, Align::Center, Vec2{18, 14});
  row.Add<Panel>(Look::Bordered(Look::Plate, Palette::Gold)).Stretched();
  Drift(row.Add<Node>().Sized({76, 76}).Add<Image>("invaders/Migo", 84).At({0, -3}), 6, 0.8F);
  auto& texts = row.Add<ColumnLayout>(4, Align::Right);
  texts.Add<Label>(Localize(tip, "_Tip_Title"), Look::Heading.WithColor(Palette::Gold).WithAlign(Align::Left))
      .Sized({TextWidth, 0});
  texts.Add<Label>(Localize(tip, "_Tip_Desc"), Look::Prose.WithSize(19)).Sized({TextWidth, 0});
  auto& onwards = texts.Add<Label>(LocalizeMisc("TipContinue") + " <sprite name=ArrowRight>", Look::Caption);
  onwards.TweenAlpha(0.55F, 0.7F).Loops(Tween::Forever, LoopMode::Yoyo);
  // Cancel closes it too, but the key that chooses is the one a player reaches for.
  onwards.Add<KeyPrompt>("Click").Dock(Align::Left, {-10, 0}).Pivoted(Align::Right);
  onwards.Add<KeyPrompt>("MouseLeftClick").Dock(Align::Left, {-10, 0}).Pivoted(Align::Right).IsMousePrompt = true;
  LayOut();

  Sized(row.Size()).At(center);
  if (subject) PointAt(*subject);
  PopIn(*this, TipManager::OpeningTime);
}

void TipBox::PointAt(const Rect& subject) {
  constexpr float TailLength = 16;
  constexpr float CornerRoom = 36;
  const Vec2 offset = subject.Center() - Position;
  const Vec2 gap = glm::abs(offset) - (subject.Size() + Size()) / 2.0F;
  const int axis = gap.x > gap.y ? 0 : 1;

  Vec2 outward{0, 0};
  outward[axis] = std::copysign(1.0F, offset[axis]);
  Vec2 root = glm::clamp(offset, CornerRoom - Size() / 2.0F, Size() / 2.0F - CornerRoom);
  root[axis] = outward[axis] * (Size()[axis] / 2 - 1);
  const Vec2 across = Perpendicular(outward) * TailLength;
  Add<Polygon>(std::vector{root - across, root + outward * TailLength, root + across}, Palette::Gold);
}

void TipBox::Close() {
  IsInteractive = false;
  KillTweens();
  TweenScale(0, 0.2F);
  After(0.3, [this] { Destroy(); });
}

HighlightRectangle::HighlightRectangle() {
  // The dimmer is a border so thick that it reaches past every edge of the window.
  constexpr float Reach = 2000;
  Layer = Layers::Tip;
  Faded(0);
  Add<Panel>(
      PanelStyle{.Radius = Reach + FrameRadius, .Border = Reach, .BorderColor = Palette::SpaceTop.WithAlpha(0.55F)})
      .Stretched({-Reach, -Reach});
  Add<Panel>(PanelStyle{.Radius = FrameRadius, .Border = 4, .BorderColor = Palette::Gold})
      .Stretched()
      .TweenAlpha(0.5F, 0.7F)
      .Loops(Tween::Forever, LoopMode::Yoyo);
}

void HighlightRectangle::MoveTo(const Rect& area) {
  const Rect frame = area.Grown(FrameMargin);
  _isHighlightVisible = true;
  KillTweens();
  TweenAlpha(1, GlideSeconds);
  TweenMove(frame.Center(), GlideSeconds);
  TweenSize(frame.Size(), GlideSeconds);
}

void HighlightRectangle::Clear() {
  _isHighlightVisible = false;
  KillTweens();
  TweenAlpha(0, GlideSeconds);
}

}  // namespace Trovane
