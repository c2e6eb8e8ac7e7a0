#include <algorithm>
#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "harness/Playthrough.h"
#include "harness/StagedEncounter.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane {
namespace {

/// Every tile taken, an artifact over every column, and enough mini dice to keep the scoring going.
EncounterStaging FullBoard() {
  EncounterStaging staging{.Values = {{EncounterValue::MiniDice, 300}}};
  const auto invaders = ContentGetter::GetAllEntitiesOfRarity(Rarity::Common);
  const auto artifacts = ContentGetter::GetAllColumnArtifactsOfRarity(Rarity::Uncommon);
  for (int column = 0; column < ColumnCount; ++column) {
    staging.Artifacts.emplace_back(artifacts[static_cast<std::size_t>(column)]->ArtifactName, column + 1);
    for (int row = 0; row < 3; ++row)
      staging.Invaders.emplace_back(invaders[staging.Invaders.size() % invaders.size()]->EntityName(),
                                    Coord{column, row});
  }
  return staging;
}

/// A frame in mid-scoring: rules, animation, layout and the recording of the draws. The CPU column is that of this
/// thread, which leaves out the graphics driver's own threads.
void ScoringFrame(benchmark::State& state) {
  GameSession game;
  Stage& stage = GameSession::GetStage();
  EncounterController& encounter = OpenEncounter(game, FullBoard()).Encounter();
  encounter.OnPressScoreButton();
  game.Advance(1);
  stage.Draw();

  int mostDrawCalls = 0;
  for ([[maybe_unused]] auto frame : state) {
    stage.Step();
    if (state.range(0) != 0) stage.Draw();
    mostDrawCalls = std::max(mostDrawCalls, stage.DrawCalls());
  }
  if (!encounter.IsScoringPhase()) state.SkipWithError("The scoring ended too soon");
  state.counters["most draw calls"] = mostDrawCalls;
}
BENCHMARK(ScoringFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Thirty runs on screen, one after the other, drawn at every move. The resident size after each goes to the error
/// stream, so that growth shows run by run.
void MemoryOverRuns(benchmark::State& state) {
  GameSession game;
  int run = 0;
  for ([[maybe_unused]] auto iteration : state) {
    OpenEncounter(game, {.Seed = ++run});
    Playthrough(game, Hands::Mouse, run, false).PlayUntil([](EncounterController& /*encounter*/) {
      GameSession::GetStage().Draw();
      return false;
    });
    game.AdvanceToScene(SceneName::CharacterSelectionScene);
    const double megabytes = ResidentMegabytes();
    fmt::print(stderr, "MB after run {}: {:.1f}\n", run, megabytes);
    if (run % 10 == 0) state.counters[fmt::format("MB after {}", run)] = megabytes;
  }
}
BENCHMARK(MemoryOverRuns)->Iterations(30)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace Trovane
