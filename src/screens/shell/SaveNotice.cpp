/*
 * Shows a line at the top of the screen whenever the save manager signals a failure. Show fills in
 * the text, brings the plate up at full strength and starts a delayed fade that switches it off
 * again. A newer failure replaces the text and starts the time afresh.
 */
#include "screens/shell/SaveNotice.h"

#include "screens/common/LocalizationUtils.h"
#include "screens/common/Theme.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

/// Above the scenes, below the report form's overlay.
constexpr int NoticeOrder = 75;
constexpr float ShownSeconds = 6;
constexpr float FadeSeconds = 0.3F;

}  // namespace

SaveNotice::SaveNotice()
    : _plate(Add<Panel>(Look::Note).Sized({760, 56}).Dock(Align::Top, {0, -100}).Hidden()),
      _line(_plate.Add<Label>("", Look::Body.WithSize(21)).Stretched({16, 6})) {
  FillingScreen().Order = NoticeOrder;
  Listen(SaveManager::SaveFailed(), [this](const SaveProblem& problem) { Show(problem); });
}

std::string_view SaveNotice::TextKey(SaveLoss loss) {
  switch (loss) {
    case SaveLoss::Progress: return "SaveLostProgress";
    case SaveLoss::Run: return "SaveLostRun";
    case SaveLoss::Settings: return "SaveLostSettings";
    case SaveLoss::Backup: return "SaveLostBackup";
  }
  // Reached only by a value outside the cases above, as each of them returns.
  return "SaveLostProgress";
}

std::string_view SaveNotice::TextKey(SaveFailure failure) {
  switch (failure) {
    case SaveFailure::DiskFull: return "SaveFailedDiskFull";
    case SaveFailure::ReadOnly: return "SaveFailedReadOnly";
    case SaveFailure::NoPermission: return "SaveFailedNoPermission";
    default: return "SaveFailed";
  }
}

std::string SaveNotice::Text(const SaveProblem& problem) {
  // The reason is localized first and then put into the line about the loss: a full disk during a
  // run joins "SaveFailedDiskFull" into "SaveLostRun".
  return LocalizeMisc(TextKey(problem.What), LocalizeMisc(TextKey(problem.Why)));
}

void SaveNotice::Show(const SaveProblem& problem) {
  _line.SetText(Text(problem));
  _plate.SetActive(true);
  _plate.Alpha = 1;
  // Without this, the fade of an earlier notice would go on and hide the new one too soon: after
  // failures at 0 and 5 seconds, the plate would go at 6 instead of 11.
  _hiding.Kill();
  // In real time, so that a paused game does not keep it up for ever.
  _hiding =
      _plate.TweenAlpha(0, FadeSeconds).Delay(ShownSeconds).Unscaled().OnComplete([this] { _plate.SetActive(false); });
}

}  // namespace Trovane
