/*
 * Plays the encounter screen and checks how the artifact slots show what the rules do: cards,
 * marks, highlights, tooltips, sounds and floating icons. Tests change the game by queueing tasks
 * on the engine, let time pass so that the view can follow, and then look at the nodes on the
 * screen. Positions in the slot views and in the model's slot list match. Where an animation is
 * the subject, the time that passes is chosen to fall inside it.
 */
#include <algorithm>
#include <tuple>

#include <gmock/gmock.h>

#include "harness/Player.h"
#include "rules/core/DataManager.h"
#include "rules/core/SlotLayout.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/encounter/EncounterController.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/SelectionController.h"
#include "rules/engine/SelectionTask.h"
#include "rules/engine/Vocabulary.h"
#include "screens/common/SoundPlayer.h"
#include "screens/encounter/EncounterScene.h"
#include "screens/presentation/TooltipView.h"
#include "screens/presentation/cards/ArtifactSlots.h"
#include "stage/Particles.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

class ArtifactSlotsTest : public PlayFixture {
 protected:
  ArtifactSlotsTest() {
    // Set before the scene opens, so that it starts with the tutorial and these tips already
    // counted as seen.
    DataManager::LoggerDataSO().IsTutorialComplete = true;
    DataManager::LoggerDataSO().TipsPlayed = {TipName::TipTrigger, TipName::TipMult};
    Open(SceneName::EncounterScene);
    Advance(5);
  }

  EncounterScene& Screen() { return Find<EncounterScene>(); }
  ArtifactSlotView& Slot(int index) { return *Find<ArtifactSlots>().Views()[index]; }

  // Queues a task and lets enough time pass for the view to catch up. A test that wants to see the
  // middle of an animation queues the task itself.
  template <class Task>
  void Do(auto... arguments) {
    Screen().Encounter().Engine().Queue<Task>(arguments...);
    Advance(1.5);
  }

  // The task is given slot + 1, while the model is read at slot: slot 0 is passed on as 1. The ID
  // is read from the model after the wait, because the task has to run first.
  ArtifactID Give(ArtifactName name, int slot) {
    Do<CreateArtifactTask>(name, slot + 1);
    return Screen().Encounter().Model().ArtifactSlots[slot];
  }

  // Ignores images that are hidden themselves or sit under a hidden parent, so a picture that is
  // merely kept ready does not count.
  static bool ShowsPicture(Node& node, std::string_view name) {
    return std::ranges::any_of(node.FindAll<Image>(), [&](const Image* image) {
      return image->IsActiveInHierarchy() && image->PictureName() == name;
    });
  }
};

TEST_F(ArtifactSlotsTest, CardsFollowTheirArtifactsThroughASwap) {
  const ArtifactID firewall = Give(ArtifactName::Firewall, 0);
  const ArtifactID ocarina = Give(ArtifactName::Ocarina, 5);
  // Raises the level before the swap, so that the test can tell whether the level label travels
  // with the card or stays with the slot.
  Do<LevelUpArtifactTask>(firewall);
  Do<SwapArtifactTask>(firewall, ocarina);

  EXPECT_TRUE(ShowsPicture(Slot(0), "artifacts/Ocarina"));
  EXPECT_TRUE(ShowsPicture(Slot(5), "artifacts/Firewall"));
  EXPECT_TRUE(ShowsPicture(Slot(5), "icons/Die6"));
  EXPECT_FALSE(Slot(0).Card().Find<Label>()->IsActiveInHierarchy());
  EXPECT_TRUE(Slot(5).Card().Find<Label>()->IsActiveInHierarchy());
  EXPECT_EQ(Slot(5).Card().Find<Label>()->Text(), "Lv2");
}

TEST_F(ArtifactSlotsTest, DestroyingAHoveredArtifactClearsItsHighlightsAndTooltip) {
  Give(ArtifactName::Ocarina, 0);
  const ArtifactID universe = Give(ArtifactName::Universe, 6);
  Player(*this).PointAt(Slot(6));
  // The ribbon sits on slot 0 while the pointer is on slot 6. Destroying the hovered artifact
  // therefore has to clean up a highlight on another slot too.
  const Line& ribbon = *Slot(0).Find<Line>();
  ASSERT_TRUE(ribbon.IsActive());
  ASSERT_EQ(Screen().TooltipOwner(), &Slot(6));

  Do<DestroyArtifactTask>(universe);
  EXPECT_TRUE(Slot(6).IsEmpty());
  EXPECT_FALSE(ribbon.IsActive());
  EXPECT_EQ(Screen().CurrentlyShowingTooltip(), nullptr);
}

