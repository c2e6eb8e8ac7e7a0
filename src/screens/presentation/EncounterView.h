#pragma once

#include <vector>

#include "base/Signal.h"
#include "rules/encounter/HudPresenter.h"
#include "rules/engine/SelectionPresenter.h"
#include "rules/panels/TipManager.h"
#include "screens/input/ViewItem.h"
#include "screens/presentation/ContextHighlights.h"
#include "screens/presentation/EncounterViewItem.h"
#include "screens/presentation/SlidingArea.h"

namespace Trovane {

class ABottomPanelView;
class EncounterController;

/// Holds the encounter screen together: its areas, the register of its items, its highlights and its shakes.
/// What the rules ask of the HUD it passes on to every part that has signed up with `AddHudPart`.
class EncounterView : public Node, public HudPresenter, public SelectionPresenter {
 public:
  explicit EncounterView(EncounterController& encounter);

  EncounterController& Encounter() const { return _encounter; }

  // The areas, from back to front. In each the origin is the canvas's, so parts go where `EncounterLayout` says.

  /// For the heat map, the visualizer and the score board.
  Node& BackArea() const { return _back; }
  Node& BoardArea() const { return _board; }
  // These four are hidden until their entrance.
  Node& ArtifactArea() const { return _artifacts.Content(); }
  Node& ScoreArea() const { return _score.Content(); }
  Node& CommanderArea() const { return _commander.Content(); }
  Node& ButtonsArea() const { return _buttons.Content(); }
  /// For the bottom panels, the opponent's panel, covers and overlays.
  Node& PanelArea() const { return _panels; }

  /// The part overrides only what it shows, and must live as long as the scene.
  void AddHudPart(HudPresenter& part) { _parts.push_back(&part); }
  /// Tells every part every counter.
  void UpdateAllEncounterValueText();

  void AddViewItem(AEncounterViewItem& item);
  std::vector<AEncounterViewItem*> ViewItems() const;
  /// Null if nothing shows that item.
  AEncounterViewItem* FindViewItem(const ID& item) const;

  /// Where the focus rests out of sight, so that no tooltip hides the board.
  // The draft phase rests here too: a second resting item would differ only in the links that its scene gives it, and
  // a move from this one goes to the phase's first item wherever it stands.
  AViewItem& EmptyViewItem() const { return _emptyViewItem; }

  void AddBottomPanel(ABottomPanelView& panel);
  ABottomPanelView* ShownBottomPanel() const;

  /// The picks come as the list of items that the rules have found, so no view is asked whether it meets a condition;
  /// the tutorial's scripted buys mark theirs the same way.
  void HighlightSelectionViews(std::vector<ID> targets);
  bool IsSelectionHighlighted(const ID& item) const;
  /// The highlights last until they are taken back or `source` is gone: a hovered card or invader can vanish without
  /// a hover exit, and its marks must not stay behind.
  void HighlightContextViews(const HighlightContext& context, Node& source);
  void UnhighlightContextViews();

  void EnterScene(TutorialArea area);
  /// The buttons have slid in, which they are the last to do.
  bool DoneSetup() const { return _buttons.HasEntered(); }
  void ShakeEncounterPanels(float intensity);

  /// A bottom panel has begun to rise.
  Signal<> BottomPanelShown;
  Signal<float> AbilitiesPanelBumped;
  /// Every beat of the music.
  Signal<> OnBeat;
  // The music's backbeats, while the player lets the screen bop. The hearts, the hourglasses, the boss and the
  // victory's gems answer them; no other part of our screen is set to swell on them.
  Signal<> On2And4Beat;
  Signal<> On4Beat;

  // HudPresenter.
  void UpdateUI(EncounterValue counter) override;
  void UpdateTextEverywhere() override { Tell(&HudPresenter::UpdateTextEverywhere); }
  void UpdateDetails() override { Tell(&HudPresenter::UpdateDetails); }
  void WaitAndShake(float seconds) override;
  void SetBeastVisuals(bool isBeast) override { Tell(&HudPresenter::SetBeastVisuals, isBeast); }
  void SetTippyAreaVisual(int area) override { Tell(&HudPresenter::SetTippyAreaVisual, area); }
  void SetStarCard(int place, ArtifactName card) override;
  void OnAtkGained(const BigValue& amount) override;
  void OnMultGained(const BigValue& amount) override;
  void ResetComboAmount() override;
  Routine StartupAnimations() override;
  void SetCanUndoBudge(bool canUndo) override { Tell(&HudPresenter::SetCanUndoBudge, canUndo); }
  void BumpAbilitiesPanel() override { AbilitiesPanelBumped.Emit(1); }
  void SetStopButtonVisible(bool isVisible) override { Tell(&HudPresenter::SetStopButtonVisible, isVisible); }
  void RehoverCurrentViewItem() override;
  void StartScoreboardGlow() override { Tell(&HudPresenter::StartScoreboardGlow); }
  void LaunchMiniDice(int place, int column) override { Tell(&HudPresenter::LaunchMiniDice, place, column); }
  void SpawnMiniDice() override { Tell(&HudPresenter::SpawnMiniDice); }
  Routine CombineScore(BigValue total) override;
  Routine FinishCombine() override;
  void ResetScoreText() override { Tell(&HudPresenter::ResetScoreText); }
  void FadePilotAura(bool isOn) override { Tell(&HudPresenter::FadePilotAura, isOn); }
  void MoveScoreAreaDown() override;
  void MoveScoreAreaUp() override;
  void HideTippy() override { Tell(&HudPresenter::HideTippy); }

  // SelectionPresenter.
  void OnSelectionStarted() override;
  void OnSelectionEnded() override;
  void UnhighlightSelectionViews() override;
  void ResetHover() override;
  void ResetPreviews() override;

 protected:
  void Update(float deltaTime) override;

 private:
  void Tell(auto operation, const auto&... arguments) {
    for (HudPresenter* part : _parts) (part->*operation)(arguments...);
  }

  InputHandler& Hub();
  void HighlightSelector(std::optional<int> selector);
  void FocusNearestCandidate();
  void ShakeScreen();

  EncounterController& _encounter;
  Node& _back;
  Node& _board;
  SlidingArea& _artifacts;
  SlidingArea& _score;
  SlidingArea& _commander;
  SlidingArea& _buttons;
  Node& _panels;
  AViewItem& _emptyViewItem;
  std::vector<HudPresenter*> _parts;
  std::vector<Handle<AEncounterViewItem>> _viewItems;
  std::vector<Handle<ABottomPanelView>> _bottomPanels;
  std::vector<ID> _selectionTargets;
  std::optional<int> _selector;
  std::optional<Handle<Node>> _contextSource;
  Tween _screenShake;
  Tween _colorFringe;
};

/// The item whose centre is nearest to a point of the canvas, the first on a tie; null if there is none.
AViewItem* NearestItem(const std::vector<AViewItem*>& items, Vec2 point);

}  // namespace Trovane
