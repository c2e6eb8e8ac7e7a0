/*
 * Plays staged encounters and checks that the board on the screen agrees with the grid in the
 * model: invaders, built cells, clouds, dice previews, bullets and the heat map. Most tests queue
 * a task or change the model, let time pass, and then search the node tree by name or picture.
 * Some change the model behind the view's back to see what a refresh or a reopened scene makes of
 * it. Sounds are compared as differences from a count taken beforehand, because the counter also
 * holds what was played earlier.
 */
#include <algorithm>
#include <tuple>
#include <vector>

#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "rules/core/DataManager.h"
#include "rules/effects/ChargeTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/MovementTasks.h"
#include "rules/effects/TileTasks.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/PilotPanel.h"
#include "screens/common/SoundPlayer.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/board/BulletController.h"
#include "screens/presentation/board/DangerZoneView.h"
#include "screens/presentation/board/DiceIndicator.h"
#include "screens/presentation/board/EntityFigure.h"
#include "screens/presentation/board/EntityView.h"
#include "screens/presentation/board/GridColumn.h"
#include "screens/presentation/board/GridView.h"
#include "screens/presentation/board/HeatMapBar.h"
#include "screens/presentation/board/HeatMapPanel.h"
#include "screens/presentation/board/TileView.h"
#include "stage/Particles.h"
#include "stage/Ui.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class BoardTest : public PlayFixture {
 protected:
  GridView& Board() { return Find<GridView>(); }
  EncounterModel& Model() { return Board().Encounter().Model(); }
  EntityID InvaderAt(Coord cell) { return Model().GridModel.GetEntityAtCoord(cell); }
  // Needs an invader with a view on the cell, as the result of the lookup is dereferenced
  // unchecked.
  EntityView& ViewAt(Coord cell) { return *Board().FindEntityView(InvaderAt(cell)); }

  // Waits until it is the player's turn again and not for a fixed time, so the task and what
  // follows from it have been carried out on return.
  template <class Task>
  void Do(auto... arguments) {
    Board().Encounter().Engine().Queue<Task>(arguments...);
    AdvanceToPhase(*this, Phase::Player);
  }

  /// Stops short of the turn's start, whose recharging would refresh the marks anyway.
  void Resume() {
    // Stores the present model as the running save, from which the newly opened scene builds its
    // board. Nothing of the old views is carried over.
    DataManager::EncounterModels().Store(SavePoint::Continuous, Model());
    Open(SceneName::EncounterScene);
    Advance(1.1);
  }

  // A node that is still fading in or out does not count as shown, so callers have to let a fade
  // finish first.
  static bool Shows(Node& parent, std::string_view name) {
    return std::ranges::any_of(parent.FindAll<Node>(), [&](const Node* node) {
      return node->Name == name && node->IsActiveInHierarchy() && node->Alpha > 0.9F;
    });
  }

  // Keeps the order in which the images are found, so callers can also check the sequence of the
  // pictures.
  static std::vector<std::string> PicturesIn(Node& parent, std::string_view name) {
    std::vector<std::string> pictures;
    for (const Image* image : parent.FindAll<Image>()) {
      if (image->Name == name && image->IsActive()) pictures.push_back(image->PictureName());
    }
    return pictures;
  }

  // Compares both ways: the number of views catches one that was left behind or doubled, and the
  // walk over the tiles catches one that is missing or stands on the wrong cell.
  void ExpectBoardMatchesModel() {
    const GridModel& grid = Model().GridModel;
    EXPECT_EQ(Board().FindAll<EntityView>().size(), grid.GetAllEntities().size());
    for (const TileView* tile : Board().GetTileViews()) {
      SCOPED_TRACE(tile->Cell().ToString());
      EXPECT_EQ(tile->IsShownBuilt(), grid.IsCoordBuilt(tile->Cell()));
      // An empty cell has no entity to look up, so it has to be skipped before ViewAt.
      if (grid.IsCoordEmpty(tile->Cell())) continue;
      // The small distance allows for the movement of an idling figure.
      EXPECT_LT(glm::distance(ViewAt(tile->Cell()).WorldPosition(), tile->WorldPosition()), 2);
    }
  }
};

