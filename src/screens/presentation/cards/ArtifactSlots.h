#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "rules/encounter/ArtifactPresenter.h"
#include "screens/presentation/cards/ArtifactSlotView.h"

namespace Trovane {

/// Puts a view on every artifact slot of the run, each in its own area of the screen, and shows on them what the
/// rules report.
class ArtifactSlots : public Node, public ArtifactPresenter {
 public:
  explicit ArtifactSlots(EncounterView& view);

  /// In slot order.
  std::span<ArtifactSlotView* const> Views() const { return _views; }

  void UpdateArtifactViews() override;
  void CreateArtifactView(ArtifactID artifact, int slot, std::optional<int> draftCard) override;
  void OnDestroyView(ArtifactID artifact) override;
  void SetEmpty(int slot) override { _views.at(slot)->SetEmpty(); }
  void UseArtifactEffect(ArtifactID artifact) override { Play(artifact, &ArtifactSlotView::View_UseArtifactEffect); }
  void OnBlocked(ArtifactID artifact) override { Play(artifact, &ArtifactSlotView::View_OnBlocked); }
  void UpdateLevel(ArtifactID artifact) override;
  void LevelUpEffect(ArtifactID artifact) override { Play(artifact, &ArtifactSlotView::View_LevelUpEffect); }
  void StartFloatingUpTextAtArtifact(ArtifactID artifact, FloatingUpType type) override;
  void StartFloatingComboEffectAtArtifact(ArtifactID artifact, const BigValue& score) override;
  void StartFloatingMultEffectAtArtifact(ArtifactID artifact, const BigValue& mult) override;
  void StartFloatingTokensAtArtifact(ArtifactID artifact, EncounterValue token, int amount) override;

 private:
  /// The view of the slot where the artifact stands or last stood; null if it never had one.
  ArtifactSlotView* ViewOf(ArtifactID artifact) const;
  void Play(ArtifactID artifact, Routine (ArtifactSlotView::*effect)());
  Vec2 DraftCardPosition(int index);

  EncounterView& _view;
  std::vector<ArtifactSlotView*> _views;
  std::unordered_map<ArtifactID, int> _lastSlots;
};

}  // namespace Trovane
