#include "screens/presentation/Atmosphere.h"

#include <algorithm>
#include <cmath>

#include "rules/encounter/EncounterController.h"
#include "screens/common/Theme.h"
#include "screens/presentation/EncounterView.h"

namespace Trovane {
namespace {

constexpr Color CalmBlast{0.545F, 0, 0.545F};
constexpr Color FullBlast{0.715F, 0.262F, 0.133F};
constexpr float BlastTime = 2;
constexpr float AuraTime = 3;
constexpr float BeastTime = 0.5F;

/// Light that seeps in from the window's four edges.
Node& AddEdgeGlow(Node& parent, Color color) {
  constexpr Vec2 Strip{6000, 130};
  Node& glow = parent.Add().FillingScreen().Faded(0);
  for (float degrees = 0; const Vec2 edge : {Align::Top, Align::Left, Align::Bottom, Align::Right}) {
    glow.Add<Panel>(PanelStyle{.Fill = color, .FillBottom = color.WithAlpha(0)})
        .Sized(Strip)
        .Dock(edge)
        .Pivoted(Align::Top)
        .Rotated(degrees);
    degrees += 90;
  }
  return glow;
}

void Fade(Node& node, float alpha, float seconds) {
  node.KillTweens();
  node.TweenAlpha(alpha, seconds);
}

}  // namespace

// A target of nothing shows no blast: a score over a target of 0 has no ratio to show, and such a target stands only
// before the first tribute is set, when there is no blast to see.
float GetBlastIntensity(const EncounterModel& model) {
  const float intensity = model.GetCurrentTributeRatio() / 2;
  return std::isnan(intensity) ? 0 : std::clamp(intensity, 0.0F, 1.0F);
}

Atmosphere::Atmosphere(EncounterView& view)
    : _model(view.Encounter().Model()),
      _blast(Add<Panel>(Look::Light(Color::White.WithAlpha(0.7F), 380)).Sized({760, 520}).Tinted(CalmBlast).Faded(0)),
      _pilotAura(AddEdgeGlow(*this, Palette::GoldShade.WithAlpha(0.35F))),
      _beastGlare(AddEdgeGlow(*this, Palette::DangerShade.WithAlpha(0.6F))) {
  for (float side = -1; Node * &arm : _beastArms) {
    Node& shoulder = Add().At({side * 372, 150});
    shoulder.Scale.x = -side;
    arm = &shoulder.Add<Image>("encounter/BeastArm", 170).Pivoted(Align::Left).Scaled(0);
    side = 1;
  }
  // A new pilot's tribute fades its aura in when it is set up; a run resumed in one gets no fade, so it starts lit.
  _pilotAura.Alpha = _model.IsPilotTribute() ? 1 : 0;
  view.AddHudPart(*this);
}

void Atmosphere::UpdateTextEverywhere() {
  const float intensity = GetBlastIntensity(_model);
  Fade(_blast, intensity, BlastTime);
  _blast.TweenTint(CalmBlast.Mixed(FullBlast, intensity), BlastTime);
}

void Atmosphere::FadePilotAura(bool isOn) { Fade(_pilotAura, isOn ? 1 : 0, AuraTime); }

void Atmosphere::SetBeastVisuals(bool isBeast) {
  Fade(_beastGlare, isBeast ? 1 : 0, BeastTime);
  for (Node* arm : _beastArms) {
    arm->KillTweens();
    if (isBeast) {
      PopIn(*arm, BeastTime);
      arm->Rotated(-90).TweenRotation(0, BeastTime).Ease(OutBack);
    } else {
      arm->TweenScale(0, BeastTime);
    }
  }
}

}  // namespace Trovane