TEST_F(BoardTest, InvadersKeepToTheirCellsOnThreeRowsAndOnFour) {
  for (const CommanderName commander : {CommanderName::Mothership, CommanderName::Grandmaster}) {
    OpenEncounter(*this, {.Choice = {.CurrentCommander = commander, .CurrentChallenge = ChallengeName::None},
                          .Invaders = {{EntityName::Migo, {0, 0}},
                                       {EntityName::Guardian, {0, 1}},
                                       {EntityName::Pixie, {0, 2}},
                                       {EntityName::Migo, {1, 0}}}});
    // Six columns with four rows make 24 tiles, and with three rows 18.
    EXPECT_EQ(Board().GetTileViews().size(), commander == CommanderName::Grandmaster ? 24U : 18U);
    // Swaps across two columns, so both the column and the row of the invaders change.
    Do<SwapTask>(Coord{1, 0}, Coord{0, 1});
    Do<DestroyEntityTask>(InvaderAt({0, 0}));
    ExpectBoardMatchesModel();
    Do<CreateEntityTask>(EntityName::Blob, Coord{0, 2}, Coord{1, 0});
    ExpectBoardMatchesModel();

    Player(*this, Hands::Keyboard).Press(SDL_SCANCODE_RETURN);
    AdvanceToPhase(*this, Phase::Draft);
    // The end of the turn may move the invaders. The comparison takes its cells from the model, so
    // the test need not know where they went.
    ExpectBoardMatchesModel();
  }
}

TEST_F(BoardTest, RowsSpreadEvenlyAboutTheirMiddleBetweenTheDiceAndTheArtifacts) {
  for (const int rows : {3, 4}) {
    SCOPED_TRACE(rows);
    const float pitch = EncounterLayout::RowPitch(rows);
    // If the rows are centred, the first and the last lie equally far from the middle, so their
    // heights add up to twice the middle.
    EXPECT_FLOAT_EQ(EncounterLayout::Tile({2, 0}, rows).Center.y + EncounterLayout::Tile({2, rows - 1}, rows).Center.y,
                    2 * EncounterLayout::RowsMiddle(rows));
    for (int row = 1; row < rows; ++row) {
      EXPECT_FLOAT_EQ(
          EncounterLayout::Tile({0, row}, rows).Center.y - EncounterLayout::Tile({0, row - 1}, rows).Center.y, pitch);
    }
    // Heights grow upwards: the lowest row has to clear the dice below it, and the highest row the
    // artifacts above it.
    EXPECT_GT(EncounterLayout::Tile({0, 0}, rows).Bounds().Min.y, EncounterLayout::DicePreview(0).Bounds().Max.y);
    EXPECT_LT(EncounterLayout::Tile({0, rows - 1}, rows).Bounds().Max.y,
              EncounterLayout::ColumnArtifact(0).Bounds().Min.y);
  }
  // Four rows reach higher than three, and start no lower.
  EXPECT_GE(EncounterLayout::Tile({0, 0}, 4).Center.y, EncounterLayout::Tile({0, 0}, 3).Center.y);
  EXPECT_GT(EncounterLayout::Tile({0, 3}, 4).Center.y, EncounterLayout::Tile({0, 2}, 3).Center.y);
}

TEST_F(BoardTest, EffectsAndGainsArePlacedFromTheirCell) {
  OpenEncounter(*this, {.Invaders = {{EntityName::Migo, {4, 2}}}});
  const Coord top{4, 2};
  const Vec2 cell = Board().GridCoordToPosition(top);

  // An effect on the top row is placed from the row above the board, and lands back on its cell.
  const Node& strike = Board().PlayEffect(top, GridFX::Strike);
  EXPECT_LT(glm::distance(strike.WorldPosition(), Board().ToWorld(cell)), 0.5F);

  TileView& tile = Board().GetTileView(top);
  // Counted beforehand, so that the one child added by the call can be identified as the last one.
  const std::size_t before = tile.Children().size();
  Board().StartFloatingScoreEffectAtCoord(top, BigValue(12));
  ASSERT_EQ(tile.Children().size(), before + 1);
  // The position is relative to the tile, so this means 140 units straight above its origin.
  EXPECT_LT(glm::distance(tile.Children().back()->Position, Vec2{0, 140}), 0.5F);
}

