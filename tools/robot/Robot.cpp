/*
 * Chooses the next move from what the encounter shows, and leaves it to the caller to apply it.
 * Choose deals first with whatever lies over the board, then with a pending selection, and only
 * then goes by the phase. Every draw comes from the one generator `_whim`, and many are skipped by
 * short-circuit, so reordering conditions changes all later choices of a seed.
 */
#include "robot/Robot.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "base/InlineList.h"
#include "rules/core/RandomPicks.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/Panels.h"

namespace Trovane {
namespace {

using enum MoveKind;

// Adds up the invaders in the column of that face, with negative ones counting against it: values
// of 5 and 3 beside a negative one of 2 give 6.
BigValue AttackUnder(int face, const EncounterModel& model) {
  BigValue attack;
  for (const Coord cell : model.GridModel.GetCoordsInValueColumn(face)) {
    if (const auto id = model.GridModel.TryGetEntityAtCoord(cell)) {
      const EntityModel& invader = model.GetEntity(*id);
      attack += invader.IsNegative ? -invader.GetCurrentValue(model) : invader.GetCurrentValue(model);
    }
  }
  return attack;
}

/// What `AttackUnder` says of each face, worked out once: the robot weighs a column for every die that could land in
/// it, and the board stays as it is while the robot thinks.
class AttackByFace {
 public:
  explicit AttackByFace(const EncounterModel& model) : _model(model) {}

  BigValue Under(int face) {
    // A face outside the table is worked out afresh each time instead of being looked up.
    if (face < 0 || face >= std::ssize(_known)) return AttackUnder(face, _model);
    std::optional<BigValue>& known = _known[static_cast<std::size_t>(face)];
    if (!known) known = AttackUnder(face, _model);
    return *known;
  }

