/*
 * Plays a batch of seeded runs without a screen and reports on them. The arguments become a Batch,
 * Play runs its seeds in ascending order, and a Tally gathers the outcomes, which end as one line
 * of JSON. With the resume check, each seed is played a second time with interruptions and its
 * states are compared with those of the first run. Errors, stalls and mismatches decide the exit
 * code.
 */
#include <charconv>
#include <chrono>
#include <optional>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Archive.h"
#include "robot/HeadlessRun.h"

namespace Trovane {
namespace {

constexpr std::string_view Usage = R"(Usage: autoplay [--runs N] [--seed S] [--boost] [--resume-check] [--trace]
Plays whole runs without a screen, with the seeds S, S + 1 and so on, and ends with a line of JSON.
  --boost         grant content and score, so that runs get far
  --resume-check  play each run again, saving and reloading at every turn, and compare the two
  --trace         print each turn and move
)";

struct Batch {
  int Runs = 100;
  bool ChecksResume = false;
  RunOptions First;
};

// The whole text must be a number: "12x", "+5" and an empty text are refused, as is -1. The upper
// limit also keeps the sum of seed and runs in Play at two billion or less, which fits a 32-bit
// int.
bool ParseNumber(std::string_view text, int& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && number >= 0 && number <= 1'000'000'000;
}

std::optional<Batch> ParseArguments(std::span<char*> arguments) {
  Batch batch;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view option = *next++;
    if (option == "--boost") {
      batch.First.IsBoosted = true;
    } else if (option == "--resume-check") {
      batch.ChecksResume = true;
    } else if (option == "--trace") {
      batch.First.IsTraced = true;
    } else {
      // An unknown option leaves the pointer null and is refused, as is a number option at the end
      // of the line with no value after it.
      int* number = option == "--runs" ? &batch.Runs : option == "--seed" ? &batch.First.Seed : nullptr;
      if (number == nullptr || next == arguments.end() || !ParseNumber(*next, *number)) return std::nullopt;
      ++next;
    }
  }
  return batch;
}

class Tally {
 public:
  void Count(int seed, const RunOutcome& outcome) {
    ++_runs;
    _won += outcome.IsWon;
    _bosses += outcome.BeatFinalBoss;
    _endless += outcome.WentEndless;
    _turns += outcome.Turns;
    // Each run's hash continues from the digest so far, so the final digest stands for the whole
    // sequence of runs and not just the last one.
    _digest = Hash(Archive::Encode(outcome.States), _digest);
    _artifacts.insert(outcome.Artifacts.begin(), outcome.Artifacts.end());
    _invaders.insert(outcome.Invaders.begin(), outcome.Invaders.end());
    CountFailures(seed, outcome);
  }

  // The resumed run adds only its failures and a possible mismatch; wins, turns and the digest
  // come from the straight run alone. A seed that fails both times therefore counts as two
  // failures.
  void Compare(int seed, const RunOutcome& straight, const RunOutcome& resumed) {
    CountFailures(seed, resumed);
    if (straight.States == resumed.States) return;
    ++_mismatches;
    // Turns count from 1: if the first three states agree and the fourth differs, the offset is 3
    // and the turn is 4. If one run is merely shorter, this is the turn after its last state.
    const auto turn = std::ranges::mismatch(straight.States, resumed.States).in1 - straight.States.begin() + 1;
    fmt::print("Seed {}: the resumed run differs from turn {}\n", seed, turn);
  }

  bool IsClean() const { return _errors + _stalls + _mismatches == 0; }

  nlohmann::ordered_json ToJson(double seconds) const {
    std::vector<std::string> unseen;
    for (const EntityName name : Members<EntityName>()) {
      if (!_invaders.contains(name)) unseen.push_back(fmt::format("{}Entity", name));
    }
    for (const ArtifactName name : Members<ArtifactName>()) {
      if (!_artifacts.contains(name)) unseen.push_back(fmt::format("{}Artifact", name));
    }
    return {{"runs", _runs},
            {"won", _won},
            {"bosses", _bosses},
            {"endless", _endless},
            {"errors", _errors},
            {"stalls", _stalls},
            {"mismatches", _mismatches},
            {"turns", _turns},
            {"seconds", seconds},
            {"digest", fmt::format("{:016x}", _digest)},
            {"unseen", unseen}};
  }

 private:
  // Counts at most one failure per outcome. An error takes precedence over a stall, and only the
  // first error is printed.
  void CountFailures(int seed, const RunOutcome& outcome) {
    if (!outcome.Errors.empty()) {
      ++_errors;
      fmt::print("Seed {}: error in turn {}: {}\n", seed, outcome.Turns, outcome.Errors.front());
    } else if (outcome.HasStalled) {
      ++_stalls;
      fmt::print("Seed {}: stalled in turn {}\n", seed, outcome.Turns);
    }
  }

  int _runs = 0;
  int _won = 0;
  int _bosses = 0;
  int _endless = 0;
  int _errors = 0;
  int _stalls = 0;
  int _mismatches = 0;
  long _turns = 0;
  std::uint64_t _digest = EmptyHash;
  std::set<ArtifactName> _artifacts;
  // None starts out as seen, so that ToJson does not list it among the unseen invaders.
  std::set<EntityName> _invaders{EntityName::None};
};

bool Play(const Batch& batch) {
  const auto start = std::chrono::steady_clock::now();
  Tally tally;
  // Seed 5 with 3 runs plays 5, 6 and 7; with 0 runs the loop is skipped and the report holds
  // zeros.
  for (RunOptions run = batch.First; run.Seed < batch.First.Seed + batch.Runs; ++run.Seed) {
    if (run.IsTraced) {
      const RunChoice choice = ChoiceForSeed(run.Seed);
      fmt::print("Seed {}: {}, {}, {}\n", run.Seed, choice.CurrentCommander, choice.CurrentDifficulty,
                 choice.CurrentChallenge);
    }
    const RunOutcome outcome = PlayHeadlessRun(run);
    tally.Count(run.Seed, outcome);
    if (batch.ChecksResume) {
      RunOptions interrupted = run;
      interrupted.ResumesEveryTurn = true;
      tally.Compare(run.Seed, outcome, PlayHeadlessRun(interrupted));
    }
  }
  // The time includes the second playing of each seed when the resume check is on.
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  fmt::print("{}\n", tally.ToJson(elapsed.count()).dump());
  return tally.IsClean();
}

}  // namespace
}  // namespace Trovane

int main(int argc, char** argv) {
  // Drops the program's name, which requires argc to be at least 1.
  const auto batch = Trovane::ParseArguments(std::span(argv, argc).subspan(1));
  if (!batch) {
    fmt::print(stderr, "{}", Trovane::Usage);
    return 2;
  }
  // Exit codes: 0 for a batch without failures, 1 for one with errors, stalls or mismatches, and 2
  // above for arguments that were refused.
  return Trovane::Play(*batch) ? 0 : 1;
}
