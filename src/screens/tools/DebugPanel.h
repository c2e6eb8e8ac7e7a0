#pragma once

#include "services/debug/DebugController.h"
#include "stage/Node.h"

namespace Trovane {

class EncounterView;
class Label;

/// The developer's panel, round an encounter that shrinks to make room: cheats on the left, the camera and what to
/// hide on the right, and the catalogue of free cards below.
class DebugPanel : public Node {
 public:
  /// Add it to the scene, beside the view.
  DebugPanel(EncounterView& view, Node& pauseButton);

  DebugController& Controller() { return _debug; }

 protected:
  void Update(float deltaTime) override;

 private:
  void AddCheats(Node& column);
  void AddViewControls(Node& column);
  void AddCatalogue(Node& row);
  void PlaceView();
  void ShowParts();

  EncounterView& _view;
  Node& _pauseButton;
  DebugController _debug;
  Node& _greenScreen;
  Node& _controls;
  Label* _timescaleText = nullptr;
};

}  // namespace Trovane
