#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "rules/core/ArtifactName.h"
#include "rules/core/ChallengeName.h"
#include "rules/core/CommanderName.h"
#include "rules/core/DifficultyName.h"
#include "rules/core/EntityName.h"
#include "rules/core/PilotName.h"
#include "rules/core/RunModName.h"
#include "screens/common/Ambient.h"

namespace Trovane {

/// The assets folder and the designers' tables in it. It is read first of all, so that a broken installation is named
/// at start-up and not in the middle of a run.
/// Our tables are JSON texts in one folder, fetched by name: it is read whole, at once and before the first scene, so
/// nothing waits for a load to end or asks whether it has; the pieces that live as long as the game are members of
/// `Game`, built there, not made from templates here. Two tables of one name cannot arise, as a file's name is its key.
class ResourceHolders : public Ambient<ResourceHolders> {
 public:
  /// Throws if an asset is missing or a table is damaged.
  explicit ResourceHolders(const std::filesystem::path& assetFolder);

  /// Beside the running program, or in ../share/grelvash once it is installed. Throws if there is neither.
  static std::filesystem::path FindAssetFolder();

  static const std::filesystem::path& AssetFolder() { return Instance()._assetFolder; }
  /// The well-formed JSON text of data/<name>.json. Without such a table the error is logged and the text is empty.
  static const std::string& Get(std::string_view name);

 private:
  std::filesystem::path _assetFolder;
  std::map<std::string, std::string, std::less<>> _tables;
};

// The tables of pictures are folders, whose files are named for the members.
inline std::string PictureOf(EntityName invader) { return fmt::format("invaders/{}", invader); }
inline std::string PictureOf(ArtifactName artifact) { return fmt::format("artifacts/{}", artifact); }
inline std::string PictureOf(CommanderName commander) { return fmt::format("commanders/{}", commander); }
inline std::string PictureOf(PilotName pilot) { return fmt::format("pilots/{}", pilot); }
inline std::string PictureOf(RunModName modifier) { return fmt::format("modifiers/{}", modifier); }
inline std::string PictureOf(DifficultyName difficulty) { return fmt::format("difficulties/{}", difficulty); }
inline std::string PictureOf(ChallengeName challenge) { return fmt::format("challenges/{}", challenge); }

}  // namespace Trovane
