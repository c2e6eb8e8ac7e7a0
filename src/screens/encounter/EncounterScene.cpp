#include "screens/encounter/EncounterScene.h"

#include <algorithm>

#include "rules/core/DataManager.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/ConstellationController.h"
#include "rules/panels/TipManager.h"
#include "screens/common/SoundPlayer.h"
#include "screens/constellations/ConstellationScreen.h"
#include "screens/encounter/EncounterInputHandler.h"
#include "screens/encounter/EncounterViewItemGroups.h"
#include "screens/encounter/LiveRun.h"
#include "screens/encounter/TipView.h"
#include "screens/encounter/pause/PauseMenuController.h"
#include "screens/input/Button.h"
#include "screens/panels/DicePanelView.h"
#include "screens/panels/DraftPanelView.h"
#include "screens/panels/FinalBossViews.h"
#include "screens/panels/MiniDicePanel.h"
#include "screens/panels/PilotPanelView.h"
#include "screens/panels/SpecialRewardPanelView.h"
#include "screens/panels/TippyController.h"
#include "screens/panels/result/MapPanel.h"
#include "screens/panels/result/ResultPanelView.h"
#include "screens/panels/result/VictoryPanelView.h"
#include "screens/presentation/ActionButtons.h"
#include "screens/presentation/Atmosphere.h"
#include "screens/presentation/CharacterPanel.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/RunModIcon.h"
#include "screens/presentation/TributePlanet.h"
#include "screens/presentation/board/GridView.h"
#include "screens/presentation/board/HeatMapPanel.h"
#include "screens/presentation/cards/ArtifactSlots.h"
#include "screens/presentation/score/ScoreBoard.h"
#include "screens/presentation/score/ScorePanel.h"
#include "screens/tools/DebugPanel.h"

namespace Trovane {

// The run is the first child, and so the last to be freed.
EncounterScene::EncounterScene()
    : _encounter(Add<LiveRun>().Encounter()),
      _view(Add<EncounterView>(_encounter)),
      _board(Add<GridViewItemGroup>(_view)),
      _panel(Add<BottomPanelViewItemGroup>(_view)),
      _rhythm(SoundPlayer::Beats(), {.IsEnabled = [] { return DataManager::SettingsData().MusicBop; },
                                     .On2And4Beat = [this] { _view.On2And4Beat.Emit(); },
                                     .On4Beat = [this] { _view.On4Beat.Emit(); }}) {
  UseHub(Add<EncounterInputHandler>(*this));
  // The parts of the screen hear the beats through the encounter view, which they know, rather than from the rhythm.
  Listen(_rhythm.BeatEvent, [this](int /*beat*/, const std::string& /*marker*/) { _view.OnBeat.Emit(); });
  AddParts();
  _view.UpdateAllEncounterValueText();
  _encounter.Begin();
}

// As the key controller does: a prompt shows only where its key would act.
bool EncounterScene::IsHoldingBack(std::string_view actionName) const {
  const TipManager& tips = _encounter.Tips();
  const bool areClicksBlocked = tips.InputLimits().IsTipBlockClick;
  if (actionName == "Proceed") return tips.HoldsKeysBack() || areClicksBlocked;
  if (actionName == "Reroll") return tips.IsShowingTip() || areClicksBlocked;
  return false;
}

// Within an area, later parts lie in front.
void EncounterScene::AddParts() {
  _view.BackArea().Add<Atmosphere>(_view);
  _view.BackArea().Add<HeatMapPanel>(_view);
  _view.BoardArea().Add<GridView>(_view);
  _view.BackArea().Add<StellarVisScoreBoard>(_view);
  _view.ScoreArea().Add<TributePlanet>(_view);
  Anchors.ScorePanelTooltip = _view.ScoreArea().Add<ScorePanel>(_view);
  _view.ScoreArea().Add<MapPanel>(_view);
  // The run mods and the purse stand in the commander's area, so they slide in and shake with the commander.
  _view.CommanderArea().Add<CharacterPanel>(_view);
  AddRunModIcons(_view.CommanderArea(), _encounter.Model());
  _view.Add<ArtifactSlots>(_view);
  const ActionButtons& buttons = _view.ButtonsArea().Add<ActionButtons>(_view);
  _view.ButtonsArea().Add<MiniDicePanel>(_view);
  Anchors.RerollButton = buttons.RerollButton();
  Anchors.StopButton = buttons.StopButton();
  // Coming back to the board or the tray from the side, keys land where the tiles and the dice would have left.
  Anchors.ScorePanelTooltip->LeftNav = _board;
  buttons.RerollButton().RightNav = _panel;

  Button& pause = AddIconButton(_view.BoardArea(), "Pause", [this] { OnPressPauseButton(); });
  pause.At(EncounterLayout::PauseButton.Center).Named("Pause");
  AddPanels();
  Add<TipView>(*this);
  if (DebugController::IsAvailable()) Add<DebugPanel>(_view, pause);
  Add<PauseMenuController>(*this);
}

void EncounterScene::AddPanels() {
  Node& area = _view.PanelArea();
  area.Add<PilotPanelView>(_view);
  area.Add<FinalBossPanelView>(_view);
  Anchors.Covers = &area.Add<TippyController>(_view);
  area.Add<DicePanelView>(_view);
  area.Add<DraftPanelView>(_view);
  area.Add<SpecialRewardPanelView>(_view);
  area.Add<FinalBossDraftView>(_view);
  area.Add<ResultPanelView>(_view);
  area.Add<VictoryPanelView>(_view, Anchors);
  area.Add<ConstellationScreen>(_view, Anchors);
}

void EncounterScene::OnPressPauseButton() {
  if (IsPaused()) {
    Anchors.PauseMenu->ResumeGame();
  } else if (Anchors.PauseMenu != nullptr && !_encounter.Constellations().IsShowing()) {
    Anchors.PauseMenu->OnPause();
  }
}

bool EncounterScene::MayShowTooltip(const AViewItem& owner, const std::vector<Rect>& areas) const {
  if (IsPaused() || !_encounter.Tips().IsShowingTip() || !Anchors.TipBox || owner.IsWithin(*Anchors.TipBox))
    return true;
  // Its full size, with room for its pointer, even while it pops in.
  const Rect box = Rect::Around(Anchors.TipBox->WorldPosition(), Anchors.TipBox->Size()).Grown({16, 16});
  return std::ranges::none_of(areas, [&](const Rect& area) { return area.Overlaps(box); });
}

void EncounterScene::Update(float /*deltaTime*/) { _rhythm.Update(); }

// The run's routines may be waiting inside the views' own, so they must end while those are still there.
void EncounterScene::OnDestroy() {
  _encounter.Routines().StopAll();
  _encounter.Show = {};
}

}  // namespace Trovane
