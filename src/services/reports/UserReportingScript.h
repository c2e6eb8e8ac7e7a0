#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "base/Scheduler.h"
#include "base/Signal.h"
#include "services/ServiceHost.h"
#include "services/ServiceSettings.h"
#include "services/reports/HttpPost.h"
#include "services/reports/UserReport.h"

namespace Trovane {

TROVANE_ENUM(UserReportingState, Idle, CreatingUserReport, ShowingForm, SubmittingForm)
TROVANE_ENUM(UserReportCategory, Bug, Feedback)

/// The bug-report form without its looks. A view shows what `State` calls for, and writes the player's input here.
class UserReportingScript {
 public:
  static constexpr std::string_view SaveAttachmentName = "Grelvash_BugReportData.zip";

  /// Pings the service, if the settings say where.
  UserReportingScript(Scheduler& scheduler, const ServiceSettings& settings, ServiceHost& host);

  /// Gathers the screenshots and the saves at the end of this frame, before the form covers anything.
  void CreateUserReport();
  void CancelUserReport();
  void SubmitUserReport();
  /// Lets an upload advance. Call it every frame.
  void Tick();

  UserReportingState State() const;
  bool IsSubmitting() const { return _isSubmitting; }
  /// For ten seconds after a report could not be sent.
  bool IsShowingError() const { return _routines.Clock().RealTime() < _errorEndsAt; }
  /// As "37.50%".
  std::string ProgressText() const;
  const std::optional<UserReport>& CurrentUserReport() const { return _report; }
  /// Whether to show the key that opens the form.
  static bool IsPromptShown();

  UserReportCategory Category = UserReportCategory::Bug;
  std::string SummaryInput;
  std::string DescriptionInput;

  /// Submit each report as soon as it exists, without the form.
  bool IsInSilentMode = false;
  std::chrono::milliseconds Timeout = std::chrono::seconds(60);

  /// True when the input should go to the form's controls, false when it returns to the game's.
  Signal<bool> FormControlsWanted;
  Signal<> UserReportSubmitting;

 private:
  void Ping();
  Routine GatherReport();
  void FillInFromForm();
  void Send(const UserReport& report);
  void FinishSending(const HttpPost::Outcome& outcome);
  void ClearInputs();

  const ServiceSettings& _settings;
  ServiceHost& _host;
  std::optional<UserReport> _report;
  std::optional<HttpPost> _ping;
  std::optional<HttpPost> _upload;
  bool _isCreatingUserReport = false;
  bool _isSubmitting = false;
  double _errorEndsAt = 0;
  RoutineScope _routines;
};

}  // namespace Trovane
