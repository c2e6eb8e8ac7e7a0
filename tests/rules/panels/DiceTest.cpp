#include <set>

#include "rules/engine/MarkerTasks.h"
#include "rules/panels/PilotPanel.h"
#include "support/TurnFixture.h"

namespace Trovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TheDice : public TurnFixture {
 protected:
  int Power(int face) { return Encounter.Tray().GetAllDicePower(true)[face]; }

  std::set<int> FacesOfManyRolls(int lowest, int highest, bool isBaseDice) {
    std::set<int> faces;
    for (int roll = 0; roll < 200; ++roll) {
      Die(0).RollDice(Model().Random, lowest, highest, false, isBaseDice);
      faces.insert(Die(0).Value());
    }
    return faces;
  }
};

TEST_F(TheDice, ABaseDieCountsAndIsAnnouncedOnlyOnceItHasLanded) {
  When(Trigger::PostTask, Note("rolled", NearestArg<RollIntoValueTask>(ArgKey::Value)), IsRunning<RollIntoValueTask>());
  Die(0).RollDice(Model().Random, 4, 4, true, true);
  Die(1).RollDice(Model().Random, 2, 2, true, false);
  Clock.RunFrame(1.1);
  EXPECT_EQ(Encounter.Tray().GetAllDicePower(false)[4], 0);
  EXPECT_EQ(Power(4), 1);
  EXPECT_THAT(TakeNotes(), IsEmpty());

  Settle();
  EXPECT_EQ(Encounter.Tray().GetAllDicePower(false)[4], 1);
  EXPECT_THAT(TakeNotes(), ElementsAre("rolled 4"));
}