TEST_F(BoardTest, StrikesSetOffAtTheEncountersPaceAndQuickenIt) {
  OpenEncounter(*this);
  AdvanceToPhase(*this, Phase::Player);
  EncounterController& encounter = Board().Encounter();
  const float pace = encounter.SpeedUp;
  // Letting a second pass first shows that time alone leaves the pace unchanged. A drop further
  // down is then due to the strikes.
  Advance(1);
  ASSERT_EQ(encounter.SpeedUp, pace) << "Nothing else waits while the player is to move";

  const int before = SoundPlayer::TimesPlayed(SoundName::P_StrikeTile);
  // All ten are set off in the same instant, and each has to be heard within the half second that
  // follows.
  for (int strike = 0; strike < 10; ++strike) Board().StartStrikeTile({2, 0}, /*hasAfterEffect=*/false);
  Advance(0.5);
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_StrikeTile), before + 10);
  // A quicker pace is a smaller SpeedUp.
  EXPECT_LT(encounter.SpeedUp, pace);
}

TEST_F(BoardTest, ABudgeOrChronoGainRisesFromATileAsOneIconAndMiniDiceAndShopTokensAsOneEach) {
  OpenEncounter(*this);
  constexpr Coord cell{2, 0};
  for (const auto [token, picture, icons] : {std::tuple{EncounterValue::BudgeToken, "icons/Budge", 1},
                                             std::tuple{EncounterValue::ChronoToken, "icons/Chrono", 1},
                                             std::tuple{EncounterValue::MiniDice, "icons/MiniDice", 3},
                                             std::tuple{EncounterValue::ShopToken, "icons/ShopToken", 3}}) {
    // The amount is 3 throughout: the first two tokens put it into one icon, the other two raise
    // three icons.
    Board().StartFloatingTokensAtCoord(cell, token, 3);
    Advance(0.35);
    const std::vector<Image*> images = Board().GetTileView(cell).FindAll<Image>();
    EXPECT_EQ(std::ranges::count_if(images, [&](const Image* image) { return image->PictureName() == picture; }), icons)
        << picture;
  }
}

TEST_F(BoardTest, AttackUpsOverOnePlaceStackAndStayInTheirColumn) {
  OpenEncounter(*this, {.Invaders = {{EntityName::Migo, {2, 0}}, {EntityName::Migo, {3, 0}}}});
  for (int column : {2, 3}) {
    // Three texts over each of two neighbouring cells: they must neither cover each other nor
    // reach into the next column.
    for (int times = 0; times < 3; ++times) Board().StartFloatingUpTextAtCoord({column, 0}, FloatingUpType::AttackUp);
  }
  Advance(0.3);
  std::vector<Rect> labels;
  for (int column : {2, 3}) {
    for (const Label* label : Board().GetTileView({column, 0}).FindAll<Label>()) {
      if (label->Name == "UpText") labels.push_back(label->WorldRect());
    }
  }
  // Makes sure that the labels were found, since the loops below would pass on an empty list.
  ASSERT_EQ(labels.size(), 6U);
  for (std::size_t a = 0; a < labels.size(); ++a) {
    for (std::size_t b = a + 1; b < labels.size(); ++b) {
      const Vec2 overlap = labels[a].Intersection(labels[b]).Size();
      // Labels may touch a little. An overlap 10 wide and 3 high passes, while 10 wide and 5 high
      // fails.
      EXPECT_FALSE(overlap.x > 1 && overlap.y > 4) << a << " and " << b;
    }
  }
  for (const Rect& label : labels) EXPECT_LE(label.Size().x, EncounterLayout::ColumnPitch);
}

