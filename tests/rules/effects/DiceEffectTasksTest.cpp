/*
 * Sets up exact dice throws and checks what tasks make of them: freezing, echo dice, and payments
 * to artifacts, invaders and counters. A face from 1 to 6 names the column of the same position,
 * while a star belongs to no column of its own. Echo dice live in the model's PhantomDices, apart
 * from the tray, so Throw leaves them untouched and a test must set them itself.
 */
#include "rules/effects/DiceEffectTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/panels/DicePanel.h"
#include "support/WatchingFixture.h"

namespace Trovane {
namespace {

using enum ArtifactName;
using testing::ElementsAre;

constexpr int Star = Dice::StarFace;

class DiceEffectTasksTest : public WatchingFixture {
 protected:
  DicePanel& Tray() { return Encounter.Tray(); }

  /// The rest of the dice are out of play.
  void Throw(const std::vector<int>& faces) {
    for (Dice& die : Tray().Dices()) {
      // Every die is switched off first, or dice from an earlier, longer throw would stay in play
      // after a shorter one.
      die.DeactivateDice();
      if (die.Index() < std::ssize(faces)) die.SetDiceTo(faces[die.Index()], false);
    }
    Settle();
  }

  /// The positions of the artifacts that the task gives experience to, in order.
  template <class T>
  std::vector<int> FedBy() {
    // Records appear only if the caller has set Watch on GiveArtifactXPTask with ModelID
    // beforehand.
    Run<T>(1);
    std::vector<int> positions;
    for (const ArtifactID id : TakeRecords<ArtifactID>()) positions.push_back(Model().GetArtifactPosition(id));
    return positions;
  }

  std::vector<int> FrozenForGood() {
    std::vector<int> indices;
    for (const Dice& die : Tray().Dices()) {
      if (die.IsPermaFrozen()) indices.push_back(die.Index());
    }
    return indices;
  }
};

TEST_F(DiceEffectTasksTest, OnlyTheChosenDiceFreezeForGood) {
  Throw({1, 2, 3});
  // -1 and DiceCount lie just outside the valid indices and must be ignored.
  for (const int index : {-1, 1, DicePanel::DiceCount}) Run<PermafreezeDiceTask>(index);
  EXPECT_THAT(FrozenForGood(), ElementsAre(1));
  Run<PermaFreezeAllDiceTask>();
  EXPECT_THAT(FrozenForGood(), ElementsAre(0, 1, 2));
}

TEST_F(DiceEffectTasksTest, APreviewLeavesTheTrayAlone) {
  Throw({1, 2, 3});
  // The tasks run on a clone of the engine, so dice must neither freeze nor switch on in the real
  // tray. Running HydraHeadTask on the engine itself afterwards shows that it does have an effect.
  const auto preview = Engine().Clone();
  Encounter.Routines().Start(
      preview->ProcessTaskList({Make<PermafreezeDiceTask>(0), Make<PermaFreezeAllDiceTask>(), Make<HydraHeadTask>()}));
  Settle();
  EXPECT_THAT(FrozenForGood(), ElementsAre());
  EXPECT_FALSE(Tray().IsSlotActive(4));

  Run<HydraHeadTask>();
  EXPECT_TRUE(Tray().IsSlotActive(4));
}

TEST_F(DiceEffectTasksTest, EchoDiceAreCappedByFaceAndDeferredDuringScoring) {
  // Of three requests for each face, 3 gets in twice and 5 once, which gives the order 3, 5, 3.
  for (int i = 0; i < 3; ++i) Run({Make<SpawnEchoDiceInColumnTask>(3), Make<SpawnEchoDiceInColumnTask>(5, true)});
  Encounter.SetPhase(Phase::Scoring);
  // During scoring the die goes to the next turn's list, even though the current list already
  // holds two of that face.
  Run<SpawnEchoDiceInColumnTask>(3, true);
  EXPECT_THAT(Model().PhantomDices, ElementsAre(3, 5, 3));
  EXPECT_THAT(Model().NextTurnPhantomDices, ElementsAre(3));
}

TEST_F(DiceEffectTasksTest, HolySodaDrinksTheEchoesOfItsOwnFace) {
  Model().PhantomDices = {2, 4, 2, 2};
  // Three of the four echoes show 2, so the soda acts three times and uses them up, leaving the 4.
  Run<HolySodaTask>(HoldWatched(2, HolySoda).ID, 2);
  EXPECT_THAT(TakeRecords<ArtifactName>(), ElementsAre(HolySoda, HolySoda, HolySoda));
  EXPECT_THAT(Model().PhantomDices, ElementsAre(4));
}

TEST_F(DiceEffectTasksTest, DiceFeedTheArtifactsOfTheirColumns) {
  Watch<GiveArtifactXPTask>(ArgKey::ModelID);
  Model().PhantomDices = {4, 4, Star};
  EXPECT_THAT(FedBy<PhantomTask>(), ElementsAre(4, 4));

  Throw({2, 2, 6, 6, 1});
  EXPECT_THAT(FedBy<KrakenTask>(), ElementsAre(6, 1));
  Throw({2, 2, 6, Star});
  EXPECT_THAT(FedBy<KrakenTask>(), ElementsAre());
  // The throw stays the same, so holding Shamby is the one change that lets it feed columns 2 and
  // 4.
  Hold(Shamby, 10);
  EXPECT_THAT(FedBy<KrakenTask>(), ElementsAre(2, 4));
}

TEST_F(DiceEffectTasksTest, AnEclipsePaysForEachStar) {
  Hold(Shamby, 10, {.ArtifactType = ArtifactType::Starter, .BaseValue = 2});
  const ArtifactModel& column = Hold(Comet, 1);
  const EntityModel& invader = Place({0, 0}, EntityName::Migo, 100);
  Model().SetValue(EncounterValue::ChronoToken, 0);
  Throw({Star, 1, 2});
  Run<EclipseTask>();
  EXPECT_EQ(invader.AddedValue, 0);

  Hold(GammaRay, 7, {.ArtifactType = ArtifactType::Power});
  Model().PhantomDices = {Star};
  // The echo adds a second star. Over both runs 1 + 2 = 3 stars pay 3 chrono tokens and 3 x 2 = 6
  // experience. GammaRay is held for this run alone, and 10 percent for each of two stars takes
  // 100 to 110 and then 121.
  Run<EclipseTask>();
  EXPECT_EQ(Counter(EncounterValue::ChronoToken), 3);
  EXPECT_EQ(column.CurrentXP, 6);
  EXPECT_EQ(invader.AddedValue.ToInt(), 21);
}

TEST_F(DiceEffectTasksTest, TheQuestNeedsEveryDieInOneEmptyColumn) {
  const ArtifactID lock = HoldWatched(7, PerkLocked1).ID;
  Place({4, 0});
  // Stars fit any column, even when there is nothing else. 3 with 4 spans two columns, and 5 fails
  // because an invader stands at x 4, the column of that face.
  const std::vector<std::pair<std::vector<int>, bool>> cases{
      {{3, Star, 3}, true}, {{Star, Star}, true}, {{3, 4}, false}, {{5, 5}, false}};
  for (const auto& [faces, opens] : cases) {
    Throw(faces);
    Run<NoScoreTurnQuestTask>(lock);
    // Taking the records in every round also clears them, so one case cannot pass on the strength
    // of another.
    EXPECT_EQ(!TakeRecords<ArtifactName>().empty(), opens) << testing::PrintToString(faces);
  }
}

}  // namespace
}  // namespace Trovane
