#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/Archive.h"
#include "harness/Player.h"
#include "robot/Robot.h"
#include "rules/encounter/EncounterController.h"
#include "screens/encounter/EncounterScene.h"

namespace Trovane {

/// Has the robot play the encounter on screen: it picks the moves, and a `Player` makes them with a real device.
class Playthrough {
 public:
  struct Step {
    /// Without one, the step is a turn's boost.
    std::optional<Move> Choice;
    /// The run as it stood before.
    std::uint64_t State = 0;
  };

  Playthrough(GameSession& game, Hands hands, int seed, bool isBoosted);

  /// False if the run ends first. Throws if it gets stuck.
  bool PlayUntil(const std::function<bool(EncounterController&)>& isDone);
  void Perform(const Move& move);
  /// Lets time pass until the game waits for the player.
  void Settle();

  const std::vector<Step>& Steps() const { return _steps; }
  /// Takes the same steps in an encounter that has no screen, and throws where the two runs part.
  static void Replay(std::span<const Step> steps, int seed, EncounterController& encounter, Scheduler& clock);

 private:
  EncounterController& Encounter() const { return _scene->Encounter(); }
  bool IsOver() const { return !_scene || Encounter().EncounterEnded; }
  bool WaitsForPlayer() const;
  bool UsesKeys() const { return _player.Uses == Hands::Keyboard || _player.Uses == Hands::Gamepad; }
  void PeekUnderCover();
  void Pick(const ID& target);
  void Budge(int dieIndex, int direction);
  void Freeze(AViewItem* item);
  void GoOn(std::string_view button);
  void LeaveWonRun(bool goesEndless);

  GameSession& _game;
  Player _player;
  Robot _robot;
  Random _luck;
  bool _isBoosted;
  bool _isBoostDue = true;
  Handle<EncounterScene> _scene;
  std::vector<Step> _steps;
  DigestMemo _digests;
};

}  // namespace Trovane
