/*
 * Blocking is kept as flags on artifacts and invaders, derived from where Tippy and Xenn's two
 * marks stand. Since the flags are not tracked per move, a change of position clears them all and
 * then sets them again from the positions in the model. The clearing must come first, or it would
 * wipe the new blocks. The two `Reblock` functions do this for callers that have changed the slots
 * or the board.
 */
#include "rules/effects/BlockingTasks.h"

#include <vector>

#include "rules/core/TippyAreas.h"
#include "rules/encounter/EncounterTask.h"

namespace Trovane {
namespace {

using namespace TippyAreas;

// Each area is half the columns wide; with six columns, the left half would be 0 to 2 and the
// right half 3 to 5.
constexpr int AreaWidth = ColumnCount / 2;
constexpr int AreaHeight = 2;

// The cycle is right cells, right slots, left slots, left cells, buttons, then right cells again.
// While she is on the buttons, neither helper below blocks anything.
int NextTippyArea(int area) {
  switch (area) {
    case RightCells: return RightSlots;
    case RightSlots: return LeftSlots;
    case LeftSlots: return LeftCells;
    case LeftCells: return Buttons;
    default: return RightCells;
  }
}

void BlockArtifactsUnderTippy(EncounterModel& model) {
  if (model.TippyArea != LeftSlots && model.TippyArea != RightSlots) return;
  const int first = model.TippyArea == LeftSlots ? 0 : AreaWidth;
  for (int slot = first; slot < first + AreaWidth; ++slot) {
    ArtifactModel& artifact = model.GetArtifact(model.ArtifactSlots[slot]);
    artifact.IsBlocked = artifact.BlockedByTippy = true;
  }
}

void BlockInvadersUnderTippy(EncounterModel& model) {
  if (model.TippyArea != LeftCells && model.TippyArea != RightCells) return;
  for (const auto& [id, cell] : model.GridModel.EntityCoordMap) {
    // Both sides are booleans: a cell in the right half gives false, which matches when her area
    // is not the left one.
    const bool isInHerHalf = (cell.x < AreaWidth) == (model.TippyArea == LeftCells);
    if (isInHerHalf && cell.y < AreaHeight) model.GetEntity(id).IsBlocked = true;
  }
}

}  // namespace

Routine SetAllArtifactsUnblockedTask::Execute() {
  for (const ArtifactID id : Model().ArtifactSlots) Model().GetArtifact(id).SetUnblocked();
  Cards().UpdateArtifactViews();
  return {};
}

Routine SetAllUnitsUnblockedTask::Execute() {
  for (const auto& [id, cell] : Grid().EntityCoordMap) Model().GetEntity(id).SetUnblocked();
  for (const EntityID id : Grid().OffGridEntities) Model().GetEntity(id).SetUnblocked();
  return {};
}

Routine SetXennArtifactsBlockedTask::Execute() {
  EncounterModel& model = Model();
  // Positions count from 1, so position 1 is slot 0, and both must be set before either mark
  // blocks.
  if (model.XennSolPosition > 0 && model.XennLunaPosition > 0 && model.HasArtifact(ArtifactName::Xenn)) {
    model.GetArtifact(model.ArtifactSlots.at(model.XennSolPosition - 1)).SetBlockedBySol();
    model.GetArtifact(model.ArtifactSlots.at(model.XennLunaPosition - 1)).SetBlockedByLuna();
    Cards().UpdateArtifactViews();
  }
  if (model.HasArtifact(ArtifactName::Tippy)) BlockArtifactsUnderTippy(model);
  return {};
}

Routine UpdateTippyAreaTask::Execute() {
  BlockArtifactsUnderTippy(Model());
  BlockInvadersUnderTippy(Model());
  return {};
}

Routine TippyTaskTask::Execute() {
  Model().TippyArea = NextTippyArea(Model().TippyArea);
  // Not in a preview: the cover would then stand over an area that the run has not moved to, and her chime would
  // announce a move that is never made.
  Hud().SetTippyAreaVisual(Model().TippyArea);
  Sound().PlaySound(SoundName::P_TutorialTip);
  // Her previous area may have been slots and the new one cells, or the reverse, so both artifacts
  // and invaders are cleared. The area has already been advanced, because the blocking step reads
  // it.
  co_await Run<SetAllArtifactsUnblockedTask>();
  co_await ReblockInvaders(*this);
}

Routine XennTask::Execute() {
  std::vector<int> unmarked;
  for (int position = 1; position <= ColumnCount; ++position) {
    // Leaving out both old positions ensures that each mark really moves. At least two other
    // columns must remain, since two picks are read below.
    if (position != Model().XennLunaPosition && position != Model().XennSolPosition) unmarked.push_back(position);
  }
  const auto marks = PickRandom(unmarked, 2, Rng());

  co_await Run<SetAllArtifactsUnblockedTask>();
  Model().XennLunaPosition = marks[0];
  Model().XennSolPosition = marks[1];
  co_await Run<SetXennArtifactsBlockedTask>();
}

Routine ReblockArtifacts(const ATask& task) {
  co_await task.Run<SetAllArtifactsUnblockedTask>();
  // This may already block Tippy's slots; the next task sets the same flags again, which changes
  // nothing.
  co_await task.Run<SetXennArtifactsBlockedTask>();
  co_await task.Run<UpdateTippyAreaTask>();
}

Routine ReblockInvaders(const ATask& task) {
  co_await task.Run<SetAllUnitsUnblockedTask>();
  co_await task.Run<UpdateTippyAreaTask>();
}

}  // namespace Trovane
