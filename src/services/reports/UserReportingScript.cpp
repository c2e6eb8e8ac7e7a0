#include "services/reports/UserReportingScript.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "rules/core/DataManager.h"
#include "rules/core/saves/SaveManager.h"
#include "services/DeviceMetadata.h"

namespace Trovane {
namespace {

constexpr int ScreenshotSide = 2048;
constexpr int ThumbnailSide = 512;
constexpr double ErrorSeconds = 10;

}  // namespace

UserReportingScript::UserReportingScript(Scheduler& scheduler, const ServiceSettings& settings, ServiceHost& host)
    : _settings(settings), _host(host), _routines(scheduler) {
  Ping();
}

void UserReportingScript::CreateUserReport() {
  // The end of the upload would drop the new report and leave the input with a form that is not there.
  if (_isSubmitting) return;
  FormControlsWanted.Emit(true);
  if (!std::exchange(_isCreatingUserReport, true)) _routines.Start(GatherReport());
}

void UserReportingScript::CancelUserReport() {
  _report.reset();
  ClearInputs();
  FormControlsWanted.Emit(false);
}

void UserReportingScript::SubmitUserReport() {
  if (_isSubmitting || !_report) return;
  _isSubmitting = true;
  FillInFromForm();
  ClearInputs();
  const UserReport report = *_report;  // A listener may cancel.
  UserReportSubmitting.Emit();
  Send(report);
  FormControlsWanted.Emit(false);
}

void UserReportingScript::Tick() {
  if (_ping && _ping->Poll()) _ping.reset();
  if (!_upload) return;
  if (const std::optional<HttpPost::Outcome> outcome = _upload->Poll()) FinishSending(*outcome);
}

UserReportingState UserReportingScript::State() const {
  using enum UserReportingState;
  if (!_report) return _isCreatingUserReport ? CreatingUserReport : Idle;
  if (IsInSilentMode) return Idle;
  return _isSubmitting ? SubmittingForm : ShowingForm;
}

std::string UserReportingScript::ProgressText() const {
  return fmt::format("{:.2f}%", _upload ? _upload->Progress() * 100 : 0);
}

bool UserReportingScript::IsPromptShown() { return DataManager::SettingsData().ShowF2; }

void UserReportingScript::Ping() {
  std::string url = _settings.ReportPingEndpoint;
  if (url.empty()) return;
  if (const std::size_t at = url.find(ServiceSettings::ProjectPlaceholder); at != std::string::npos) {
    url.replace(at, ServiceSettings::ProjectPlaceholder.size(), PercentEncode(_settings.ReportProjectId));
  }
  try {
    _ping.emplace(url, "\"Ping\"", Timeout);
  } catch (const std::runtime_error& error) {
    Log::Warning("The bug-report service could not be pinged: {}", error.what());
  }
}

Routine UserReportingScript::GatherReport() {
  const ScopeExit done([this] { _isCreatingUserReport = false; });
  co_await EndOfFrame();

  UserReport report{.ProjectIdentifier = _settings.ReportProjectId,
                    .DeviceMetadata = CollectDeviceMetadata(_host),
                    .Screenshot = _host.CaptureScreenshot(ScreenshotSide),
                    .Thumbnail = _host.CaptureScreenshot(ThumbnailSide)};
  if (report.ProjectIdentifier.empty()) Log::Warning("The bug-report service's project identifier is not configured");
  if (auto saves = SaveManager::GetZippedSavesAsBytes()) {
    const std::string name(SaveAttachmentName);
    report.Attachments.push_back({name, name, "application/zip", std::move(*saves)});
  }
  report.Dimensions.emplace_back("Platform.Version", report.PlatformVersion());

  _report = std::move(report);
  if (IsInSilentMode) SubmitUserReport();
}

void UserReportingScript::FillInFromForm() {
  std::string version = DataManager::GetEnvironment().Version;
  std::ranges::replace(version, '.', ',');
  _report->Summary = version + "-" + SummaryInput;
  _report->Dimensions.emplace_back("Category", NameOf(Category));
  _report->Fields.emplace_back("Category", NameOf(Category));
  _report->Fields.emplace_back("Description", DescriptionInput);
}

void UserReportingScript::Send(const UserReport& report) {
  if (_settings.ReportEndpoint.empty()) return FinishSending({.Reason = "No endpoint is configured"});
  try {
    _upload.emplace(_settings.ReportEndpoint, report.ToForm(), Timeout);
  } catch (const std::runtime_error& error) {
    FinishSending({.Reason = error.what()});
  }
}

void UserReportingScript::FinishSending(const HttpPost::Outcome& outcome) {
  if (outcome.IsAccepted) {
    Log::Info("The report was sent");
    _errorEndsAt = 0;
  } else {
    Log::Warning("The report was not sent: {}", outcome.Reason);
    _errorEndsAt = _routines.Clock().RealTime() + ErrorSeconds;
  }
  _upload.reset();
  _report.reset();
  _isSubmitting = false;
}

void UserReportingScript::ClearInputs() {
  SummaryInput.clear();
  DescriptionInput.clear();
}

}  // namespace Trovane