 private:
  const EncounterModel& _model;
  // A die shows 1 to 6, and a budge can take it one beyond either end.
  std::array<std::optional<BigValue>, ColumnCount + 2> _known;
};

// False for an item that is no artifact, and for the None artifact, which marks an empty slot.
bool HoldsArtifact(const ID& item, const EncounterModel& model) {
  const auto* artifact = model.GetModelItem<ArtifactModel>(item);
  return artifact != nullptr && artifact->ArtifactName != ArtifactName::None;
}

}  // namespace

std::optional<Move> Robot::Choose(EncounterController& encounter) {
  if (encounter.Tips().IsShowingTip()) return Move{CloseTip};
  if (const auto& stars = encounter.Constellations(); stars.IsShowing()) {
    return Move{stars.IsUnlockConstellationTipActive() ? DismissConstellationTip : UncoverConstellations};
  }
  // Comes before the busy check, or a target asked for while tasks are still running would be
  // answered with no move.
  if (encounter.Selection().IsSelecting()) return ChooseTarget(encounter);
  if (encounter.Engine().IsBusy()) return std::nullopt;

  switch (encounter.CurrentPhase()) {
    case Phase::Player: return ChooseWithDice(encounter);
    case Phase::Draft: return ChooseInShop(encounter);
    case Phase::LegendaryDraft: return ChooseReward(encounter);
    case Phase::FinalBossDraft: return Move{TakeStarCard, AnyIndex(encounter.BossDraft().StarCards().size())};
    default: return ChooseAfterTribute(encounter);
  }
}

Move Robot::ChooseTarget(EncounterController& encounter) {
  std::vector<ID>& candidates = _candidates;
  encounter.Selection().Candidates(candidates);
  if (candidates.empty() || OneIn(20)) return {CancelPick};

  const auto wouldReplace = [&](const ID& item) { return HoldsArtifact(item, encounter.Model()); };
  // While something is being spawned, targets that hold an artifact are dropped nine times in ten.
  // The `all_of` test makes sure that at least one candidate is left to pick from.
  if (encounter.Selection().IsSpawning && !std::ranges::all_of(candidates, wouldReplace) && !OneIn(10)) {
    std::erase_if(candidates, wouldReplace);
  }
  return {.Kind = Pick, .Target = PickRandom(candidates, _whim)};
}

Move Robot::ChooseWithDice(EncounterController& encounter) {
  const EncounterModel& model = encounter.Model();
  const auto dice = encounter.Tray().GetActiveDices();
  if (dice.empty() || OneIn(6)) return {Launch};
  // The odds apply to what the lines above let through: a freeze comes up in 5/6 of 1/12 of the
  // calls, about 7%.
  if (OneIn(12)) return {FreezeDie, PickRandom(dice, _whim)->Index()};
  if (model.GetIntValue(EncounterValue::ChronoToken) > 0 && OneIn(6)) return {Reroll};
  if (const Dice& danger = encounter.Pilot().DangerDice(); danger.IsActive() && OneIn(8)) {
    return {OneIn(2) ? BudgeUp : BudgeDown, danger.Index()};
  }

  AttackByFace attacks(model);
  for (const Dice* die : dice) {
    const BigValue attack = attacks.Under(die->Value());
    // Only a strictly better column is worth a budge. A die on 3 with an attack of 10 moves up to
    // a 12 on 4, and at the next call does not go back, because 10 is not more than 12. Dice are
    // tried in tray order, up before down, and the first gain is taken without comparing the rest.
    if (die->CanPreviewBudgeUp() && attacks.Under(die->Value() + 1) > attack) return {BudgeUp, die->Index()};
    if (die->CanPreviewBudgeDown() && attacks.Under(die->Value() - 1) > attack) return {BudgeDown, die->Index()};
  }
  return {Launch};
}

Move Robot::ChooseInShop(EncounterController& encounter) {
  DraftPanel& shop = encounter.Draft();
  InlineList<int, DraftPanel::SlotCount> affordable;
  for (const DraftChoice& card : shop.DraftChoices()) {
    if (card.IsActive() && card.CanBuy()) affordable.push_back(card.Index());
  }
  // Any slot may come up here, whether or not its card is active.
  if (OneIn(15)) return {FreezeCard, AnyIndex(DraftPanel::SlotCount)};
  if (encounter.Model().GetIntValue(EncounterValue::ChronoToken) > 0 && OneIn(10)) return {Reroll};
  if (!affordable.empty() && !OneIn(12)) return {Buy, PickRandom(affordable, _whim)};
  return {shop.GetSkipOffer() && OneIn(2) ? SkipTurns : LeaveShop};
}

std::optional<Move> Robot::ChooseReward(EncounterController& encounter) {
  const SpecialRewardPanel& rewards = encounter.Rewards();
  if (OneIn(8)) return Move{Reroll};
  switch (rewards.Screen()) {
    case RewardScreen::LevelUp: return Move{LevelUp};
    case RewardScreen::OverseerLevelUp: return Move{LevelUpPartner, AnyIndex(2)};
    case RewardScreen::PilotDraft:
      return Move{rewards.IsChooseOne() ? PickRandom(std::array{TakeBudges, TakeChronos, TakeHeart}, _whim)
                                        : TakeAllRewards};
    case RewardScreen::LegendaryDraft:
      // The check for an empty offer keeps AnyIndex from being asked to choose among none.
      if (rewards.Artifacts().empty() || OneIn(6)) return Move{TakeIncome};
      return Move{TakePower, AnyIndex(rewards.Artifacts().size())};
    case RewardScreen::None: break;
  }
  // No reward screen is up, so there is no move to make.
  return std::nullopt;
}

std::optional<Move> Robot::ChooseAfterTribute(EncounterController& encounter) {
  switch (encounter.Result().Screen()) {
    case ResultScreen::Green:
    case ResultScreen::Red:
    case ResultScreen::GameOver: return Move{LeaveResult};
    case ResultScreen::Victory:
      // With no endless mode on offer the coin is not tossed, and the run is left.
      return Move{encounter.Victory().IsEndlessOffered() && OneIn(2) ? GoEndless : LeaveWonRun};
    default: return std::nullopt;
  }
}

}  // namespace Trovane
