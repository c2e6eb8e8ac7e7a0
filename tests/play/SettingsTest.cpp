/*
 * Plays the settings screen with simulated input and checks that options, key bindings, profiles
 * and window changes take effect, last or are undone as they should. A typical test prepares the
 * saved data, opens the settings from the main menu, chooses items by name, then applies and
 * restarts, so that the final checks read what reached the disk. The last test stands apart and
 * calls the resolution list directly with made-up displays.
 */
#include <string>
#include <utility>
#include <vector>

#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "rules/core/DataManager.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/core/saves/SavePaths.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/DeviceManager.h"
#include "screens/shell/settings/OptionKeybind.h"
#include "screens/shell/settings/ResolutionManager.h"
#include "stage/Controls.h"
#include "stage/Label.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

using DataManager::SettingsData;
using testing::ElementsAre;

// Asks DataManager on each call, so tests hold no reference across a change of profile or a
// restart.
LoggerDataSO& Progress() { return DataManager::LoggerDataSO(); }

// Gives the path in force, including any rebinding: "<Keyboard>/f" for Freeze after a reset. The
// action must have a binding for the scheme, because the result of the search is dereferenced
// unchecked.
std::string KeyOf(std::string_view actionName, ControlSchemes scheme = ControlSchemes::KeyboardAndMouse) {
  const InputAction& action = Game::GetStage().Input().Action(actionName);
  return action.Bindings()[*DeviceManager::FindBinding(action, scheme)].EffectivePath();
}

class SettingsTest : public PlayFixture {
 protected:
  void OpenSettings() {
    // Marked as shown beforehand, so that the language selector does not come up in place of the
    // menu.
    SettingsData().hasShownLanguageSelector = true;
    Open(SceneName::MainMenuScene);
    Advance(0.5);
    Choose({"MenuOptions"});
  }

  // Waits after each item, so one call can walk through tabs, prompts and scenes that have to open
  // before the next item can be found.
  void Choose(std::initializer_list<std::string_view> items) {
    for (const std::string_view item : items) {
      Someone.Choose(item);
      Advance(0.5);
    }
  }

  // Presses the keys from left to right with a pause after each. Keyboard and gamepad codes can be
  // mixed in one call, since each argument keeps its own type.
  void Press(auto... keys) { ((Someone.Press(keys), Advance(0.2)), ...); }

  /// A new window size or mode is kept.
  void LeaveAndRestart() {
    Choose({"SettingsApply"});
    // The prompt comes up only if applying changed the window, so its absence is no failure.
    if (SceneLoader::IsSceneLoaded(SceneName::ConfirmPromptSceneAdditive)) Choose({"ConfirmYes"});
    ASSERT_TRUE(AdvanceToScene(SceneName::MainMenuScene));
    Restart();
  }

  /// Gives each of these profiles ten runs played, and as many more as its number. The last one stays in use.
  static void CreateProfiles(std::initializer_list<int> indices) {
    // Loading switches to the profile, so the lines after it write to that one. Profile 1 gets 11
    // runs and profile 2 gets 12, which lets tests tell from the count which profile is in use.
    for (const int index : indices) {
      SaveManager::LoadGameAtIndex(index);
      Progress().RunsPlayed = 10 + index;
      SaveManager::SaveGame();
    }
  }

  Player Someone{*this};
};

class SettingsDeviceTest : public SettingsTest, public testing::WithParamInterface<Hands> {
 protected:
  SettingsDeviceTest() { Someone.Uses = GetParam(); }

  bool HasPointer() const { return GetParam() == Hands::Mouse || GetParam() == Hands::Touch; }

