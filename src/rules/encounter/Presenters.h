#pragma once

namespace Trovane {

class ArtifactPresenter;
class BoardPresenter;
class HudPresenter;
class PlatformPresenter;
class SelectionPresenter;
class SoundPresenter;

/// Everything through which an encounter shows itself. None is ever null: each starts as the silent default, and an
/// encounter with only those is the headless game.
struct Presenters {
  Presenters();

  BoardPresenter* Board;
  ArtifactPresenter* Cards;
  HudPresenter* Hud;
  SelectionPresenter* Selection;
  SoundPresenter* Sound;
  PlatformPresenter* Platform;
};

/// The one instance of a presenter interface's own, silent, implementation.
template <class Presenter>
Presenter& Silent() {
  static Presenter presenter;
  return presenter;
}

}  // namespace Trovane
