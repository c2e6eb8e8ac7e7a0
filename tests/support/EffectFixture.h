#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/engine/Vocabulary.h"
#include "support/EncounterFixture.h"
#include "support/NoteTask.h"

namespace Trovane {

/// Stages artifacts and invaders that have a name but none of its rules, so that a test sees one task's work alone.
class EffectFixture : public EncounterFixture {
 protected:
  EffectFixture() { NoteTask::Notes.clear(); }

  ArtifactModel& Hold(ArtifactName name, int position, ArtifactDefinition definition = {}) {
    const ArtifactID id = Model().ArtifactFactory.CreateArtifactModel(ArtifactName::None).ID;
    Model().ArtifactIDs.Set(name, id);
    Model().ArtifactSlots.at(position - 1) = id;
    return Model().AddModelItem(ArtifactModel(name, std::move(definition), id));
  }

  EntityModel& Stand(EntityName name, Coord cell, EntityDefinition definition = {}) {
    const EntityID id = Model().EntityFactory.CreateEntityModel(name).ID;
    Grid().SetCoordBuilt(cell, true);
    Grid().AddEntityAtCoord(id, cell);
    return Model().AddModelItem(EntityModel(std::move(definition), id));
  }

  /// Runs `task` whenever the condition holds at that moment.
  void When(Trigger moment, TaskPtr task, ConditionPtr condition = Always()) {
    Engine().AddTriggerEffect(
        {.StartTriggerConditions = {{moment, std::move(condition)}}, .TaskList = {std::move(task)}});
  }

  GridModel& Grid() { return Model().GridModel; }
  ArtifactModel& ArtifactAt(int position) { return Model().GetArtifact(Model().ArtifactSlots.at(position - 1)); }
  EntityModel& InvaderAt(Coord cell) { return Model().GetEntity(Grid().GetEntityAtCoord(cell)); }
  Coord CellOf(const EntityModel& invader) { return Grid().GetEntityCoord(invader.ID, false); }
  int Counter(EncounterValue counter) { return Model().GetIntValue(counter); }
  /// What has been noted since the last call.
  static std::vector<std::string> TakeNotes() { return std::exchange(NoteTask::Notes, {}); }
};

}  // namespace Trovane