  // Pointing at the option first gives it the focus that the key or button then acts on.
  void StepRight(std::string_view option) {
    Someone.PointAt(Player::Find(option));
    Someone.Press(SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  }
};

INSTANTIATE_TEST_SUITE_P(, SettingsDeviceTest, testing::ValuesIn(Members<Hands>().begin(), Members<Hands>().end()),
                         testing::PrintToStringParamName());

TEST_P(SettingsDeviceTest, OptionsOfEveryTabTakeEffectAndSurviveARestart) {
  OpenSettings();
  const Rect track = Player::Find("MusicVolume").Find<Slider>()->WorldRect();
  // The centre of the track is half volume, and 29 to the right must land on 0.6. The offset
  // depends on the track's width and has to change with it. Without a pointer, a single step to
  // the right has to reach the same value.
  const Vec2 sixTenths = track.Center() + Vec2{29, 0};
  switch (GetParam()) {
    case Hands::Mouse: Someone.Click(sixTenths); break;
    case Hands::Touch: Someone.Touch(track.Center(), sixTenths); break;
    default: StepRight("MusicVolume");
  }
  EXPECT_NEAR(SoundPlayer::GetMusicVolume(), 0.6, 0.001);

  Choose({"MusicBop", "SettingsDisplay", "VSync", "PauseInBackground", "ShowF2"});
  HasPointer() ? Choose({"ResolutionArrowRight"}) : StepRight("Resolution");
  Choose({"SettingsControls", "KeyPrompts", "SettingsProfiles", "UnlockAll", "SettingsSandbox", "ReplaceTippy"});
  // Still on although it was just toggled: this option waits for the settings to be applied,
  // whereas the volume above was heard at once. After the restart it must be off.
  EXPECT_TRUE(SettingsData().VSYNC);
  EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
  LeaveAndRestart();

  const SettingsDataSO& settings = SettingsData();
  EXPECT_NEAR(settings.MusicVolume, 0.6, 0.001);
  EXPECT_FALSE(settings.MusicBop || settings.VSYNC || settings.KeyPromptsEnabled || GetStage().RunsInBackground);
  EXPECT_TRUE(settings.ShowF2 && Progress().UnlockAllMode && Progress().ReplaceTippy);
  EXPECT_EQ(GetStage().GetWindow().Size(), (PixelSize{1280, 800}));
}

TEST_F(SettingsTest, ARebindSwapsWithTheKeysOwnerAndSurvivesARestart) {
  Someone.Uses = Hands::Keyboard;
  OpenSettings();
  Choose({"SettingsControls", "Reroll"});
  // Reroll ends up on F, so Space and Up must not be taken as its new key. F belonged to Freeze,
  // which receives R in exchange.
  Press(SDL_SCANCODE_SPACE, SDL_SCANCODE_UP, SDL_SCANCODE_F);
  Choose({"Proceed"});
  // Escape ends the wait for a key without binding anything and without leaving the settings, so
  // Proceed keeps Enter.
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(SceneLoader::IsTransitioning());

  Someone.Uses = Hands::Gamepad;
  Someone.PointAt(Player::Find("KeyPrompts"));
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(Player::TryFind("UserReport"), nullptr);
  Choose({"Proceed"});
  // Start, the direction pad and a key from the keyboard are passed over while the row waits for a
  // gamepad button. Y is taken, and Reroll is found on buttonWest afterwards.
  Press(SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_SCANCODE_Z, SDL_CONTROLLER_BUTTON_Y);

  Someone.Uses = Hands::Touch;
  Choose({"Cancel"});  // Were the row to wait, no further tap would get through.
  LeaveAndRestart();
  EXPECT_EQ(KeyOf("Reroll"), "<Keyboard>/f");
  EXPECT_EQ(KeyOf("Freeze"), "<Keyboard>/r");
  EXPECT_EQ(KeyOf("Proceed"), "<Keyboard>/enter");
  EXPECT_EQ(KeyOf("Proceed", ControlSchemes::Gamepad), "<Gamepad>/buttonNorth");
  EXPECT_EQ(KeyOf("Reroll", ControlSchemes::Gamepad), "<Gamepad>/buttonWest");
}

TEST_F(SettingsTest, AKeyRowIsTitledByItsActionAndTheLaunchKeyByItsOwnText) {
  // Proceed has a text of its own and other actions use their name. A second argument, where
  // given, takes precedence over both.
  EXPECT_EQ(OptionKeybind::LabelKey("Proceed"), "ProceedLaunchKeybind");
  EXPECT_EQ(OptionKeybind::LabelKey("Reroll"), "Reroll");
  EXPECT_EQ(OptionKeybind::LabelKey("Proceed", "Reroll"), "Reroll");
  OpenSettings();
  Choose({"SettingsControls"});
  for (const auto& [row, title] : {std::pair{"Proceed", "Launch / proceed"}, {"ShowGuide", "Compendium"}}) {
    EXPECT_THAT(Player::Find(row).FindAll<Label>(), testing::Contains(testing::Property(&Label::Text, title))) << row;
  }
}

TEST_F(SettingsTest, ResettingKeepsTheLanguageTheProfileAndItsUnlocks) {
  CreateProfiles({1});
  SettingsData().Language = "Simplified Chinese (zh)";
  // A copy, so that it still holds the language from before the reset.
  const std::string language = SettingsData().Language;
  SettingsData().MusicVolume = 0.9F;
  Progress().RichMode = Progress().UnlockAllMode = true;
  // The volume, the mode and this binding all differ from what a reset gives, so each shows
  // whether the reset reached it. UnlockAllMode is set as well but has to remain.
  GetStage().Input().Action("Freeze").ApplyBindingOverride(0, "<Keyboard>/z");
  SaveManager::SaveGame();  // Opening the settings reads the profile from the disk.
  OpenSettings();
  Choose({"MusicBop", "SettingsReset", "ConfirmYes"});
  EXPECT_FLOAT_EQ(SoundPlayer::GetMusicVolume(), 0.5F);
  LeaveAndRestart();
  EXPECT_EQ(SettingsData().Language, language);
  EXPECT_EQ(SettingsData().SaveProfileIndex, 1);
  EXPECT_TRUE(SettingsData().MusicBop && Progress().UnlockAllMode);
  EXPECT_FALSE(Progress().RichMode);
  EXPECT_EQ(KeyOf("Freeze"), "<Keyboard>/f");
}

TEST_F(SettingsTest, EachProfileKeepsItsOwnToggles) {
  // Profile 0 comes last and is in use when the settings open. RichMode and UnlockAll therefore
  // fall to it, and GrowMode, chosen after the switch, falls to profile 1.
  CreateProfiles({1, 0});
  OpenSettings();
  Choose({"SettingsSandbox", "RichMode", "SettingsProfiles", "UnlockAll", "Profile1", "SettingsSandbox", "GrowMode"});
  LeaveAndRestart();
  EXPECT_EQ(Progress().RunsPlayed, 11);
  EXPECT_TRUE(Progress().GrowMode && !Progress().RichMode && !Progress().UnlockAllMode);
  SaveManager::LoadGameAtIndex(0);
  EXPECT_EQ(Progress().RunsPlayed, 10);
  EXPECT_TRUE(!Progress().GrowMode && Progress().RichMode && Progress().UnlockAllMode);
}

TEST_F(SettingsTest, DeletingGoesOnWithTheNearestProfileAndHarmsNoOther) {
  // Profile 1 is in use. Deleting it leaves 0 and 2 equally near, and the lower one is taken, with
  // its 10 runs. Deleting 0 leads to 2, with 12. Once that goes too, an empty profile 0 takes its
  // place.
  CreateProfiles({0, 2, 1});
  OpenSettings();
  Choose({"SettingsProfiles", "UnlockAll", "ProfileDelete", "ConfirmYes"});
  EXPECT_THAT(SaveManager::GetSaveProfileIndices(), ElementsAre(0, 2));
  EXPECT_EQ(Progress().RunsPlayed, 10);
  Choose({"ProfileDelete", "ConfirmYes"});
  EXPECT_EQ(Progress().RunsPlayed, 12);
  Choose({"ProfileDelete", "ConfirmYes"});
  LeaveAndRestart();
  EXPECT_THAT(SaveManager::GetSaveProfileIndices(), ElementsAre(0));
  EXPECT_EQ(Progress().RunsPlayed, 0);
  EXPECT_FALSE(Progress().UnlockAllMode);
}

TEST_F(SettingsTest, ADamagedProfileComesBackFromItsOwnBackup) {
  CreateProfiles({1, 0});
  // Written past the SaveManager while profile 0 is in use, so the damage is first met when
  // profile 1 is chosen.
  WriteFileAtomically(SaveManager::GetSaveProfilePath(1) / SaveManager::LoggerDataSaveName, "{ torn",
                      Durability::Cached);
  OpenSettings();
  Choose({"SettingsProfiles", "Profile1"});
  // Takes the expected error out and leaves the list empty, so it does not linger among the
  // errors.
  EXPECT_THAT(std::exchange(Errors, {}), ElementsAre(testing::HasSubstr("Error loading")));
  LeaveAndRestart();
  EXPECT_EQ(Progress().RunsPlayed, 11);
}

// Outside a run the settings start from the profile as it is on the disk; over a run they keep the turn's gains.
TEST_F(SettingsTest, FromTheMenuTheProfileIsLoadedAfreshFromTheDisk) {
  // The 1 reaches the disk and the 2 stays in memory, so reading 1 later shows that the profile
  // was loaded again.
  Progress().GameSpeed = 1;
  SaveManager::SaveGame();
  Progress().GameSpeed = 2;
  OpenSettings();
  EXPECT_EQ(Progress().GameSpeed, 1);
}

TEST_F(SettingsTest, OverAPausedRunNothingIsRolledBackAndProfilesAreLocked) {
  const EncounterScene& scene = OpenEncounter(*this);
  Choose({"Pause", "Speed3", "MenuOptions", "SettingsProfiles"});
  EXPECT_EQ(Player::TryFind("Profile1"), nullptr);
  Press(SDL_SCANCODE_ESCAPE);
  // Compares addresses: the very same encounter must be active again, not one loaded anew. The
  // speed of 3 chosen in the pause menu must also have outlived the visit.
  EXPECT_EQ(SceneLoader::GetActiveScene(), &scene);
  EXPECT_TRUE(scene.IsPaused());
  EXPECT_EQ(Progress().GameSpeed, 3);
}

TEST_F(SettingsTest, TabsWrapAndLeavingTwiceOrUntouchedChangesNothing) {
  // A size that is not among the usual ones, so that leaving without a change would show if it
  // snapped the window to a listed one.
  GetStage().GetWindow().SetSize({1000, 700});
  OpenSettings();
  // Going back from the first tab wraps to the last, where RichMode is found, and going forward
  // wraps to the first again, with MasterVolume in focus.
  Press(SDL_SCANCODE_Q);
  EXPECT_NE(Player::TryFind("RichMode"), nullptr);
  Press(SDL_SCANCODE_E);
  EXPECT_TRUE(Player::Find("MasterVolume").IsHovered());
  // The second Escape arrives while the screen is already closing and must have no effect of its
  // own.
  Press(SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(AdvanceToScene(SceneName::MainMenuScene));
  EXPECT_EQ(GetStage().GetWindow().Size(), (PixelSize{1000, 700}));
}

TEST_F(SettingsTest, BorderlessSurvivesARestartAndCanBeLeftAgain) {
  // The same arrow is used in both passes: the first turns borderless on, the second turns it off.
  // The window changes on applying, before the prompt is answered, and ConfirmYes makes it last.
  for (const bool isBorderless : {true, false}) {
    OpenSettings();
    Choose({"SettingsDisplay", "ScreenTypeArrowLeft", "SettingsApply"});
    EXPECT_EQ(GetStage().GetWindow().IsFullScreen(), isBorderless);
    Choose({"ConfirmYes"});
    ASSERT_TRUE(AdvanceToScene(SceneName::MainMenuScene));
    Restart();
    EXPECT_EQ(GetStage().GetWindow().IsFullScreen(), isBorderless);
  }
}

TEST_F(SettingsTest, ANewWindowGoesBackByItselfUnlessItIsKept) {
  Window& window = GetStage().GetWindow();
  window.SetSize({1024, 576});
  OpenSettings();
  Choose({"SettingsDisplay", "ResolutionArrowRight", "SettingsApply"});
  EXPECT_EQ(window.Size(), (PixelSize{1152, 648}));
  ASSERT_TRUE(SceneLoader::IsSceneLoaded(SceneName::ConfirmPromptSceneAdditive));
  // Longer than the prompt waits for an answer. It then closes by itself, the old size returns and
  // the settings stay open.
  Advance(16);
  EXPECT_FALSE(SceneLoader::IsSceneLoaded(SceneName::ConfirmPromptSceneAdditive));
  EXPECT_EQ(window.Size(), (PixelSize{1024, 576}));
  EXPECT_TRUE(SceneLoader::IsSceneLoaded(SceneName::SettingsMenuScene));

  Choose({"ResolutionArrowRight", "SettingsApply", "ConfirmNo"});
  EXPECT_EQ(window.Size(), (PixelSize{1024, 576}));
  // Refusing a change of mode must bring back the size as well, not just the windowed state.
  Choose({"ScreenTypeArrowRight", "SettingsApply", "ConfirmNo"});
  EXPECT_FALSE(window.IsFullScreen());
  EXPECT_EQ(window.Size(), (PixelSize{1024, 576}));

  Choose({"ResolutionArrowRight", "SettingsApply", "ConfirmYes"});
  ASSERT_TRUE(AdvanceToScene(SceneName::MainMenuScene));
  Restart();
  EXPECT_EQ(GetStage().GetWindow().Size(), (PixelSize{1152, 648}));
}

TEST(ResolutionTest, OffersTheUsualSizesThatFitOnTheDisplay) {
  using Sizes = std::vector<PixelSize>;
  // Listed from large to small, while the results are expected in ascending order.
  const Sizes modes{{1680, 1050}, {1600, 900}, {1440, 900}, {800, 600}};
  EXPECT_EQ(ResolutionManager::SupportedResolutions(modes, {1680, 1010}),
            (Sizes{{1024, 576}, {1152, 648}, {1280, 720}, {1280, 800}, {1366, 768}, {1440, 900}}));
  // The third argument is offered even though its width of 1600 exceeds the display's 1450.
  EXPECT_EQ(ResolutionManager::SupportedResolutions(modes, {1450, 900}, PixelSize{1600, 900}),
            (Sizes{{1024, 576}, {1152, 648}, {1280, 720}, {1280, 800}, {1366, 768}, {1440, 900}, {1600, 900}}));
  // Nothing larger than the display, whatever its modes say.
  EXPECT_EQ(ResolutionManager::SupportedResolutions(Sizes{{1024, 768}, {3840, 2160}}, {1024, 740}),
            (Sizes{{1024, 576}}));
  EXPECT_EQ(ResolutionManager::SupportedResolutions(Sizes{{800, 600}, {1024, 768}}, {1024, 768}),
            (Sizes{{800, 600}, {1024, 576}, {1024, 768}}));
  // Even 1024 by 576 is too wide for this display, so its own modes are offered instead.
  EXPECT_EQ(ResolutionManager::SupportedResolutions(Sizes{{1000, 700}, {800, 600}}, {1000, 700}),
            (Sizes{{800, 600}, {1000, 700}}));
  // With no modes and too little room for 1024 by 576, the display's own size is the one entry, so
  // the list is not empty.
  EXPECT_EQ(ResolutionManager::SupportedResolutions({}, {900, 500}), (Sizes{{900, 500}}));
}

}  // namespace
}  // namespace Trovane
