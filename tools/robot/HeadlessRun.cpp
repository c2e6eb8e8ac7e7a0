#include "robot/HeadlessRun.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "robot/Boost.h"
#include "robot/Robot.h"
#include "rules/core/DataManager.h"
#include "rules/core/RandomPicks.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/core/saves/TemporaryDataFolder.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/Panels.h"

namespace Trovane {
namespace {

// Past these a run is taken to be going nowhere.
constexpr int MaxMovesPerTurn = 2'000;
constexpr int MaxFramesPerMove = 1'000'000;

constexpr int SeedsPerTutorial = 101;

Environment EnvironmentFor(int seed) {
  const auto day = std::chrono::day(static_cast<unsigned>(seed) % 31 + 1);
  return {.Today = [day] { return std::chrono::year(2030) / std::chrono::January / day; }};
}

/// A save forgets a few things by design: the added power of a star die, and the marked-down price of a frozen card.
/// A star die lands in no column, so no scoring clears its power, and it carries into the next roll; a resumed turn
/// rolls without it. A run resumed at such a turn is not expected to go on alike.
bool WouldSaveForgetSomething(EncounterController& encounter) {
  const auto hasPower = [](const Dice& die) { return die.AddedPower() != 0; };
  const auto isRepriced = [&](const DraftChoice& card) {
    return card.IsLocked() && DraftCard::Restore(encounter.Model(), card.Index()).Cost != card.DraftCost();
  };
  return std::ranges::any_of(encounter.Tray().Dices(), hasPower) ||
         std::ranges::any_of(encounter.Draft().DraftChoices(), isRepriced);
}

/// What a traced move is about: the card that it buys, or the target that it picks.
std::string Describe(const Move& move, EncounterController& encounter) {
  if (move.Kind == MoveKind::Pick) return ' ' + ToString(move.Target);
  if (move.Kind != MoveKind::Buy) return {};
  const DraftCard& card = encounter.Draft().GetChoice(move.Index).Card();
  if (card.Artifact) return fmt::format(" {} for {}", card.Artifact->ArtifactName, card.Cost);
  if (card.Entity) return fmt::format(" {} for {}", card.Entity->EntityName(), card.Cost);
  return fmt::format(" {} for {}", card.Type, card.Cost);
}

using InvaderPlaces = decltype(GridModel::EntityCoordMap);

/// The order in which the invaders came onto the board is no part of the game, and a save does not keep all of it.
/// Nor is the mark of a fresh beast mode, which a timer clears that no save holds. Rather than copy the whole run, the
/// digest swaps the invaders' places in order into it for the moment, and then back. `inOrder` is kept from one turn
/// to the next, so that the map of places is refilled in the room it already has rather than grown anew each turn.
std::uint64_t DigestOf(EncounterModel& model, DigestMemo& memo, InvaderPlaces& inOrder) {
  // That order is by row and then by column, and no two invaders share a cell, so a map that lists them so already
  // stands as it is.
  const auto rowThenColumn = [](const auto& placement) { return std::pair(placement.second.y, placement.second.x); };
  const bool isInOrder = std::ranges::is_sorted(model.GridModel.EntityCoordMap, {}, rowThenColumn);
  const bool justEntered = std::exchange(model.JustEnteredBeastMode, false);
  if (isInOrder) {
    const ScopeExit restore([&] { model.JustEnteredBeastMode = justEntered; });
    return Archive::Digest(model, &memo);
  }

  inOrder.Clear();
  model.GridModel.VisitEntitiesOnGrid([&](EntityID id) { inOrder.Set(id, model.GridModel.GetEntityCoord(id, false)); });
  std::swap(model.GridModel.EntityCoordMap, inOrder);
  const ScopeExit restore([&] {
    std::swap(model.GridModel.EntityCoordMap, inOrder);
    model.JustEnteredBeastMode = justEntered;
  });
  return Archive::Digest(model, &memo);
}

class HeadlessRun {
 public:
  explicit HeadlessRun(const RunOptions& options) : _options(options) {
    if (options.ResumesEveryTurn) {
      _folder.emplace(EnvironmentFor(options.Seed));
    } else {
      DataManager::Reset(EnvironmentFor(options.Seed));
    }
  }

  RunOutcome Play() {
    const Connection listening =
        Log::Listen([this](LogLevel /*level*/, std::string_view message) { _outcome.Errors.emplace_back(message); },
                    LogLevel::Warning);
    PrepareProfile();
    OpenEncounter();
    while (!_encounter->EncounterEnded && _outcome.Errors.empty() && !_outcome.HasStalled) Step();
    Conclude();
    _encounter.reset();
    return std::move(_outcome);
  }

 private:
  void PrepareProfile() const {
    SharedRandom() = Random(_options.Seed);
    RunChoice::Current() = ChoiceForSeed(_options.Seed);
    LoggerDataSO& progress = DataManager::LoggerDataSO();
    progress.FillInBlanks();
    if (RunChoice::Current().CurrentDifficulty == DifficultyName::Tutorial) return;
    progress.IsTutorialComplete = true;
    progress.UnlockAllMode = true;
    progress.CurrentMaxUnlockedDifficulty = ContentGetter::ChapterCount + 1;
  }

  void OpenEncounter() {
    _encounter = std::make_unique<EncounterController>(_clock);
    _sharedBeforeMove = SharedRandom();  // Some runs play their first turn by themselves, before any move.
    _encounter->Begin();
    Settle();
  }

  /// Lets time pass until the game waits for the player, and presses stop if that is offered on the way.
  void Settle() {
    for (int frames = 0; _clock.RunUntilNextEvent(); ++frames) {
      if (_encounter->IsStopOffered()) Apply({MoveKind::Stop}, *_encounter);
      if (frames == MaxFramesPerMove) {
        _outcome.HasStalled = true;
        return;
      }
    }
  }

