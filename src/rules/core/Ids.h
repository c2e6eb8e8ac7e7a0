#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <variant>

#include "rules/core/Coord.h"
#include "rules/core/EntityName.h"

namespace Trovane {

class Archive;

/// One invader of a run: its kind, and the running number that its factory gave it.
struct EntityID {
  Trovane::EntityName EntityName = EntityName::None;
  int Number = 0;

  bool operator==(const EntityID&) const = default;
  std::string ToString() const;
  void Serialize(Archive& archive);
};

/// One artifact of a run, by the running number that its factory gave it.
struct ArtifactID {
  int Number = 0;

  bool operator==(const ArtifactID&) const = default;
  std::string ToString() const;
  void Serialize(Archive& archive);
};

/// Any item of a run; a tile goes by its cell. Items refer to each other only this way, so a copy of a run is whole.
/// The three kinds of item share no base class: each holds its own key, and this is what names an item of any kind.
using ID = std::variant<EntityID, ArtifactID, Coord>;

std::string ToString(const ID& id);

}  // namespace Trovane

template <>
struct std::hash<Trovane::EntityID> {
  std::size_t operator()(Trovane::EntityID id) const noexcept {
    return static_cast<unsigned>(id.Number) - static_cast<unsigned>(id.EntityName) * 1521134295U + 1829580240U;
  }
};

template <>
struct std::hash<Trovane::ArtifactID> {
  std::size_t operator()(Trovane::ArtifactID id) const noexcept { return static_cast<unsigned>(id.Number); }
};
