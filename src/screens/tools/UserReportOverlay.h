#pragma once

#include "stage/Node.h"

namespace Trovane {

class Label;
class UserReportingScript;

/// Lies over every scene. It opens and closes the report form, and shows the key for it and how an upload fares.
class UserReportOverlay : public Node {
 public:
  explicit UserReportOverlay(UserReportingScript& reports);

 protected:
  void Update(float deltaTime) override;
  /// The prompt is a button too, which is how a finger gets to the form.
  bool OnPointer(const PointerEvent& event) override;

 private:
  void Open();
  void OnUserReport();

  UserReportingScript& _reports;
  Node& _prompt;
  Node& _popup;
  Label& _status;
};

}  // namespace Trovane