TEST_F(ArtifactSlotsTest, AnArtifactThatAnotherPanelShowsStillBreaksWithASoundAndSparks) {
  const ArtifactID pilots = Give(ArtifactName::Universe, SlotLayout::Pilot);
  const int strikes = SoundPlayer::TimesPlayed(SoundName::P_StrikeTile);
  // Queued without Do, because the sparks are looked for after a tenth of a second and not after
  // the long wait.
  Screen().Encounter().Engine().Queue<DestroyArtifactTask>(pilots);
  Advance(0.1);
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_StrikeTile), strikes + 1);
  EXPECT_NE(Slot(SlotLayout::Pilot).Find<Particles>(), nullptr);
}

TEST_F(ArtifactSlotsTest, AHoveredCardWearsItsFrameUntilThePointerLeaves) {
  Give(ArtifactName::Ocarina, 0);
  Give(ArtifactName::Universe, 6);
  Player player(*this);
  player.PointAt(Slot(6));
  EXPECT_TRUE(Slot(6).Card().HoverFrame().IsActiveInHierarchy());
  player.PointAt(Slot(0));
  EXPECT_FALSE(Slot(6).Card().HoverFrame().IsActiveInHierarchy());
  EXPECT_TRUE(Slot(0).Card().HoverFrame().IsActiveInHierarchy());
  // Slot 3 is empty, so the frame has to go from slot 0 without appearing anywhere else.
  player.PointAt(Slot(3));
  EXPECT_FALSE(Slot(0).Card().HoverFrame().IsActiveInHierarchy());
  EXPECT_FALSE(Slot(3).Card().HoverFrame().IsActiveInHierarchy()) << "An empty slot has no card to frame";
}

TEST_F(ArtifactSlotsTest, OverlappingBlockedFlashesKeepTheMarkUntilTheLastEnds) {
  const ArtifactID ocarina = Give(ArtifactName::Ocarina, 0);
  Find<ArtifactSlots>().OnBlocked(ocarina);
  Advance(0.2);
  // The second flash starts 0.2 seconds after the first. At 0.6 seconds the first is over and the
  // second is 0.4 old, so the marks must still show; at 0.8 both have ended. An end of the first
  // flash that simply hid the marks would fail the earlier check.
  Find<ArtifactSlots>().OnBlocked(ocarina);
  Advance(0.4);
  EXPECT_TRUE(ShowsPicture(Slot(0), "icons/Sun"));
  EXPECT_TRUE(ShowsPicture(Slot(0), "icons/Moon"));
  Advance(0.2);
  EXPECT_FALSE(ShowsPicture(Slot(0), "icons/Sun"));
  EXPECT_FALSE(ShowsPicture(Slot(0), "icons/Moon"));
}

TEST_F(ArtifactSlotsTest, FourMarksCountDiceAndTheFifthIsTheSpecialOne) {
  Give(ArtifactName::Ocarina, 0);
  struct Case {
    int Count;
    int Dice;
    bool IsSpecial;
  };
  // A count of -1 shows the special mark alone, while 5 keeps its four dice and adds the special
  // mark to them.
  for (const auto [count, dice, isSpecial] :
       {Case{-1, 0, true}, Case{0, 0, false}, Case{3, 3, false}, Case{4, 4, false}, Case{5, 4, true}}) {
    SCOPED_TRACE(count);
    // The second argument picks the die face, which is why the marks are counted as Die2 pictures.
    Slot(0).Card().SetDiceIndicator(count, 2);
    Advance(0.1);
    EXPECT_EQ(std::ranges::count_if(Slot(0).Card().FindAll<Image>(),
                                    [](const Image* image) { return image->PictureName() == "icons/Die2"; }),
              dice);
    EXPECT_EQ(ShowsPicture(Slot(0).Card(), "icons/Star"), isSpecial);
  }
}

TEST_F(ArtifactSlotsTest, ABudgeOrChronoGainRisesAsOneIconAndMiniDiceAsOneEach) {
  const ArtifactID ocarina = Give(ArtifactName::Ocarina, 0);
  // The gain is 3 in all three cases; just the mini dice turn it into as many icons.
  for (const auto [token, picture, icons] : {std::tuple{EncounterValue::BudgeToken, "icons/Budge", 1},
                                             std::tuple{EncounterValue::ChronoToken, "icons/Chrono", 1},
                                             std::tuple{EncounterValue::MiniDice, "icons/MiniDice", 3}}) {
    Find<ArtifactSlots>().StartFloatingTokensAtArtifact(ocarina, token, 3);
    // Short enough to find the icons still rising.
    Advance(0.35);
    // Looks at the slot's direct children alone, so that pictures inside the card are not counted.
    EXPECT_EQ(std::ranges::count_if(Slot(0).Children(),
                                    [&](const Node* child) {
                                      const auto* image = dynamic_cast<const Image*>(child);
                                      return image != nullptr && image->PictureName() == picture;
                                    }),
              icons)
        << picture;
  }
}

