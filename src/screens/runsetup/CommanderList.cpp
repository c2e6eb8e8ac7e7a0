/*
 * Lays out the commander icons and the random button in one centred row, or in two once the
 * expansion commanders are admitted. Refresh has each admitted icon reread the progress, collects
 * those on show, places the rows and finally renews the gauntlet marks. Select and MarkGauntlet
 * change only how icons look, not where they are.
 */
#include "screens/runsetup/CommanderList.h"

#include <utility>

#include "rules/core/DataManager.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/runsetup/RunSelection.h"

namespace Trovane {
namespace {

constexpr float IconSide = 72;
constexpr float Pitch = IconSide + 7;
constexpr float TwoRowScale = 0.85F;
/// The row is given a moment to find its places before anything moves to them or pops in there.
constexpr float Settling = 0.1F;

}  // namespace

CommanderList::CommanderList(const std::function<void(int)>& onChosen, std::function<void()> onRandom) : _rows(Add()) {
  for (const CommanderName commander : ContentGetter::CommanderNames) {
    // Copies onChosen, because the icons keep this callback after the constructor's reference is
    // gone.
    const auto choose = [onChosen, commander] { onChosen(RunSelection::IndexOf(commander)); };
    _icons.push_back(&_rows.Add<CommanderIconView>(commander, IconSide, choose));
  }

  auto& die = _rows.Add<Button>("", Vec2{IconSide, IconSide - 6}, Buttons::Violet, std::move(onRandom));
  die.WithPrompt("Reroll").Face().Add<Image>("icons/Die5", 44).Rotated(12);
  _randomButton = &die.Named("RandomCommander");
  // Whether the button is offered is settled here once; Refresh only scales it up from 0.
  _randomButton->Scaled(0).SetActive(RunSelection::IsRandomCommanderOffered());
}

void CommanderList::Refresh(bool fast) {
  const LoggerDataSO& progress = DataManager::LoggerDataSO();
  const bool hasExpansion = progress.IsChallengesUnlocked() || progress.UnlockAllMode;
  std::vector<Node*> mainRow;
  std::vector<Node*> expansionRow;
  for (CommanderIconView* icon : _icons) {
    const bool isExpansion = !ContentGetter::IsCommanderAvailable(icon->Commander());
    // Skipped icons are never initialized, so they stay hidden and locked.
    if (isExpansion && !hasExpansion) continue;
    icon->Initialize(fast, Settling);
    icon->ShowSelection(icon->Commander() == RunChoice::Current().CurrentCommander);
    if (icon->IsActive()) (isExpansion ? expansionRow : mainRow).push_back(icon);
  }
  if (_randomButton->IsActive()) mainRow.push_back(_randomButton);

  // With two rows the centres lie at 39.5 and -39.5, one pitch apart.
  PlaceRow(mainRow, hasExpansion ? Pitch / 2 : 0, fast);
  PlaceRow(expansionRow, -Pitch / 2, fast);
  _rows.TweenScale(hasExpansion ? TwoRowScale : 1, fast ? 0 : 0.5F);
  _randomButton->TweenScale(1, 0.5F).Ease(OutBack).Delay(0.8F);
  // Has to follow the loop, as Initialize resets the grey.
  MarkGauntlet();
}

void CommanderList::PlaceRow(const std::vector<Node*>& row, float y, bool fast) {
  // Centres the row: four items start at -79 * 3 / 2 = -118.5 and end at 118.5. The size becomes a
  // float before the subtraction, so an empty row does not wrap around.
  Vec2 place{-Pitch * (static_cast<float>(row.size()) - 1) / 2, y};
  for (Node* item : row) {
    // The random button always glides to its place; icons set up at once jump to theirs.
    const bool glides = !fast || item == _randomButton;
    item->TweenMove(place, glides ? 0.5F : 0).Ease(OutBack).Delay(Settling);
    place.x += Pitch;
  }
}

void CommanderList::Select(int index) {
  // The index goes straight into _icons, which follow ContentGetter::CommanderNames, so it must
  // already lie within the list.
  for (CommanderIconView* icon : _icons) icon->SetIsSelected(icon == _icons[index]);
}

void CommanderList::MarkGauntlet() {
  const bool isGauntlet = RunChoice::Current().IsChallenge(ChallengeName::Gauntlet);
  for (CommanderIconView* icon : _icons) {
    icon->SetGauntlet(isGauntlet && !RunSelection::IsBarredFromGauntlet(icon->Commander()), isGauntlet);
  }
}

}  // namespace Trovane
