/*
 * Picks the picture and the text for the current tribute, and shrinks both away while an
 * opponent's panel is up. The constructor builds the node and hands it to the encounter view as a
 * HUD part. UpdateTextEverywhere reads the encounter and sets text and picture together, while
 * Update watches the two panels and acts only on a change.
 */
#include "screens/presentation/TributePlanet.h"

#include <algorithm>
#include <array>
#include <utility>

#include "rules/encounter/EncounterController.h"
#include "rules/panels/FinalBoss.h"
#include "rules/panels/PilotPanel.h"
#include "screens/common/LocalizedLabel.h"
#include "screens/common/Theme.h"
#include "screens/presentation/CustomAnimCurves.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/EncounterView.h"

namespace Trovane {
namespace {

constexpr int LastStoryTribute = 12;

/// By tribute, from the rim of the solar system inwards. Every third is a pilot's.
constexpr std::array PlanetsInOrder{"Pluto",   "Neptune", "Earth", "Uranus", "Saturn", "Earth",
                                    "Jupiter", "Mars",    "Earth", "Venus",  "Moon",   "Earth"};

const char* ShipOf(PilotName pilot) {
  using enum PilotName;
  switch (pilot) {
    case Roxy:
    case Noel:
    case Zeke:
    case Min: return "Gunner";
    case Shun:
    case Hali:
    case Kaia:
    case Max: return "Stinger";
    case Iris:
    case Garu:
    case Sura:
    case Xenn: return "Keeper";
    // A name in none of the three groups gets the last planet, Earth, so that a picture is named
    // in every case.
    default: return PlanetsInOrder.back();
  }
}

}  // namespace

std::string GetPlanetPicture(const EncounterController& encounter) {
  const EncounterModel& model = encounter.Model();
  // Tributes count from 1 and the array from 0, and the clamp keeps the index inside it: tribute 0
  // gives index 0, Pluto, and tribute 15 gives index 11, Earth.
  const auto index = static_cast<std::size_t>(std::clamp(encounter.GetCurrentTribute(), 1, LastStoryTribute) - 1);
  return fmt::format("planets/{}", model.IsPilotTribute() ? ShipOf(model.GetCurrentPilot()) : PlanetsInOrder[index]);
}

TributePlanet::TributePlanet(EncounterView& view)
    : _encounter(view.Encounter()),
      _planet(Add<Image>("", 150).At({0, 28})),
      _targetText(Add<LocalizedLabel>("", Look::Quiet).Sized({240, 56}).At({0, -84})) {
  At(EncounterLayout::Opponent.Center);
  _planet.Glow = {Palette::Attack.WithAlpha(0.25F), 12};
  Drift(_planet, 8, 2.6F);
  view.AddHudPart(*this);
}

void TributePlanet::UpdateTextEverywhere() {
  const int tribute = std::max(_encounter.GetCurrentTribute(), 1);  // No tribute below the first has a text.
  // Tribute 12 still has a key of its own, TargetDesc_12_Misc; from 13 on they share the endless
  // one.
  const std::string key =
      tribute > LastStoryTribute ? "TargetDesc_Endless_Misc" : fmt::format("TargetDesc_{}_Misc", tribute);
  if (key != _targetText.Key()) _targetText.SetKey(key);
  _planet.SetPicture(GetPlanetPicture(_encounter));
}

void TributePlanet::Update(float /*deltaTime*/) {
  const bool isShown = !_encounter.Pilot().IsShown() && !_encounter.BossPanel().IsShown();
  // Without this return the tween would be restarted every frame. The stored state begins as true,
  // so the planet stands at full scale from the start unless a panel is already up.
  if (std::exchange(_isShown, isShown) == isShown) return;
  KillTweens();
  TweenScale(isShown ? 1 : 0, 0.3F).Ease(CustomAnimCurves::RightScoreTargetMoveCurve);
}

}  // namespace Trovane
