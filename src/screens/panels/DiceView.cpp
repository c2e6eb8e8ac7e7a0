#include "screens/panels/DiceView.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "rules/panels/DicePanel.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/DeviceManager.h"
#include "screens/input/KeyPrompt.h"
#include "screens/input/SceneController.h"
#include "screens/panels/HalfHidingPanel.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/Tooltip.h"
#include "stage/Image.h"
#include "stage/Stage.h"
#include "stage/draw/Painter.h"

namespace Trovane {
namespace {

constexpr auto RollTime = static_cast<float>(Dice::RollTime);
constexpr float FastMoveTime = 0.2F;
constexpr float LaunchTime = 0.3F;
// Jumps and the ribbon's bends are measured in world units, ten of ours each.
constexpr float WorldUnit = 10;
// The gap, in world units, between a column and the tray for which the ribbon's bends are made.
constexpr float RibbonGap = 30;
constexpr Color Ice = 0xa8ecff_rgb;
constexpr SoundName RollSounds[] = {SoundName::D_DiceRoll, SoundName::D_DiceRoll_2, SoundName::D_DiceRoll_3,
                                    SoundName::D_DiceRoll_4, SoundName::D_DiceRoll_5};

/// What a die reports of a press, or of a thaw, as the player hears it.
enum class Heard { Budge, Freeze, Thaw, Refusal };

/// The one place where what a die reports becomes its sound. The die only says what happened, through its presenter;
/// every thaw is heard, that of a die that was not frozen too, and so is every die that leaves the tray. A click is
/// also heard through the input hub's click sound, as every click is, before the die's own.
void Sound(Heard heard) {
  constexpr std::array Sounds{SoundName::D_BudgeDice, SoundName::P_FreezeCard, SoundName::P_HoverAnything,
                              SoundName::P_Error};
  SoundPlayer::PlaySound(Sounds.at(static_cast<std::size_t>(heard)));
}

Color FillOf(const Dice& dice) {
  if (dice.IsDangerDice()) return 0xff8f9a_rgb;
  return dice.Index() >= DicePanel::FirstKrakenIndex ? 0xffaede_rgb : Palette::Text;
}

Node& AddCrack(Node& face) {
  std::vector<Vec2> points{{0.1F, 0.49F}, {0.17F, 0.3F}, {0.06F, 0.2F}, {0.16F, 0.09F}, {0.1F, -0.06F}};
  for (Vec2& point : points) point *= face.Size().x;
  auto& crack = face.Add<Line>(std::move(points), 4.5F, Palette::BrightBorder).Hidden();
  crack.EndWidth = 1;
  return crack;
}

Node& AddFrost(Node& face) {
  auto& frost = face.Add<Panel>(PanelStyle{.Fill = Ice.WithAlpha(0.2F),
                                           .FillBottom = Palette::Attack.WithAlpha(0.55F),
                                           .Radius = 18,
                                           .Border = 3,
                                           .BorderColor = Ice})
                    .Stretched({-5, -5})
                    .Faded(0);
  frost.Add<Image>("icons/Freeze", 32).Dock(Align::TopLeft, {-10, 10});
  return frost;
}

}  // namespace

DiceView::DiceView(Dice& dice, float side, std::function<Vec2(int)> slotPosition)
    : _dice(dice),
      _slotPosition(std::move(slotPosition)),
      _mediator(Add().Hidden()),
      _bouncer(_mediator.Add()),
      _face(_bouncer.Add<DieFace>(side, FillOf(dice))),
      _rollSprite(_bouncer.Add<DieFace>(side, FillOf(dice)).Hidden()),
      _crack(AddCrack(_face)),
      _frost(AddFrost(_face)),
      _permaFrozen(_frost.Add<Image>("icons/Lock", 28).Dock(Align::BottomLeft, {-8, -8}).Hidden()),
      _addedPower(_bouncer.Add<Label>("", Look::Floating.WithColor(Palette::Attack)).At(Vec2(side * 0.45F))),
      _trail(_mediator.Add<Trail>(side * 0.4F, Palette::Attack.WithAlpha(0.7F))),
      _freezePrompt(Add().At({-side * 0.5F, -side * 0.42F}).Hidden()),
      _budgeUp(AddBudgeButton(+1, side)),
      _budgeDown(AddBudgeButton(-1, side)) {
  Sized({side, side}).Named(fmt::format("Die{}", dice.Index()));
  _trail.Order = -1;
  _trail.IsEmitting = false;
  if (!dice.IsDangerDice()) _freezePrompt.Add<KeyPrompt>("Freeze");
  dice.SetPresenter(this);
}

ButtonView& DiceView::AddBudgeButton(int direction, float side) {
  const auto sign = static_cast<float>(direction);
  auto& button =
      Add<ButtonView>(Vec2{side, 44}, [this, direction] { Budge(direction); }).At({0, sign * (side / 2 + 26)}).Hidden();
  button.IsFocusable = false;
  button.Face().Add<Polygon>(std::vector<Vec2>{{-22, -12 * sign}, {22, -12 * sign}, {0, 14 * sign}}, Palette::Budge,
                             Halo{Palette::Ink, 3});
  button.Add<KeyPrompt>(direction > 0 ? "Increment" : "Decrement").At({40, 0});
  return button;
}

// The ribbon from the column that the die will land in to just above the die, fixed where it was when shown.
void DiceView::Draw(Painter& painter) {
  if (!_isRibbonShown) return;
  // A ducked tray leaves no ribbon hanging over the score board that it uncovers.
  if (const auto* tray = FindInParents<HalfHidePanel>(); tray != nullptr && tray->IsHalfHidden()) return;
  std::array<StrokePoint, RibbonPointCount> points;
  for (std::size_t index = 0; index < points.size(); ++index) {
    const float share = static_cast<float>(index) / static_cast<float>(points.size());
    points[index] = {_ribbonPoints[index] - WorldPosition(), 4, Palette::Attack.WithAlpha(0.55F - 0.4F * share)};
  }
  painter.Stroke(points);
}

void DiceView::SetRibbon(bool isShown) {
  const int value = _dice.Value();
  _isRibbonShown = isShown && value >= 1 && value != Dice::StarFace;
  if (!_isRibbonShown) return;
  // It starts at the foot of the column's mark where the die lands, so as not to cross the mark.
  const Vec2 column = EncounterLayout::DicePreview(value - 1).Bounds().Point(Align::Bottom);
  const Vec2 die = WorldPosition();
  // Our tray sits much closer to the board than the ribbon's bends were made for: they keep their share of the gap.
  const float unit = (column.y - die.y) / RibbonGap;
  for (std::size_t index = 0; index < _ribbonPoints.size(); ++index) {
    _ribbonPoints[index] = Bezier(column, column - Vec2{0, 20 * unit}, die + Vec2{0, 22.5F * unit},
                                  die + Vec2{0, 2.5F * unit}, static_cast<float>(index) / 10);
  }
}

void DiceView::SetFaceImage() {
  _face.Value = _dice.Value();
  _face.SetActive(true);
  _mediator.SetActive(true);
  if (!_dice.IsDangerDice() && !_isLaunching) SetRibbon(true);
}

void DiceView::Bop(float delay) {
  // The shake outlasts the swell, so it is set beside the scales rather than between them.
  _face.Sequence()
      .Wait(delay)
      .Append(_face.TweenScale(1.05F, 0.05F))
      .Append(_face.TweenScale(1, 0.2F))
      .Insert(delay, _face.ShakeRotation(0.2F, 5));
}

// Under the mouse nothing on the die says what its press does once the arrows are up, as the keys' prompts do: so
// its tooltip says it, though the die has no tooltip and no pointer hover of its own otherwise.
bool DiceView::IsTellingItsPresses() const {
  return DeviceManager::CurrentDevice().Kind() == DeviceKind::Mouse && !_dice.IsDangerDice() &&
         _dice.AreBudgeButtonsOffered() && IsHovered();
}

void DiceView::TellItsPresses() {
  if (!IsTellingItsPresses()) return HideTooltip();
  Trovane::Tooltip hint = Trovane::Tooltip::ForKey("DieBudge").On(TooltipSide::Above);
  hint.ItemMargin = {0, std::max(_budgeUp.WorldRect().Max.y - WorldRect().Max.y, 0.0F)};
  hint.Show(*this);
}

void DiceView::OnHoverEnter() {
  TellItsPresses();
  if (!DeviceManager::IsGamepadOrOnlyKeyboard()) return;
  _dice.ShowBudgeButtons();
  _freezePrompt.SetActive(!_dice.IsLockedIn());
  for (DiceView* other : OwnScene().FindAll<DiceView>()) {
    if (other != this && !other->_dice.IsDangerDice()) other->OnHoverExit();
  }
}

void DiceView::OnHoverExit() {
  HideTooltip();
  if (!DeviceManager::IsGamepadOrOnlyKeyboard()) return;
  _dice.HideBudgeButtons();
  _freezePrompt.SetActive(false);
}

void DiceView::SetBudgePreview(int direction) {
  if (std::exchange(_budgePreviewDirection, direction) == direction) return;
  _bouncer.KillTweens();
  _bouncer.TweenMove({0, 18 * direction}, 0.14F);
  _bouncer.TweenScale(direction != 0 ? Vec2{0.86F, 1.14F} : Vec2{1, 1}, 0.14F);
}

void DiceView::OnRollStarted() {
  Stage& stage = GetStage();
  const auto anyBelow = [&](int count) {
    return std::min(static_cast<int>(stage.CosmeticRandom(0, static_cast<float>(count))), count - 1);
  };
  SoundPlayer::PlaySound(RollSounds[anyBelow(std::size(RollSounds))]);
  SetRibbon(false);
  _mediator.SetActive(true);
  _face.SetActive(false);
  _rollSprite.SetActive(true);
  _mediator.ShakePosition(RollTime, 50, {.Vibrato = 5});
  const int bounces = 2 + anyBelow(3);
  _bouncer.TweenJump({0, 0}, 20, bounces, RollTime);
  // A tumbling face that spins to rest is our rolling animation.
  _rollSprite.Rotated(anyBelow(2) == 0 ? 900 : -900).TweenRotation(0, RollTime);
  _tumble = Start(Tumble());
  // A puff at each touch-down between the first and the last.
  const float wait = RollTime / static_cast<float>(bounces - 1);
  for (int bounce = 1; bounce <= bounces - 2; ++bounce)
    After(wait * static_cast<float>(bounce), [this] { RaiseDust(); });
}

Routine DiceView::Tumble() {
  for (double pause = 0.05;; pause *= 1.15) {
    _rollSprite.Value = (_rollSprite.Value + static_cast<int>(GetStage().CosmeticRandom(0, 4))) % ColumnCount + 1;
    co_await WaitForSeconds(pause);
  }
}

// One puff stands for the two dust bursts and the tech dust under a die that touches down.
void DiceView::RaiseDust() { Sparkle(*this, {0, -Size().y / 2}, Palette::Quiet, 6, 130); }

void DiceView::OnRollEnded() {
  _tumble.Stop();
  SetFaceImage();
  _rollSprite.SetActive(false);
  RaiseDust();
  SoundPlayer::PlaySound(SoundName::P_MechMove);
}

void DiceView::OnDeactivated(bool isRolling) {
  _tumble.Stop();
  _rollSprite.SetActive(false);
  _isLaunching = _trail.IsEmitting = _isRibbonShown = false;
  // A tween still running from a launch or a roll would undo this reset, so it goes first; the bouncer's hop and
  // budge lean are finished for the same reason.
  if (!isRolling) _mediator.KillTweens();
  if (!isRolling) _mediator.At({0, 0});
  _mediator.Scaled(1).Hidden().Layer = 0;
  _bouncer.CompleteTweens();
  // The thaw fades the frost away, but the die is hidden, so it goes at once.
  _frost.KillTweens();
  _frost.Faded(0);
  _crack.SetActive(false);
  OnBudgeButtonsChanged();
  _heldSlotMove.reset();
  if (isRolling || !_slotPosition) return;
  _slotMove.Kill();
  Position = _slotPosition(_dice.Index());
}

void DiceView::OnBudged() {
  if (_onBudged) _onBudged();
  SetFaceImage();
  Sound(Heard::Budge);
}

void DiceView::OnBudgeUndone() {
  if (_onBudged) _onBudged();
  SetFaceImage();
}

void DiceView::HoldSlotMovesWhile(std::function<bool()> isHeld, std::function<void()> onBudged) {
  _isSlotMoveHeld = std::move(isHeld);
  _onBudged = std::move(onBudged);
}

void DiceView::ReleaseSlotMove() {
  if (const auto move = std::exchange(_heldSlotMove, std::nullopt)) MoveToDiceIndex(move->first, move->second);
}

void DiceView::OnBudgeButtonsChanged() {
  _budgeUp.SetActive(_dice.IsBudgeUpShown());
  _budgeDown.SetActive(_dice.IsBudgeDownShown());
  // The tray's dice are told of their buttons before they join the scene.
  const SceneController* scene = Parent() != nullptr ? Parent()->FindInParents<SceneController>() : nullptr;
  if (scene != nullptr && (IsHovered() || scene->TooltipOwner() == this)) TellItsPresses();
}

void DiceView::OnFreezeSet(bool hasChanged) {
  const bool isFrozen = _dice.IsLockedIn();
  _permaFrozen.SetActive(_dice.IsPermaFrozen());
  _frost.KillTweens();
  _frost.TweenAlpha(isFrozen ? 1 : 0, 0.2F);
  Sound(isFrozen ? Heard::Freeze : Heard::Thaw);
  if (isFrozen) Sparkle(*this, {0, 0}, Ice);
  if (hasChanged && DeviceManager::IsTouchscreen()) OwnScene().HideTooltip();
}

void DiceView::OnRefused() { Sound(Heard::Refusal); }

void DiceView::OnAddedPowerChanged() {
  _addedPower.SetText(fmt::format("+{}", _dice.AddedPower()));
  _addedPower.SetActive(_dice.AddedPower() > 0);
}

void DiceView::MoveToDiceIndex(int slot, bool isFast) {
  if (!_slotPosition) return;
  if (_isSlotMoveHeld && _isSlotMoveHeld()) {
    _heldSlotMove = {slot, isFast};
    return;
  }
  _heldSlotMove.reset();
  _slotMove.Kill();
  _slotMove = TweenJump(_slotPosition(slot), 4, 1, isFast ? FastMoveTime : RollTime).OnComplete([this] {
    if (!_isLaunching) SetRibbon(true);
  });
}

void DiceView::OnLaunched(int column) {
  _heldSlotMove.reset();
  _tumble.Stop();
  _rollSprite.SetActive(false);
  _face.Value = _dice.Value();
  _isLaunching = _trail.IsEmitting = true;
  SetRibbon(false);
  _mediator.CompleteTweens();
  // The die flies above the board, and its freeze prompt does not stay behind in the tray.
  _freezePrompt.SetActive(false);
  _mediator.Layer = Layers::Effects;
  SoundPlayer::PlaySound(SoundName::D_ThrowDice);

  // A jump of one hop, plotted on the canvas because the tray may be sinking meanwhile.
  const auto fly = [this, from = _mediator.WorldPosition(),
                    to = EncounterLayout::DicePreview(column).Center](double time) {
    const auto share = static_cast<float>(time);
    _mediator.SetWorldPosition(glm::mix(from, to, share) + Vec2{0, 4 * 10 * WorldUnit * share * (1 - share)});
  };
  _mediator.TweenScale(0.3F, LaunchTime);
  _mediator.TweenValue(0, 1, LaunchTime, fly).Ease(Linear).OnComplete([this] {
    _trail.IsEmitting = false;
    _face.SetActive(false);
    After(0.2, [this] {
      _mediator.SetActive(false);
      _isLaunching = false;
    });
  });
}

}  // namespace Trovane
