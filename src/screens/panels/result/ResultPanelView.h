/*
 * Declares the view that shows how a tribute went on a monitor in the bottom panel, with its
 * battle and knockout as routines that the caller can wait on.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/core/SoundName.h"
#include "screens/panels/result/Playback.h"
#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/EncounterView.h"
#include "stage/Panel.h"
#include "stage/draw/Pictures.h"

namespace Trovane {

/// The screen on which a tribute is played back and its verdict given.
class ResultPanelView : public BottomPanelView<ResultPanelPresenter> {
 public:
  explicit ResultPanelView(EncounterView& view);

  // Searched afresh at each call, since the buttons are replaced with every screen.
  std::vector<AViewItem*> FocusItems() override { return _buttons.FindAll<AViewItem>(); }

  void OnScreenShown(ResultScreen screen) override;
  void RunGlitchTransition() override;
  void SetTimesOutShown(bool isShown) override;
  void OnBattleReady(const Battle& battle) override;
  void HidePlanet() override { _playback->HidePlanet(); }
  Routine PlayBattle(Battle battle) override;
  Routine PlayKnockout(CommanderName commander) override;

 private:
  struct Verdict {
    // Both keys are views, so they have to point at literals or other text that outlives the
    // verdict.
    std::string_view TitleKey;
    std::string Detail;
    std::string Picture;
    Color Light;
    std::string_view ButtonKey;
    SoundName Sound;
  };

  Verdict VerdictOf(ResultScreen screen) const;
  void ShowVerdict(const Verdict& verdict);

  ResultPanel& _result;
  // Declared ahead of the screen and the static, which the constructor adds to it.
  Panel& _monitor;
  Node& _screen;
  Node& _glitch;
  Node& _buttons;
  Handle<Playback> _playback;
};

}  // namespace Trovane
