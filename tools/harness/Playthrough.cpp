/*
 * Plays an encounter on screen in a loop: wait until the game is at rest, let the robot choose a
 * move, record it with a digest of the state before it, and carry it out as device input. When
 * boosted, a boost is queued in place of a move once at the start and once after each launch, and
 * recorded as a step without a move. `Replay` applies the recorded steps straight to a controller
 * and compares the digests on the way, so it needs the same seed.
 */
#include "harness/Playthrough.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "harness/InputEvents.h"
#include "robot/Boost.h"
#include "rules/panels/Panels.h"
#include "screens/panels/DiceView.h"
#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/TipBox.h"

namespace Trovane {
namespace {

constexpr int MaxSteps = 5000;
/// Long enough for panels to land and cards to be dealt.
constexpr double SettlingTime = 0.9;

std::uint64_t StateOf(EncounterController& encounter, DigestMemo& memo) {
  std::vector<int> state{encounter.Selection().IsSelecting()};
  // The sign tells whether a die is locked in: a 4 is stored as 4 while free and as -4 once
  // locked, so the two give different digests.
  for (const Dice& die : encounter.Tray().Dices()) state.push_back(die.IsLockedIn() ? -die.Value() : die.Value());
  return Archive::Digest(std::pair(state, Archive::Digest(encounter.Model(), &memo)));
}

Vec2 CenterOf(const Node& node) { return node.WorldRect().Center(); }

}  // namespace

// Boosts draw from `~seed`, apart from the robot's own numbers, and `Replay` must seed its luck in
// the same way. An `EncounterScene` must already be on the stage, or `Find` throws.
Playthrough::Playthrough(GameSession& game, Hands hands, int seed, bool isBoosted)
    : _game(game),
      _player(game, hands),
      _robot(seed),
      _luck(~seed),
      _isBoosted(isBoosted),
      _scene(game.Find<EncounterScene>()) {}

bool Playthrough::PlayUntil(const std::function<bool(EncounterController&)>& isDone) {
  // Settling comes before each check, so `isDone` sees the game at rest. It isn't called once the
  // run is over, when there may be no encounter left to pass.
  for (Settle(); !IsOver() && !isDone(Encounter()); Settle()) {
    if (std::ssize(_steps) > MaxSteps)
      throw std::runtime_error(fmt::format("The run is stuck in {}", Encounter().CurrentPhase()));
    // Taken before the step acts, because `Replay` compares it before applying the same step.
    const std::uint64_t state = StateOf(Encounter(), _digests);
    // The exchange comes last, so the flag is only cleared when a boost is really queued. In other
    // phases it stays due.
    if (_isBoosted && Encounter().IsPlayerPhase() && std::exchange(_isBoostDue, false)) {
      Encounter().Engine().QueueTaskList(MakeBoost(Encounter().Model(), _luck));
      _steps.push_back({std::nullopt, state});
    } else {
      const Move move = _robot.Choose(Encounter()).value();
      _steps.push_back({move, state});
      _isBoostDue |= move.Kind == MoveKind::Launch;
      Perform(move);
    }
  }
  return !IsOver();
}

bool Playthrough::WaitsForPlayer() const {
  // A run that is over counts as waiting, or `Settle` would run into its timeout.
  if (IsOver()) return true;
  EncounterController& encounter = Encounter();
  const bool isRolling =
      std::ranges::any_of(encounter.Tray().Dices(), &Dice::IsRolling) || encounter.Pilot().DangerDice().IsRolling();
  const auto isUncovering = [](const ConstellationSlot& slot) { return slot.IsRevealing && !slot.IsRevealed; };
  const ConstellationController& sky = encounter.Constellations();
  if (sky.IsTransitioning() || std::ranges::any_of(sky.Slots(), isUncovering)) return false;
  // Asks a copy of the robot. This is polled again and again, and trial choices must not change
  // the state from which `_robot` picks the real move.
  return !isRolling && encounter.CurrentPhase() != Phase::Scoring && !encounter.Tips().IsCreatingTip() &&
         Robot(_robot).Choose(encounter).has_value();
}

void Playthrough::Settle() {
  // The test also acts: it presses stop whenever that is offered. A tip on show counts as ready,
  // since it is for the player to close.
  const auto isReady = [this] {
    if (!IsOver() && Encounter().IsStopOffered()) Encounter().OnPressStopButton();
    return WaitsForPlayer() || Encounter().Tips().IsShowingTip();
  };
  // Being ready once is not enough, as something new may start during the pause. This returns only
  // if the game is still ready after it.
  do {
    if (!_game.AdvanceUntil(isReady, 1200))
      throw std::runtime_error(fmt::format("The run offers no move in {}", Encounter().CurrentPhase()));
    _game.Advance(SettlingTime);
  } while (!isReady());
}

void Playthrough::Perform(const Move& move) {
  PeekUnderCover();
  // Gives the names under which dice, cards and rewards are found: index 2 makes `Die2`.
  const auto numbered = [&](std::string_view kind) { return fmt::format("{}{}", kind, move.Index); };
  switch (move.Kind) {
    using enum MoveKind;
    case CloseTip:
      return UsesKeys() ? _player.Press(SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_A)
                        : _player.Choose(_game.Find<TipBox>());
    case DismissConstellationTip:
      return UsesKeys() ? _player.Press(SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_A)
                        : _player.Choose("UnlockConstellations");
    case UncoverConstellations:
      // The same move first reveals, and leaves once no reveal button is found. With keys both are
      // the same press.
      return GoOn(Player::TryFind("RevealConstellation") != nullptr ? "RevealConstellation" : "LeaveConstellations");
    case Pick: return this->Pick(move.Target);
    case CancelPick:
      return UsesKeys()                     ? _player.Press(SDL_SCANCODE_BACKSPACE, SDL_CONTROLLER_BUTTON_B)
             : _player.Uses == Hands::Touch ? _player.Touch({0, 350}, {0, 350})
                                            : _player.Click({0, 350});
    case BudgeUp: return Budge(move.Index, +1);
    case BudgeDown: return Budge(move.Index, -1);
    case FreezeDie: return Freeze(Player::TryFind(numbered("Die")));
    case FreezeCard: return Freeze(Player::TryFind(numbered("Card")));
    case Reroll:
      return UsesKeys() ? _player.Press(SDL_SCANCODE_R, SDL_CONTROLLER_BUTTON_Y) : _player.Choose("RerollButton");
    case Launch: return GoOn("LaunchButton");
    case Stop: return _player.Choose("StopButton");
    case Buy: return _player.Choose(numbered("Card"));
    case LeaveShop: return GoOn("LeaveShop");
    case SkipTurns: return _player.Choose("SkipTurns");
    case LeaveResult: return GoOn("LeaveResult");
    case LevelUp:
    case TakeAllRewards: return GoOn("RewardWayOn");
    case TakeIncome: return _player.Choose("RewardWayOn");
    case LevelUpPartner:
    case TakePower: return _player.Choose(numbered("Reward"));
    case TakeBudges: return _player.Choose("Reward0");
    case TakeChronos: return _player.Choose("Reward1");
    case TakeHeart: return _player.Choose("Reward2");
    case TakeStarCard:
      // The index counts the focus items of the bottom panel, and `at` throws if there is no such
      // item.
      return _player.Choose(*_scene->View().ShownBottomPanel()->FocusItems().at(static_cast<std::size_t>(move.Index)));
    case GoEndless: return this->LeaveWonRun(true);
    case LeaveWonRun: return this->LeaveWonRun(false);
  }
}

void Playthrough::PeekUnderCover() {
  AViewItem* cover = Player::TryFind("TippyCover");
  if (cover != nullptr && !Encounter().Tips().IsShowingTip()) _player.Choose(*cover);
}

void Playthrough::Pick(const ID& target) {
  const auto* invader = std::get_if<EntityID>(&target);
  // Views are looked up by place, so an entity is turned into the coordinate where it stands.
  // Other targets pass unchanged.
  const ID shown = invader != nullptr ? Encounter().Model().GridModel.GetEntityCoord(*invader, false) : target;
  _player.Choose(*_scene->View().FindViewItem(shown));
  // Setting a bought artifact over another asks first.
  if (_game.AdvanceUntil([] { return Player::TryFind("ConfirmYes") != nullptr; }, 0.1)) {
    _game.Advance(SettlingTime);
    _player.Choose("ConfirmYes");
  }
}

void Playthrough::Budge(int dieIndex, int direction) {
  auto& die = dynamic_cast<DiceView&>(Player::Find(fmt::format("Die{}", dieIndex)));
  // A budge that the die can't preview is skipped without any input.
  if (!die.CanPreviewBudge(direction)) return;
  if (UsesKeys()) {
    _player.PointAt(die);
    direction > 0 ? _player.Press(SDL_SCANCODE_E, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)
                  : _player.Press(SDL_SCANCODE_Q, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  } else if (_player.Uses == Hands::Touch) {
    // Drags 90 units along y, with the sign of `direction`: +1 ends at +90 and -1 at -90.
    _player.Touch(CenterOf(die), CenterOf(die) + Vec2{0, 90 * direction}, 0.1);
  } else {
    // The button may not be out yet, and choosing the die first brings it up.
    if (!die.BudgeButton(direction).IsActive()) _player.Choose(die);
    _player.Choose(die.BudgeButton(direction));
  }
}

void Playthrough::Freeze(AViewItem* item) {
  // The lookups by name give null when the item is not exposed, and the focus may be null too.
  if (item == nullptr) return;
  _player.PointAt(*item);
  if (_player.Uses == Hands::Mouse) return _player.Click(CenterOf(*item), SDL_BUTTON_RIGHT);
  if (_player.Uses == Hands::Touch) return _player.Touch(CenterOf(*item), CenterOf(*item), 0.7);
  if (_player.Uses == Hands::Keyboard) return _player.Press(SDL_SCANCODE_F);
  // Pulls the trigger fully and lets go, so that the next freeze is a fresh pull again.
  for (const float pull : {1.0F, 0.0F}) _player.Send(InputEvents::PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, pull));
}

void Playthrough::GoOn(std::string_view button) {
  // With keys one fixed press stands for whichever button leads on, so the name matters only to
  // mouse and touch.
  UsesKeys() ? _player.Press(SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_X) : _player.Choose(button);
}

void Playthrough::LeaveWonRun(bool goesEndless) {
  GoOn("LeaveResult");
  _game.Advance(2 * VictoryPanel::ShowTime);
  if (goesEndless) return GoOn("GoEndless");
  // With keys the usual press to go on means going endless here, so leaving takes the freeze input
  // on the focused item.
  UsesKeys() ? Freeze(_scene->Hub().Focus()) : _player.Choose("LeaveWonRun");
}

void Playthrough::Replay(std::span<const Step> steps, int seed, EncounterController& encounter, Scheduler& clock) {
  const auto settle = [&] {
    // Runs the clock until no event is left, which takes the place of `Settle` where there is no
    // screen.
    while (clock.RunUntilNextEvent()) {
    }
  };
  Random luck(~seed);
  DigestMemo digests;
  settle();
  Move last;
  for (const auto& [move, state] : steps) {
    if (StateOf(encounter, digests) != state)
      throw std::runtime_error(fmt::format("The runs part after {} {}", last.Kind, last.Index));
    // A boost has no move and leaves `last` as it was, so the message names the latest real move
    // before the runs parted.
    last = move.value_or(last);
    move ? Apply(*move, encounter) : encounter.Engine().QueueTaskList(MakeBoost(encounter.Model(), luck));
    settle();
  }
}

}  // namespace Trovane
