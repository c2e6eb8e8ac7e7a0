/*
 * Checks where taps, long touches and keys end up in an encounter's shop phase. The fixture plays
 * one scoring to reach the shop and puts a bare panel of cards there, which pass clicks straight
 * to the draft choices. Choosing a card starts a selection, and choosing one of its candidates
 * places the invader. The remaining tests cover what cancels a selection, what blocks input, and
 * how the key focus moves between board, artifacts, buttons and shop.
 */
#include <utility>

#include "harness/InputEvents.h"
#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "rules/panels/DraftPanel.h"
#include "screens/encounter/EncounterViewItemGroups.h"
#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/EncounterView.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

// Holds only a reference, so the choice must outlive the card. A click goes to the choice unasked,
// with no confirming step between.
class BareCard : public AViewItem, public IClickable, public IDraftCardItem {
 public:
  explicit BareCard(DraftChoice& choice) : _choice(choice) {}

  DraftChoice& Choice() const override { return _choice; }
  void OnClick() override { _choice.OnClick(); }

 private:
  DraftChoice& _choice;
};

/// A shop without looks or taps to confirm, so that only the routing is under test.
class BareShop : public BottomPanelView<DraftPanelPresenter> {
 public:
  explicit BareShop(EncounterView& view) : BottomPanelView(view, view.Encounter().Draft()) {
    for (DraftChoice& choice : view.Encounter().Draft().DraftChoices()) {
      choice.SetPresenter(nullptr);
      Add<BareCard>(choice).Sized({100, 120}).At({EncounterLayout::ColumnX(choice.Index()), -260});
    }
  }

  // Cards are added in the order of DraftChoices, and Card(slot) indexes this list, so a slot
  // number in the tests depends on that order.
  std::vector<AViewItem*> FocusItems() override { return FindAll<AViewItem>(); }
};

/// In the first shop, whose first two cards are invaders that the player can afford.
class EncounterRoutingTest : public PlayFixture {
 protected:
  // Runs after the member initialisers below, so the scene and the bare shop already exist when
  // the scoring starts.
  EncounterRoutingTest() {
    encounter.OnPressScoreButton();
    AdvanceToPhase(*this, Phase::Draft);
    encounter.Model().SetValue(EncounterValue::ShopToken, 20);
    for (const int slot : {0, 1}) encounter.Draft().GetChoice(slot).DebugInitializeUnit(EntityName::Migo);
  }

  AViewItem& Card(std::size_t slot) { return *shop.FocusItems().at(slot); }
  AViewItem& ViewOf(const ID& item) { return *Handle(scene.View().FindViewItem(item)); }
  // Presses and releases at the same point, so it is a tap and not a drag. The node's position is
  // read at the moment of the call.
  void Tap(Node& node) { Player(*this).Touch(node.WorldPosition(), node.WorldPosition()); }
  // Null means that the item is no board cell, which is how a test tells that the focus has left
  // the board.
  const Coord* CellOf(const AViewItem* item) {
    const auto* view = dynamic_cast<const AEncounterViewItem*>(item);
    return view != nullptr ? view->ItemAs<Coord>() : nullptr;
  }
  std::size_t Invaders() { return encounter.Model().GridModel.GetEntitiesOnGrid().size(); }

  // The order of these members matters: each is initialised from one declared above it, and the
  // shop needs the view of an open scene.
  EncounterScene& scene = OpenEncounter(*this);
  EncounterController& encounter = scene.Encounter();
  SelectionController& selection = encounter.Selection();
  BareShop& shop = scene.View().PanelArea().Add<BareShop>(scene.View());
};

