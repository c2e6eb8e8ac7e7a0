#pragma once

#include <initializer_list>

#include "rules/panels/DicePanel.h"
#include "support/EffectFixture.h"

namespace Trovane {

/// The first turn of a run's first tribute, on an empty board, with the tutorial behind it and no dice rolled.
class TurnFixture : public EffectFixture {
 protected:
  TurnFixture() {
    DataManager::LoggerDataSO().IsTutorialComplete = true;
    SetTribute(1, 1);
    Model().SetValue(EncounterValue::TurnsRemaining, 4);
    Model().SetValue(EncounterValue::Hearts, 5);
    Model().SetValue(EncounterValue::GlobalMult, BigValue(1));
    Model().SetValue(EncounterValue::TargetTributeScore, BigValue(1000));
    Encounter.SetPhase(Phase::Player);
  }

  void SetTribute(int act, int round) {
    Model().SetValue(EncounterValue::ActNumber, act);
    Model().SetValue(EncounterValue::RoundNumber, round);
  }

  EntityModel& StandWithAttack(int attack, Coord cell) {
    EntityModel& invader = Stand(EntityName::Migo, cell);
    invader.BaseValue = attack;
    return invader;
  }

  void SetDice(std::initializer_list<int> faces) {
    for (int index = 0; const int face : faces) Die(index++).SetDiceTo(face, false);
    Settle();
  }

  /// Of all five dice; 0 for one that is not in play.
  std::vector<int> Faces() {
    std::vector<int> faces;
    for (const Dice& die : Encounter.Tray().Dices()) faces.push_back(die.Value());
    return faces;
  }

  Dice& Die(int index) { return Encounter.Tray().GetDiceAtIndex(index); }
  BigValue Score(EncounterValue counter) { return Model().GetBigDoubleValue(counter); }
};

}  // namespace Trovane
