/*
 * Gives the keys of a run's items their text form and passes their fields through the archive.
 */
#include "rules/core/Ids.h"

#include <fmt/format.h>

#include "base/Archive.h"

namespace Trovane {

std::string EntityID::ToString() const { return fmt::format("(EntityID, {}, {})", NameOf(EntityName), Number); }

void EntityID::Serialize(Archive& archive) {
  archive(EntityName, Number);
  // Comes after the fields, so that on reading the archive is shown the key just read and not the
  // default.
  archive.Notice(*this);
}

std::string ArtifactID::ToString() const { return fmt::format("(ArtifactID, {})", Number); }

void ArtifactID::Serialize(Archive& archive) {
  archive(Number);
  archive.Notice(*this);
}

std::string ToString(const ID& id) {
  return std::visit([](const auto& key) { return key.ToString(); }, id);
}

}  // namespace Trovane
