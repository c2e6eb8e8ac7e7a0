#pragma once

#include <functional>

#include "screens/input/Button.h"

namespace Trovane {

/// A page in the guide's list of contents. A locked one keeps its title to itself.
class GuidePageButton : public Button {
 public:
  static constexpr Vec2 ButtonSize{204, 70};

  GuidePageButton(int index, std::function<void()> onClick);

  bool IsLocked() const { return _isLocked; }
  bool IsNew() const { return _newText.IsActive(); }
  void SetIsSelected(bool isSelected);

  void OnClick() override;
  void OnHoverEnter() override;

 private:
  bool _isLocked;
  Node& _newText;
};

/// A menu's way into the strategy guide, badged while there is more to read. It is hidden until the tutorial is over.
class EnterGuideButton : public Button {
 public:
  explicit EnterGuideButton(Vec2 size);

  bool IsNew() const { return _newText.IsActive(); }

 private:
  Node& _newText;
};

}  // namespace Trovane
