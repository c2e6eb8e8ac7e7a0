#pragma once

#include "screens/input/SceneController.h"

namespace Trovane {

class Button;
class TextField;
class UserReportingScript;

/// The form for a bug report or a piece of feedback. It takes the input at once, but shows itself only when the
/// report has its screenshot.
class UserReportForm : public SceneController {
 public:
  UserReportForm();

 protected:
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void Build();
  void AddInputs(Node& plate);
  void AddAttachments(Node& plate);
  void ShowCategory();
  void FocusNextField();

  UserReportingScript& _reports;
  Button* _bugButton = nullptr;
  Button* _feedbackButton = nullptr;
  TextField* _summary = nullptr;
  TextField* _description = nullptr;
  Button* _submitButton = nullptr;
};

}  // namespace Trovane
