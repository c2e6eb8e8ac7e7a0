/*
 * Tests the conditions that look at the dice, mostly while real scoring tasks run. A note is
 * hooked to the moment before a task, guarded by the condition under test; the test then scores
 * some dice and reads back which notes were taken and in what order. Conditions that need no
 * running task are asked directly. Star dice and echoes are set up as phantom dice on the model.
 */
#include "rules/encounter/DiceConditions.h"
#include "rules/encounter/DraftTasks.h"
#include "rules/encounter/PanelValues.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/panels/DraftPanel.h"
#include "rules/panels/PilotPanel.h"
#include "support/TurnFixture.h"

namespace Trovane {
namespace {

using enum ArtifactName;
using testing::ElementsAre;
using testing::IsEmpty;

class DiceConditions : public TurnFixture {
 protected:
  /// The fewest dice with which a column's scoring meets the condition.
  int DiceNeededFor(const ConditionPtr& condition) {
    // Tries one die, then two, and so on, and stops at the first count that leaves a note. A
    // result of 0 means that no count up to the full tray was enough.
    for (int dice = 1; dice <= DicePanel::DiceCount; ++dice) {
      const EncounterModel before = Model();
      When(Trigger::PreTask, Note("met"), condition);
      Run<ScoreColumnTask>(1, dice, 1);
      // The model is put back before the early return, so a successful try leaves no trace either,
      // and the next condition is measured from the same state.
      Model() = before;
      if (!TakeNotes().empty()) return dice;
    }
    return 0;
  }

  /// Notes the face of each invader's column when the invader scores while the condition holds.
  void WatchInvaders(const ConditionPtr& condition) {
    // With an invader in each column, any column that scores can leave a note. The hook also fires
    // ahead of other tasks, so the condition narrows it to the invader's own scoring. The note
    // gets the current face appended, as in "column 2".
    for (int column = 0; column < ColumnCount; ++column) Stand(EntityName::Migo, {column, 0});
    When(Trigger::PreTask, Note("column", CounterOf(EncounterValue::CurrentActivation)),
         AllOf({IsRunning<ScoreEntityTask>(), condition}));
  }

  template <class T>
  bool Holds() {
    // Asks a newly made condition at once, without starting a task for it.
    return Make<T>()->IsSatisfied(Engine());
  }
};

TEST_F(DiceConditions, ArtifactsAndStarDiceMakeSetsSmaller) {
  struct Case {
    std::vector<ArtifactName> Artifacts;
    int Stars;
    bool IsMini;
    std::array<int, 3> PairTripleQuadruple;
  };
  // Shamby takes one die off each set per star die, down to one: with one star 2, 3, 4 become 1,
  // 2, 3, and with four stars all become 1. BrokenLens lets a triple be had for the dice of a
  // pair, Monocle makes a single die a pair, and neither touches the quadruple. During mini dice
  // Shamby and Monocle have no effect while BrokenLens still works.
  const std::vector<Case> cases{
      {{}, 1, false, {2, 3, 4}},
      {{Monocle}, 0, false, {1, 3, 4}},
      {{BrokenLens}, 0, false, {2, 2, 4}},
      {{BrokenLens, Monocle}, 0, false, {1, 1, 4}},
      {{Shamby}, 1, false, {1, 2, 3}},
      {{Shamby}, 4, false, {1, 1, 1}},
      {{Shamby, BrokenLens}, 1, false, {1, 1, 3}},
      {{Shamby, Monocle}, 2, true, {2, 3, 4}},
      {{Shamby, Monocle, BrokenLens}, 2, true, {2, 2, 4}},
  };
  const EncounterModel start = Model();
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(test.Artifacts) << ", " << test.Stars << " star dice"
                                    << (test.IsMini ? ", mini dice" : ""));
    // Each case starts from the same model, otherwise the artifacts of earlier cases would pile
    // up.
    Model() = start;
    for (int position = 7; const ArtifactName name : test.Artifacts) Hold(name, position++);
    Model().PhantomDices.assign(test.Stars, Dice::StarFace);
    Model().IsDuringMiniDice = test.IsMini;
    // An argument left empty names no face, so a set in any column counts.
    const std::array needed{DiceNeededFor(Make<PairOfDiceCondition>(Arg())),
                            DiceNeededFor(Make<TripleOfDiceCondition>(Arg())),
                            DiceNeededFor(Make<QuadrupleOfDiceCondition>(Arg()))};
    EXPECT_EQ(needed, test.PairTripleQuadruple);
  }
}

