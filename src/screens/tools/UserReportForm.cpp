/*
 * Lets the player word and file a report, then leaves the outcome to the reporting service. Update
 * waits for the service to reach ShowingForm and then has Build create the fields, once. From then
 * on typing and category clicks write straight into the service, so the Submit button passes
 * nothing along. Tab, or Enter in the summary, moves the focus on through FocusNextField.
 */
#include "screens/tools/UserReportForm.h"

#include <memory>
#include <string>

#include "screens/common/GamePieces.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/input/Button.h"
#include "screens/input/DeviceManager.h"
#include "screens/input/Dialog.h"
#include "screens/input/InputHandler.h"
#include "screens/tools/TextField.h"
#include "services/Services.h"
#include "stage/Stage.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr std::string_view ThumbnailPicture = "report/Thumbnail";
constexpr std::size_t SummaryLength = 120;
// The plate is 1030 wide and so reaches from -515 to 515. The inputs cover -190 ± 290, that is
// -480 to 100, and the 350 wide well covers 130 to 480, which leaves 35 at either side and 30
// between.
constexpr float InputsX = -190;
constexpr float InputsWidth = 580;
constexpr float AttachmentsX = 305;

/// On a keyboard, cancel is the key that also erases, and one press too many must not throw the text away.
class UserReportKeyInputController : public KeyInputController {
 public:
  void OnMenu() override { GamePieces::GetServices().Reports().CancelUserReport(); }
  void OnCancel() override {
    if (DeviceManager::IsGamepad()) OnMenu();
  }
};

}  // namespace

UserReportForm::UserReportForm() : _reports(GamePieces::GetServices().Reports()) {
  TakeInput(std::make_unique<UserReportKeyInputController>());
}

void UserReportForm::Update(float /*deltaTime*/) {
  // A null _summary also means that the form is not built yet. AddInputs sets it, so Build cannot
  // run twice.
  if (_summary == nullptr) {
    if (_reports.State() == UserReportingState::ShowingForm) Build();
  } else if (TakesInput() && GetStage().Input().Keyboard().WasPressedThisFrame("tab")) {
    FocusNextField();
  }
}

// A change of scene closes the form without asking it.
void UserReportForm::OnDestroy() {
  // Other states are left alone, so a report in SubmittingForm is not cancelled when its form
  // goes.
  if (_reports.State() == UserReportingState::ShowingForm) _reports.CancelUserReport();
}

void UserReportForm::Build() {
  constexpr Vec2 ButtonSize{220, 64};
  AddDimmer(*this);
  Node& plate = AddDialogPlate(*this, {1030, 610});
  plate.Add<Label>(LocalizeMisc("BugReportTitle"), Look::Title).At({0, 256});
  AddInputs(plate);
  AddAttachments(plate);

  Node& buttons = plate.Add<RowLayout>(20).At({0, -245});
  buttons
      .Add<Button>(LocalizeMisc("BugReportCancel"), ButtonSize, Buttons::Quiet, [this] { _reports.CancelUserReport(); })
      .WithPrompt("Menu");
  _submitButton = &buttons.Add<Button>(LocalizeMisc("BugReportSubmit"), ButtonSize, Buttons::Gold,
                                       [this] { _reports.SubmitUserReport(); });
  // AddInputs must have run by now, as both lines use _summary. Without a keyboard the field is
  // just the item to start at, and a click begins the typing.
  ViewItemsToStartAt = {_summary};
  if (DeviceManager::IsKeyboard()) _summary->Input().Focus();
}

void UserReportForm::AddInputs(Node& plate) {
  constexpr float Gap = 16;
  // The rows add up to 56 + 16 + 56 + 16 + 256 = 400, the height of the well beside them.
  Node& column = plate.Add<ColumnLayout>(Gap).At({InputsX, 12});
  Node& categories = column.Add<RowLayout>(Gap);
  // The click handler holds its own copy of the category, because it outlives this call.
  const auto addCategory = [&](UserReportCategory category) {
    return &categories
                .Add<Button>("", Vec2{(InputsWidth - Gap) / 2, 56}, Buttons::Quiet,
                             [this, category] {
                               _reports.Category = category;
                               ShowCategory();
                             })
                .Named(std::string(NameOf(category)));
  };
  _bugButton = addCategory(UserReportCategory::Bug);
  _feedbackButton = addCategory(UserReportCategory::Feedback);
  // Both buttons must exist by now. They were made with empty captions and get their first ones
  // here.
  ShowCategory();

  _summary = &column.Add<TextField>(LocalizeMisc("BugReportSummary"), Vec2{InputsWidth, 56}).Named("Summary");
  _summary->Input().MaxLength = SummaryLength;
  _description =
      &column.Add<TextField>(LocalizeMisc("BugReportDescription"), Vec2{InputsWidth, 256}, true).Named("Description");
  Listen(_summary->Input().Changed, [this](const std::string& text) { _reports.SummaryInput = text; });
  Listen(_description->Input().Changed, [this](const std::string& text) { _reports.DescriptionInput = text; });
  // A moment later, or the description would get the same Enter.
  Listen(_summary->Input().Submitted, [this](const std::string&) { After(0, [this] { FocusNextField(); }); });
}

void UserReportForm::AddAttachments(Node& plate) {
  Node& well = plate.Add<Panel>(Look::Well).Sized({350, 400}).At({AttachmentsX, 12});
  // A thumbnail that decodes to no width adds no picture, but the list of contents is still shown.
  if (const Bitmap thumbnail = Bitmap::DecodePng(_reports.CurrentUserReport()->Thumbnail); thumbnail.Width > 0) {
    GetStage().Art().SetPhoto(ThumbnailPicture, thumbnail);
    well.Add<Image>(ThumbnailPicture).Sized({322, 200}).At({0, 86}).Outline = {Palette::BrightBorder, 2};
  }
  well.Add<Label>(LocalizeMisc("BugReportContents"), Look::Body.WithSize(20)).Sized({314, 160}).At({0, -104});
}

void UserReportForm::ShowCategory() {
  const auto show = [this](Button& button, UserReportCategory category) {
    const bool isChosen = _reports.Category == category;
    button.SetStyle(isChosen ? Buttons::Blue : Buttons::Quiet);
    button.SetCaption((isChosen ? "<sprite name=Check> " : "") +
                      LocalizeMisc(fmt::format("BugReportType{}", category)));
  };
  show(*_bugButton, UserReportCategory::Bug);
  show(*_feedbackButton, UserReportCategory::Feedback);
}

void UserReportForm::FocusNextField() {
  // From the description the focus goes to the Submit button. Neither field is focused then, so
  // the next Tab starts again at the summary.
  if (_description->Input().IsFocused()) {
    _description->Input().Unfocus();
    Hub().OnHoverViewItemByKey(*_submitButton);
    return;
  }
  TextField& next = _summary->Input().IsFocused() ? *_description : *_summary;
  next.Input().Focus();
  // Typing focus and the highlighted item are set separately, so both have to move to the same
  // field.
  Hub().OnHoverViewItemByKey(next);
}

}  // namespace Trovane
