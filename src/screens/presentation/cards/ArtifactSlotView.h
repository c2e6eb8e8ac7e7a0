#pragma once

#include "base/BigValue.h"
#include "base/Signal.h"
#include "screens/presentation/EncounterViewItem.h"
#include "screens/presentation/cards/ArtifactCard.h"
#include "stage/Shapes.h"

namespace Trovane {

/// One of a run's artifact slots, with its card and all the marks that play can put on it.
class ArtifactSlotView : public AEncounterViewItem {
 public:
  /// It starts empty.
  ArtifactSlotView(EncounterView& view, int slot, Vec2 size);

  /// The pointer has come to, or left, a card that lies under Tippy's cover.
  Signal<bool> CoveredCardHovered;

  bool IsEmpty() const { return !_card.IsActive(); }
  ArtifactCard& Card() const { return _card; }
  /// For a slot whose artifact is shown by a panel of its own. Gains still rise from its place.
  void Conceal();

  void SetEmpty();
  /// Pops the artifact's card up.
  void OnCreate(ArtifactID artifact);
  /// Flies the new card in from a point of the canvas.
  void OnCreateViewFromPosition(Vec2 spawn);
  void OnDestroyView();

  void UpdateLevel();
  void UpdateView();
  Routine View_UseArtifactEffect();
  Routine View_OnBlocked();
  Routine View_LevelUpEffect();

  // The pause menu's numbers. A zero changes nothing.
  void SetMultDetail(const BigValue& mult);
  void SetTriggerDetail(const BigValue& triggers);
  void ResetDetailPanel();

  void OnHoverEnter() override;
  void OnHoverExit() override;
  void SelectionHighlight() override;
  void SelectionUnhighlight() override;
  void ContextHighlight(Node& source) override;
  void ContextUnhighlight() override;

 protected:
  bool HoverDisabledOverride() const override { return !_mover.IsActive(); }

 private:
  const ArtifactModel& Model() const;
  void Bind(ArtifactID artifact);
  Routine FlyIn(Vec2 spawn);
  void SetDiceIndicator();
  void BreakLock();
  void ShowDetail(Label& line, std::string text);
  std::string_view SelectionMark() const;
  bool ShouldSuppressDraftTargetTooltip() const;

  int _slot;
  Panel& _emptyPlate;
  Node& _mover;
  Trail& _trail;
  ArtifactCard& _card;
  Image& _sun;
  Image& _moon;
  Node& _blockedMarks;
  Panel& _contextFrame;
  Line& _contextRibbon;
  Panel& _selectionFrame;
  Image& _selectionMark;
  ColumnLayout& _details;
  Label& _multDetail;
  Label& _triggerDetail;
  RoutineHandle _flight;
  int _blockedFlashes = 0;
  bool _isPointingOutContext = false;
};

}  // namespace Trovane
