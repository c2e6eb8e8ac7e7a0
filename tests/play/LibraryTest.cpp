/*
 * Plays the compendium and the strategy guide as a player would, through the buttons and keys of
 * the real scenes. The fixtures prepare a profile that is past the language picker and the
 * tutorial, and a test then enters either through the main menu or by opening the scene directly.
 * Some tests run once for each way of holding the game, others fix one device. What a test checks
 * is read back from the scene's controller, from the sound counters or from the saved progress.
 */
#include "harness/Player.h"
#include "rules/core/DataManager.h"
#include "rules/shell/StrategyGuide.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SoundPlayer.h"
#include "screens/constellations/Constellation.h"
#include "screens/library/CompendiumController.h"
#include "screens/library/CompendiumPages.h"
#include "screens/library/GuideButtons.h"
#include "screens/library/StrategyGuideController.h"
#include "screens/panels/OfferCard.h"
#include "screens/presentation/cards/ArtifactView.h"
#include "screens/runsetup/CommanderIconView.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

using testing::IsEmpty;

class LibraryTest : public PlayFixture {
 protected:
  // Both flags must be set before the menu opens. Otherwise the language picker stands in front of
  // the menu's buttons, and the menu still treats the player as a newcomer.
  LibraryTest() {
    DataManager::SettingsData().hasShownLanguageSelector = true;
    Progress.IsTutorialComplete = true;
  }

  // Goes through the menu button instead of opening the target scene, so the way in is tested too.
  // The half second lets the scene change finish before the new scene's T is looked up.
  template <class T>
  T& OpenFromMenu(std::string_view button) {
    Open(SceneName::MainMenuScene);
    Advance(1);
    User.Choose(button);
    Advance(0.5);
    return Find<T>();
  }

  /// Opens the tooltip of everything on show.
  void ExpectReadable(SceneController& scene) {
    Advance(0.4);
    EXPECT_THAT(FindBlemishes(), IsEmpty());
    // The list is taken once, before the first tooltip opens, so items that a tooltip brings along
    // are not visited themselves.
    for (const std::vector<AViewItem*> items = scene.FindAll<AViewItem>(); AViewItem * item : items) {
      if (!item->Tooltip || !item->IsHoverable()) continue;
      item->ShowTooltip();
      Step();
      Step();
      // An unlocked commander icon need not own a tooltip after being asked for one, so the checks
      // below pass it over. A locked one is checked like any other item.
      if (const auto* icon = dynamic_cast<CommanderIconView*>(item); icon != nullptr && !icon->IsLocked()) continue;
      // A failed ASSERT leaves only this helper. The calling test goes on with its next page.
      ASSERT_EQ(scene.TooltipOwner(), item);
      for (const Label* label : scene.CurrentlyShowingTooltip()->FindAll<Label>()) {
        EXPECT_FALSE(label->Overflows() || label->HasMissingGlyphs()) << label->Text();
        EXPECT_TRUE(Rect::Around({0, 0}, CanvasSize).Contains(label->WorldRect())) << label->Text();
        // Catches a placeholder that was not filled in: a text that still holds "[#]" or "[X]"
        // fails.
        EXPECT_THAT(label->Text(), testing::Not(testing::ContainsRegex("\\[[#X]\\]")));
      }
    }
  }

  LoggerDataSO& Progress = DataManager::LoggerDataSO();
  Player User{*this};
};

// Takes its device from the test parameter, so each TEST_P below runs once for each member of
// Hands.
class LibraryByHandTest : public LibraryTest, public testing::WithParamInterface<Hands> {
 protected:
  LibraryByHandTest() { User.Uses = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Devices, LibraryByHandTest, testing::ValuesIn(Members<Hands>()),
                         testing::PrintToStringParamName());

TEST_P(LibraryByHandTest, TheCompendiumIsBrowsedAndLeft) {
  Progress.UnlockAllMode = true;
  auto& compendium = OpenFromMenu<CompendiumController>("MenuCompendium");
  // The compendium opens on page 0, so one step back wraps round to the last page. The "Next"
  // further down wraps the other way, to 0.
  User.Choose("Previous");
  EXPECT_EQ(compendium.CurrentIndex(), CompendiumPages::Count - 1);

  const auto entries = compendium.FindAll<InvaderCompendiumEntry>();
  // The first star yields the pointer held in the list, the second the entry itself. At least one
  // entry must be hoverable, as the end of the list is not checked for.
  AViewItem& warped = **std::ranges::find_if(entries, &AViewItem::IsHoverable);
  User.Choose(warped);
  EXPECT_EQ(compendium.TooltipOwner(), &warped);

  User.Choose("Next");
  EXPECT_EQ(compendium.CurrentIndex(), 0);
  User.Choose("CompendiumConstellations");
  EXPECT_THAT(compendium.FindAll<Constellation>(), testing::SizeIs(3));
  // The first "Exit" closes only the constellation panel. It takes the second one to leave for the
  // menu.
  User.Choose("Exit");
  EXPECT_FALSE(compendium.IsConstellationPanelActive());
  User.Choose("Exit");
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), SceneName::MainMenuScene);
}

TEST_F(LibraryTest, APageBeyondTheBookIsAnErrorOfItsCaller) {
  auto& compendium = OpenFromMenu<CompendiumController>("MenuCompendium");
  EXPECT_THAT([&] { compendium.SetPage(CompendiumPages::Count); },
              testing::ThrowsMessage<std::out_of_range>(testing::StrEq(
                  fmt::format("No content initializer defined for page index {}.", CompendiumPages::Count))));
}

