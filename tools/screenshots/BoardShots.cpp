/*
 * Stages an encounter with a fixed crowd and fixed dice, then dresses the board for a picture of
 * its marks, picks, scoring or effects. Every shot goes through OpenBoard, which leaves the game
 * in the player phase and hands back the grid view; from there a shot reaches both the view and
 * the model behind it. Changes are made first and time is advanced last, and the length of that
 * final advance decides which moment is shown.
 */
#include <array>

#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/PilotPanel.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/board/GridView.h"
#include "screens/presentation/board/TileView.h"
#include "screenshots/Shots.h"

namespace Trovane {
namespace {

/// A crowded board on which the dice show these faces.
GridView& OpenBoard(GameSession& game, CommanderName commander, std::array<int, 3> faces) {
  using enum EntityName;
  constexpr std::array Crowd{Migo, Blob,    Rocketeer, Oculus,  WarpedPixie, Pawn,   Swarmer, Swarmer, Swarmer, Egg,
                             Migo, Shelled, Guardian,  Shooter, Martian,     Sponge, Ghost,   Apple,   Knight};
  // Empty cells left at the high-row end of each of the six columns, five in all. Three rows take
  // 18 - 5 = 13 invaders and four rows take 24 - 5 = 19, the whole of Crowd, so a taller grid or a
  // smaller shortfall needs a longer Crowd.
  constexpr std::array Shortfalls{2, 1, 0, 1, 0, 1};
  EncounterStaging staging{.Choice = {.CurrentCommander = commander, .CurrentChallenge = ChallengeName::None}};
  const int rows = staging.Choice.GridShape().y;
  for (int column = 0; const int shortfall : Shortfalls) {
    for (int row = 0; row < rows - shortfall; ++row) {
      // The number already placed is the index of the next one, so Crowd fills the board column by
      // column.
      staging.Invaders.emplace_back(Crowd[staging.Invaders.size()], Coord{column, row});
    }
    ++column;
  }
  EncounterController& encounter = OpenEncounter(game, staging).Encounter();
  for (int die = 0; const int face : faces) encounter.Tray().GetDiceAtIndex(die++).SetDiceTo(face, false);
  AdvanceToPhase(game, Phase::Player);
  return game.Find<GridView>();
}

void ShowMarks(GameSession& game, CommanderName commander) {
  GridView& board = OpenBoard(game, commander, {3, 3, 3});
  EncounterModel& model = board.Encounter().Model();
  // Returns a reference so that the marks land on the model's own entity and not on a copy. The
  // cell must be occupied: with three rows, column 0 holds one invader and column 1 holds two.
  const auto invaderAt = [&](Coord cell) -> auto& { return model.GetEntity(model.GridModel.GetEntityAtCoord(cell)); };
  invaderAt({0, 0}).IsShielded = true;
  invaderAt({1, 0}).IsShocked = true;
  invaderAt({1, 1}).Constellation = ArtifactName::QuadraMajor;
  model.GridModel.AddTileStatusAtCoord(TileStatus::Cloud, {2, 0});
  // On three rows this cell is empty while {2, 0} is occupied, so clouds appear both with and
  // without an invader.
  model.GridModel.AddTileStatusAtCoord(TileStatus::Cloud, {1, 2});
  model.PhantomDices = {5, 5, 1, Dice::StarFace};
  for (int slot = 10; const ArtifactName pilot : {ArtifactName::Garu, ArtifactName::Kaia}) {
    const ArtifactID id = model.AddModelItem(model.ArtifactFactory.CreateArtifactModel(pilot)).ID;
    model.ArtifactIDs.Set(pilot, id);
    // The same ID goes under the pilot's name and into slot 10 or 11, so both lookups lead to one
    // artifact.
    model.ArtifactSlots.at(static_cast<std::size_t>(slot++)) = id;
  }
  board.Encounter().Pilot().DangerDice().SetDiceTo(4, false);
  // The marks above were written straight into the model, so the views are refreshed before time
  // moves on.
  board.View().ResetPreviews();
  board.OnGridUpdated();
  board.SetHoney(5, true);
  game.Advance(2);
}

const ShotList Shots{
    {"board-marks", [](GameSession& game) { ShowMarks(game, CommanderName::Mothership); }},
    {"board-four-rows", [](GameSession& game) { ShowMarks(game, CommanderName::Grandmaster); }},
    {"board-picks",
     [](GameSession& game) {
       GridView& board = OpenBoard(game, CommanderName::Mothership, {2, 2, 5});
       board.BuildTile({0, 1}, false);
       // BuildTile acts on the view, so the model is told separately to keep the two in agreement.
       board.Encounter().Model().GridModel.SetCoordBuilt({0, 1}, true);
       board.View().HighlightSelectionViews({Coord{0, 1}, Coord{1, 2}, Coord{5, 0}});
       board.GetTileView({1, 0}).SetAttackDetail(12345);
       board.GetTileView({1, 0}).SetMultDetail(2.5);
       board.GetTileView({1, 0}).SetScoredDetail(3);
       Player(game).PointAt(board.GetTileView({3, 1}));
       game.Advance(1);
     }},
    {"board-scoring",
     [](GameSession& game) {
       GridView& board = OpenBoard(game, CommanderName::Mothership, {4, 4, 4});
       Player(game).Choose("LaunchButton");
       // Waits on the model's running attack for the fourth column instead of a fixed delay, so
       // the picture falls in the middle of scoring.
       game.AdvanceUntil([&] { return board.Encounter().Model().AtkPerCol[3] > 90; }, 10);
       game.Advance(0.1);
     }},
    {"board-effects",
     [](GameSession& game) {
       GridView& board = OpenBoard(game, CommanderName::Mothership, {1, 2, 3});
       board.StartStrikeTile({0, 0}, true);
       board.StartFXAtCoord({1, 1}, GridFX::Sac1);
       board.StartFXAtCoord({2, 2}, GridFX::SacRage);
       board.StartFXAtCoord({3, 0}, GridFX::LandingDust);
       board.CreateBullet(Coord{2, 0}, board.Encounter().Model().ArtifactSlots[4], BulletType::XP);
       board.CreateBullet(board.Encounter().Model().ArtifactSlots[2], Coord{5, 0}, BulletType::Trigger);
       board.CreateBullet(Coord{0, 2}, Coord{5, 1}, BulletType::Attack);
       // Kept short to catch the strike, effects and bullets while they are still under way.
       game.Advance(0.13);
     }},
};

}  // namespace
}  // namespace Trovane