  void Step() {
    if (DataManager::EncounterModels()[SavePoint::Continuous] != _turnStart) return BeginTurn();
    if (_isBoostDue && _encounter->IsPlayerPhase() && !_encounter->Engine().IsBusy()) return Boost();

    const std::optional<Move> move = _robot.Choose(*_encounter);
    if (!move || ++_movesThisTurn > MaxMovesPerTurn) {
      _outcome.HasStalled = true;
      return;
    }
    if (_options.IsTraced) fmt::print("    {} {}{}\n", move->Kind, move->Index, Describe(*move, *_encounter));
    if (_options.Watch) _options.Watch(*_encounter);
    _sharedBeforeMove = SharedRandom();
    _isSaveWhole = !WouldSaveForgetSomething(*_encounter);
    Apply(*move, *_encounter);
    _turnStart = DataManager::EncounterModels()[SavePoint::Continuous];  // Recording a win touches it up.
    Settle();
  }

  void BeginTurn() {
    if (_options.ResumesEveryTurn && _isSaveWhole) QuitAndContinue();
    _turnStart = DataManager::EncounterModels()[SavePoint::Continuous];
    _movesThisTurn = 0;
    _isBoostDue = _options.IsBoosted;
    ++_outcome.Turns;
    _hasMetFinalBoss |= _encounter->Model().IsFinalBoss;
    NoteState();
  }

  void QuitAndContinue() {
    _encounter.reset();
    _digests = {};  // A run read back from the files shares no rule with the one before.
    _folder->Restart();
    SaveManager::LoadGame();
    SharedRandom() = _sharedBeforeMove;
    OpenEncounter();
  }

  void Boost() {
    _isBoostDue = false;
    _encounter->Engine().QueueTaskList(MakeBoost(_encounter->Model(), _luck));
    Settle();
  }

  void NoteState() {
    using enum EncounterValue;
    EncounterModel& model = _encounter->Model();
    // Digested as a list of the tray's faces, as a vector of them would be.
    std::array<int, DicePanel::DiceCount> faces{};
    std::ranges::transform(_encounter->Tray().Dices(), faces.begin(), &Dice::Value);
    _outcome.States.push_back(Archive::Digest(std::pair(faces, DigestOf(model, _digests, _invadersInOrder))));
    if (!_options.IsTraced) return;
    fmt::print("  turn {}: tribute {}, {} turns left, {} hearts, score {} of {}, dice {}, state {:016x}\n",
               _outcome.Turns, _encounter->GetCurrentTribute(), model.GetIntValue(TurnsRemaining),
               model.GetIntValue(Hearts), model.GetBigDoubleValue(TotalScore).ToString(),
               model.GetBigDoubleValue(TargetTributeScore).ToString(), fmt::join(faces, " "), _outcome.States.back());
  }

  void Conclude() {
    NoteState();
    const EncounterModel& model = _encounter->Model();
    _outcome.IsWon = model.IsVictoryRecorded;
    _outcome.BeatFinalBoss = _outcome.IsWon && _hasMetFinalBoss;
    _outcome.WentEndless = model.IsEndlessMode;
    for (const ArtifactModel& artifact : model.Artifacts) _outcome.Artifacts.insert(artifact.ArtifactName);
    for (const EntityModel& invader : model.Entities) _outcome.Invaders.insert(invader.EntityName());
  }

  RunOptions _options;
  std::optional<TemporaryDataFolder> _folder;
  Scheduler _clock;
  std::unique_ptr<EncounterController> _encounter;
  Robot _robot{_options.Seed};
  Random _luck{~_options.Seed};
  Random _sharedBeforeMove{0};
  SavedRuns::Snapshot _turnStart;
  /// Most of a run's rules stay from turn to turn, and are digested once.
  DigestMemo _digests;
  InvaderPlaces _invadersInOrder;
  int _movesThisTurn = 0;
  bool _isBoostDue = false;
  bool _isSaveWhole = true;
  bool _hasMetFinalBoss = false;
  RunOutcome _outcome;
};

}  // namespace

RunChoice ChoiceForSeed(int seed) {
  using namespace ContentGetter;
  const auto number = static_cast<unsigned>(seed);
  if (number % SeedsPerTutorial == 0) {
    return {.CurrentCommander = CommanderName::Prospect,
            .CurrentDifficulty = DifficultyName::Tutorial,
            .CurrentChallenge = ChallengeName::None};
  }

  std::vector<CommanderName> commanders;
  std::ranges::copy_if(CommanderNames, std::back_inserter(commanders), IsCommanderAvailable);
  RunChoice choice{.CurrentCommander = commanders[number % commanders.size()], .CurrentChallenge = ChallengeName::None};

  // The two counts have no common factor, so every pairing comes up.
  const int mode = static_cast<int>(number % (ChapterCount + ChallengeCount));
  choice.CurrentDifficulty = mode < ChapterCount ? GetDifficultyFromNumber(mode + 1) : DifficultyName::Challenge;
  if (mode >= ChapterCount) choice.CurrentChallenge = GetChallengeFromIndex(mode - ChapterCount);

  if (choice.CurrentCommander == CommanderName::Overseer) {
    std::erase(commanders, CommanderName::Overseer);
    Random random(seed);
    const auto partners = PickRandom(commanders, 2, random);
    choice.OverseerCommander1 = partners[0];
    choice.OverseerCommander2 = partners[1];
  }
  return choice;
}

RunOutcome PlayHeadlessRun(const RunOptions& options) { return HeadlessRun(options).Play(); }

std::uint64_t Hash(std::string_view bytes, std::uint64_t hash) {
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211U;
  return hash;
}

}  // namespace Trovane
