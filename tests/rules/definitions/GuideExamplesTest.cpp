// The cards that CONTRIBUTING.md makes up, word for word, and what they do. Each example stands between
// "// clang-format off" and "// clang-format on"; tests/docs-examples.sh checks that the guides show them so.

#include "rules/definitions/artifacts/Self.h"
#include "rules/definitions/invaders/Self.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/engine/ControlFlowTasks.h"
#include "support/TurnFixture.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// clang-format off
ArtifactDefinition LanternfishArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 2,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::MiniDice,
          .DiceColumnIndicatorCount = 2,
          .NestedTooltips = {Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainMiniDice(self.Value(), self)},
          .TriggerEffects = {self.OnPair().Unless(DuringMiniDice()).Run(self.Process())}};
}
// clang-format on

}  // namespace
}  // namespace Trovane::Definitions::Artifacts

namespace Trovane::Definitions::Invaders {
namespace {

// clang-format off
EntityDefinition GlowmiteEntity(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 12,
          .NestedTooltips = {Keyword::Budge},
          .ContextTags = {Tag::GainBudge},
          .OnScoreTaskList = {GainBudge(self)}};
}
// clang-format on

}  // namespace
}  // namespace Trovane::Definitions::Invaders

namespace Trovane {
namespace {

using enum EncounterValue;

/// Puts the made-up cards where a purchase would, under names that stand in for theirs.
class GuideExamples : public TurnFixture {
 protected:
  void PlaceLanternfish(int position) {
    const ArtifactID id = Model().ArtifactFactory.CreateArtifactModel(ArtifactName::None).ID;
    ArtifactModel& artifact = Model().AddModelItem(ArtifactModel(
        ArtifactName::Comet, Definitions::Artifacts::LanternfishArtifact(Definitions::Artifacts::Self(id)), id));
    Model().ArtifactIDs.Set(ArtifactName::Comet, id);
    Model().ArtifactSlots.at(position - 1) = id;
    Run<AddTriggerEffectListTask>(artifact.TriggerEffects);
  }

  void PlaceGlowmite(Coord cell) {
    const EntityID id = Model().EntityFactory.CreateEntityModel(EntityName::Migo).ID;
    Grid().SetCoordBuilt(cell, true);
    Grid().AddEntityAtCoord(id, cell);
    Model().AddModelItem(EntityModel(Definitions::Invaders::GlowmiteEntity(Definitions::Invaders::Self(id)), id));
  }
};

TEST_F(GuideExamples, TheArtifactGainsMiniDiceForAPairInItsColumnAlone) {
  PlaceLanternfish(3);
  SetDice({3, 3, 5});
  Run<ScoreDiceTask>(false);
  EXPECT_EQ(Counter(MiniDice), 2);

  SetDice({3, 5, 5});
  Run<ScoreDiceTask>(false);
  EXPECT_EQ(Counter(MiniDice), 2) << "A pair in another column";
}

TEST_F(GuideExamples, TheInvaderGainsABudgeWhenItScores) {
  Model().SetValue(BudgeToken, 0);
  PlaceGlowmite({1, 0});
  SetDice({2, 2, 4});
  Run<ScoreDiceTask>(false);
  EXPECT_EQ(Counter(BudgeToken), 1) << "Once, however many dice score it";
  EXPECT_EQ(Score(CurrentScore), BigValue(12 * 2));
}

}  // namespace
}  // namespace Trovane