TEST_F(DiceConditions, AFaceTiesASetToItsColumnAndIsNeededToNameOne) {
  When(Trigger::PreTask, Note("pair of twos"), Make<PairOfDiceCondition>(2));
  When(Trigger::PreTask, Note("pair of fives"), Make<PairOfDiceCondition>(5));
  When(Trigger::PreTask, Note("five"), Make<ScoreColumnCondition>(5));
  When(Trigger::PreTask, Note("no column"), Make<ScoreColumnCondition>(Arg()));
  SetDice({2, 5, 2});
  Run<ScoreDiceTask>(false);
  // Column 2 has two dice and column 5 has one, so the pair of fives stays silent while the plain
  // face condition speaks. Without a face that plain condition matches no column at all, unlike
  // the sets.
  EXPECT_THAT(TakeNotes(), ElementsAre("pair of twos", "five"));
}

TEST_F(DiceConditions, OnlyTheDuringFormsReachIntoAColumnsScoring) {
  WatchInvaders(Make<IsDuringPairOfDiceCondition>(Arg()));
  const ConditionPtr isInvader = IsRunning<ScoreEntityTask>();
  When(Trigger::PreTask, Note("triple"), AllOf({isInvader, Make<IsDuringTripleOfDiceCondition>(Arg())}));
  When(Trigger::PreTask, Note("plain pair"), AllOf({isInvader, Make<PairOfDiceCondition>(Arg())}));
  SetDice({2, 2, 4, 4, 4});
  Model().PhantomDices = {6};
  Run<ScoreDiceTask>(false);
  // Column 4 with three dice counts as a pair as well as a triple, and the single phantom die on 6
  // as neither. The plain pair is missing because it does not hold while an invader inside the
  // column is scoring.
  EXPECT_THAT(TakeNotes(), ElementsAre("column 2", "column 4", "triple"));

  // The dice still show a triple of fours, but the invader is scored outside any column, so the
  // forms that look at the surrounding column find nothing.
  Run<ScoreEntityTask>(InvaderAt({3, 0}).ID);
  EXPECT_THAT(TakeNotes(), IsEmpty()) << "No column is being scored";
}

TEST_F(DiceConditions, TheFirstDieMarksItsColumn) {
  WatchInvaders(Make<IsDuringFirstDiceScoringCondition>());
  SetDice({5, 1, 3});
  Run<ScoreDiceTask>(false);
  // First means first in the tray and not lowest face: column 5 is marked although 1 and 3 were
  // rolled too.
  EXPECT_THAT(TakeNotes(), ElementsAre("column 5"));
}

TEST_F(DiceConditions, TheKrakensDiceMarkTheirColumns) {
  WatchInvaders(Make<IsDuringKrakenScoringCondition>());
  SetDice({1, 2, 3, 6, 2});
  Run<ScoreDiceTask>(false);
  // The marked faces are those of the last two of the five dice, 6 and 2, noted in column order.
  EXPECT_THAT(TakeNotes(), ElementsAre("column 2", "column 6"));
}

TEST_F(DiceConditions, MinCountsAPairByAnyMeans) {
  SetDice({1, 2, 3});
  EXPECT_TRUE(Holds<MinArtifactCondition>());
  for (const int echo : {3, Dice::StarFace}) {
    Model().PhantomDices = {echo};
    EXPECT_FALSE(Holds<MinArtifactCondition>()) << echo;
  }
  // The echo has to go first, or it would still make the pair and hide whether Monocle does so
  // alone.
  Model().PhantomDices.clear();
  Hold(Monocle, 7);
  EXPECT_FALSE(Holds<MinArtifactCondition>());
}

TEST_F(DiceConditions, TheTrapSpringsOnTheFaceOfThePilotsDie) {
  SetDice({1, 2, 3});
  EXPECT_FALSE(Holds<BoobyTrapCondition>()) << "Dice that are out of play match nothing";
  // Only the face decides: 4 is not among 1, 2 and 3, while 3 is.
  Encounter.Pilot().DangerDice().SetDiceTo(4, false);
  EXPECT_FALSE(Holds<BoobyTrapCondition>());
  Encounter.Pilot().DangerDice().SetDiceTo(3, false);
  EXPECT_TRUE(Holds<BoobyTrapCondition>());
}

TEST_F(DiceConditions, FrozenDiceAndFrozenCardsAreCountedApart) {
  SetDice({1, 2, 3});
  Die(0).OnMoreInfo();
  Die(2).OnMoreInfo();
  // The cards exist once the draft phase has run, so the dice are frozen before it and the card
  // after it.
  Run<DraftPhaseTask>();
  Encounter.Draft().GetChoice(4).OnPressLocked();
  Run({Note("dice", Make<AmountOfFrozenDiceValue>()), Note("cards", Make<AmountOfFrozenItemsValue>())});
  EXPECT_THAT(TakeNotes(), ElementsAre("dice 2", "cards 1"));
}

}  // namespace
}  // namespace Trovane
