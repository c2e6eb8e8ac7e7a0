/*
 * Leads the player through a chain of reward screens: a level-up, the pilot's rewards, and then an
 * offer of powers if a slot is free, or else the shop. A press is honoured only while _screen
 * names its screen. Taking a way on clears _screen, queues the reward on the engine and starts a
 * routine that enters the next screen after a wait. _transition holds that routine so that a hide
 * or a newer change can stop it, and _speed, set in SetupLevelUp, scales the waits.
 */
#include "rules/panels/SpecialRewardPanel.h"

#include <algorithm>
#include <utility>

#include "rules/core/DataManager.h"
#include "rules/core/RandomPicks.h"
#include "rules/core/SlotLayout.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/DraftTasks.h"
#include "rules/encounter/EncounterController.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/encounter/content/Catalogue.h"
#include "rules/engine/SoundPresenter.h"

namespace Trovane {
namespace {

constexpr int MaxHearts = 5;

// In seconds, before the panel's speed.
constexpr float StaggerTime = 0.2F;
constexpr float SlideTime = 0.5F;
constexpr float LevelUpExitTime = 0.3F;

bool IsOverseer(const EncounterModel& model) { return model.Choice.HasCurrentCommander(CommanderName::Overseer); }

// Builds the preview from a fresh catalogue entry, so apart from its level nothing of the held
// artifact's own state shows, and the model is not touched.
ArtifactModel AtNextLevel(const EncounterModel& model, int slot) {
  const ArtifactModel& held = model.GetArtifact(model.ArtifactSlots[slot]);
  ArtifactModel preview = ContentGetter::GetCatalogueModel(held.ArtifactName);
  preview.Level = held.Level + 1;
  return preview;
}

// One empty legendary slot is enough, but PowerlessMod rules powers out even then.
bool HasRoomForPower(const EncounterModel& model) {
  return !model.HasRunMod(RunModName::PowerlessMod) && std::ranges::any_of(SlotLayout::Legendaries, [&](int slot) {
    return model.GetArtifact(model.ArtifactSlots[slot]).ArtifactName == ArtifactName::None;
  });
}

// Draws by weight among the powers that are not held and can be had in this run. Only held powers
// are left out, not those of the last offer, so a reroll may show one again.
std::vector<ArtifactName> DrawPowers(EncounterModel& model, int count) {
  ContentGetter::ArtifactList candidates;
  for (const ArtifactModel& artifact : ContentGetter::ArtifactCatalogue()) {
    if (artifact.ArtifactType == ArtifactType::Power && !model.HasArtifact(artifact.ArtifactName) &&
        ContentGetter::IsArtifactGettableInCurrentRun(artifact.ArtifactName, model)) {
      // These pointers lead into the catalogue, which has to outlive the pick; only names leave
      // the function.
      candidates.push_back(&artifact);
    }
  }
  std::vector<ArtifactName> names;
  for (const ArtifactModel* power :
       PickRandomWeighted(candidates, ContentGetter::ArtifactWeight, count, model.Random)) {
    names.push_back(power->ArtifactName);
  }
  return names;
}

// The order of IncomeTokens decides which comes first. None means that all are held, and
// TakeLegendary then creates nothing.
ArtifactName NextIncome(const EncounterModel& model) {
  for (const ArtifactName income : SpecialRewardPanel::IncomeTokens) {
    if (!model.HasArtifact(income)) return income;
  }
  return ArtifactName::None;
}

void CalmTheMusic(SoundPresenter& sound) { sound.FadeIntensity(0.5F, 5); }

}  // namespace

std::vector<ArtifactModel> SpecialRewardPanel::GetLevelUpPreviews() const {
  const EncounterModel& model = Encounter().Model();
  if (!IsOverseer(model)) return {AtNextLevel(model, SlotLayout::Starter)};
  return {AtNextLevel(model, SlotLayout::OverseerStarters[0]), AtNextLevel(model, SlotLayout::OverseerStarters[1])};
}

bool SpecialRewardPanel::IsChooseOne() const { return Encounter().Model().HasRunMod(RunModName::Scarcity); }

bool SpecialRewardPanel::CanReceiveHeart() const {
  return Encounter().Model().GetIntValue(EncounterValue::Hearts) < MaxHearts;
}

// Both conditions must hold: AllowPerkReroll lifts the bar even under the run mod.
bool SpecialRewardPanel::IsRerollBarred() const {
  return Encounter().Model().HasRunMod(RunModName::ShuffledAndStrongerPilots) &&
         !DataManager::LoggerDataSO().AllowPerkReroll;
}

// A new panel starts hidden, with nothing chosen or hovered on it, so only a hide has an interaction to reset.
void SpecialRewardPanel::Hide(bool isInstant) {
  ResetRewardInteraction();
  // A hidden panel finishes no change of screen that it had begun: the phase that hid it has moved the encounter on.
  _transition.Stop();
  _screen = RewardScreen::None;
  ABottomPanel::Hide(isInstant);
}

void SpecialRewardPanel::EnterScreen(RewardScreen screen) {
  _screen = screen;
  View().OnScreenEntered(screen);
}

// The exchange clears _screen before the view hears which screen was left, so a press during the
// exit animation matches no screen.
void SpecialRewardPanel::LeaveScreen() { View().OnScreenLeft(std::exchange(_screen, RewardScreen::None)); }

// Announcing the phase again has key focus look for the new screen's items, so it waits until they are in place.
Routine SpecialRewardPanel::AnnounceAfter(float duration) {
  // If the player moves on during the wait, _screen differs from this and the late announcement is
  // dropped.
  const RewardScreen screen = _screen;
  co_await WaitForSeconds(duration * _speed);
  if (_screen == screen) Encounter().SetPhase(Phase::LegendaryDraft);
}

// Stopping the earlier routine first keeps it from entering its screen over the one that the new
// routine brings.
void SpecialRewardPanel::StartTransition(Routine transition) {
  _transition.Stop();
  _transition = Encounter().Routines().Start(std::move(transition));
}

Routine SpecialRewardPanel::SetupLevelUp(bool waitForAnimation) {
  ResetRewardInteraction();
  // A GameSpeed of 1 gives 0.62, so the full 0.7 second wait below takes about 0.43 seconds. The
  // later screens use the same speed.
  _speed = 0.8F - 0.18F * static_cast<float>(DataManager::LoggerDataSO().GameSpeed);
  EnterScreen(IsOverseer(Encounter().Model()) ? RewardScreen::OverseerLevelUp : RewardScreen::LevelUp);
  co_await AnnounceAfter(waitForAnimation ? StaggerTime + SlideTime : StaggerTime);
}

void SpecialRewardPanel::OnPressLevelUpProceed() {
  if (_screen == RewardScreen::LevelUp) TakeLevelUp(Make<LevelUpStarterArtifactTask>());
}

// Any index but 0 means the second starter, so the lookup cannot leave the array.
void SpecialRewardPanel::OnPressOverseerChoice(int index) {
  if (_screen != RewardScreen::OverseerLevelUp) return;
  TakeLevelUp(
      Make<LevelUpArtifactTask>(Encounter().Model().ArtifactSlots[SlotLayout::OverseerStarters[index == 0 ? 0 : 1]]));
}

void SpecialRewardPanel::TakeLevelUp(TaskPtr levelUp) {
  LeaveScreen();
  Encounter().Engine().QueueTask(std::move(levelUp));
  StartTransition(SetupPilotDraft());
}

Routine SpecialRewardPanel::SetupPilotDraft() {
  ResetRewardInteraction();
  co_await WaitForSeconds(LevelUpExitTime * _speed);
  EnterScreen(RewardScreen::PilotDraft);
  // The wait allows one stagger more when everything is given at once: 0.8 seconds against 0.6,
  // before the speed.
  co_await AnnounceAfter((IsChooseOne() ? 3.0F : 4.0F) * StaggerTime);
}

void SpecialRewardPanel::OnPressReceiveBudge() {
  if (IsChooseOne()) TakePilotReward(BudgeReward, 0, false);
}

void SpecialRewardPanel::OnPressReceiveChrono() {
  if (IsChooseOne()) TakePilotReward(0, ChronoReward, false);
}

void SpecialRewardPanel::OnPressReceiveHeart() {
  if (IsChooseOne() && CanReceiveHeart()) TakePilotReward(0, 0, true);
}

// At five hearts or more the heart is left out and the rest is still given.
void SpecialRewardPanel::OnPressReceiveAllButton() { TakePilotReward(BudgeReward, ChronoReward, CanReceiveHeart()); }

void SpecialRewardPanel::TakePilotReward(int budges, int chronos, bool withHeart) {
  // The reward buttons all pass through this check, and LeaveScreen follows before anything is
  // queued, so a second press cannot pay twice.
  if (_screen != RewardScreen::PilotDraft) return;
  LeaveScreen();
  TaskEngine& engine = Encounter().Engine();
  for (int i = 0; i < budges; ++i) engine.Queue<GainBudgeTask>();
  for (int i = 0; i < chronos; ++i) engine.Queue<GainRerollTask>();
  if (withHeart) engine.Queue<EncounterValueOperationTask>(EncounterValue::Hearts, Operation::Add, 1);
  StartTransition(OnProceedFromPilotDraft());
}

Routine SpecialRewardPanel::OnProceedFromPilotDraft() {
  co_await WaitForSeconds(SlideTime * _speed);
  co_await Encounter().Engine().WaitUntilIdle();  // The rewards draw before the offer does.
  // Asked only once the engine is idle, so the answer reflects what the queued tasks have done to
  // the slots.
  if (HasRoomForPower(Encounter().Model())) {
    co_await CreateNewDraft();
  } else {
    CalmTheMusic(*Encounter().Show.Sound);
    Encounter().Engine().Queue<DraftPhaseTask>();
  }
}

// Serves both the first offer and a reroll. The cross on the reroll is set anew each time, and
// TakeLegendary lifts it.
Routine SpecialRewardPanel::CreateNewDraft() {
  ResetRewardInteraction();
  _artifacts = DrawPowers(Encounter().Model(), OfferSize);
  SetRerollCrossedOut(IsRerollBarred());
  EnterScreen(RewardScreen::LegendaryDraft);
  co_await AnnounceAfter(OfferSize * StaggerTime);
}

// A second call during the exit finds no legendary screen and ends. The old names stay in
// _artifacts until the new draw, but AwaitsLegendaryChoice refuses picks while _screen is None.
Routine SpecialRewardPanel::Reroll() {
  if (_screen != RewardScreen::LegendaryDraft) co_return;
  ResetRewardInteraction();
  LeaveScreen();
  co_await WaitForSeconds(SlideTime * _speed);
  StartTransition(CreateNewDraft());
}

// While the engine is busy a reroll may have been paid for, and the offer is as good as gone.
bool SpecialRewardPanel::AwaitsLegendaryChoice() const {
  return _screen == RewardScreen::LegendaryDraft && !Encounter().Engine().IsBusy();
}

void SpecialRewardPanel::OnPressArtifactSelect(int index) {
  if (AwaitsLegendaryChoice() && index >= 0 && index < std::ssize(_artifacts)) {
    TakeLegendary(_artifacts[static_cast<std::size_t>(index)]);
  }
}

// Gives up the powers for the next income token; with every token held, the press still closes the
// offer and starts the turn.
void SpecialRewardPanel::OnPressSkipForMoney() {
  if (AwaitsLegendaryChoice()) TakeLegendary(NextIncome(Encounter().Model()));
}

// Shared end of a pick and a skip. The artifact is queued ahead of the turn's start.
void SpecialRewardPanel::TakeLegendary(ArtifactName artifact) {
  ResetRewardInteraction();
  LeaveScreen();
  SetRerollCrossedOut(false);
  CalmTheMusic(*Encounter().Show.Sound);
  if (artifact != ArtifactName::None) Encounter().Engine().Queue<CreateLegendaryArtifactTask>(artifact);
  Encounter().Engine().Queue<StartTurnTask>(true);
}

// One key for whichever screen is up. The Overseer's level-up and a pilot draft under Scarcity
// need a real choice, so there the key takes nothing and only announces the phase again.
void SpecialRewardPanel::OnSpecialRewardProceed() {
  switch (_screen) {
    case RewardScreen::LevelUp: OnPressLevelUpProceed(); break;
    case RewardScreen::PilotDraft:
      if (!IsChooseOne()) OnPressReceiveAllButton();  // Only where the screen shows its button for it.
      break;
    case RewardScreen::LegendaryDraft: OnPressSkipForMoney(); break;
    default: break;
  }
  // Once the key has taken a way on, the next screen announces the phase when its items are in place; announced now,
  // it would send the focus onto the items that are leaving.
  if (_screen != RewardScreen::None) Encounter().SetPhase(Phase::LegendaryDraft);
}

}  // namespace Trovane
