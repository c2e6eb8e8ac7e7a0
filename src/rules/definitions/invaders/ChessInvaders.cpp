// The Grandmaster's invaders.

#include "rules/definitions/invaders/Self.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/AttackBoostTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/SacrificeTasks.h"

namespace Trovane::Definitions::Invaders {
namespace {

// Capture is listed first and the mult second, so the piece is taken before the reward is given.
// The work is in OnBuyTaskList, which ties it to the purchase and not to scoring.
EntityDefinition BishopEntity(Self self) {
  return {.Rarity = Uncommon,
          .Cost = 1,
          .BaseValue = 15,
          .CommanderUnique = CommanderName::Grandmaster,
          .NestedTooltips = {Keyword::Capture, Keyword::GlobalMult},
          .ContextTags = {Tag::OnBoughtOnSpawn},
          .OnBuyTaskList = {Make<CaptureTask>(self), GainMult(6, self)}};
}

// The 3 given to Recharging and the 3 in PayCharge have to agree: a higher price than the charge
// it can hold could never be paid. It starts at 0, so the first payout has to wait for three
// charges. The boost is 100 percent, which turns 30 attack into 60, and isChess limits it to chess
// units.
EntityDefinition KingEntity(Self self) {
  return Recharging(3, /*startingCharge=*/0,
                    {.Rarity = Legendary,
                     .BaseValue = 30,
                     .CommanderUnique = CommanderName::Grandmaster,
                     .ContextHighlight = Tag::ChessUnits,
                     .NestedTooltips = {Keyword::Charge},
                     .ContextTags = {Tag::HasCharge},
                     .OnScoreCostTaskList = {self.PayCharge(3)},
                     .OnScoreTaskList = {Make<IncreaseAttackOfAllUnitsByPercentTask>(self, 100, /*isChess=*/true)}});
}

// After the capture come three single shield tasks, each picking its own random invader, and not
// one task with a count of three.
EntityDefinition KnightEntity(Self self) {
  return {.Rarity = Uncommon,
          .Cost = 1,
          .BaseValue = 15,
          .CommanderUnique = CommanderName::Grandmaster,
          .NestedTooltips = {Keyword::Capture, Keyword::Shield},
          .ContextTags = {Tag::OnBoughtOnSpawn},
          .OnBuyTaskList = {Make<CaptureTask>(self), Make<GiveRandomInvaderShieldTask>(),
                            Make<GiveRandomInvaderShieldTask>(), Make<GiveRandomInvaderShieldTask>()}};
}

// PawnTask sits in SpawnTaskList, where the capturing pieces use OnBuyTaskList.
EntityDefinition PawnEntity(Self self) {
  return {.Rarity = Common,
          .Cost = 1,
          .BaseValue = 10,
          .CommanderUnique = CommanderName::Grandmaster,
          .ContextTags = {Tag::OnBoughtOnSpawn},
          .SpawnTaskList = {Make<PawnTask>(self)}};
}

// The invader's column is used as an artifact position, so the Queen triggers the artifact that
// lines up with the column she is in.
EntityDefinition QueenEntity(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 30,
          .CommanderUnique = CommanderName::Grandmaster,
          .NestedTooltips = {Keyword::Capture, Keyword::Trigger},
          .ContextTags = {Tag::OnBoughtOnSpawn},
          .OnBuyTaskList = {Make<CaptureTask>(self), Make<ForceTriggerArtifactAtPositionTask>(self.Column(), self)}};
}

// The gain is self.Value() and not a literal, so it follows BaseValue: at 20, the Rook gains 20.
EntityDefinition RookEntity(Self self) {
  return {.Rarity = Rare,
          .Cost = 1,
          .BaseValue = 20,
          .CommanderUnique = CommanderName::Grandmaster,
          .NestedTooltips = {Keyword::Capture},
          .ContextTags = {Tag::OnBoughtOnSpawn},
          .OnBuyTaskList = {Make<CaptureTask>(self), self.GainAttack(self.Value())}};
}

// The rows are constant data that name the builders; a piece without a row cannot be reached from
// outside.
constexpr Entry Entries[] = {
    {EntityName::Bishop, BishopEntity}, {EntityName::King, KingEntity},   {EntityName::Knight, KnightEntity},
    {EntityName::Pawn, PawnEntity},     {EntityName::Queen, QueenEntity}, {EntityName::Rook, RookEntity},
};

}  // namespace

// It returns a view of the static table, so callers must not expect a copy.
std::span<const Entry> ChessInvaders() { return Entries; }

}  // namespace Trovane::Definitions::Invaders
