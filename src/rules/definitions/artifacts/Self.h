#pragma once

#include <span>

#include "rules/core/ArtifactDefinition.h"
#include "rules/definitions/Owner.h"
#include "rules/definitions/Words.h"

namespace Trovane::Definitions::Artifacts {

/// The artifact that a definition speaks of.
class Self : public Owner<Self, ArtifactID> {
 public:
  using Owner::Owner;

  ValuePtr Value() const;
  /// Its slot, counted from 1: in a column slot, the face of the dice that land below it.
  ValuePtr Position() const;

  /// Runs its task list.
  TaskPtr Process() const;
  TaskPtr Destroy() const;

  /// The moment just after it has been destroyed.
  EffectBuilder Destruction() const;
  /// A triple scores its column.
  EffectBuilder OnTriple() const;
};

struct Entry {
  ArtifactName Name;
  ArtifactDefinition (*Define)(Self self);
};

// Each file of definitions lists its own.
std::span<const Entry> SetArtifacts();

}  // namespace Trovane::Definitions::Artifacts
