#pragma once

#include "rules/core/SoundName.h"

namespace Trovane {

/// The sounds that the rules ask for. This default is silent.
class SoundPresenter {
 public:
  virtual ~SoundPresenter() = default;

  virtual void PlaySound(SoundName /*sound*/) {}
  /// Muffles the music while the player picks a target.
  virtual void SetSlowMo(bool /*isOn*/) {}
  /// Moves the music's intensity, from 0 to 1, over some seconds.
  virtual void FadeIntensity(float /*intensity*/, float /*seconds*/) {}
};

}  // namespace Trovane