TEST_P(LibraryByHandTest, TheGuideRemembersWhatWasRead) {
  auto& guide = OpenFromMenu<StrategyGuideController>("MenuStrategyGuide");
  const auto buttons = guide.FindAll<GuidePageButton>();
  EXPECT_FALSE(buttons[0]->IsNew() || buttons[5]->IsNew());
  EXPECT_TRUE(buttons[4]->IsNew());
  // Page 4 opens and loses its mark. Page 5 does not open, so the index stays at 4 and only pages
  // 0 and 4 are stored as seen, page 0 from the opening of the guide.
  User.Choose(*buttons[4]);
  User.Choose(*buttons[5]);
  EXPECT_EQ(guide.CurrentIndex(), 4);
  EXPECT_FALSE(buttons[4]->IsNew());

  User.Choose("Exit");
  EXPECT_FALSE(Find<EnterGuideButton>().IsNew());
  Restart();
  EXPECT_THAT(DataManager::LoggerDataSO().SeenGuidePages, testing::ElementsAre(0, 4));
}

TEST_F(LibraryTest, AStepOffTheCardsTurnsThePage) {
  User.Uses = Hands::Keyboard;
  auto& compendium = OpenFromMenu<CompendiumController>("MenuCompendium");
  User.Press(SDL_SCANCODE_E);
  Step();
  // E has turned to page 1. Seven steps to the right stay among the cards of that page, and the
  // eighth steps off the last one and turns to page 2.
  for (int step = 0; step < 7; ++step) User.Press(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(compendium.CurrentIndex(), 1);
  User.Press(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(compendium.CurrentIndex(), 2);
  User.Press(SDL_SCANCODE_LEFT);
  EXPECT_EQ(compendium.CurrentIndex(), 1);

  // Without UnlockAllMode the key does not open the constellations. Once it is set, the same key
  // does, and a step left from the first group of three wraps to the last: 28 to 30 of 30.
  User.Press(SDL_SCANCODE_RETURN);
  EXPECT_FALSE(compendium.IsConstellationPanelActive());
  Progress.UnlockAllMode = true;
  User.Press(SDL_SCANCODE_RETURN);
  User.Press(SDL_SCANCODE_LEFT);
  EXPECT_THAT(compendium.FindAll<Label>(), testing::Contains(testing::Property(&Label::Text, "28-30 / 30")));
  User.Press(SDL_SCANCODE_TAB);
  EXPECT_EQ(compendium.TooltipOwner(), compendium.Find<OfferCard>());
  User.Press(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(compendium.CurrentIndex(), 1);
  User.Press(SDL_SCANCODE_G);
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), SceneName::MainMenuScene);
}

TEST_F(LibraryTest, TheGuidesKeysWrapWithinItsOpenPages) {
  Progress.RunsPlayed = -7;
  auto& guide = Open<StrategyGuideController>(SceneName::StrategyGuideSceneAdditive);
  // Only pages 0 to 4 are open here, so a step back from 0 lands on 4 and a step on from 4 returns
  // to 0. The turn also takes the focus from the artifact back to the page's button.
  User.Press(SDL_SCANCODE_Q);
  EXPECT_EQ(guide.CurrentIndex(), 4);
  User.Press(SDL_SCANCODE_TAB);
  EXPECT_EQ(guide.TooltipOwner(), guide.Find<ArtifactView>());
  User.Press(SDL_SCANCODE_E);
  EXPECT_EQ(guide.CurrentIndex(), 0);
  EXPECT_EQ(guide.Hub().Focus(), &guide.GetCurrentPageButton());
}

TEST_F(LibraryTest, ALockedGuidePageIsRefusedWithTheErrorSoundAlone) {
  Progress.RunsPlayed = 0;
  auto& guide = Open<StrategyGuideController>(SceneName::StrategyGuideSceneAdditive);
  GuidePageButton& locked = *guide.FindAll<GuidePageButton>().at(5);
  ASSERT_TRUE(locked.IsLocked());
  const int errors = SoundPlayer::TimesPlayed(SoundName::P_Error);
  const int hovers = SoundPlayer::TimesPlayed(SoundName::P_HoverAnything);
  User.Uses = Hands::Mouse;
  User.Choose(locked);
  Step();
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_Error), errors + 1);
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_HoverAnything), hovers);
  EXPECT_EQ(guide.CurrentIndex(), 0);
  // The button must look untouched as well: its face has neither shifted nor changed in
  // brightness.
  EXPECT_EQ(locked.Face().Position, Vec2(0, 0));
  EXPECT_EQ(locked.Face().Effects.Brightness, 1);
}

TEST_F(LibraryTest, EveryPageAndTooltipFitsInEveryLanguage) {
  for (const Locale& locale : LocalizationUtils::AvailableLocales()) {
    LocalizationUtils::SelectLocale(locale.Name);
    // Progress outlives the scenes opened here, so the flag left set by the previous language is
    // cleared first. The locked look of the compendium is then read before the unlocked one.
    Progress.UnlockAllMode = false;
    ExpectReadable(Open<CompendiumController>(SceneName::CompendiumSceneAdditive));

    Progress.UnlockAllMode = true;
    auto& compendium = Open<CompendiumController>(SceneName::CompendiumSceneAdditive);
    for (int page = 0; page < CompendiumPages::Count; ++page, compendium.OnPressRightButton())
      ExpectReadable(compendium);
    compendium.OnConstellationPressed();
    // Ten turns cover the thirty constellations at three to a page. As in the other loops, the
    // page is turned after its check, so the first page is read too.
    for (int page = 0; page < 10; ++page, compendium.OnPressRightConstellationButton()) ExpectReadable(compendium);

    auto& guide = Open<StrategyGuideController>(SceneName::StrategyGuideSceneAdditive);
    for (int page = 0; page < StrategyGuide::PageCount; ++page, guide.OnPressRightButton()) ExpectReadable(guide);
  }
}

}  // namespace
}  // namespace Trovane
