/*
 * Checks that a run survives being written to a run file and read back, whatever state it is in.
 * Headless runs are played seed by seed while a watcher copies the model at four kinds of moment.
 * Each copy is then stored, encoded and decoded, and compared with the original field by field and
 * finally byte by byte.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "base/Archive.h"
#include "robot/HeadlessRun.h"
#include "rules/core/SavedRuns.h"
#include "rules/core/saves/RunFile.h"
#include "rules/encounter/EncounterController.h"
#include "rules/engine/SelectionController.h"

namespace Trovane {
namespace {

/// Each field of the model as the file holds it, and every encounter value as the rules read it.
void ExpectSameFields(const EncounterModel& written, const EncounterModel& read) {
  // Compares the encoded forms, so the types need no equality operator of their own. The name is
  // printed on failure, as the encoded text alone would not tell which field differs.
  const auto same = [](const char* name, const auto& before, const auto& after) {
    EXPECT_EQ(Archive::Encode(before), Archive::Encode(after)) << name;
  };
  same("Choice", written.Choice, read.Choice);
  same("CurrentRunMods", written.CurrentRunMods, read.CurrentRunMods);
  EXPECT_EQ(written.Random, read.Random);
  same("GridModel", written.GridModel, read.GridModel);
  same("EntityFactory", written.EntityFactory, read.EntityFactory);
  same("ArtifactFactory", written.ArtifactFactory, read.ArtifactFactory);
  same("Entities", written.Entities, read.Entities);
  same("Artifacts", written.Artifacts, read.Artifacts);
  same("ArtifactIDs", written.ArtifactIDs, read.ArtifactIDs);
  same("ArtifactSlots", written.ArtifactSlots, read.ArtifactSlots);
  same("NoneArtifacts", written.NoneArtifacts, read.NoneArtifacts);
  same("Constellations", written.Constellations, read.Constellations);
  same("ActiveTriggerEffects", written.ActiveTriggerEffects, read.ActiveTriggerEffects);
  // Listed by hand, so a new flag in the model has to be added here too. The elements of such an
  // array must share one type, which is why flags and numbers are gathered apart.
  const auto flags = [](const EncounterModel& run) {
    return std::array{run.IsEndlessMode,        run.IsDuringScoring,   run.IsDuringMiniDice,      run.IsBeastMode,
                      run.JustEnteredBeastMode, run.IsFinalBoss,       run.SkipNextTurnCountdown, run.TurnSkippedIncome,
                      run.IsVictoryRecorded,    run.PilotDiceIsCracked};
  };
  EXPECT_EQ(flags(written), flags(read));
  same("PilotOrder", written.PilotOrder, read.PilotOrder);
  same("DefeatedPilots", written.DefeatedPilots, read.DefeatedPilots);
  const auto numbers = [](const EncounterModel& run) {
    return std::array{run.PilotsDefeatedCount, run.PilotDiceNumber, run.XennLunaPosition, run.XennSolPosition,
                      run.TippyArea};
  };
  EXPECT_EQ(numbers(written), numbers(read));
  EXPECT_EQ(written.HoneySlots, read.HoneySlots);
  EXPECT_EQ(written.PhantomDices, read.PhantomDices);
  EXPECT_EQ(written.NextTurnPhantomDices, read.NextTurnPhantomDices);
  EXPECT_EQ(written.MultPerCol, read.MultPerCol);
  EXPECT_EQ(written.AtkPerCol, read.AtkPerCol);
  EXPECT_EQ(written.BestTurnScore, read.BestTurnScore);
  EXPECT_EQ(written.BestTurnMult, read.BestTurnMult);
  EXPECT_EQ(written.FrozenDrafts, read.FrozenDrafts);
  same("FrozenEntities", written.FrozenEntities, read.FrozenEntities);
  same("FrozenArtifacts", written.FrozenArtifacts, read.FrozenArtifacts);
  EXPECT_EQ(written.FrozenDraftRarity, read.FrozenDraftRarity);
  EXPECT_EQ(written.FrozenDraftCursed, read.FrozenDraftCursed);
  // Walks the whole enumeration, so a newly added encounter value is compared without a change
  // here.
  for (const EncounterValue value : Members<EncounterValue>()) {
    EXPECT_EQ(written.GetValue(value), read.GetValue(value)) << NameOf(value);
  }
}

// Boosted runs reach the final boss and endless mode within a few seeds. The first model seen at each kind of moment is
// kept, as a save point would keep it, and read back through the run file.
TEST(SavePoint, ReadsBackEveryFieldMidSelectionMidDraftMidBossAndInEndlessMode) {
  std::map<std::string, EncounterModel> moments;
  // Ends as soon as all four moments are found, and gives up after seed 40 so that a moment that
  // never comes fails the test instead of hanging it.
  for (int seed = 1; moments.size() < 4 && seed <= 40; ++seed) {
    RunOptions run{.Seed = seed, .IsBoosted = true};
    run.Watch = [&moments](EncounterController& encounter) {
      const EncounterModel& model = encounter.Model();
      const auto take = [&](const char* moment, bool holds) {
        // Stores a copy, because the encounter goes on changing its model after the watcher
        // returns.
        if (holds && !moments.contains(moment)) moments.emplace(moment, model);
      };
      take("mid-selection", encounter.Selection().IsSelecting());
      // Waits for a draft with something frozen in it, so that the frozen fields are not compared
      // merely at their defaults.
      take("mid-draft",
           encounter.CurrentPhase() == Phase::Draft &&
               std::ranges::any_of(model.FrozenDrafts, [](DraftType type) { return type != DraftType::None; }));
      take("mid-boss", model.IsFinalBoss);
      take("in endless mode", model.IsEndlessMode);
    };
    PlayHeadlessRun(run);
  }
  // One for each call of take above. Another moment needs this number and the loop's limit raised
  // together.
  ASSERT_EQ(moments.size(), 4U);

  for (auto& [moment, model] : moments) {
    SCOPED_TRACE(moment);
    SavedRuns runs;
    runs.Store(SavePoint::Continuous, model);
    const std::string bytes = EncodeRunFile(runs);
    const SavedRuns read = DecodeRunFile(bytes);
    // Must hold before the pointer is dereferenced in the next line.
    ASSERT_NE(read[SavePoint::Continuous], nullptr);
    ExpectSameFields(model, *read[SavePoint::Continuous]);
    // Encoding what was read must give the same bytes. This also catches a field that is written
    // but lost in reading, even if ExpectSameFields does not list it.
    EXPECT_EQ(EncodeRunFile(read), bytes);
  }
}

}  // namespace
}  // namespace Trovane
