#pragma once

#include "rules/encounter/Presenters.h"

// The panels decide; their views draw. An operation named `OnPress...` or `On...` is what a button calls: it checks
// every guard itself, so it may be called at any time. Panels sound only their refusals; other sounds are the views'.

namespace Trovane {

class EncounterController;

/// A part of an encounter that tells one view what to show.
template <class Presenter>
class Presented {
 public:
  explicit Presented(EncounterController& encounter) : _encounter(encounter) {}
  Presented(const Presented&) = delete;
  Presented& operator=(const Presented&) = delete;

  /// Null goes back to showing nothing.
  void SetPresenter(Presenter* presenter) { _presenter = presenter != nullptr ? presenter : &Silent<Presenter>(); }

 protected:
  ~Presented() = default;

  EncounterController& Encounter() const { return _encounter; }
  Presenter& View() const { return *_presenter; }

 private:
  EncounterController& _encounter;
  Presenter* _presenter = &Silent<Presenter>();
};

class BottomPanelPresenter {
 public:
  virtual ~BottomPanelPresenter() = default;

  virtual void OnShown() {}
  virtual void OnHidden(bool /*isInstant*/) {}
};

/// A panel that slides up from the bottom edge. It starts hidden.
template <class Presenter>
class ABottomPanel : public Presented<Presenter> {
 public:
  using Presented<Presenter>::Presented;

  /// Shown, or sliding in.
  bool IsActive() const { return _isActive; }

  virtual void Show() {
    if (_isActive) return;
    _isActive = true;
    this->View().OnShown();
  }

  virtual void Hide(bool isInstant) {
    if (!_isActive && !isInstant) return;
    _isActive = false;
    this->View().OnHidden(isInstant);
  }

 protected:
  ~ABottomPanel() = default;

 private:
  bool _isActive = false;
};

}  // namespace Trovane