TEST_F(BoardTest, MarksAreRightAfterAResume) {
  OpenEncounter(*this, {.Invaders = {{EntityName::King, {0, 0}}, {EntityName::King, {1, 0}}}});
  // One king gets the charge and the other the shield, so each mark is checked where it belongs
  // and where it must be missing.
  Do<EntityChargeTask>(InvaderAt({0, 0}), Operation::Replace, 3);
  Do<EntityShieldTask>(InvaderAt({1, 0}), true);
  // Goes into the model alone, without telling the open board, so the reopened scene has to find
  // it there.
  Model().GridModel.AddTileStatusAtCoord(TileStatus::Cloud, {1, 0});
  Resume();

  ExpectBoardMatchesModel();
  EXPECT_TRUE(Shows(ViewAt({0, 0}), "FullCharge"));
  EXPECT_FALSE(Shows(ViewAt({1, 0}), "FullCharge"));
  EXPECT_FALSE(Shows(ViewAt({0, 0}), "Shield"));
  EXPECT_TRUE(Shows(ViewAt({1, 0}), "Shield"));
  EXPECT_TRUE(Shows(Board().GetTileView({1, 0}).Mediator(), "Cloud"));
}

TEST_F(BoardTest, APickIsMarkedByWhatItsCellHolds) {
  OpenEncounter(*this, {.Invaders = {{EntityName::Migo, {0, 0}}}});
  const GridModel& grid = Model().GridModel;
  // Searches the opened board for a fitting cell, so the test does not depend on which cells
  // happen to be built. It throws when there is none, as there would be no cell to return.
  const auto firstCell = [&](auto isWanted) {
    for (const TileView* tile : Board().GetTileViews()) {
      if (isWanted(tile->Cell())) return tile->Cell();
    }
    throw std::logic_error("No such cell");
  };
  const Coord unbuilt = firstCell([&](Coord cell) { return !grid.IsCoordBuilt(cell); });
  const Coord empty = firstCell([&](Coord cell) { return grid.IsCoordBuilt(cell) && grid.IsCoordEmpty(cell); });
  const auto marks = [this](Coord cell) {
    TileView& tile = Board().GetTileView(cell);
    std::vector<std::string> shown;
    // Parts of the marks hang under the tile and others under its mediator, so both trees are
    // searched.
    for (Node* part : {static_cast<Node*>(&tile), &tile.Mediator()}) {
      for (const Node* node : part->FindAll<Node>()) {
        const bool isMark = node->Name == "PickRing" || node->Name == "PickArrow" || node->Name == "BuildMark";
        if (isMark && node->IsActiveInHierarchy()) shown.push_back(node->Name);
      }
    }
    return shown;
  };

  struct Case {
    Coord Cell;
    const char* Mark;
  };
  for (const auto [cell, mark] : {Case{{0, 0}, "PickRing"}, Case{empty, "PickArrow"}, Case{unbuilt, "BuildMark"}}) {
    SCOPED_TRACE(cell.ToString());
    TileView& tile = Board().GetTileView(cell);
    tile.SelectionHighlight();
    // Expects exactly one mark, so a second one that shows along with the right one fails too.
    EXPECT_THAT(marks(cell), ElementsAre(mark));
    tile.SelectionUnhighlight();
    EXPECT_THAT(marks(cell), IsEmpty());
  }
}

TEST_F(BoardTest, ABuiltCellIsBuiltAtOnceAndSoundsAgainAtARandomMomentWhenTheBoardOpens) {
  OpenEncounter(*this, {});
  DataManager::EncounterModels().Store(SavePoint::Continuous, Model());
  // Taken before the scene opens, because the first builds already sound during the opening.
  const int before = SoundPlayer::TimesPlayed(SoundName::D_BuildTile);
  Open(SceneName::EncounterScene);
  const auto built = std::ranges::count_if(
      Board().GetTileViews(), [this](const TileView* tile) { return Model().GridModel.IsCoordBuilt(tile->Cell()); });
  ASSERT_GT(built, 0);
  // At least as many, not exactly: a build at a random moment may already have sounded. With six
  // built cells that means six or more now and twelve once the longest wait is over.
  EXPECT_GE(SoundPlayer::TimesPlayed(SoundName::D_BuildTile) - before, built) << "The builds without a wait";
  Advance(1.05);
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::D_BuildTile) - before, 2 * built);
}

