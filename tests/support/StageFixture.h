/*
 * Builds an offscreen stage for each test, and turns seconds and canvas points into the frames and
 * window events that drive it.
 */
#pragma once

#include <cmath>
#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "harness/InputEvents.h"
#include "stage/Stage.h"
#include "stage/Ui.h"
#include "support/TestAssets.h"

namespace Trovane {

/// A stage with one empty scene, drawn through real OpenGL but to no display.
class StageFixture : public testing::Test {
 protected:
  static StageOptions Offscreen() {
    // Runs in the initializer of stage, so the driver is chosen before the stage is built.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return {.Title = "Test", .ArtFolder = TestAssets() / "art"};
  }

  void Advance(double seconds) {
    // Rounds to whole frames, so less than half a frame makes no step.
    for (long frame = std::lround(seconds / Scheduler::VirtualFrameTime); frame > 0; --frame) stage.Step();
  }

  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    // SDL only queues the event; the step gives the stage a frame to take it up.
    stage.Step();
  }

  void MoveMouse(Vec2 point) { Send(InputEvents::MouseMove(stage.CanvasToWindow(point))); }
  void Press(Vec2 point) { Send(InputEvents::MouseButton(SDL_BUTTON_LEFT, true, stage.CanvasToWindow(point))); }
  void Release(Vec2 point) { Send(InputEvents::MouseButton(SDL_BUTTON_LEFT, false, stage.CanvasToWindow(point))); }
  void Click(Vec2 point) {
    Press(point);
    Release(point);
  }

  Stage stage{Offscreen()};
  Scene& scene = stage.Load();
};

}  // namespace Trovane
