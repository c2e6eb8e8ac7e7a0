/*
 * Keeps the table of kinds by name and uses it to save and load rule trees. Each `Kind` enters
 * itself in the table when it is constructed. A node is written as its kind's name followed by its
 * own fields; reading looks the name up, makes a blank node of that kind and lets it read its
 * fields. Renaming a type therefore makes saves that hold the old name unreadable.
 */
#include "rules/engine/Kind.h"

#include <stdexcept>
#include <unordered_map>

#include "base/Archive.h"
#include "rules/engine/Task.h"
#include "rules/engine/Value.h"

namespace Trovane {
namespace {

// A static inside the function is built on first use. Kinds register from many source files before
// `main`, in no fixed order between them, so a table at namespace scope might not exist yet.
std::unordered_map<std::string_view, const Kind*>& Registry() {
  static std::unordered_map<std::string_view, const Kind*> kinds;
  return kinds;
}

template <class Family>
void SerializeNode(Archive& archive, std::shared_ptr<const Family>& node) {
  if (!archive.IsReading()) {
    // A node never changes, so a digest need only walk it once.
    archive.Shared(node, [&] {
      const Kind* kind = &node->GetKind();
      Serialize(archive, kind);
      const_cast<Family&>(*node).Serialize(archive);  // A writer only reads.
    });
    return;
  }
  const Kind* kind = nullptr;
  Serialize(archive, kind);
  Archive::Require(kind->CreateBlank != nullptr, "Not a kind of rule");
  // The cast refuses a node of the wrong family, such as a value where a task belongs.
  const auto fresh = std::dynamic_pointer_cast<Family>(std::shared_ptr<RuleNode>(kind->CreateBlank()));
  Archive::Require(fresh != nullptr, "Wrong kind of rule");
  fresh->Serialize(archive);
  // Assigned last, so a read that throws leaves the caller's pointer as it was.
  node = fresh;
}

}  // namespace

Kind::Kind(std::string_view name, Factory createBlank, MemberTest isMember)
    : Name(name), CreateBlank(createBlank), IsMember(isMember), Bit(std::uint64_t{1} << Registry().size() % 64) {
  // `Bit` was taken from the table's size before this insertion, so the first kind and the 65th
  // share a bit. Types of the same name in different namespaces collide here, as the namespace is
  // cut off.
  if (!Registry().emplace(name, this).second) throw std::logic_error(fmt::format("Two types are named {}", name));
}

std::string_view Detail::TypeNameIn(std::string_view signature) {
  signature.remove_prefix(signature.find("T = ") + 4);
  signature = signature.substr(0, signature.find_first_of(";]"));
  // Without a colon `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole name is kept.
  return signature.substr(signature.rfind(':') + 1);
}

void Serialize(Archive& archive, const Kind*& kind) {
  std::string_view name = archive.IsReading() ? "" : kind->Name;
  archive.Symbol(name);
  if (!archive.IsReading()) return;
  const auto found = Registry().find(name);
  Archive::Require(found != Registry().end(), "Unknown kind");
  kind = found->second;
}

void Serialize(Archive& archive, TaskPtr& task) { SerializeNode(archive, task); }

void Serialize(Archive& archive, ValuePtr& value) { SerializeNode(archive, value); }

void Serialize(Archive& archive, ConditionPtr& condition) { SerializeNode(archive, condition); }

}  // namespace Trovane
