/*
 * Works out the score that a tribute demands from its number and the run's modifiers. The first
 * three tributes take theirs from small tables, those up to 23 grow along a ladder that commander
 * and modifiers then multiply, and later ones are infinite. Nothing is stored here, so the same
 * tribute can give another target once the modifiers or the Gauntlet streak change. The order of
 * the factors matters, because a fixed pilot target replaces what was multiplied before it but not
 * what comes after.
 */
#include "rules/encounter/TributeTargets.h"

#include <array>

#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"

// Factors are floats on purpose: the targets that players know come from their slight inexactness.

namespace Trovane {
namespace {

constexpr int TributesPerAct = EncounterModel::RoundsPerAct;
constexpr int FinalTribute = 12;
/// Endless mode escalates in three nested stages, each from the tribute after its threshold: 13, 16 and 19.
constexpr int FirstStageThreshold = FinalTribute;
constexpr int SecondStageThreshold = 15;
constexpr int ThirdStageThreshold = 18;
constexpr int FirstInfiniteTribute = 24;

using OpeningAmounts = std::array<int, TributesPerAct>;

/// What stronger pilots demand: a fixed target in the final tribute, and a factor in the others.
struct PilotDemand {
  BigValue FinalForOverseer;
  BigValue Final;
  float Factor;
};

bool IsOverseer(const EncounterModel& model) { return model.Choice.IsOverseeing(); }

int GauntletStreak() { return DataManager::LoggerDataSO().GauntletCurrentStreak; }

// Zero or negative `times` returns the amount unchanged, which LadderTarget relies on. Multiplying
// step by step also keeps the rounding of each step; a single power could shift the targets.
BigValue Compound(BigValue amount, float factor, int times) {
  for (int i = 0; i < times; ++i) amount *= factor;
  return amount;
}

// Valid for tributes 1 to 3 only. The overseer's doubling comes before the Gauntlet's addition:
// tribute 1 at streak 3 asks 100 + 5 * 3 + 10 = 125, or 225 for an overseer.
BigValue OpeningTarget(const EncounterModel& model, int tribute) {
  const auto pick = [tribute](const OpeningAmounts& amounts) { return BigValue(amounts.at(tribute - 1)); };
  BigValue target = pick({100, 500, 2500});
  if (IsOverseer(model)) target *= 2;
  if (model.HasRunMod(RunModName::GauntletMod)) target += pick({5, 10, 100}) * GauntletStreak() + pick({10, 50, 500});
  if (model.HasRunMod(RunModName::ChapterXMod))
    target += IsOverseer(model) ? pick({10, 80, 800}) : pick({20, 100, 1000});
  return target;
}

/// The target before the commander and the run modifiers have their say.
BigValue LadderTarget(int tribute) {
  constexpr std::array roundBases{500, 1000, 2500};
  const int steps = tribute - TributesPerAct;
  // Tribute 6 has 3 steps: 10 * 2500 = 25,000, doubled once for the full act, then times 1.2 three
  // times, gives 86,400.
  BigValue target = BigValue::Pow10((tribute - 1) / TributesPerAct) * roundBases[(tribute - 1) % TributesPerAct];
  target = Compound(target, 2, steps / TributesPerAct);
  target = Compound(target, 1.2F, steps);

  // Tribute 13 makes one pass, for 1.5. Tribute 16 makes four, each worth 1.5 * 2, so 81 in all;
  // its inner Compound gets -2 times and adds nothing. That part grows only from tribute 19.
  for (int first = FirstStageThreshold; first < tribute; ++first) {
    target *= 1.5F;
    for (int second = SecondStageThreshold; second < tribute; ++second)
      target = Compound(target * 2, 2, tribute - ThirdStageThreshold);
  }
  return target;
}

// The first match wins, so the order ranks the modifiers. A Gauntlet streak below 4 falls through
// to the cases after it.
PilotDemand StrongerPilotDemand(const EncounterModel& model) {
  using enum RunModName;
  if (model.HasRunMod(ChapterXMod)) return {7'000'000'000, 1'000'000'000, 2.6F};
  if (model.HasRunMod(UltimateEndingMod)) return {6'000'000'000, 900'000'000, 2.5F};
  if (model.HasRunMod(TrueEnding)) return {2'000'000'000, 160'000'000, 2};
  if (model.HasRunMod(UltimatePilots)) return {3'000'000'000, 200'000'000, 2};
  if (model.HasRunMod(GauntletMod) && GauntletStreak() >= 4) return {2'750'000'000, 180'000'000, 1.75F};
  if (model.HasRunMod(Scarcity)) return {2'500'000'000, 160'000'000, 1.5F};
  return {2'250'000'000, 150'000'000, 1.4F};
}

BigValue LaterTarget(const EncounterModel& model, int tribute) {
  const int steps = tribute - TributesPerAct;
  const bool isUltimate = model.HasRunMod(RunModName::UltimateEndingMod);
  const bool isChapterX = model.HasRunMod(RunModName::ChapterXMod);

  BigValue target = LadderTarget(tribute);
  if (isUltimate) target = Compound(target * 1.5F, 1.2F, steps);
  if (isChapterX) target = Compound(target * 1.55F, 1.2F, steps);
  if (IsOverseer(model)) target = Compound(target * 2, isUltimate || isChapterX ? 1.1F : 1.2F, steps);

  if (tribute % TributesPerAct == 0 && model.HasRunMod(RunModName::ShuffledAndStrongerPilots)) {
    const PilotDemand demand = StrongerPilotDemand(model);
    const BigValue finalTarget = IsOverseer(model) ? demand.FinalForOverseer : demand.Final;
    // In tribute 12 the fixed target discards the factors applied so far; the Gauntlet and
    // Chapter6 factors below still apply to it.
    target = tribute == FinalTribute ? finalTarget : target * demand.Factor;
  }
  if (model.HasRunMod(RunModName::GauntletMod)) {
    const auto streak = static_cast<float>(GauntletStreak());
    target = Compound(target * (1.2F + 0.1F * streak), 1.1F + 0.02F * streak, steps);
  }
  if (model.Choice.CurrentDifficulty == DifficultyName::Chapter6 && (tribute == 6 || tribute == FinalTribute))
    target *= 0.75F;
  return target.RoundMantissa(1);
}

}  // namespace

int GetCurrentTribute(const EncounterModel& model) {
  // Round 2 of act 3 is 2 + 3 * 2 = tribute 8.
  return model.GetIntValue(EncounterValue::RoundNumber) +
         TributesPerAct * (model.GetIntValue(EncounterValue::ActNumber) - 1);
}

BigValue GetTributeRequirement(const EncounterModel& model, int tribute) {
  if (tribute >= FirstInfiniteTribute) return BigValue::Infinity();
  return tribute <= TributesPerAct ? OpeningTarget(model, tribute) : LaterTarget(model, tribute);
}

}  // namespace Trovane
