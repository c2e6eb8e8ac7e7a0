/*
 * Plays the credits through simulated input, from the opening page to the main menu with each kind
 * of device, and checks that keys pressed while a page is turning are dropped.
 */
#include "harness/Player.h"
#include "screens/shell/CreditsController.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

using CreditsTest = PlayFixture;

TEST_F(CreditsTest, EveryDeviceReadsToTheEndAndLeaves) {
  for (const Hands hands : Members<Hands>()) {
    SCOPED_TRACE(NameOf(hands));
    Player player(*this, hands);
    const auto& credits = Open<CreditsController>(SceneName::CreditsScene);
    Advance(1);
    if (hands == Hands::Keyboard || hands == Hands::Gamepad)
      player.Press(SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP);
    for (int page = 1; page <= 3; ++page) {
      // Looked for on pages 0, 1 and 2, before the turn: the exit may appear only once page 3 is
      // reached.
      EXPECT_EQ(Player::TryFind("CreditsExit"), nullptr);
      player.Choose("NextPage");
      Advance(1);
      EXPECT_EQ(credits.CurrentPageIndex(), page);
      EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
    }
    player.Choose("CreditsExit");
    EXPECT_TRUE(AdvanceToScene(SceneName::MainMenuScene));
  }
}

TEST_F(CreditsTest, PressesDuringAPageChangeAreIgnored) {
  Player player(*this);
  const auto& credits = Open<CreditsController>(SceneName::CreditsScene);
  Step();
  // Down starts the turn to page 1. E and Escape arrive before it ends and must not be kept for
  // later, or the scene would be gone before Up.
  for (const SDL_Scancode key : {SDL_SCANCODE_DOWN, SDL_SCANCODE_E, SDL_SCANCODE_ESCAPE}) player.Press(key);
  Advance(1);
  EXPECT_EQ(credits.CurrentPageIndex(), 1);
  player.Press(SDL_SCANCODE_UP);
  Advance(1);
  EXPECT_EQ(credits.CurrentPageIndex(), 0);
  player.Press(SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(AdvanceToScene(SceneName::MainMenuScene));
}

}  // namespace
}  // namespace Trovane
