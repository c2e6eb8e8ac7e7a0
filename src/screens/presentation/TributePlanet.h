#pragma once

#include <string>

#include "rules/encounter/HudPresenter.h"
#include "stage/Ui.h"

namespace Trovane {

class EncounterController;
class EncounterView;
class LocalizedLabel;

/// The picture of what is being attacked: a planet, or in an act's last tribute the pilot's ship.
std::string GetPlanetPicture(const EncounterController& encounter);

/// The world that owes this tribute. It gives up its place to an opponent's panel, so on a pilot's tribute it is out of
/// sight while the pilot's panel stands here; the ship that it is given then is seen where the turn's score is played
/// out, on the result panel, which draws the same picture.
class TributePlanet : public Node, public HudPresenter {
 public:
  explicit TributePlanet(EncounterView& view);

  void UpdateTextEverywhere() override;

 protected:
  void Update(float deltaTime) override;

 private:
  const EncounterController& _encounter;
  Image& _planet;
  LocalizedLabel& _targetText;
  bool _isShown = true;
};

}  // namespace Trovane