TEST_F(ArtifactSlotsTest, ExperienceThatWouldLevelUpIsMarked) {
  Give(ArtifactName::Ocarina, 0);
  SelectionController& selection = Screen().Encounter().Selection();
  selection.IsGivingXP = true;
  // A new artifact reaches its next level at 10. The smaller amount comes first, so a mark cannot
  // be left over from the round before.
  for (const int xp : {9, 10}) {
    selection.XPToGive = xp;
    Slot(0).SelectionHighlight();
    EXPECT_EQ(ShowsPicture(Slot(0), "icons/XP"), xp == 10);
  }
}

TEST_F(ArtifactSlotsTest, ABoughtArtifactAsksBeforeItTakesTheSlotOfAnother) {
  Give(ArtifactName::Ocarina, 0);
  EncounterController& encounter = Screen().Encounter();
  const int chronos = encounter.Model().GetIntValue(EncounterValue::ChronoToken);
  // With this flag set, choosing an occupied slot asks for confirmation before the choice counts.
  encounter.Selection().IsSpawning = true;
  // The added chrono token serves as evidence: it arrives when the selection has gone through and
  // not before.
  encounter.Engine().Queue<SelectionTask>(
      std::vector{TargetIs<ArtifactID>()},
      TaskList{Make<EncounterValueOperationTask>(EncounterValue::ChronoToken, Operation::Add, 1)});
  Advance(0.5);
  Player someone(*this);
  // The refusal goes first, because it leaves the selection open for the second round. After a yes
  // there would be nothing left to choose.
  for (const bool isYes : {false, true}) {
    someone.Choose(Slot(0));
    Advance(0.5);
    ASSERT_NE(Player::TryFind("ConfirmYes"), nullptr);
    someone.Choose(isYes ? "ConfirmYes" : "ConfirmNo");
    Advance(1);
    EXPECT_EQ(encounter.Selection().IsSelecting(), !isYes);
    EXPECT_EQ(encounter.Model().GetIntValue(EncounterValue::ChronoToken), chronos + (isYes ? 1 : 0));
  }
}

TEST_F(ArtifactSlotsTest, ACardAskedForASlotLeavesItsNeighboursInSight) {
  Give(ArtifactName::Ocarina, 1);
  const ArtifactID comet = Give(ArtifactName::Comet, 2);
  Give(ArtifactName::Firewall, 3);
  // Without terms to explain, the later check for an empty list of nested tooltips would prove
  // nothing.
  ASSERT_GE(Screen().Encounter().Model().GetArtifact(comet).NestedTooltips.size(), 2U);
  Player player(*this, Hands::Mouse);
  // Goes by way of slot 0, so that the pointer really enters slot 2 again and its tooltip is made
  // anew under the current selection state.
  const auto hover = [&] {
    player.PointAt(Slot(0));
    Advance(0.3);
    player.PointAt(Slot(2));
    Advance(0.3);
    return dynamic_cast<TooltipView*>(Slot(2).OwnScene().CurrentlyShowingTooltip());
  };
  // A plain hover explains the card's terms beside it.
  const TooltipView* tooltip = hover();
  ASSERT_NE(tooltip, nullptr);
  EXPECT_FALSE(tooltip->NestedTooltips().Children().empty());

  Screen().Encounter().Engine().Queue<SelectionTask>(
      std::vector{TargetIs<ArtifactID>()},
      TaskList{Make<EncounterValueOperationTask>(EncounterValue::ChronoToken, Operation::Add, 1)});
  Advance(0.5);
  ASSERT_TRUE(Screen().Encounter().Selection().IsSelecting());
  tooltip = hover();
  ASSERT_NE(tooltip, nullptr);
  // During a selection the nested tooltips are left out, since they would cover neighbouring slots
  // that the player may want to choose.
  EXPECT_TRUE(tooltip->NestedTooltips().Children().empty());
  for (const int neighbour : {1, 3}) {
    // Tests the boxes of the tooltip against both neighbours, as a tooltip may open to either
    // side.
    for (const Rect& box : tooltip->Boxes()) EXPECT_FALSE(box.Overlaps(Slot(neighbour).WorldRect())) << neighbour;
  }
}

}  // namespace
}  // namespace Trovane
