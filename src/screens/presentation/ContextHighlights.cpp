#include "screens/presentation/ContextHighlights.h"

#include <algorithm>

#include "rules/core/EncounterModel.h"
#include "rules/core/InvaderKinds.h"
#include "rules/core/InvaderPicks.h"

namespace Trovane {
namespace {

bool Has(const auto& list, const auto& wanted) { return std::ranges::find(list, wanted) != std::ranges::end(list); }

bool GainsBudgeOrChrono(const std::vector<ContextTag>& tags) {
  return Has(tags, ContextTag::GainBudge) || Has(tags, ContextTag::GainChrono);
}

class Relations {
 public:
  Relations(const EncounterModel& model, const HighlightContext& context)
      : _model(model), _grid(model.GridModel), _context(context) {
    if (context.SourceEntity && _grid.IsEntityOnGrid(*context.SourceEntity))
      _source = _grid.GetEntityCoord(*context.SourceEntity, false);
    // Each asks the rule that it points at: the swarm that a swarmer's score walks, and the invader that the cards
    // aimed at the strongest (or the weakest) pick.
    if (context.Tag == ContextTag::ConnectingSwarmer && _source) _swarm = SwarmAround(_grid, *_source);
    if (context.Tag == ContextTag::HighestATK) _sought = StrongestInvader(model);
    if (context.Tag == ContextTag::LowestATK) _sought = WeakestInvader(model);
  }

  bool Includes(const ArtifactModel& artifact, int slot) const {
    using enum ContextTag;
    const ContextTag tag = _context.Tag;
    if (Has(artifact.ContextTags, tag)) return true;
    if (tag >= Slot1 && tag <= Slot6) return slot == static_cast<int>(tag) - static_cast<int>(Slot1);
    switch (tag) {
      case Triggerable:
        return !artifact.IsCannotBeTriggered && artifact.ArtifactType == ArtifactType::Column &&
               artifact.ArtifactName != ArtifactName::None;
      case ArtifactInColumn: return _source && slot == _source->x;
      case GainBudgeOrChrono: return GainsBudgeOrChrono(artifact.ContextTags);
      default: return false;
    }
  }

  bool Includes(const EntityModel& unit, Coord cell) const {
    using enum ContextTag;
    if (Has(unit.ContextTags, _context.Tag)) return true;
    const bool isToken = unit.Rarity == Rarity::Token;
    const bool isAdjacent = _source && Coord::AreAdjacent(*_source, cell);
    const bool isInRow = _source && _source->y == cell.y;
    switch (_context.Tag) {
      case Token: return isToken;
      case Common: return unit.Rarity == Rarity::Common;
      case LowestATK:
      case HighestATK: return IsTheOneSought(unit.ID);
      case BottomUnitOfColumn:
        return _context.SourceArtifact && cell == Coord{_model.GetArtifactIndex(*_context.SourceArtifact), 0};
      case Shielded: return unit.IsShielded;
      case AdjacentOnDeath: return isAdjacent && Has(unit.ContextTags, OnDeath);
      case Adjacent: return isAdjacent;
      case AdjacentNonToken: return isAdjacent && !isToken;
      case UnitsToTheRight: return isInRow && cell.x > _source->x && !isToken;
      case UnitsToTheLeft: return isInRow && cell.x < _source->x && !isToken;
      case ConnectingSwarmer: return Has(_swarm, cell);
      case ChessUnits: return IsChessPiece(unit.EntityName());
      // By the rules' own question, where the Migo tag would say the same: the two Migos alone wear it.
      case BottomRowMigo: return cell.y == 0 && IsMigo(unit.EntityName());
      case NonMigo: return !IsMigo(unit.EntityName());
      case GainBudgeOrChrono: return GainsBudgeOrChrono(unit.ContextTags);
      default: return false;
    }
  }

  /// The weakest or the strongest invader, for the two tags that seek one.
  bool IsTheOneSought(EntityID unit) const { return _sought == unit; }

 private:
  const EncounterModel& _model;
  const GridModel& _grid;
  const HighlightContext& _context;
  std::optional<Coord> _source;
  std::vector<Coord> _swarm;
  std::optional<EntityID> _sought;
};

}  // namespace

std::vector<ID> GetRelatedItems(const EncounterModel& model, const HighlightContext& context) {
  const Relations relations(model, context);
  std::vector<ID> related;
  // In the order in which the views join the screen: the cells column by column, each from the bottom, then the slots.
  // The weakest or strongest invader closes the search, so nothing after it lights up for its tag.
  const GridModel& grid = model.GridModel;
  for (int x = 0; x < grid.GridShape().x; ++x) {
    for (int y = 0; y < grid.GridShape().y; ++y) {
      const Coord cell{x, y};
      const std::optional<EntityID> unit = grid.TryGetEntityAtCoord(cell);
      if (!unit || !relations.Includes(model.GetEntity(*unit), cell)) continue;
      related.emplace_back(cell);
      if (relations.IsTheOneSought(*unit)) return related;
    }
  }
  for (int slot = 0; const ArtifactID artifact : model.ArtifactSlots) {
    if (relations.Includes(model.GetArtifact(artifact), slot++)) related.emplace_back(artifact);
  }
  return related;
}

}  // namespace Trovane
