#include "screens/presentation/ContextHighlights.h"

#include <algorithm>

#include "rules/core/EncounterModel.h"
#include "rules/core/InvaderKinds.h"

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
        return unit.ID == std::ranges::min(_grid.GetAllEntities(), {}, [this](EntityID id) { return Attack(id); });
      case HighestATK:
        return unit.ID == std::ranges::max(_grid.GetAllEntities(), {}, [this](EntityID id) { return Attack(id); });
      case BottomUnitOfColumn:
        return _context.SourceArtifact && cell == Coord{_model.GetArtifactIndex(*_context.SourceArtifact), 0};
      case Shielded: return unit.IsShielded;
      case AdjacentOnDeath: return isAdjacent && Has(unit.ContextTags, OnDeath);
      case Adjacent: return isAdjacent;
      case AdjacentNonToken: return isAdjacent && !isToken;
      case UnitsToTheRight: return isInRow && cell.x > _source->x && !isToken;
      case UnitsToTheLeft: return isInRow && cell.x < _source->x && !isToken;
      case ConnectingSwarmer: return _source && cell != *_source && Has(Swarm(), cell);
      case ChessUnits: return IsChessPiece(unit.EntityName());
      case BottomRowMigo: return cell.y == 0 && Has(unit.ContextTags, Migo);
      case NonMigo: return !Has(unit.ContextTags, Migo);
      case GainBudgeOrChrono: return GainsBudgeOrChrono(unit.ContextTags);
      default: return false;
    }
  }

 private:
  BigValue Attack(EntityID unit) const { return _model.GetEntity(unit).GetCurrentValue(_model); }

  /// The source's cell, and every swarmer that a chain of swarmers joins to it.
  std::vector<Coord> Swarm() const {
    std::vector cells{*_source};
    for (std::size_t next = 0; next < cells.size(); ++next) {
      for (const Coord cell : Coord::GetAdjacentCoords(cells[next])) {
        const auto unit = _grid.TryGetEntityAtCoord(cell);
        if (unit && IsSwarmer(unit->EntityName) && !Has(cells, cell)) cells.push_back(cell);
      }
    }
    return cells;
  }

  const EncounterModel& _model;
  const GridModel& _grid;
  const HighlightContext& _context;
  std::optional<Coord> _source;
};

}  // namespace

std::vector<ID> GetRelatedItems(const EncounterModel& model, const HighlightContext& context) {
  const Relations relations(model, context);
  std::vector<ID> related;
  for (int slot = 0; const ArtifactID artifact : model.ArtifactSlots) {
    if (relations.Includes(model.GetArtifact(artifact), slot++)) related.emplace_back(artifact);
  }
  for (const EntityID unit : model.GridModel.GetEntitiesOnGrid()) {
    const Coord cell = model.GridModel.GetEntityCoord(unit, false);
    if (relations.Includes(model.GetEntity(unit), cell)) related.emplace_back(cell);
  }
  return related;
}

}  // namespace Trovane
