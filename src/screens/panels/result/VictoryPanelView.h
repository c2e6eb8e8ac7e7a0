#pragma once

#include <array>

#include "rules/core/EncounterModel.h"
#include "rules/panels/VictoryPanel.h"
#include "screens/presentation/EncounterAnchors.h"
#include "screens/presentation/EncounterView.h"
#include "stage/Particles.h"

namespace Trovane {

/// The end of a won run: its picture, its beaten pilots, its best turn, and fireworks on the beat.
class VictoryPanelView : public Node, public VictoryPanelPresenter {
 public:
  VictoryPanelView(EncounterView& view, EncounterAnchors& anchors);

  void OnShown() override;
  void OnHidden() override;
  void OnHideAsked() override { _isShowing = false; }
  /// A pair of fireworks, while the panel is shown. The encounter view sets them off on the fourth beat of a bar.
  void DoFirework();

 private:
  Routine Reveal(Node& bestTurn, Node& details);
  Node& AddSplash();
  Node& AddBestTurn();
  Node& AddDetails();
  Node& AddButtons();
  void LightGems();

  VictoryPanel& _victory;
  const EncounterModel& _model;
  EncounterAnchors& _anchors;
  Handle<Node> _splash;
  Handle<Node> _gems;
  Handle<Node> _title;
  Handle<Node> _buttons;
  Handle<Node> _background;
  Handle<Node> _details;
  std::array<Handle<Particles>, 2> _fireworks;
  /// From the burst of colour until the panel starts to leave.
  bool _isShowing = false;
};

}  // namespace Trovane
