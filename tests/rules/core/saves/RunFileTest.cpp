/*
 * Encodes saved runs to the bytes of a run file and decodes them again, to show that nothing is
 * lost and that a broken file is refused with an ArchiveError. Damage comes in two kinds: bytes
 * cut, added or changed after encoding, and runs made inconsistent before it, which encode without
 * complaint and must be caught on reading.
 */
#include <gtest/gtest.h>

#include "rules/core/saves/RunFile.h"
#include "support/SampleRun.h"

namespace Trovane {
namespace {

// Gives the bytes of a file that holds this run alone, at the Continuous save point.
std::string FileOf(EncounterModel run) {
  SavedRuns runs;
  runs.Store(SavePoint::Continuous, std::move(run));
  return EncodeRunFile(runs);
}

TEST(RunFile, KeepsEachSavePointAndItsGenerator) {
  EncounterModel run = SampleRun();
  // One draw moves the generator off its starting state, so a file that restored just a fresh one
  // would be noticed.
  run.Random.Next();
  SavedRuns runs;
  runs.Store(SavePoint::PreviousTurn, run);
  const std::string bytes = EncodeRunFile(runs);

  const SavedRuns read = DecodeRunFile(bytes);
  // A save point that was never stored reads back as null.
  EXPECT_EQ(read[SavePoint::Continuous], nullptr);
  ASSERT_NE(read[SavePoint::PreviousTurn], nullptr);
  EXPECT_EQ(read[SavePoint::PreviousTurn]->Random, run.Random);
  EXPECT_EQ(read[SavePoint::PreviousTurn]->GetBigDoubleValue(EncounterValue::TotalScore), BigValue(2.5, 400));
  // Encoding what was read compares everything the encoder writes, including fields not checked
  // one by one above.
  EXPECT_EQ(EncodeRunFile(read), bytes);
}

TEST(RunFile, RefusesACutOrLengthenedFileAndAnotherVersion) {
  std::string bytes = FileOf(SampleRun());
  // Cuts are tried at every 13th length from 0, so they fall in many different parts of the file.
  for (std::size_t length = 0; length < bytes.size(); length += 13) {
    EXPECT_THROW(DecodeRunFile(bytes.substr(0, length)), ArchiveError) << length;
  }
  EXPECT_THROW(DecodeRunFile(bytes + '\0'), ArchiveError);
  // The version begins right after the first line break. Everything else stays intact, so the
  // version alone can cause the refusal.
  bytes.replace(bytes.find('\n') + 1, 1, Archive::Encode(RunFileVersion + 1));
  EXPECT_THROW(DecodeRunFile(bytes), ArchiveError);
}

TEST(RunFile, RefusesARunWhosePartsDoNotFit) {
  using Run = EncounterModel;
  static constexpr EntityID migo{EntityName::Migo, 0};
  // Hides the operand in a task of a pending trigger, so the check on reading has to follow
  // references down into the tasks.
  static constexpr auto armWith = [](Run& run, Arg operand) {
    run.ActiveTriggerEffects.Add({.TaskList = {Make<RollIntoValueTask>(std::move(operand))}});
  };
  // Each entry breaks one rule of a valid run. The damages are plain function pointers, which need
  // lambdas without captures, so migo and armWith above are static.
  const std::pair<const char*, void (*)(Run&)> damages[] = {
      {"unknown invader in a task", [](Run& run) { armWith(run, EntityID{EntityName::Migo, 5}); }},
      {"unknown artifact in a task", [](Run& run) { armWith(run, ArtifactID{500}); }},
      {"distant cell in a task", [](Run& run) { armWith(run, Coord{1 << 30, 0}); }},
      {"invader off the board", [](Run& run) { run.GridModel.MoveEntityToCoord(migo, {6, 0}); }},
      {"offer on the board", [](Run& run) { run.GridModel.AddEntityAtCoord(run.FrozenEntities[3]->ID, {0, 0}); }},
      {"invader in two places", [](Run& run) { run.GridModel.OffGridEntities.push_back(migo); }},
      {"tile off the board", [](Run& run) { run.GridModel.BuiltCoords.push_back({0, 4}); }},
      {"cell without status", [](Run& run) { run.GridModel.TileStatusMap.Remove({5, 3}); }},
      {"board of another commander", [](Run& run) { run.Choice.CurrentCommander = CommanderName::Hive; }},
      {"no such commander", [](Run& run) { run.Choice.OverseerCommander1 = static_cast<CommanderName>(40); }},
      {"factory behind its items", [](Run& run) { run.EntityFactory = {}; }},
      {"misnamed artifact", [](Run& run) { run.ArtifactIDs.Add(ArtifactName::Bunker, run.ArtifactSlots[1]); }},
      {"unlisted artifact", [](Run& run) { run.ArtifactIDs.Clear(); }},
      {"second model of a name",
       [](Run& run) {
         // The new model has the name of one the run already holds, but an ID of its own.
         run.ArtifactSlots[2] = run.AddModelItem(run.ArtifactFactory.CreateArtifactModel(ArtifactName::GoldenHalo)).ID;
       }},
      {"false placeholder", [](Run& run) { run.NoneArtifacts[0] = run.ArtifactSlots[1]; }},
      {"negative level", [](Run& run) { run.GetArtifact(ArtifactName::GoldenHalo).Level = -1; }},
      {"empty frozen card", [](Run& run) { run.FrozenDrafts[0] = DraftType::Artifact; }},
      {"no pilots", [](Run& run) { run.PilotOrder.clear(); }},
      {"act 0", [](Run& run) { run.SetValue(EncounterValue::ActNumber, 0); }},
      {"Xenn beyond the slots", [](Run& run) { run.XennSolPosition = 22; }},
      {"Tippy nowhere", [](Run& run) { run.TippyArea = TippyAreas::Count; }},
  };
  for (const auto& [what, damage] : damages) {
    // A fresh run each time keeps the damages from adding up, so every refusal is due to the one
    // named.
    Run run = SampleRun();
    damage(run);
    // Encoding stays outside the expectation: a throw here would fail the test, as the refusal
    // must come from decoding.
    const std::string bytes = FileOf(std::move(run));
    EXPECT_THROW(DecodeRunFile(bytes), ArchiveError) << what;
  }
}

}  // namespace
}  // namespace Trovane
