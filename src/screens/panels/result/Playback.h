#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "rules/core/Random.h"
#include "rules/panels/ResultPanel.h"
#include "screens/panels/result/SimInvader.h"
#include "stage/Label.h"

namespace Trovane {

/// Cuts `total` into `count` random shares from `min` to `max`. Where there is too little for that, fewer shares are
/// spread evenly among zeros.
std::vector<float> SplitFloat(float total, int count, float min, float max, Random& random);

/// The little battle of a tribute's score, a swarm, against its target, a planet.
class Playback : public Node {
 public:
  /// `glitch` flashes the screen as the playback ends or is skipped.
  Playback(const Battle& battle, std::string_view planetPicture, std::function<void()> glitch);

  void HidePlanet() { _planet.SetActive(false); }
  /// Ends early when the player skips, with the swarm that still drifts gone and the planet hidden.
  Routine Play(Battle battle, const ResultPanel& result);

 private:
  Label& AddCounter(std::string_view captionKey, Color color, float x, const BigValue& value);
  void ShowLosses(const Battle& battle, double share);
  void CleanUp();
  Routine DestroyPlanet();

  std::function<void()> _glitch;
  Node& _planet;
  Label& _attack;
  Label& _defense;
  std::vector<Handle<SimInvader>> _simInvaders;
};

}  // namespace Trovane
