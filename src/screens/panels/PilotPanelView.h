#pragma once

#include <string>

#include "rules/panels/PilotPanel.h"
#include "screens/panels/DiceView.h"
#include "screens/panels/OpponentPanel.h"
#include "screens/presentation/EncounterView.h"

namespace Trovane {

/// The tribute's pilot, with the ability and any danger die.
class PilotPanelView : public OpponentPanel, public PilotPanelPresenter {
 public:
  explicit PilotPanelView(EncounterView& view);

  DiceView& DangerDice() const { return _dangerDice; }

  void ShowPilot(PilotName pilot) override;
  void OnContentChanged() override;
  void OnShown() override { SlideIn(); }
  void OnHidden() override { SlideOut(); }

 private:
  EncounterView& _view;
  Node& _content;
  DiceView& _dangerDice;
};

/// The warning that sweeps across the screen as a pilot enters, and then removes itself.
class PilotDangerCanvas : public Node {
 public:
  PilotDangerCanvas(PilotName pilot, std::string ability);

 private:
  struct SweepStyle {
    /// +1 rightwards.
    float Direction;
    /// Where it crawls past, beside where it is put.
    float Shift;
    /// How far away it starts.
    float Away;
    /// It crawls within this distance of where it crawls past, and reaches full speed this much further out.
    float Margin;
    float Reach;
    float Crawl;
    float Rush;
  };

  /// Has a part rush in, crawl past where it stands, and rush out on the other side.
  static void Sweep(Node& part, SweepStyle style);
};

}  // namespace Trovane
