/*
 * Goes through every invader and artifact by name, so a new member of either enumeration is tested
 * without a change here. Each is created on a fresh board, sent through the run file format and
 * compared with the model it came from, and its English title and description are looked up. A
 * separate test walks the task lists of each definition and fails when the same task object stands
 * in two places.
 */
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "rules/core/saves/RunFile.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "support/EncounterFixture.h"
#include "support/TestAssets.h"

namespace Trovane {
namespace {

/// Adds every task of `tasks` to `seen`, with the tasks of the lists among their arguments, and fails on one met twice.
void ExpectEachTaskOnce(const auto& tasks, std::set<const ATask*>& seen) {
  for (const TaskPtr& task : tasks) {
    EXPECT_TRUE(seen.insert(task.get()).second) << task->GetKind().Name << " is listed twice";
    // Any argument may hold a list, so every key is tried, and the tasks inside go into the same
    // set.
    for (const ArgKey key : Members<ArgKey>()) {
      if (const auto inner = task->TryGetArg<TaskList>(key)) ExpectEachTaskOnce(*inner, seen);
    }
  }
}

template <class Definition>
void ExpectEachTaskOnce(const Definition& definition, const auto&... lists) {
  // One set for all lists of the definition, so a task shared between two lists is caught as well
  // as one repeated within a list. Two definitions are not compared with each other.
  std::set<const ATask*> seen;
  (ExpectEachTaskOnce(definition.*lists, seen), ...);
  for (const TriggerEffect& effect : definition.TriggerEffects) ExpectEachTaskOnce(effect.TaskList, seen);
}

class CatalogueTest : public EncounterFixture {
 protected:
  /// Runs `create` on an empty board, and sends the result through a save file.
  void ExpectToSurviveASave(const TaskPtr& create) {
    // The loops call this many times in one test, so the previous card has to go first. The new
    // model's cells must then be built again.
    Model() = {};
    for (const Coord cell : Model().GridModel.GetAllCoords()) Model().GridModel.SetCoordBuilt(cell, true);
    Run({create});
    // Leaves this helper only; the caller goes on to check the texts.
    ASSERT_FALSE(Engine().IsBusy());

    SavedRuns runs;
    runs.Store(SavePoint::Continuous, Model());
    const auto loaded = DecodeRunFile(EncodeRunFile(runs))[SavePoint::Continuous];
    EXPECT_EQ(loaded->ActiveTriggerEffects.size(), Model().ActiveTriggerEffects.size());
    // Both sides pass through Archive::Encode, so a field that it leaves out would not show up as
    // a difference here.
    EXPECT_EQ(Archive::Encode(*loaded), Archive::Encode(Model()));
  }

  void ExpectTexts(const std::string& stem) {
    // A missing key reads as an empty text, so missing and blank texts fail alike.
    EXPECT_FALSE(_english.value(stem + "_Title", "").empty());
    EXPECT_FALSE(_english.value(stem + "_Desc", "").empty());
  }

 private:
  static nlohmann::json ReadEnglish() {
    auto table = nlohmann::json::object();
    for (const auto& file : std::filesystem::directory_iterator(TestAssets() / "text/en")) {
      // Merges all files into one table. Malformed JSON throws here.
      table.update(nlohmann::json::parse(std::ifstream(file.path())));
    }
    return table;
  }

  // Read again for each test, since GoogleTest makes a new fixture object every time.
  nlohmann::json _english = ReadEnglish();
};

TEST_F(CatalogueTest, EveryInvaderBuildsHasItsTextsAndSurvivesASave) {
  for (const EntityName name : Members<EntityName>()) {
    if (name == EntityName::None) continue;
    SCOPED_TRACE(NameOf(name));
    ExpectToSurviveASave(Make<CreateEntityTask>(name, Coord{0, 0}));
    ExpectTexts(fmt::format("{}_Entity", name));
  }
}

TEST_F(CatalogueTest, EveryArtifactBuildsHasItsTextsAndSurvivesASave) {
  for (const ArtifactName name : Members<ArtifactName>()) {
    SCOPED_TRACE(NameOf(name));
    const ArtifactModel artifact = ArtifactFactory().CreateArtifactModel(name);
    ExpectTexts(fmt::format("{}_Arti", name));
    // None still has to build and have texts, but it is not placed on a board.
    if (name == ArtifactName::None) continue;
    // Column artifacts go to position 1, the others to position 7.
    ExpectToSurviveASave(Make<CreateArtifactTask>(name, artifact.ArtifactType == ArtifactType::Column ? 1 : 7));
  }
}

// Each place in a list holds a task of its own, so that cancelling one of them leaves the others.
TEST(CatalogueListsTest, NoTaskOfAnInvaderOrAnArtifactStandsInTwoPlaces) {
  for (const EntityName name : Members<EntityName>()) {
    if (name == EntityName::None) continue;
    SCOPED_TRACE(NameOf(name));
    ExpectEachTaskOnce(EntityFactory().CreateEntityDefinition(name), &EntityDefinition::OnScoreCostTaskList,
                       &EntityDefinition::OnScoreTaskList, &EntityDefinition::OnBuyTaskList,
                       &EntityDefinition::SpawnTaskList, &EntityDefinition::OnDestroyTaskList);
  }
  for (const ArtifactName name : Members<ArtifactName>()) {
    SCOPED_TRACE(NameOf(name));
    // The temporary model lives until the call returns, so the reference and the task addresses in
    // the set stay valid throughout.
    ExpectEachTaskOnce(static_cast<const ArtifactDefinition&>(ArtifactFactory().CreateArtifactModel(name)),
                       &ArtifactDefinition::TaskList, &ArtifactDefinition::SpawnTaskList);
  }
}

}  // namespace
}  // namespace Trovane