TEST_F(BoardTest, ACellTakenAwayDoesNotGrowBackFromAPendingBuild) {
  OpenEncounter(*this, {});
  TileView& tile = Board().GetTileView({0, 0});
  // Leaves a build pending, builds the cell at once, and then takes it away while the pending
  // build is still to come.
  tile.SetTileBuilt(true, true);
  tile.SetTileBuilt(true, false);
  tile.SetTileBuilt(false, false);
  // Counted after all three calls, so any further sound can come from the pending build alone.
  const int before = SoundPlayer::TimesPlayed(SoundName::D_BuildTile);
  Advance(1.5);
  EXPECT_FALSE(tile.IsShownBuilt());
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::D_BuildTile), before);
}

TEST_F(BoardTest, AnInvaderWearsTheMistOfItsCloudOnlyWhileItStandsInIt) {
  OpenEncounter(*this, {.Invaders = {{EntityName::Migo, {0, 0}}}});
  Model().GridModel.AddTileStatusAtCoord(TileStatus::Cloud, {1, 0});
  // The status was added to the model directly, so the tile has to be told to bring its picture
  // into line.
  Board().ResetTileEffect({1, 0});
  Do<MoveEntityTask>(InvaderAt({0, 0}), Coord{1, 0});
  Advance(0.4);
  EXPECT_TRUE(Shows(ViewAt({1, 0}), "Clouds"));

  Do<MoveEntityTask>(InvaderAt({1, 0}), Coord{2, 0});
  Advance(0.4);
  EXPECT_FALSE(Shows(ViewAt({2, 0}), "Clouds"));
  // The cloud belongs to the cell and stays behind when the invader moves on.
  EXPECT_TRUE(Shows(Board().GetTileView({1, 0}).Mediator(), "Cloud"));

  // The reverse case: here the cloud comes to an invader that is already standing on the cell, and
  // later leaves it there.
  Model().GridModel.AddTileStatusAtCoord(TileStatus::Cloud, {2, 0});
  Board().ResetTileEffect({2, 0});
  Advance(0.4);
  EXPECT_TRUE(Shows(ViewAt({2, 0}), "Clouds"));
  Do<RemoveCloudTask>(Coord{2, 0});
  Advance(0.4);
  EXPECT_FALSE(Shows(ViewAt({2, 0}), "Clouds"));
}

TEST_F(BoardTest, AnInvaderTakenOffTheBoardDuringItsFallDoesNotLand) {
  // The first round leaves the invader alone and proves that a landing is heard within the half
  // second. Without it, silence in the second round would mean little.
  for (const bool isTakenOff : {false, true}) {
    SCOPED_TRACE(isTakenOff);
    OpenEncounter(*this, {});
    Board().Encounter().Engine().Queue<CreateEntityTask>(EntityName::Migo, Coord{2, 0});
    EntityView* view = nullptr;
    // Moves on in steps of 1/120 second, for at most one second, to catch the view in the first
    // step in which it exists and is still falling.
    for (int frame = 0; frame < 120 && view == nullptr; ++frame) {
      Advance(1.0 / 120);
      const std::optional<EntityID> entity = Model().GridModel.TryGetEntityAtCoord({2, 0});
      if (entity) view = Board().FindEntityView(*entity);
    }
    ASSERT_NE(view, nullptr);
    const SoundName landing = view->Figure().Data().LandingSound;
    // Counted during the fall, before the landing sound is due.
    const int before = SoundPlayer::TimesPlayed(landing);
    // Takes the invader off the grid in the model while its view is still falling, so the fall has
    // to notice that by itself.
    if (isTakenOff) Model().GridModel.SetEntityCoordOffGrid(Model().GridModel.GetEntityAtCoord({2, 0}));
    Advance(0.5);
    EXPECT_EQ(SoundPlayer::TimesPlayed(landing) - before, isTakenOff ? 0 : 1);
  }
}

