/*
 * Gives the player three ways to a report: the UserReport action, a key chord and a press on the
 * prompt. They ask the reporting service for a report and never load the form themselves. The
 * form's scene comes and goes with the service's FormControlsWanted signal. Update reads the
 * service's state each frame to show or hide the prompt and the popup.
 */
#include "screens/tools/UserReportOverlay.h"

#include "screens/common/LocalizedLabel.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/Theme.h"
#include "services/reports/UserReportingScript.h"
#include "stage/Stage.h"
#include "stage/Ui.h"
#include "stage/input/InputSystem.h"

namespace Trovane {
namespace {

constexpr int OverlayOrder = 80;
/// The reminder hangs from the bottom edge, in line with the panels on the left and in the few units below them.
constexpr Vec2 PromptOffset{24, 0};
constexpr Vec2 PromptPadding{10, 1};
constexpr float PromptTextSize = 15;
constexpr SceneName Form = SceneName::UserReportSceneAdditive;

bool IsChordPressed(const InputDevice& keyboard) {
  // The modifiers may be held for any time, but B must go down in this very frame, so holding the
  // chord opens the form once.
  return keyboard.IsPressed("leftShift") && keyboard.IsPressed("leftAlt") && keyboard.WasPressedThisFrame("b");
}

}  // namespace

UserReportOverlay::UserReportOverlay(UserReportingScript& reports)
    : _reports(reports),
      _prompt(
          Add<RowLayout>(0, Align::Center, PromptPadding).Dock(Align::BottomLeft, PromptOffset).Hittable().Hidden()),
      _popup(Add<Panel>(Look::Note).Sized({620, 76}).Dock(Align::Top, {0, -16}).Hidden()),
      _status(_popup.Add<Label>("", Look::Body.WithSize(21)).Stretched({16, 6})) {
  FillingScreen().Order = OverlayOrder;
  // The backing stretches behind the row and must not take a place in it beside the label.
  _prompt.Add<Panel>(PanelStyle{.Fill = Look::Well.Fill, .Radius = 8}).Stretched().IgnoresLayout = true;
  _prompt.Add<LocalizedLabel>("BugReportPrompt_Misc", Look::Quiet.WithSize(PromptTextSize));
  Listen(GetStage().Input().Action("UserReport").Performed, [this](auto&) { OnUserReport(); });
  Listen(_reports.FormControlsWanted, [](bool isWanted) {
    if (isWanted) {
      SceneLoader::LoadSceneAdditive(Form);
    } else {
      SceneLoader::UnloadScene(Form);
    }
  });
}

// A request during a transition, or with the form already loaded, is dropped and not kept for
// later.
void UserReportOverlay::Open() {
  if (!SceneLoader::IsTransitioning() && !SceneLoader::IsSceneLoaded(Form)) _reports.CreateUserReport();
}

// Only the action toggles; the chord and the prompt just open.
void UserReportOverlay::OnUserReport() {
  if (SceneLoader::IsSceneLoaded(Form)) {
    _reports.CancelUserReport();
  } else {
    Open();
  }
}

bool UserReportOverlay::OnPointer(const PointerEvent& event) {
  if (event.What == PointerEvent::Kind::Press) Open();
  return true;
}

void UserReportOverlay::Update(float /*deltaTime*/) {
  if (IsChordPressed(GetStage().Input().Keyboard())) Open();
  _prompt.SetActive(UserReportingScript::IsPromptShown());

  const bool isSubmitting = _reports.State() == UserReportingState::SubmittingForm;
  // Both messages share one popup, and a running upload takes precedence over an error.
  _popup.SetActive(isSubmitting || _reports.IsShowingError());
  if (!_popup.IsActive()) return;
  _status.SetText(isSubmitting ? LocalizeMisc("BugReportSubmitting", _reports.ProgressText())
                               : LocalizeMisc("BugReportError"));
}

}  // namespace Trovane
