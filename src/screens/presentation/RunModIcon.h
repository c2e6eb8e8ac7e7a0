#pragma once

#include <memory>
#include <string>

#include "rules/core/DifficultyName.h"
#include "rules/core/RunModName.h"
#include "screens/input/ViewItem.h"
#include "screens/presentation/PictureFeedback.h"

namespace Trovane {

class EncounterModel;

/// The badge of a run modifier or a difficulty, which explains itself when it is hovered. A press does nothing.
class RunModIcon : public AViewItem {
 public:
  RunModIcon(RunModName runMod, float side);
  RunModIcon(DifficultyName difficulty, float side);

  void OnHoverEnter() override;
  void OnHoverExit() override;

 private:
  RunModIcon(const std::string& key, float side);

  std::unique_ptr<PictureFeedback> _feedback;
};

/// The run's difficulty and then its modifiers, under the commander.
void AddRunModIcons(Node& parent, const EncounterModel& model);

}  // namespace Trovane