TEST_F(BoardTest, AnInvaderKeepsIdlingThroughEveryChangeOfCharge) {
  OpenEncounter(*this, {.Invaders = {{EntityName::King, {0, 0}}}});
  // Found once and watched through all changes, so a change of charge must keep this image and not
  // replace it.
  const Image& picture = *ViewAt({0, 0}).Find<Image>();
  // Climbs to the full charge of 3, falls from it and ends at nothing, so the full mark has to
  // both appear and vanish.
  for (const int charge : {1, 3, 2, 0}) {
    Do<EntityChargeTask>(InvaderAt({0, 0}), Operation::Replace, charge);
    EXPECT_EQ(Shows(ViewAt({0, 0}), "FullCharge"), charge == 3);
    const Vec2 pose = picture.Scale;
    Advance(0.2);
    // A pose that stays the same for 0.2 seconds would mean that the idle motion had stopped.
    EXPECT_NE(picture.Scale, pose) << charge;
  }
}

TEST_F(BoardTest, AHoveredInvadersTooltipGoesWithIt) {
  EncounterScene& scene = OpenEncounter(*this, {.Invaders = {{EntityName::Migo, {0, 0}}}});
  TileView& tile = Board().GetTileView({0, 0});
  Player(*this).PointAt(tile);
  EXPECT_EQ(scene.TooltipOwner(), &tile);
  // The pointer stays where it is, so the tooltip has to close because of the destruction and not
  // because the pointer left.
  Do<DestroyEntityTask>(InvaderAt({0, 0}));
  EXPECT_EQ(scene.TooltipOwner(), nullptr);
}

TEST_F(BoardTest, ColumnsPreviewTheirDice) {
  DicePanel& tray = OpenEncounter(*this).Encounter().Tray();
  // Sets the first three dice to 3, 3 and the star. Columns count from zero, so face 3 belongs to
  // column 2, and the star adds no die there.
  for (int die = 0; const int face : {3, 3, Dice::StarFace}) tray.GetDiceAtIndex(die++).SetDiceTo(face, false);
  AdvanceToPhase(*this, Phase::Player);
  EXPECT_THAT(PicturesIn(Board().Column(2), "PreviewDie"), ElementsAre("icons/Die3", "icons/Die3"));

  // Shamby's chrono dice join only the columns that get a die.
  DiceIndicator& indicator = Board().Column(0).Indicator();
  // With no ordinary die in the column the chrono die is left out; with one it follows behind it.
  indicator.SetPreviewDice({.Chrono = 1, .ChronoJoins = true});
  EXPECT_THAT(PicturesIn(indicator, "PreviewDie"), IsEmpty());
  indicator.SetPreviewDice({.Dice = 1, .Chrono = 1, .ChronoJoins = true});
  EXPECT_THAT(PicturesIn(indicator, "PreviewDie"), ElementsAre("icons/Die1", "icons/DieChrono"));
}

TEST_F(BoardTest, GarusDieMarksTheBottomTileOfItsColumn) {
  Dice& die = OpenEncounter(*this, {.Artifacts = {{ArtifactName::Garu, 1}}}).Encounter().Pilot().DangerDice();
  // Lets the board settle, refreshes the preview by hand and then collects the cells whose danger
  // mark is active.
  const auto threatened = [this] {
    Advance(2);
    Board().UpdateDicePreview();
    std::vector<Coord> cells;
    for (TileView* tile : Board().GetTileViews()) {
      if (tile->Find<DangerZoneView>()->IsActive()) cells.push_back(tile->Cell());
    }
    return cells;
  };
  die.SetDiceTo(4, false);
  // Face 4 belongs to column 3, counted from zero, and the mark goes on row 0, the bottom one.
  EXPECT_THAT(threatened(), ElementsAre(Coord{3, 0}));
  die.DeactivateDice();
  EXPECT_THAT(threatened(), IsEmpty());
}

