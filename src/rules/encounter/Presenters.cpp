/*
 * Decides whether what a task shows reaches the screen. Each accessor of ATask hands out the
 * encounter's presenter when the task's view mode fits, and the silent default otherwise, so task
 * bodies can call presenters without testing the mode.
 */
#include "rules/encounter/Presenters.h"

#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/PlatformPresenter.h"
#include "rules/engine/SelectionPresenter.h"

namespace Trovane {
namespace {

// The live pointer is followed only when it is wanted. The silent object is shared by every caller
// of that type.
template <class Presenter>
Presenter& LiveIf(bool isLive, Presenter* live) {
  return isLive ? *live : Silent<Presenter>();
}

}  // namespace

Presenters::Presenters()
    : Board(&Silent<BoardPresenter>()),
      Cards(&Silent<ArtifactPresenter>()),
      Hud(&Silent<HudPresenter>()),
      Selection(&Silent<SelectionPresenter>()),
      Sound(&Silent<SoundPresenter>()),
      Platform(&Silent<PlatformPresenter>()) {}

BoardPresenter& ATask::Board() const { return LiveIf(IsNormalModeView(), Controller().Show.Board); }

BoardPresenter& ATask::PreviewBoard() const { return LiveIf(IsPreviewModeView(), Controller().Show.Board); }

BoardPresenter& ATask::ShownBoard() const {
  return LiveIf(IsNormalModeView() || IsPreviewModeView(), Controller().Show.Board);
}

ArtifactPresenter& ATask::Cards() const { return LiveIf(IsNormalModeView(), Controller().Show.Cards); }

HudPresenter& ATask::Hud() const { return LiveIf(IsNormalModeView(), Controller().Show.Hud); }

SoundPresenter& ATask::Sound() const { return LiveIf(IsNormalModeView(), Controller().Show.Sound); }

}  // namespace Trovane