TEST_F(EncounterRoutingTest, EveryDevicePlacesAnInvader) {
  for (const Hands hands : Members<Hands>()) {
    SCOPED_TRACE(fmt::format("{}", hands));
    const std::size_t before = Invaders();
    // The round before bought this card, so slot 0 is filled again for the next device.
    encounter.Draft().GetChoice(0).DebugInitializeUnit(EntityName::Migo);
    Player player(*this, hands);
    player.PointAt(Card(0));
    hands == Hands::Touch ? Tap(Card(0)) : player.Choose(Card(0));
    ASSERT_TRUE(AdvanceUntil([&] { return selection.IsSelecting(); }, 1));

    const ID target = selection.Candidates().back();
    EXPECT_TRUE(scene.View().IsSelectionHighlighted(target));
    player.Choose(ViewOf(target));
    AdvanceToPhase(*this, Phase::Draft);
    EXPECT_EQ(Invaders(), before + 1);
    EXPECT_FALSE(scene.View().IsSelectionHighlighted(target));
    // The invader just placed took up a cell. Building one more keeps a free cell for the next
    // device; front() needs at least one buildable coordinate to be left.
    encounter.Model().GridModel.SetCoordBuilt(encounter.Model().GridModel.GetBuildableCoords(encounter.Model()).front(),
                                              true);
  }
}

TEST_F(EncounterRoutingTest, ATapElsewhereCancelsASelectionAndActsOnWhatItHit) {
  Tap(Card(0));
  ASSERT_EQ(selection.CurrentSelector(), 0);
  // One tap does both jobs: it ends the selection of card 0 and starts that of card 1.
  Tap(Card(1));
  EXPECT_EQ(selection.CurrentSelector(), 1);
  Tap(Player::Find("Hearts"));
  EXPECT_EQ(selection.CurrentSelector(), 1) << "What only explains itself keeps the selection";
  // A second tap on the card that is selecting only cancels; it does not start the selection
  // again.
  Tap(Card(1));
  EXPECT_FALSE(selection.IsSelecting());

  Tap(Card(0));
  Player(*this).Touch({0, 350}, {0, 350});
  EXPECT_FALSE(selection.IsSelecting());

  Tap(Card(0));
  Tap(Player::Find("MiniDice"));
  EXPECT_FALSE(selection.IsSelecting()) << "What does more than explain ends the selection";
  Player(*this).Touch({0, 350}, {0, 350});  // Away from the jar's tooltip.
  Tap(Card(0));
  ASSERT_TRUE(selection.IsSelecting());
  Tap(Player::Find("Chapter1"));
  EXPECT_FALSE(selection.IsSelecting()) << "So does what takes no presses at all";

  Tap(Card(0));
  // The tap must both end the selection and reroll. One ChronoToken of 2 is spent, while the 20
  // shop tokens are untouched because no selection above was carried through to a purchase.
  Tap(Player::Find("RerollButton"));
  AdvanceToPhase(*this, Phase::Draft);
  EXPECT_EQ(encounter.Model().GetIntValue(EncounterValue::ChronoToken), 1);
  EXPECT_EQ(encounter.Model().GetIntValue(EncounterValue::ShopToken), 20);
}

TEST_F(EncounterRoutingTest, ALongTouchFreezesACardInsteadOfBuyingIt) {
  // Held for 0.6 seconds, where Tap gives no duration. The release afterwards must not count as a
  // click too, or a selection would start.
  Player(*this).Touch(Card(0).WorldPosition(), Card(0).WorldPosition(), 0.6);
  EXPECT_TRUE(encounter.Draft().GetChoice(0).IsLocked());
  EXPECT_FALSE(selection.IsSelecting());
}

TEST_F(EncounterRoutingTest, NothingCanBePressedWhileATipBlocksClicks) {
  encounter.Tips().BlockClicks();
  Tap(Card(0));
  Player player(*this);
  player.Touch(Card(0).WorldPosition(), Card(0).WorldPosition(), 0.6);
  player.Press(SDL_SCANCODE_R);
  // Return would otherwise end the draft, which the check of the phase below would show.
  player.Press(SDL_SCANCODE_RETURN);
  EXPECT_FALSE(encounter.Engine().IsBusy());
  EXPECT_FALSE(encounter.Draft().GetChoice(0).IsLocked());
  EXPECT_EQ(encounter.CurrentPhase(), Phase::Draft);
}

