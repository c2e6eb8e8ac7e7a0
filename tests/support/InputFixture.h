#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "harness/InputEvents.h"
#include "harness/Player.h"
#include "screens/input/Button.h"
#include "screens/input/InputHandler.h"
#include "support/PlayFixture.h"

namespace Trovane {

/// An empty scene that takes input, and notes which of its buttons and keys were pressed.
class InputFixture : public PlayFixture {
 protected:
  using Notes = std::vector<std::string>;

  class NotingKeys : public KeyInputController {
   public:
    explicit NotingKeys(Notes& notes) : _notes(notes) {}

    void OnCancel() override { _notes.emplace_back("cancel"); }
    void OnMouseRightClick() override { _notes.emplace_back("right click"); }
    void OnProceed() override { _notes.emplace_back("proceed"); }

   private:
    Notes& _notes;
  };

  /// Gives the secondary action to the hovered item and lets a touch put tooltips away, as the encounter's hub does.
  class MoreInfoHub : public InputHandler {
   public:
    using InputHandler::InputHandler;

    bool IsTooltipDismissable() const override { return true; }
    bool OnMoreInfo() override {
      auto* item = FindHovered<IMoreInfoable>();
      if (item != nullptr) item->OnMoreInfo();
      return item != nullptr;
    }
  };

  class BlankScene : public SceneController {
   public:
    BlankScene() { UseHub(Add<MoreInfoHub>(*this, std::make_unique<NotingKeys>(Pressed))); }

    Notes Pressed;
  };

  static SceneTable BlankScenes() {
    SceneTable scenes;
    scenes[SceneName::MainMenuScene] = scenes[SceneName::EncounterScene] = SceneOf<BlankScene>();
    scenes[SceneName::ConfirmPromptSceneAdditive] = SceneOf<BlankScene>(true);
    return scenes;
  }

  InputFixture() : PlayFixture({.IsDeveloper = true, .Scenes = BlankScenes()}) {}

  /// A button of 100 by 60, which notes its name.
  Button& AddButton(Node& parent, const std::string& name, Vec2 place) {
    return parent.Add<Button>(name, Vec2{100, 60}, Buttons::Gold, [this, name] { scene.Pressed.push_back(name); })
        .At(place)
        .Named(name);
  }
  Button& AddButton(const std::string& name, Vec2 place) { return AddButton(scene, name, place); }

  /// Its tooltip covers 100 by 60 units, 200 above the middle of the scene.
  void GiveTooltip(AViewItem& item) {
    item.Tooltip = [this](AViewItem& owner) { scene.SetTooltip(scene.Add().Sized({100, 60}).At({0, 200}), owner); };
  }

  void Tap(Vec2 point) { player.Touch(point, point); }
  void MoveMouse(Vec2 point) { player.Send(InputEvents::MouseMove(GetStage().CanvasToWindow(point))); }
  Notes TakePressed() { return std::exchange(scene.Pressed, {}); }
  std::string FocusName() const { return scene.Hub().Focus() != nullptr ? scene.Hub().Focus()->Name : ""; }

  BlankScene& scene = Open<BlankScene>(SceneName::MainMenuScene);
  Player player{*this};
};

}  // namespace Trovane