TEST_F(BoardTest, ABulletFliesFromWhereItsSourceDiedAndIsGoneASecondLater) {
  OpenEncounter(*this, {.Invaders = {{EntityName::Migo, {0, 0}}}});
  const EntityID source = InvaderAt({0, 0});
  const ArtifactID target = Model().ArtifactSlots[5];
  // The source is gone before the bullet is made, so the board has to know where it last stood.
  Do<DestroyEntityTask>(source);

  Board().CreateBullet(source, target, BulletType::XP);
  // The handle turns false once the bullet is destroyed, where a plain pointer would be left
  // dangling.
  const Handle bullet = Find<Bullet>();
  EXPECT_LT(glm::distance(bullet->WorldPosition(), Board().GetTileView({0, 0}).WorldPosition()), 1);
  Advance(0.2);
  EXPECT_LT(glm::distance(bullet->WorldPosition(), Board().View().FindViewItem(target)->WorldRect().Center()), 1);
  // Makes 1.3 seconds since the shot. The bullet reached its target within 0.2 and stays for a
  // while before it is removed.
  Advance(1.1);
  EXPECT_FALSE(bullet);
}

TEST_F(BoardTest, AHeatMapBarJumpsAndHoldsItsSparksWhenItsSettingsSaySo) {
  OpenEncounter(*this);
  // Static, so that the settings outlive the bars that were made with them.
  static const HeatMapAnimationSettingsSO moving;
  static const HeatMapAnimationSettingsSO jumping{.InstantScaleChange = true, .ParticlesEnabled = false};
  for (const HeatMapAnimationSettingsSO* settings : {&moving, &jumping}) {
    HeatMapBar& bar = Board().Add<HeatMapBar>(*settings, Color::White);
    bar.SetTargetScale(0.9F);
    bar.EmitParticles(0.5F, 1);
    // Too short for a moving bar to arrive, so a bar that already stands at its target must have
    // jumped.
    Advance(0.05);
    EXPECT_EQ(bar.GetCurrentScale() == 0.9F, settings->InstantScaleChange);
    EXPECT_EQ(bar.Find<Particles>()->IsActive(), settings->ParticlesEnabled);
    bar.Destroy();
  }
}

TEST_F(BoardTest, TheHeatMapPeaksOverAGainHoweverLargeAndSinksUnderAPanel) {
  OpenEncounter(*this);
  auto& map = Find<HeatMapPanel>();
  const auto heights = [](const HeatMapPanel::Bars& bars) {
    std::vector<float> result;
    for (const HeatMapBar* bar : bars) result.push_back(bar->GetCurrentScale());
    return result;
  };
  map.DisableScaleDownMode();
  // An infinite attack must still give a bar of finite height, and must not flatten the whole map.
  Model().AtkPerCol[4] = BigValue::Infinity();
  Advance(2);

  std::vector<float> attack = heights(map.AtkBars());
  // Each column has three bars, so the middle bar of column 4 is number 3 * 4 + 1 = 13.
  const auto peak = attack.begin() + 3 * 4 + 1;
  EXPECT_THAT(*peak, testing::AllOf(testing::Gt(0.8F), testing::Le(1.001F)));
  // Removes bars 12 to 14, as the neighbours of the peak may rise with it. The peak has to be
  // checked before this, because erasing invalidates the iterator.
  attack.erase(peak - 1, peak + 2);
  EXPECT_THAT(attack, Each(testing::Lt(0.2F)));
  EXPECT_THAT(heights(map.MultBars()), Each(testing::Lt(0.2F)));

  Board().View().BottomPanelShown.Emit();
  Advance(3);
  // Under a panel the bars go below zero, but they must stop short of -1.2 and not sink on without
  // end.
  EXPECT_THAT(heights(map.AtkBars()), Each(testing::AllOf(testing::Lt(0.0F), testing::Gt(-1.2F))));
}

}  // namespace
}  // namespace Trovane