TEST_F(EncounterRoutingTest, KeysReachEverySlotAndBuiltTileAndAHeldOneStopsAtTheEdge) {
  const EncounterModel& model = encounter.Model();
  Player player(*this, Hands::Keyboard);
  // The first ColumnCount slots stand over the board. The one at index ColumnCount lies to its
  // left, as the last line of this test relies on.
  for (std::size_t slot = 0; slot < ColumnCount + 4; ++slot) player.PointAt(ViewOf(model.ArtifactSlots[slot]));
  for (const char* name : {"Pause", "Hearts", "ShopTokens", "Chapter1", "BudgeButton"})
    player.PointAt(Player::Find(name));
  for (const Coord cell : model.GridModel.BuiltCoords) player.PointAt(ViewOf(cell));

  // Pairs compare x first and y second, so first is the lowest cell of the leftmost column. Of
  // (-1, 0), (0, 1) and (1, 0) it would be (-1, 0), and last would be (1, 0).
  const auto [first, last] =
      std::ranges::minmax(model.GridModel.BuiltCoords, {}, [](Coord cell) { return std::pair(cell.x, cell.y); });
  player.PointAt(ViewOf(Coord{last.x, 0}));
  // Key down without key up, so the key repeats for two seconds. The focus must halt on the
  // leftmost tile; only a fresh press carries it over to the artifact.
  player.Send(InputEvents::Key(SDL_SCANCODE_LEFT, true));
  Advance(2);
  player.Send(InputEvents::Key(SDL_SCANCODE_LEFT, false));
  EXPECT_EQ(scene.Hub().Focus(), &ViewOf(first));
  player.Press(SDL_SCANCODE_LEFT);
  EXPECT_EQ(scene.Hub().Focus(), &ViewOf(model.ArtifactSlots[ColumnCount]));
}

TEST_F(EncounterRoutingTest, AStepOfNoLengthFromATileLeadsNowhereAndIsAnError) {
  AViewItem& tile = ViewOf(encounter.Model().GridModel.BuiltCoords.front());
  EXPECT_EQ(scene.Hub().Keys().TryGetNavItemOverride(tile, Coord{}), nullptr);
  // The exchange empties Errors while reading it, so the expected message does not stay behind in
  // the list.
  EXPECT_THAT(std::exchange(Errors, {}), testing::ElementsAre("Invalid navVec"));
}

TEST_F(EncounterRoutingTest, KeysLeaveTheBoardOnlyForWhatStandsThere) {
  EncounterModel& model = encounter.Model();
  Player player(*this, Hands::Keyboard);
  const Coord top = std::ranges::max(model.GridModel.BuiltCoords, {}, &Coord::y);
  player.PointAt(ViewOf(top));
  player.Press(SDL_SCANCODE_UP);
  EXPECT_EQ(CellOf(scene.Hub().Focus()), nullptr);

  // With empty artifacts in these slots, Up has no target left and the focus has to stay on the
  // tile.
  for (std::size_t slot = 0; slot < ColumnCount; ++slot) model.ArtifactSlots[slot] = model.NoneArtifacts[slot];
  player.PointAt(ViewOf(top));
  player.Press(SDL_SCANCODE_UP);  // No artifact stands over the board.
  EXPECT_EQ(scene.Hub().Focus(), &ViewOf(top));

  const Coord bottom{0, 0};
  player.PointAt(ViewOf(bottom));
  player.Press(SDL_SCANCODE_DOWN);
  EXPECT_EQ(scene.Hub().Focus(), &Card(0));
}

TEST_F(EncounterRoutingTest, KeysEnterTheShopAtTheEndTheyFaceAndTheBoardAtABuiltCell) {
  Player player(*this, Hands::Keyboard);
  player.PointAt(*scene.Anchors.RerollButton);
  player.Press(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(scene.Hub().Focus(), &Card(0));
  const AViewItem& lastCard = *shop.FocusItems().back();
  // Entering downwards with the last card as the target keeps that card, rather than falling back
  // to the first.
  EXPECT_EQ(scene.PanelGroup().GetEntry(lastCard, {0, -1}), &lastCard);

  GridModel& grid = encounter.Model().GridModel;
  // Leaves (0, 0) as the only built cell, so a move to the board from the right can end on no
  // other.
  for (const Coord cell : grid.GetAllCoords()) grid.SetCoordBuilt(cell, cell == Coord{0, 0});
  player.PointAt(*scene.Anchors.ScorePanelTooltip);
  player.Press(SDL_SCANCODE_LEFT);
  EXPECT_EQ(scene.Hub().Focus(), &ViewOf(Coord{0, 0}));
}

}  // namespace
}  // namespace Trovane
