#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "stage/Node.h"
#include "stage/input/InputAction.h"

namespace Trovane {

/// A part of the screen whose keys wait at times: while it holds an action back, that action's prompts within it
/// show nothing. A prompt itself hides nothing else while it shows: where a key waits, as the launch key does under a
/// tutorial tip, what makes it wait hides its prompts.
class KeyPromptGate {
 public:
  virtual ~KeyPromptGate() = default;
  virtual bool IsHoldingBack(std::string_view actionName) const = 0;
};

/// The key, pad button or mouse button that performs an action. Each prompt keeps itself true to the device, the
/// binding and the settings every frame, so a scene needs nothing that gathers its prompts and refreshes them.
class KeyPrompt : public Node {
 public:
  /// With `isAlwaysShown`, as in the list of bindings, the prompt shows whatever the device and the settings.
  explicit KeyPrompt(std::string_view actionName, bool isAlwaysShown = false);

  /// Shows a mouse button, or what a finger does in its place: shown under a pointer, hidden under keys and pads.
  bool IsMousePrompt = false;
  /// Hidden under a pointer even when it is a mouse prompt.
  bool HideWhenUsingMouse = false;
  /// Hidden under the keyboard: for a prompt that only a pad needs.
  bool HideWhenUsingKeyboardOrInKBM = false;
  /// Stays when the player has turned prompts off.
  bool ShowWhenPromptsDisabled = false;
  /// Shown under every device, and when prompts are off.
  bool AlwaysShowPrompt = false;
  // No prompt of ours is shown by its owner rather than by these rules, so none needs to keep the rules from showing
  // it; and under a finger every prompt shows its own action, so none names another to show there.

  /// Whether the device and the settings call for this prompt now.
  bool IsActivated() const;

 protected:
  void Update(float deltaTime) override;

 private:
  /// What a prompt shows: a control, and whether it must be held.
  struct Shown {
    InputControl Control;
    bool IsHold = false;
    bool operator==(const Shown&) const = default;
  };

  const InputBinding* FindBindingToShow() const;
  void Show(const Shown& shown);
  Node& ShowCap(const std::string& caption, Color fill, float radius);

  const InputAction& _action;
  std::optional<Shown> _shown;
};

}  // namespace Trovane
