#pragma once

#include "screens/input/KeyInputController.h"

namespace Trovane {

class CompendiumController;

/// While the constellations are open, the keys are theirs. A step off the side of a page of cards turns it.
class CompendiumKeyInputController : public KeyInputController {
 public:
  explicit CompendiumKeyInputController(CompendiumController& compendium) : _compendium(compendium) {}

  void OnCancel() override;
  void OnMouseRightClick() override { OnCancel(); }
  void OnMenu() override { OnCancel(); }
  void OnProceed() override;
  void OnIncrement() override;
  void OnDecrement() override;
  void OnShowGuide() override;
  void OnUINavigation() override;
  void OnMoveHoverTowards(Coord step) override;

 private:
  CompendiumController& _compendium;
};

}  // namespace Trovane
