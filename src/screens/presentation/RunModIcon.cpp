#include "screens/presentation/RunModIcon.h"

#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "screens/common/Theme.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/Tooltip.h"
#include "stage/Ui.h"

namespace Trovane {

RunModIcon::RunModIcon(const std::string& key, float side) {
  Tooltip = [key](AViewItem& owner) { Trovane::Tooltip::ForKey(key).Show(owner); };
  Sized({side, side}).Named(key);
  _feedback = std::make_unique<PictureFeedback>(Add<Image>("modifiers/" + (key == "None" ? "Default" : key), side - 2));
}

void RunModIcon::OnHoverEnter() {
  AViewItem::OnHoverEnter();
  _feedback->OnHoverEnter();
}

void RunModIcon::OnHoverExit() {
  AViewItem::OnHoverExit();
  _feedback->OnHoverExit();
}

RunModIcon::RunModIcon(DifficultyName difficulty, float side) : RunModIcon(fmt::format("{}", difficulty), side) {}

RunModIcon::RunModIcon(RunModName runMod, float side) : RunModIcon(fmt::format("{}", runMod), side) {
  if (runMod != RunModName::GauntletMod) return;
  const int streak = DataManager::LoggerDataSO().GauntletCurrentStreak;
  Add<Label>(std::to_string(streak), Look::Floating.WithSize(18).WithColor(Palette::Gold)).Dock(Align::BottomRight);
}

// They stand in rows under the commander, not in the top bar beside the pause button, so the keys reach them by where
// they stand rather than by links to the pause button and the artifact row.
void AddRunModIcons(Node& parent, const EncounterModel& model) {
  const auto [center, size] = EncounterLayout::RunMods;
  const int columns = model.CurrentRunMods.size() < 10 ? 5 : 7;  // Two rows hold them all.
  const float side = size.x / static_cast<float>(columns);
  auto& grid = parent.Add<GridLayout>(columns, Vec2{side, side}).Sized(size).At(center);
  grid.Alignment = Align::TopLeft;
  // The run's own difficulty: the menus' need not be the one that played a resumed run.
  grid.Add<RunModIcon>(model.Choice.CurrentDifficulty, side);
  for (const RunModName runMod : model.CurrentRunMods) grid.Add<RunModIcon>(runMod, side);
}

}  // namespace Trovane
