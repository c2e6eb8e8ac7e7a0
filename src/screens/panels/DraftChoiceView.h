/*
 * Declares the view that stands between a shop card's rules and the screen: input is handed on to
 * the choice, and the choice's reports come back through the presenter's overrides.
 */
#pragma once

#include "rules/panels/DraftChoice.h"
#include "screens/input/Button.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/Tooltip.h"

namespace Trovane {

/// One card of the shop: its picture, price, curse and frost.
class DraftChoiceView : public AViewItem,
                        public DraftChoicePresenter,
                        public IDraftCardItem,
                        public IClickable,
                        public IMoreInfoable {
 public:
  static constexpr Vec2 CardSize{114, 138};

  DraftChoiceView(EncounterView& view, DraftChoice& choice);

  DraftChoice& Choice() const override { return _choice; }
  void OnClick() override { _choice.OnClick(); }
  void OnMoreInfo() override { _choice.OnMoreInfo(); }
  void OnHoverEnter() override;
  void OnHoverExit() override;

  void OnDealt(bool extraDelay) override;
  void OnHidden() override;
  void OnFreezeChanged(bool isRestored, bool hasChanged) override;
  void UpdateCostColor() override;
  void OnRefused() override { _card.ShakePosition(0.3F, 5); }
  bool ConfirmPurchase() override;
  void SetSelectorHighlight(bool isOn) override;

 protected:
  // An inactive choice takes no hover, which keeps a card that is not on offer from being
  // brightened or described.
  bool HoverDisabledOverride() const override { return !_choice.IsActive(); }

 private:
  // The return type is qualified because inside the class the bare name means the inherited
  // tooltip member.
  Trovane::Tooltip Describe() const;
  void BuildFace();
  Routine Show(bool extraDelay);
  bool CanShowFreezeButton() const;

  EncounterView& _view;
  DraftChoice& _choice;
  // The references are bound in the order declared here, and later nodes are added to earlier
  // ones, so a parent must stay above its children.
  Node& _mover;
  Node& _selectorGlow;
  Node& _card;
  Node& _face;
  Node& _shine;
  // Empty until BuildFace first runs, then replaced at each deal.
  Handle<Panel> _frame;
  Node& _frost;
  Panel& _priceTag;
  Label& _price;
  Node& _cantBuy;
  Label& _curseMark;
  ButtonView& _freezeButton;
  RoutineHandle _entrance;
  bool _isSelected = false;
};

}  // namespace Trovane
