// Feeds the readers of the run, progress and settings files. From the project's root:
//
//   cmake --preset fuzz && cmake --build --preset fuzz
//   build/fuzz/fuzz build/fuzz/corpus -max_total_time=600 -timeout=5 -malloc_limit_mb=256

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "base/Files.h"
#include "rules/core/EncounterModel.h"
#include "rules/core/saves/RecordJson.h"
#include "rules/core/saves/RunFile.h"
#include "rules/encounter/TributeTargets.h"
#include "rules/engine/ControlFlowTasks.h"

namespace Trovane {
namespace {

constexpr std::size_t SeedRunCount = 40;

/// Each of these runs holds its own share of the catalogue, so that together they have every rule and each stays small.
EncounterModel SeedRun(std::size_t share) {
  EncounterModel run;
  const auto arm = [&run](const auto& item) {
    for (const TriggerEffect& effect : item.TriggerEffects) run.ActiveTriggerEffects.Add(effect);
  };
  const auto entityNames = Members<EntityName>().subspan(1);
  for (std::size_t index = share, cell = 0; index < entityNames.size(); index += SeedRunCount, ++cell) {
    const EntityModel& entity = run.AddModelItem(run.EntityFactory.CreateEntityModel(entityNames[index]));
    const Coord coord = run.GridModel.GetAllCoords().at(cell);
    run.GridModel.SetCoordBuilt(coord, true);
    run.GridModel.AddEntityAtCoord(entity.ID, coord);
    arm(entity);
  }
  const auto artifactNames = Members<ArtifactName>().subspan(1);
  for (std::size_t index = share, slot = 0; index < artifactNames.size(); index += SeedRunCount, ++slot) {
    const ArtifactModel& artifact = run.AddModelItem(run.ArtifactFactory.CreateArtifactModel(artifactNames[index]));
    run.ArtifactIDs.Add(artifact.ArtifactName, artifact.ID);
    run.ArtifactSlots.at(slot) = artifact.ID;
    arm(artifact);
  }
  run.FrozenDrafts[0] = DraftType::Entity;
  run.FrozenEntities[0] = EntityFactory().CreateEntityModel(entityNames[share]);
  run.ActiveTriggerEffects.Add({.TaskList = {Make<LoopTask>(TaskList{Make<EmptyTask>()}, 2)}});
  return run;
}

void WriteSeeds(const std::filesystem::path& corpus) {
  const auto write = [&](const std::string& name, const std::string& content) {
    WriteFileAtomically(corpus / name, content, Durability::Cached);
  };
  for (std::size_t share = 0; share < SeedRunCount; ++share) {
    SavedRuns runs;
    runs.Store(SavePoint::Continuous, SeedRun(share));
    const std::string bytes = EncodeRunFile(runs);
    DecodeRunFile(bytes);  // A seed that is refused would teach the fuzzer nothing.
    write(fmt::format("seed-run-{}", share), bytes);
  }
  LoggerDataSO progress;
  progress.FillInBlanks();
  progress.SetVictory(CommanderName::Kraken, DifficultyName::Challenge, ChallengeName::Daily);
  write("seed-progress", SerializeAsTypedJson(progress));
  write("seed-settings", SerializeAsTypedJson(SettingsDataSO{.Version = "1.0.0"}));
}

/// A reader may refuse anything. What it accepts must come through another save and load unchanged.
template <class Content>
std::optional<Content> Feed(std::string_view bytes, Content (*read)(std::string_view),
                            std::string (*write)(const Content&)) {
  std::optional<Content> content;
  try {
    content = read(bytes);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const std::string saved = write(*content);
  if (write(read(saved)) != saved) std::abort();
  return content;
}

/// Asks a run what the encounter asks as it opens. None of it may throw.
void LookAt(const EncounterModel& run) {
  run.GetCurrentPilot();
  run.GetCurrentTributeRatio();
  run.IsFinalBossStarCardsFull();
  GetTributeRequirement(run, GetCurrentTribute(run) + 1).ToExponential(3);
  for (const EntityID id : run.GridModel.GetAllEntitiesIncludingDead()) run.GetEntity(id).GetCurrentValue(run);
  for (const ArtifactID id : run.ArtifactSlots) run.GetArtifact(id).GetCurrentValue(run);
}

}  // namespace
}  // namespace Trovane

/// Seeds the corpus, which is the first argument unless that is an option or a single input to reproduce.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::span arguments(*argv, static_cast<std::size_t>(*argc));
  if (arguments.size() > 1 && arguments[1][0] != '-' && !std::filesystem::is_regular_file(arguments[1])) {
    Trovane::WriteSeeds(arguments[1]);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Trovane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Feed(bytes, ParseSettings, SerializeAsTypedJson);
  Feed(bytes, ParseProgress, SerializeAsTypedJson);
  if (const auto runs = Feed(bytes, DecodeRunFile, EncodeRunFile)) {
    for (const SavePoint point : Members<SavePoint>()) {
      if (const auto& run = (*runs)[point]) LookAt(*run);
    }
  }
  return 0;
}
