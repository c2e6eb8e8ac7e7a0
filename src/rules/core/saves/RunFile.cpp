/*
 * Turns the saved runs into the bytes of one file and back. The two functions mirror each other
 * step by step, so a change to what one writes needs the same change in what the other reads.
 * Reading gathers the identifiers of each run as they pass and hands them to ValidateRun before
 * the run is stored.
 */
#include "rules/core/saves/RunFile.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/Archive.h"
#include "rules/core/EncounterModel.h"
#include "rules/core/saves/RunValidation.h"

// The file is the signature, the version, and for each save point a flag followed by its run if it has one.

namespace Trovane {
namespace {

constexpr std::string_view Signature = "Grelvash run\n";

}  // namespace

std::string EncodeRunFile(const SavedRuns& runs) {
  Archive archive = Archive::Writer();
  int version = RunFileVersion;
  archive(version);
  for (const SavePoint point : Members<SavePoint>()) {
    bool isPresent = runs[point] != nullptr;
    archive(isPresent);
    if (isPresent) archive(const_cast<EncounterModel&>(*runs[point]));  // A writer only reads.
  }
  return std::move(archive).Bytes().insert(0, Signature);
}

SavedRuns DecodeRunFile(std::string_view bytes) {
  Archive::Require(bytes.starts_with(Signature), "Not a run file");
  Archive archive = Archive::Reader(bytes.substr(Signature.size()));
  int version = 0;
  archive(version);
  // Nothing past the version is read until it matches.
  Archive::Require(version == RunFileVersion, "The run was saved by another version of the game");

  std::vector<ID> mentioned;
  const auto mention = [&mentioned](auto id) { mentioned.emplace_back(id); };
  archive.Observe<EntityID>(mention);
  archive.Observe<ArtifactID>(mention);
  archive.Observe<Coord>(mention);

  SavedRuns runs;
  for (const SavePoint point : Members<SavePoint>()) {
    bool isPresent = false;
    archive(isPresent);
    if (!isPresent) continue;
    EncounterModel run;
    archive(run);
    // The exchange empties the list, so the next run is checked against its own identifiers alone.
    ValidateRun(run, std::exchange(mentioned, {}));
    runs.Store(point, std::move(run));
  }
  archive.ExpectEnd();
  return runs;
}

}  // namespace Trovane