TEST_F(TheDice, ACrampedGridBarsTheOuterFacesUnlessOneIsForced) {
  Model().CurrentRunMods = {RunModName::CrampedGridMod};
  EXPECT_THAT(FacesOfManyRolls(1, 6, true), ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(FacesOfManyRolls(6, 6, true), ElementsAre(6));
  Hold(ArtifactName::Shamby, 10);
  EXPECT_THAT(FacesOfManyRolls(1, 6, true), ElementsAre(2, 3, 4, 5, 7));
  EXPECT_THAT(FacesOfManyRolls(1, 6, false), ElementsAre(2, 3, 4, 5));
}

TEST_F(TheDice, ABudgeCostsATokenCracksTheDieAndWrapsOnlyWithATorpedo) {
  Model().SetValue(EncounterValue::BudgeToken, 2);
  SetDice({6, 1, 7, 3});
  EXPECT_FALSE(Die(0).BudgeUp());
  EXPECT_FALSE(Die(1).BudgeDown());
  Hold(ArtifactName::Torpedo, 7);
  EXPECT_FALSE(Die(2).BudgeDown());
  EXPECT_TRUE(Die(0).BudgeUp());
  EXPECT_FALSE(Die(1).BudgeDown()) << "The first is not paid for yet";
  Settle();
  EXPECT_FALSE(Die(0).BudgeUp());
  EXPECT_TRUE(Die(1).BudgeDown());
  Settle();
  EXPECT_FALSE(Die(3).BudgeUp()) << "No token is left";
  EXPECT_THAT(Faces(), ElementsAre(1, 6, 7, 3, 0));
  EXPECT_EQ(std::pair(Die(0).SavedValue(), Die(3).SavedValue()), std::pair(6, 3));

  for (Dice& die : Encounter.Tray().Dices()) die.UndoBudge();
  EXPECT_THAT(Faces(), ElementsAre(6, 1, 7, 3, 0));
  EXPECT_EQ(Counter(EncounterValue::BudgeToken), 2);
  EXPECT_FALSE(Die(0).IsCracked());
}

TEST_F(TheDice, TheSecondClickFreezesAndAPermanentFrostLastsUntilTheDieIsSpent) {
  SetDice({2, 5});
  Die(0).OnClick();
  EXPECT_FALSE(Die(0).IsLockedIn());
  Die(0).OnClick();
  Die(1).SetPermaFrozen(true);
  Die(1).OnMoreInfo();
  for (const int index : {0, 1}) Die(index).RollDice(Model().Random, 1, 1, false, true);
  EXPECT_THAT(Faces(), ElementsAre(2, 5, 0, 0, 0));

  Die(1).DeactivateDice();
  EXPECT_FALSE(Die(1).IsLockedIn() || Die(1).IsPermaFrozen());
}

TEST_F(TheDice, ADieJustBudgedLosesItsArrowsAndFreezesAtTheFirstClick) {
  Model().SetValue(EncounterValue::BudgeToken, 2);
  SetDice({3, 3});
  Die(0).OnClick();
  ASSERT_TRUE(Die(0).BudgeUp());
  Settle();
  EXPECT_FALSE(Die(0).IsBudgeUpShown() || Die(0).IsBudgeDownShown());
  EXPECT_TRUE(Die(1).IsBudgeUpShown());
  Die(0).OnClick();
  EXPECT_TRUE(Die(0).IsLockedIn());
}

TEST_F(TheDice, TheDangerDieIsMirroredInTheModelAndNeverFreezes) {
  Model().SetValue(EncounterValue::BudgeToken, 1);
  Model().PilotDiceNumber = 3;
  Encounter.Pilot().RestoreDice();
  Dice& die = Encounter.Pilot().DangerDice();
  die.OnMoreInfo();
  EXPECT_FALSE(die.IsLockedIn());

  die.BudgeUp();
  Settle();
  EXPECT_EQ(std::pair(Model().PilotDiceNumber, Model().PilotDiceIsCracked), std::pair(4, true));
  die.UndoBudge();
  EXPECT_EQ(std::pair(Model().PilotDiceNumber, Model().PilotDiceIsCracked), std::pair(3, false));
}

TEST_F(TheDice, TheDangerDieAimsGarusStrikeAndSetsKaiasTrap) {
  Model().PilotDiceNumber = 3;
  Encounter.Pilot().RestoreDice();
  const PilotPanel& pilot = Encounter.Pilot();
  const auto aims = [&pilot] { return std::pair(pilot.ArtilleryStrikeFace(), pilot.BoobyTrapFace()); };
  EXPECT_EQ(aims(), std::pair(0, 0));
  Hold(ArtifactName::Garu, 8);
  EXPECT_EQ(aims(), std::pair(3, 0));
  Hold(ArtifactName::Kaia, 9);
  EXPECT_EQ(aims(), std::pair(3, 3));
  Encounter.Pilot().DangerDice().DeactivateDice();
  EXPECT_EQ(aims(), std::pair(0, 0));
}

TEST_F(TheDice, StarDiceAndInvadersAddPowerOnlyWhereADieLands) {
  EXPECT_FALSE(Encounter.Tray().DoStarDiceJoinEveryFace());
  Hold(ArtifactName::Shamby, 10);
  EXPECT_TRUE(Encounter.Tray().DoStarDiceJoinEveryFace());
  Stand(EntityName::Spikebug, {0, 0});
  Stand(EntityName::Spikebug, {1, 0});
  Model().PhantomDices = {2};
  SetDice({4, 4, 7});
  Die(0).GiveRepeat(2);
  EXPECT_THAT(Encounter.Tray().GetAllDicePower(true), ElementsAre(0, 0, 4, 0, 5, 0, 0));

  Hold(ArtifactName::SuperNova, 7);
  Hold(ArtifactName::InsectumMax, 8);
  Die(2).GiveRepeat(1);
  EXPECT_THAT(Encounter.Tray().GetAllDicePower(true), ElementsAre(0, 0, 11, 0, 10, 0, 0));
}

TEST_F(TheDice, EachPowerArtifactHasItsOwnOccasion) {
  SetDice({1, 1, 2, 3});
  Model().PhantomDices = {4};
  Model().HoneySlots[1] = true;
  Hold(ArtifactName::CosmicDice, 7, {.BaseValue = 10.9F});
  Hold(ArtifactName::SugarCube, 8, {.BaseValue = 20});
  Hold(ArtifactName::LoneDragon, 9, {.BaseValue = 30});
  Hold(ArtifactName::Gravestones, 10, {.BaseValue = 40});
  Hold(ArtifactName::OmegaBot, 2, {.BaseValue = 100});
  Hold(ArtifactName::Oozone, 1, {.BaseValue = 1000});
  Hold(ArtifactName::BlobCutter, 11);
  EXPECT_THAT(Encounter.Tray().GetAllDicePower(true), ElementsAre(0, 12, 121, 31, 41, 0, 0));
  Hold(ArtifactName::Monocle, 12);
  EXPECT_EQ(Power(3), 41);

  Model().IsDuringMiniDice = true;
  EXPECT_THAT(Encounter.Tray().GetAllDicePower(true), ElementsAre(0, 2004, 2, 2, 2, 0, 0));
}

TEST_F(TheDice, EqualFacesKeepTheirOrderOnScreen) {
  SetDice({4, 3, 7});
  Encounter.Tray().UpdateDicePosition(true);
  SetDice({3});
  Encounter.Tray().UpdateDicePosition(true);
  EXPECT_THAT(Encounter.Tray().DiceVisualOrder(), ElementsAre(&Die(1), &Die(0), &Die(2)));
}

}  // namespace
}  // namespace Trovane
