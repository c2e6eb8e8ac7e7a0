/*
 * Checks the panels around the board: counters, score, victory, shop, rewards, constellations,
 * dice tray and the jar of mini dice. Most tests open a staged encounter, set values in its model
 * or queue tasks on its engine, let time pass and then read the views. A view does not necessarily
 * follow a value set directly, so some tests ask it to update afterwards. Presses and sounds are
 * judged by the difference between two readings of a running counter. Layout is judged by
 * overlapping rectangles and by FindBlemishes.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Archive.h"
#include "harness/InputEvents.h"
#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "rules/core/BigDoubleFormatter.h"
#include "rules/core/DataManager.h"
#include "rules/core/RandomPicks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/DraftTasks.h"
#include "rules/encounter/TributeTasks.h"
#include "rules/panels/Panels.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SoundPlayer.h"
#include "screens/constellations/ConstellationScreen.h"
#include "screens/constellations/ConstellationShape.h"
#include "screens/encounter/EncounterScene.h"
#include "screens/panels/DicePanelView.h"
#include "screens/panels/DraftChoiceView.h"
#include "screens/panels/DraftPanelView.h"
#include "screens/panels/FinalBossViews.h"
#include "screens/panels/MiniDicePanel.h"
#include "screens/panels/OfferCard.h"
#include "screens/panels/SpecialRewardPanelView.h"
#include "screens/panels/TippyController.h"
#include "screens/panels/result/Playback.h"
#include "screens/panels/result/VictoryPanelView.h"
#include "screens/presentation/ActionButtons.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/TooltipView.h"
#include "screens/presentation/board/EntityFigure.h"
#include "screens/presentation/board/GridView.h"
#include "screens/presentation/board/TileView.h"
#include "screens/presentation/score/BigCounter.h"
#include "screens/presentation/score/ScoreBoard.h"
#include "screens/presentation/score/ScorePanel.h"
#include "stage/Image.h"
#include "stage/Shapes.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

/// The first shop of a run, with tokens to spare and a Migo on its first card.
EncounterController& OpenShopWithAMigoFirst(PlayFixture& game) {
  // Plays the opening turn by pressing score, since the shop follows a launch. The tokens and the
  // first card are set only once the shop is open.
  EncounterController& encounter = OpenEncounter(game).Encounter();
  encounter.OnPressScoreButton();
  AdvanceToPhase(game, Phase::Draft);
  encounter.Model().SetValue(EncounterValue::ShopToken, 20);
  encounter.Draft().GetChoice(0).DebugInitializeUnit(EntityName::Migo);
  game.Advance(1);
  return encounter;
}

using PanelsTest = PlayFixture;

// One count from From to To. The list names texts that must turn up in this order, with others
// allowed in between, and ends with the final text.
struct CountCase {
  BigValue From;
  BigValue To;
  /// The texts written on the way, in order, that the count must pass through, and its last one.
  std::vector<std::string> Passes;
  // How long the whole count takes. Zero means that the target is written without any counting, so
  // the checks for being on the way are left out.
  double Seconds;
};

TEST_F(PanelsTest, ACountClimbsAndFallsThroughThePowersOfTen) {
  const CountRules score{
      .AbsoluteMantissas = true, .Signs = CountRules::SignsIn::AllSteps, .NegativeInfinity = "-INFINITY"};
  // Numbers are written in full up to 999,999,999 and with an exponent from 1.000e9 on. The text
  // need not rise steadily: in the second case 100,000,000 must be written after 999,999,999 has
  // been reached.
  const std::vector<CountCase> cases{
      {5'000, 12'000, {"12,000"}, 0.5},
      {50'000'000, BigValue(3, 9), {"999,999,999", "100,000,000", "1.000e9", "3.000e9"}, 0.7},
      {BigValue(2, 12), 340, {"9.999e11", "99,990,000", "340"}, 0.5},
      {BigValue(2, 12), 4, {"9.999e11", "0", "4"}, 1},
      {BigValue(5, 998), BigValue::Infinity(), {"1.000e999", "INFINITY"}, 0.1},
      {0, BigValue(-2, 9), {"-999,999,999", "-1.000e9", "-2.000e9"}, 0.7},
      {BigValue(7, 20), 0, {"0"}, 0},
  };
  for (const CountCase& count : cases) {
    std::vector<std::string> written;
    float timer = 0;
    BigCounter counter(GetStage().Load(), score, count.From, [&](const std::string& text) { written.push_back(text); });
    counter.Timed = [&](float seconds) { timer = seconds; };
    counter.CountTo(count.To);
    // Brackets the duration from both sides. A count of 0.7 seconds must not have ended at 0.56
    // and must have ended by 0.8.
    Advance(count.Seconds * 0.8);
    if (count.Seconds > 0) EXPECT_NE(written.back(), count.Passes.back()) << count.To;
    Advance(count.Seconds * 0.2 + 0.1);
    EXPECT_EQ(counter.Shown(), count.To);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), count.Passes.back()) << count.To;
    // The search goes on from the last hit, which is what checks the order. Once a text is
    // missing, the position stays at the end and the remaining ones are reported as well.
    auto next = written.begin();
    for (const std::string& pass : count.Passes) {
      next = std::ranges::find(next, written.end(), pass);
      EXPECT_NE(next, written.end()) << count.To << " never wrote " << pass;
    }
    if (count.Seconds > 0) EXPECT_GT(timer, 0) << count.To;
  }
}

// The score panel lights its flames as a plain count starts, as its number goes on counting; a count through the
// powers of ten settles only once it has written its target.
TEST_F(PanelsTest, ACountSettlesAsAPlainTweenStartsAndAfterTheLastSweepOtherwise) {
  for (const auto& [to, settlesAt] : {std::pair<BigValue, double>{12'000, 0}, {BigValue(3, 9), 0.7}}) {
    std::vector<std::string> written;
    BigCounter counter(GetStage().Load(), {}, 5'000, [&](const std::string& text) { written.push_back(text); });
    std::optional<std::string> settledOn;
    double settledAfter = -1;
    const double start = GetStage().Clock().Time();
    counter.Settled = [&] {
      // Settling may come before anything has been written, hence the empty text in that case. The
      // counter already gives the target as its value at this moment.
      settledOn = written.empty() ? "" : written.back();
      settledAfter = GetStage().Clock().Time() - start;
      EXPECT_EQ(counter.Shown(), to);
    };
    counter.CountTo(to);
    Advance(settlesAt + 0.5);
    ASSERT_TRUE(settledOn) << to;
    EXPECT_NEAR(settledAfter, settlesAt, 0.1) << to;
    EXPECT_EQ(written.back(), BigDoubleFormatter::Format(to));
    // Ties the text to the moment. For 12,000 the count settles at 0, while another text or none
    // is written, so both sides are false. For 3e9 it settles on "3.000e9", so both are true.
    EXPECT_EQ(*settledOn == written.back(), settlesAt > 0) << to;
  }
}

TEST_F(PanelsTest, AMultCountsInTenthsAndATotalDrainsOnlyWhatItHas) {
  std::vector<std::string> written;
  const auto write = [&](const std::string& text) { written.push_back(text); };
  BigCounter mult(
      GetStage().Load(),
      {.Rest = CountRules::RestAt::TargetOne, .Direct = CountRules::DirectWhen::TargetSmall, .DirectInTenths = true}, 1,
      write);
  mult.CountTo(2.5);
  Advance(0.6);
  EXPECT_EQ(written.back(), "2.5");
  // Lets through whole numbers and halves written with a decimal, and anything of three characters
  // such as "1.7". A text like "1.73" or a bare "2" fails.
  EXPECT_TRUE(std::ranges::all_of(written, [](const std::string& text) {
    return text.ends_with(".0") || text.ends_with(".5") || text.size() == 3;
  }));
  // No time passes before the check: going back to one is written at once.
  mult.CountTo(1);
  EXPECT_EQ(written.back(), "1.0");

  written.clear();
  BigCounter total(
      GetStage().Load(),
      {.Rest = CountRules::RestAt::ShownZero, .Direct = CountRules::DirectWhen::ShownSmall, .Infinity = ""}, 0, write);
  // Counting from zero to zero has nothing to show, so not a single text may be written.
  total.CountTo(0);
  Advance(1);
  EXPECT_THAT(written, testing::IsEmpty());
  // The total starts its way down from infinity, the longest drain there is, which is why so much
  // time is allowed below.
  total.Take(BigValue::Infinity());
  total.CountTo(0);
  // Each power of ten above 200 takes a frame or more of its own.
  Advance(20);
  EXPECT_EQ(written.back(), "0");
  EXPECT_EQ(total.Shown(), 0);
}

// A multiplier of one shows no text beside the score, in a language that writes its tenths after a comma too.
TEST_F(PanelsTest, AMultiplierOfOneShowsNoMultTextInAnyLanguage) {
  for (const auto& [language, twoAndAHalf] :
       {std::pair{"English (en)", "X 2.5"}, {"German (de)", "X 2,5"}, {"Francais (fr)", "X 2,5"}}) {
    SCOPED_TRACE(language);
    LocalizationUtils::SelectLocale(language);
    EncounterController& encounter = OpenEncounter(*this).Encounter();
    auto& board = Find<StellarVisScoreBoard>();
    const auto shownMults = [&] {
      std::vector<std::string> shown;
      for (const Label* label : board.FindAll<Label>()) {
        // Only labels that are visible count. One that is hidden may still hold the text of an
        // earlier multiplier.
        if (label->IsActiveInHierarchy() && label->Text().starts_with("X ")) shown.push_back(label->Text());
      }
      return shown;
    };
    EXPECT_THAT(shownMults(), testing::IsEmpty());
    // The second step goes back to one, so the text must not only be absent at first but also
    // disappear again.
    for (const auto& [mult, expected] :
         {std::pair{BigValue(2.5), std::vector<std::string>{twoAndAHalf}}, {BigValue(1), std::vector<std::string>{}}}) {
      encounter.Model().SetValue(EncounterValue::GlobalMult, mult);
      // The value was set in the model directly, so the board is told which value to read anew.
      board.UpdateUI(EncounterValue::GlobalMult);
      Advance(0.6);
      EXPECT_EQ(shownMults(), expected) << mult;
    }
  }
}

TEST_F(PanelsTest, AFlapNumberFlipsEachChangedDigitWithItsOwnClick) {
  auto& number = OpenEncounter(*this).Add<FlapNumber>(Palette::Attack);
  number.AnimateText("1,234");
  Advance(0.2);
  const int clicks = SoundPlayer::TimesPlayed(SoundName::P_Typing);
  number.AnimateText("5,678");
  // From 1,234 to 5,678 all four digits change, which makes four clicks. The comma has no flap and
  // adds none.
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_Typing), clicks + 4);
  number.AnimateText("5,679");
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_Typing), clicks + 4) << "A flap that is still turning";

  // Nine digits and a sign need more room than the flaps give, so the sign shares a flap with the
  // first digit and reads "-1".
  number.AnimateText("-123,456,789");
  const auto digits = number.FindAll<Label>();
  EXPECT_TRUE(std::ranges::any_of(digits, [](const Label* label) { return label->Text() == "-1"; }))
      << "The sign of a number longer than the flaps is lost";
}

// The marks of every language stand whole in the gaps between the flaps, one of them three bytes long.
TEST_F(PanelsTest, AFlapNumberSetsTheMarksOfEveryLanguageBetweenItsFlaps) {
  auto& number = OpenEncounter(*this).Add<FlapNumber>(Palette::Attack);
  for (const std::string_view text : {"12.345,6", "12\u202f345,6", "12\u00a0345,6"}) {
    number.AnimateText(text);
    std::string shown;
    std::vector<std::string> parts;
    for (const Label* label : number.FindAll<Label>()) {
      shown += label->Text();
      if (!label->Text().empty()) parts.push_back(label->Text());
    }
    // Joined in order, the labels must give back the text byte for byte, so no mark is lost or put
    // in another place.
    EXPECT_EQ(shown, text);
    // Six digits and two marks make eight parts. The narrow space in the second text takes three
    // bytes, so a split by bytes would make ten.
    EXPECT_EQ(parts.size(), 8U) << text;
  }
}

// A multiplier of 3.5 must not come back as 4 at the end of the run.
TEST_F(PanelsTest, TheBestTurnKeepsTheTenthsOfItsMultiplier) {
  EXPECT_EQ(FormatMult(3.5), "3.5");
  EXPECT_EQ(FormatMult(BigValue(2.25, 40)), "2.250e40");
  EXPECT_EQ(FormatMult(BigValue::Infinity()), "INFINITY");
  // The badges on tiles and cards keep their short form below the cap, and read as infinite at it.
  EXPECT_EQ(FormatBadge(BigValue(2.5, 6), true), "2.5M");
  EXPECT_EQ(FormatBadge(BigValue::Infinity(), true), "INFINITY");

  EncounterScene& staged = OpenEncounter(*this);
  EncounterModel& model = staged.Encounter().Model();
  // The best turn is written into the model before the panel is shown, which then has to print 3.5
  // with its tenth.
  model.BestTurnScore = 60;
  model.BestTurnMult = 3.5;
  staged.Encounter().Victory().ShowPanel();
  Advance(VictoryPanel::ShowTime + 0.5);
  EXPECT_THAT(GetStage().Root().FindAll<Label>(),
              testing::Contains(testing::Property(&Label::Text, testing::HasSubstr("X 3.5"))));
}

TEST_F(PanelsTest, AHideAskedForAsTheVictoryBurstsInPutsOutTheFireworks) {
  EncounterScene& staged = OpenEncounter(*this);
  VictoryPanel& panel = staged.Encounter().Victory();
  auto& view = Find<VictoryPanelView>();
  // Asks the view for one firework and returns how many were heard: 1 while the panel allows them,
  // 0 once they have been put out.
  const auto fireworks = [&] {
    const int before = SoundPlayer::TimesPlayed(SoundName::D_VictoryPanelFirework);
    view.DoFirework();
    return SoundPlayer::TimesPlayed(SoundName::D_VictoryPanelFirework) - before;
  };
  panel.ShowPanel();
  Advance(VictoryPanel::ShowTime + 0.1);
  EXPECT_EQ(fireworks(), 1);
  // Hidden once in full, so that the second showing is again one that comes in from the start.
  panel.HidePanel();
  Advance(VictoryPanel::HideTime + 0.1);

  panel.ShowPanel();
  Advance(VictoryPanel::ShowTime - 0.05);  // The colour has burst, and the panel is still on its way in.
  panel.OnPressHide();
  Advance(0.5);
  // The panel still counts as shown after the press, yet a firework asked for now stays silent. So
  // the silence does not come from a panel that has gone.
  EXPECT_TRUE(panel.IsShown());
  EXPECT_EQ(fireworks(), 0);
}

TEST_F(PanelsTest, TheBestTurnFitsItsPlateAtAnySize) {
  EncounterScene& staged = OpenEncounter(*this);
  EncounterModel& model = staged.Encounter().Model();
  // A large value, a negative one with a three-digit exponent and infinity, each on the score and
  // the multiplier together. The panel is hidden after each, so the next showing reads the new
  // values.
  for (const auto& [score, mult] :
       {std::pair{BigValue(1.5, 20), BigValue(7, 19)}, std::pair{BigValue(-2.5, 150), BigValue(4.25, 150)},
        std::pair{BigValue::Infinity(), BigValue::Infinity()}}) {
    model.BestTurnScore = score;
    model.BestTurnMult = mult;
    staged.Encounter().Victory().ShowPanel();
    Advance(VictoryPanel::ShowTime + 3.5);
    EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
    staged.Encounter().Victory().HidePanel();
    Advance(VictoryPanel::HideTime + 0.5);
  }
}

TEST(SplitFloatTest, SharesAddUpAndAreSpreadOutWhenTimeIsShort) {
  Random random(1);
  // Splits 2 into four shares of at least 0.2 and at most 4. The four minimums need only 0.8, so
  // every share can have its own. The fixed seed makes the shares the same in each run.
  const std::vector<float> ample = SplitFloat(2, 4, 0.2F, 4, random);
  EXPECT_NEAR(std::reduce(ample.begin(), ample.end()), 2, 1e-4);
  EXPECT_THAT(ample, testing::Each(testing::Ge(0.2F)));

  const auto some = testing::Ge(0.2F);
  // In 0.5 there is room for two shares of 0.2, as three would need 0.6. The two are spread over
  // the five places, at the second and the fourth, and the others get zero.
  EXPECT_THAT(SplitFloat(0.5F, 5, 0.2F, 4, random), testing::ElementsAre(0, some, 0, some, 0));
  // Less than a single minimum is left, so nobody gets anything and the shares do not add up to
  // the total.
  EXPECT_THAT(SplitFloat(0.1F, 2, 0.2F, 4, random), testing::ElementsAre(0, 0));
  // A share cut off at its cap hands the rest to the others.
  const std::vector<float> capped = SplitFloat(3, 2, 0.2F, 1.6F, random);
  EXPECT_NEAR(std::reduce(capped.begin(), capped.end()), 3, 1e-4);
  EXPECT_THAT(capped, testing::Each(testing::Le(1.6F + 1e-4F)));
}

TEST_F(PanelsTest, TheFinalBossShowsTheHeartsThatItHasLeft) {
  EncounterController& encounter = OpenEncounter(*this).Encounter();
  const auto hearts = [this] {
    std::vector<std::string> pictures;
    for (const Image* image : Find<FinalBossPanelView>().FindAll<Image>()) {
      // The prefix matches the full heart and the empty one alike, so the list shows both kinds in
      // the order of the panel.
      if (image->PictureName().starts_with("icons/Heart")) pictures.push_back(image->PictureName());
    }
    return pictures;
  };
  encounter.Engine().Queue<SetupFinalBossTask>();
  AdvanceToPhase(*this, Phase::Player);
  EXPECT_THAT(hearts(), testing::ElementsAre("icons/Heart", "icons/Heart", "icons/Heart"));

  // Two of three hearts go. They must turn empty and not vanish, so the row keeps its three
  // pictures.
  encounter.Engine().Queue<FinalBossLoseHPTask>();
  encounter.Engine().Queue<FinalBossLoseHPTask>();
  Advance(0.5);
  EXPECT_THAT(hearts(), testing::ElementsAre("icons/Heart", "icons/HeartEmpty", "icons/HeartEmpty"));
}

TEST_F(PanelsTest, TheTurnsLeftStandApartAndTheBossesSpentOnesShowEmpty) {
  EncounterModel& model = OpenEncounter(*this).Encounter().Model();
  auto& panel = Find<ScorePanel>();
  const auto hourglasses = [&](int turns) {
    model.SetValue(EncounterValue::TurnsRemaining, turns);
    // The value was changed behind the panel's back, so its texts and pictures are refreshed by
    // hand, and one step applies them before they are measured.
    panel.UpdateTextEverywhere();
    Step();
    std::vector<std::string> pictures;
    std::vector<Rect> places;
    for (const Image* image : panel.FindAll<Image>()) {
      if (!image->PictureName().starts_with("icons/Hourglass")) continue;
      // Each hourglass is compared with those found before it, which covers every pair once. All
      // of them must also stay inside the panel.
      for (const Rect& other : places) EXPECT_FALSE(other.Overlaps(image->WorldRect())) << turns;
      EXPECT_TRUE(panel.WorldRect().Contains(image->WorldRect())) << turns;
      places.push_back(image->WorldRect());
      pictures.push_back(image->PictureName() == "icons/Hourglass" ? "full" : "empty");
    }
    return pictures;
  };
  // Away from the boss the spent turns show empty as well: the row of four stays four long at 2
  // turns. At 6 turns there is nothing spent to show.
  EXPECT_THAT(hourglasses(4), testing::ElementsAre("full", "full", "full", "full"));
  EXPECT_THAT(hourglasses(2), testing::ElementsAre("full", "full", "empty", "empty"));
  EXPECT_THAT(hourglasses(6), testing::Each("full"));

  // The boss's seven turns are counted out before the boss is set up, as the tribute's setup does it.
  EXPECT_THAT(hourglasses(7), testing::AllOf(testing::SizeIs(7), testing::Each("full")));
  model.IsFinalBoss = true;
  EXPECT_THAT(hourglasses(7), testing::AllOf(testing::SizeIs(7), testing::Each("full")));
  // In the boss fight the row is seven long: 6 turns give six full and one empty, 3 turns give
  // three full and four empty.
  EXPECT_THAT(hourglasses(6), testing::ElementsAre("full", "full", "full", "full", "full", "full", "empty"));
  EXPECT_THAT(hourglasses(3), testing::ElementsAre("full", "full", "full", "empty", "empty", "empty", "empty"));
  // The row's length does not hang on the turns that the panel has seen, so a resumed fight shows it whole too.
  EXPECT_THAT(hourglasses(4), testing::ElementsAre("full", "full", "full", "full", "empty", "empty", "empty"));
  EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
}

TEST_F(PanelsTest, TheShopRaritySetsItsPercentSignAsItsLanguageDoes) {
  // The percent sign follows the number directly, except in French, where a no-break space stands
  // between them. An ordinary space there would fail the comparison.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"English (en)", "Shop Rarity +12%"},
      {"Francais (fr)", "Rareté de boutique +12\u00a0%"},
      {"Korean (ko)", "상점 희귀도 +12%"},
      {"Japanese (ja)", "ショップレア度 +12%"},
      {"Simplified Chinese (zh)", "商店稀有度 +12%"},
      {"Chinese (Traditional) (zh-TW)", "商店稀有度 +12%"},
  };
  for (const auto& [language, expected] : cases) {
    SCOPED_TRACE(language);
    LocalizationUtils::SelectLocale(language);
    EncounterController& encounter = OpenEncounter(*this).Encounter();
    // Set before the turn is launched, so the shop finds the value when it opens. The encounter is
    // opened anew in each language, after the language was chosen.
    encounter.Model().SetValue(EncounterValue::ShopRarity, 12);
    encounter.OnPressScoreButton();
    AdvanceToPhase(*this, Phase::Draft);
    std::vector<std::string> texts;
    for (const Label* label : Find<DraftPanelView>().FindAll<Label>()) texts.push_back(label->PlainText());
    EXPECT_THAT(texts, testing::Contains(std::string(expected)));
  }
}

TEST_F(PanelsTest, TurnsSkippedFromTheLastOneAreCalledSoUntilTheEndlessTributeThatFollows) {
  // Staged two turns before the end of a tribute, so that launching once brings the count down to
  // the last turn.
  EncounterScene& scene = OpenEncounter(*this, {.Values = {{EncounterValue::ActNumber, 4},
                                                           {EncounterValue::RoundNumber, 3},
                                                           {EncounterValue::TurnsRemaining, 2}}});
  EncounterController& encounter = scene.Encounter();
  EncounterModel& model = encounter.Model();
  // Looks for a label of the score panel with exactly these words, in the language in use.
  const auto says = [&](const std::string& words) {
    return std::ranges::any_of(Find<ScorePanel>().FindAll<Label>(),
                               [&](const Label* label) { return label->Text() == words; });
  };
  Advance(3);
  // The score is raised to the target, so that the tribute is met and turns can be skipped. The
  // next check makes sure that the offer is there.
  model.SetValue(EncounterValue::TotalScore, model.GetBigDoubleValue(EncounterValue::TargetTributeScore));
  encounter.OnPressScoreButton();
  AdvanceToPhase(*this, Phase::Draft);
  Advance(1);
  ASSERT_TRUE(says(LocalizeMisc("LastTurn")));
  ASSERT_TRUE(encounter.Draft().GetSkipOffer());

  encounter.Draft().OnPressSkipTurnsButton();
  Advance(0.5);
  EXPECT_TRUE(says(LocalizeMisc("TurnsSkipped"))) << "The count is the same, but the last turn is not to be played";
  ASSERT_TRUE(AdvanceUntil([&] { return encounter.Result().Screen() == ResultScreen::Victory; }, 30));
  Advance(1);
  encounter.Result().OnPressShowVictoryPanel();
  Advance(1);
  encounter.Victory().OnPressEndless();
  // Waits for both signs of the new tribute: endless mode and a count above one. At one the panel
  // would speak of the last turn and not of the turns left.
  ASSERT_TRUE(
      AdvanceUntil([&] { return model.IsEndlessMode && model.GetIntValue(EncounterValue::TurnsRemaining) > 1; }, 30));
  Advance(0.5);
  EXPECT_FALSE(says(LocalizeMisc("TurnsSkipped")));
  EXPECT_TRUE(says(LocalizeMisc("TurnsLeft", model.GetIntValue(EncounterValue::TurnsRemaining))));
}

TEST_F(PanelsTest, AShopCardOpensItsSideBoxesAwayFromTheEdgeThatItIsNear) {
  EncounterController& encounter = OpenShopWithAMigoFirst(*this);
  Player player(*this, Hands::Mouse);
  for (int slot = 0; slot < DraftPanel::SlotCount; ++slot) {
    SCOPED_TRACE(slot);
    // Each slot gets the same unit, so only the card's place can decide the side on which the box
    // opens.
    encounter.Draft().GetChoice(slot).DebugInitializeUnit(EntityName::Migo);
    Advance(1);
    auto& card = dynamic_cast<DraftChoiceView&>(Player::Find(fmt::format("Card{}", slot)));
    player.PointAt(card);
    Advance(0.3);
    auto* tooltip = dynamic_cast<TooltipView*>(card.OwnScene().CurrentlyShowingTooltip());
    ASSERT_NE(tooltip, nullptr);
    // Slots 0 to 2 open to the right. The slots after them open to the left.
    EXPECT_EQ(tooltip->IsRightNestedTooltip(), slot <= 2);
  }
}

TEST_F(PanelsTest, AnInvaderOnOfferStandsOnItsCardAsOnTheBoardAndASpellShowsAPicture) {
  EncounterController& encounter = OpenShopWithAMigoFirst(*this);
  // The second card becomes a spell beside the invader on the first, so one shop shows both kinds.
  // The invader has a figure, the spell has none but at least one image.
  encounter.Draft().GetChoice(1).Initialize({.Type = DraftType::Clone});
  Advance(1);
  EXPECT_EQ(Player::Find("Card0").FindAll<EntityFigure>().size(), 1U);
  EXPECT_TRUE(Player::Find("Card1").FindAll<EntityFigure>().empty());
  EXPECT_FALSE(Player::Find("Card1").FindAll<Image>().empty());
}

TEST_F(PanelsTest, ACardThatWaitsForItsTargetKeepsItsTooltipOffTheBoard) {
  EncounterController& encounter = OpenShopWithAMigoFirst(*this);

  auto& card = dynamic_cast<DraftChoiceView&>(Player::Find("Card0"));
  // EXPECT is used here because an ASSERT cannot leave a function that returns a value. A missing
  // tooltip is recorded as a failure and then answered with false.
  const auto coversBoard = [&] {
    auto* tooltip = dynamic_cast<TooltipView*>(card.OwnScene().CurrentlyShowingTooltip());
    EXPECT_NE(tooltip, nullptr);
    if (tooltip == nullptr) return false;
    return std::ranges::any_of(tooltip->Boxes(),
                               [](const Rect& box) { return box.Overlaps(EncounterLayout::Board.Bounds()); });
  };
  Player player(*this, Hands::Mouse);
  player.PointAt(card);
  Advance(0.3);
  // This also shows that the test can tell the difference: before the card is selected its tooltip
  // does lie over the board.
  EXPECT_TRUE(coversBoard()) << "An unselected card opens its tooltip above it";

  player.Choose(card);
  Advance(0.3);
  ASSERT_TRUE(encounter.Selection().IsSelecting());
  EXPECT_FALSE(coversBoard());
}

TEST_F(PanelsTest, ACandidateUnderThePointerShowsWhatPickingItWouldDoAndChangesNothing) {
  EncounterController& encounter =
      OpenEncounter(*this, {.Invaders = {{EntityName::Migo, {2, 0}}, {EntityName::Migo, {2, 1}}}}).Encounter();
  encounter.OnPressScoreButton();
  AdvanceToPhase(*this, Phase::Draft);
  EncounterModel& model = encounter.Model();
  model.SetValue(EncounterValue::ShopToken, 20);
  // Of the two invaders, the one at (2, 0) will be sacrificed and the one at (2, 1) is to inherit
  // its attack. Its bonus is noted now, to be compared after the real pick.
  const EntityID heir = model.GridModel.GetEntityAtCoord({2, 1});
  const BigValue attack = model.GetEntity(heir).AddedValue;
  DraftChoice& sacrifice = encounter.Draft().GetChoice(0);
  sacrifice.Initialize({DraftType::Sacrifice});
  Advance(1);
  // Full copies of the run and of the shared random numbers, taken before the card is chosen. A
  // preview must leave both as they are, since a random number used up here would change what
  // comes later.
  const EncounterModel before = model;
  const Random shared = SharedRandom();

  Player player(*this, Hands::Mouse);
  player.Choose(Player::Find("Card0"));
  Advance(0.3);
  ASSERT_TRUE(encounter.Selection().IsSelecting());
  const int rises = SoundPlayer::TimesPlayed(SoundName::D_GainSTR);
  auto& board = Find<GridView>();
  player.PointAt(board.GetTileView({2, 0}));
  Advance(1.5);
  // The invader above the victim would take its attack: the gain rises over it, on the board as it is.
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::D_GainSTR), rises + 1);
  EXPECT_TRUE(encounter.Preview().HasPreview());
  EXPECT_TRUE(encounter.Selection().IsSelecting());
  // Digests compare the two models in all that the archive covers, not just in the fields that
  // this test knows of.
  EXPECT_EQ(Archive::Digest(model), Archive::Digest(before));
  EXPECT_EQ(SharedRandom(), shared);
  EXPECT_NE(board.FindEntityView(model.GridModel.GetEntityAtCoord({2, 0})), nullptr);

  const std::vector<TileView*> tiles = board.GetTileViews();
  // Looks for a tile that can be pointed at but that the selection does not accept. Pointing there
  // must clear the preview and not keep the last one.
  const auto elsewhere = std::ranges::find_if(tiles, [&](const TileView* tile) {
    return tile->IsHoverable() && !encounter.Selection().AcceptedOrOccupant(*tile->ItemID());
  });
  ASSERT_NE(elsewhere, tiles.end());
  player.PointAt(**elsewhere);  // No invader to sacrifice there.
  Advance(0.3);
  EXPECT_FALSE(encounter.Preview().HasPreview());

  player.PointAt(board.GetTileView({2, 0}));
  player.Choose(board.GetTileView({2, 0}));
  Advance(2);
  // The victim's ID is looked up in the copy, because the live grid no longer holds it at that
  // place after the pick.
  EXPECT_FALSE(model.GridModel.IsEntityOnGrid(before.GridModel.GetEntityAtCoord({2, 0})));
  EXPECT_GT(model.GetEntity(heir).AddedValue, attack);
}

TEST_F(PanelsTest, EveryConstellationHasAShapeAndFitsItsPanel) {
  auto& panel = OpenEncounter(*this).Add<Constellation>();
  for (const ArtifactModel* constellation : ContentGetter::GetAllArtifactsOfType(ArtifactType::Constellation)) {
    EXPECT_GE(ConstellationShapeData::GetData(constellation->ArtifactName).StarPositions.size(), 4U);
    panel.SetConstellationToArtifact(constellation->ArtifactName);
    panel.ShowPanel();
    Advance(0.3);
    EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
  }
}

// The shape lists, for each star, the stars that it is joined to. A line may thus be named from
// both ends and even twice from one, and must still be drawn once.
TEST_F(PanelsTest, AConstellationDrawsEachStarOnceAndEachLineOnceHoweverItIsListed) {
  struct Case {
    const char* Name;
    ConstellationShapeData Shape;
    std::size_t Lines;
  };
  const std::vector<Case> cases{
      {"a pair listed both ways", {{{0.2F, 0.2F}, {0.8F, 0.8F}}, {{1, 1}, {0, 0}}}, 1},
      {"a triangle", {{{0.1F, 0.1F}, {0.9F, 0.1F}, {0.5F, 0.9F}}, {{1, 2}, {0, 2}, {1, 0}}}, 3},
      {"two groups and a lone star",
       {{{0, 0}, {0.2F, 0}, {0.5F, 0.5F}, {0.8F, 1}, {1, 1}}, {{1}, {0}, {}, {4}, {3}}},
       2},
  };
  auto& stars = OpenEncounter(*this).Add<ConstellationShapeVisualizer>().Sized({200, 200});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    stars.Play(test.Shape);
    // Long enough for the whole figure to be drawn before its parts are counted.
    Advance(10);
    EXPECT_EQ(stars.FindAll<Line>().size(), test.Lines);
    EXPECT_EQ(stars.FindAll<Image>().size(), test.Shape.StarPositions.size());
  }
}

TEST_F(PanelsTest, AConstellationGivenNoNameDrawsItsLastShapeAgain) {
  auto& stars = OpenEncounter(*this).Add<ConstellationShapeVisualizer>().Sized({200, 200});
  // Asked to repeat when there is nothing to repeat, the view must stay empty. The same call after
  // a real shape draws that shape in full.
  stars.Play(ArtifactName::None);
  Advance(1);
  EXPECT_TRUE(stars.FindAll<Image>().empty()) << "Never given a shape, it shows none";

  stars.Play(ArtifactName::FaeMajor);
  Advance(10);
  const std::size_t drawn = stars.FindAll<Image>().size();
  ASSERT_EQ(drawn, ConstellationShapeData::GetData(ArtifactName::FaeMajor).StarPositions.size());
  stars.Play(ArtifactName::None);
  Advance(10);
  EXPECT_EQ(stars.FindAll<Image>().size(), drawn);

  stars.Clear();
  Advance(0.1);
  EXPECT_TRUE(stars.FindAll<Image>().empty());
}

TEST_F(PanelsTest, AClosedConstellationScreenDropsItsStarsAndDrawsThemAgainWhenReopened) {
  LoggerDataSO& progress = DataManager::LoggerDataSO();
  progress.UnlockAllMode = progress.IsConstellationRevealed = true;
  ConstellationController& sky = OpenEncounter(*this, {.HasConstellations = true}).Encounter().Constellations();
  ASSERT_TRUE(AdvanceUntil([&] { return sky.IsShowing(); }));
  // Adds up the star pictures of all the shapes on the screen, so one number tells whether it is
  // empty or complete.
  const auto stars = [this] {
    std::size_t count = 0;
    for (Node* shape : Find<ConstellationScreen>().FindAll<ConstellationShapeVisualizer>())
      count += shape->FindAll<Image>().size();
    return count;
  };
  Advance(10);
  const std::size_t shown = stars();
  EXPECT_GT(shown, 0U);

  Player player(*this, Hands::Keyboard);
  // Presses on until the screen closes. The limit makes a screen that stays open fail at the next
  // line and not hang the test.
  for (int press = 0; press < 400 && sky.IsShowing(); ++press) player.Press(SDL_SCANCODE_SPACE);
  ASSERT_FALSE(sky.IsShowing());
  EXPECT_EQ(stars(), 0U);

  // Shown again through the controller, the screen must bring back the same number of stars as
  // before, neither fewer nor a second set on top.
  sky.Show();
  Advance(10);
  EXPECT_EQ(stars(), shown);
}

TEST_F(PanelsTest, EveryPilotsAbilityFitsBesideTheDangerDie) {
  PilotPanel& panel = OpenEncounter(*this).Encounter().Pilot();
  panel.Show();
  // The first member of PilotName is left out.
  for (const PilotName pilot : Members<PilotName>() | std::views::drop(1)) {
    panel.SetPilot(pilot);
    // Only these two roll a die before the check, so that the layout is also seen with a result on
    // it.
    if (pilot == PilotName::Kaia || pilot == PilotName::Garu) panel.RollDice();
    Advance(0.4);
    EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
  }
}

TEST_F(PanelsTest, TippysCoverTakesTheFirstPressAndReturnsWithTheLaunch) {
  EncounterController& encounter = OpenEncounter(*this).Encounter();
  // The place is noted while the button can still be found. Under the cover TryFind gives nothing,
  // so the click below has to go by position.
  const Vec2 reroll = Player::Find("RerollButton").WorldRect().Center();
  encounter.Show.Hud->SetTippyAreaVisual(TippyAreas::Buttons);
  Advance(0.5);
  EXPECT_EQ(Player::TryFind("RerollButton"), nullptr);

  Player(*this).Click(reroll);
  // The press only lifted the cover and did not reach the button: the tokens still stand at two.
  EXPECT_EQ(encounter.Model().GetIntValue(EncounterValue::ChronoToken), 2);
  EXPECT_NE(Player::TryFind("RerollButton"), nullptr);
  // Only the launch puts it back: a peek taken in the shop lasts into the next turn.
  encounter.SetPhase(Phase::Draft);
  encounter.SetPhase(Phase::Player);
  Advance(0.5);
  EXPECT_NE(Player::TryFind("RerollButton"), nullptr);

  encounter.OnPressScoreButton();
  Advance(0.5);
  EXPECT_EQ(Player::TryFind("RerollButton"), nullptr);
}

TEST_F(PanelsTest, TippysCoverOfTheButtonsOpensForTheFocusThatComesToThem) {
  for (const int area : {TippyAreas::LeftCells, TippyAreas::Buttons}) {
    SCOPED_TRACE(area);
    EncounterScene& scene = OpenEncounter(*this);
    scene.Encounter().Show.Hud->SetTippyAreaVisual(area);
    Advance(0.5);
    // As the keys move the focus, whatever lies over it.
    scene.Hub().OnHoverViewItemByKey(Find<ActionButtons>().BudgeButton());
    Advance(0.6);
    const Node& cover = Find<TippyController>();
    // Only the cover that lies over the buttons opens for them; it stays open when the focus moves on.
    EXPECT_NEAR(cover.Alpha, area == 4 ? 0.1F : 1, 0.01F);
    scene.Hub().OnHoverViewItemByKey(Player::Find("Pause"));
    Advance(0.6);
    EXPECT_NEAR(cover.Alpha, area == 4 ? 0.1F : 1, 0.01F);
  }
}

TEST_F(PanelsTest, ADieTakesItsBudgeButtonsWithIt) {
  Dice& dice = OpenEncounter(*this).Encounter().Tray().GetDiceAtIndex(0);
  const DiceView& die = Find<DicePanelView>().ViewOf(dice);
  const auto hasButton = [&] { return die.BudgeButton(+1).IsActive() || die.BudgeButton(-1).IsActive(); };
  dice.OnClick();
  ASSERT_TRUE(hasButton());
  // No time passes before the check, so the arrows must go in the same moment as the die and not
  // after its animation.
  dice.DeactivateDice(true);
  EXPECT_FALSE(hasButton());
}

TEST_F(PanelsTest, ArrowsUnderTheMouseStayWithTheirDiceUntilTheMouseLeavesTheTray) {
  EncounterController& encounter = OpenEncounter(*this, {.Values = {{EncounterValue::BudgeToken, 3}}}).Encounter();
  Advance(3);
  DicePanel& tray = encounter.Tray();
  DicePanelView& view = Find<DicePanelView>();
  // The first two dice share the lowest face. Raising one of them to 3 is then enough to make it
  // sort after the other.
  const std::vector<int> faces{2, 2, 4, 5, 6};
  for (int index = 0; index < 5; ++index) tray.GetDiceAtIndex(index).SetDiceTo(faces[index], false);
  tray.UpdateDicePosition(true);
  Advance(2);
  Dice& first = *tray.DiceVisualOrder()[0];
  Dice& second = *tray.DiceVisualOrder()[1];
  const Vec2 firstPlace = view.ViewOf(first).WorldPosition();
  // Both places are read before anything is pressed. They stand for what the player saw, and the
  // second click aims at this remembered point.
  const Vec2 secondArrow = view.ViewOf(second).BudgeButton(+1).WorldRect().Center();
  // The mouse is moved to the point before the click, so the tray knows that it is being pointed
  // at. Without that it would be free to rearrange its dice.
  const auto clickAt = [&](Player& player, Vec2 point) {
    player.Send(InputEvents::MouseMove(GetStage().CanvasToWindow(point)));
    player.Click(point);
    Advance(0.5);
  };

  Player player(*this, Hands::Mouse);
  player.Choose(view.ViewOf(first));
  ASSERT_TRUE(view.ViewOf(second).BudgeButton(+1).IsActive());
  // The budged die now sorts after the other one, but the two wait where they are while the mouse is over them.
  clickAt(player, view.ViewOf(first).BudgeButton(+1).WorldRect().Center());
  ASSERT_EQ(first.Value(), 3);
  // The order held by the tray has changed already, while the picture has not.
  EXPECT_EQ(tray.DiceVisualOrder()[0], &second);
  EXPECT_EQ(view.ViewOf(first).WorldPosition(), firstPlace);
  // So the next arrow aimed at is still the one that the player saw there, and nothing freezes.
  clickAt(player, secondArrow);
  EXPECT_EQ(second.Value(), 3);
  EXPECT_FALSE(first.IsLockedIn() || second.IsLockedIn());

  player.PointAt(Player::Find("Pause"));
  Advance(1);
  // Once it has left, the tray shows the order that it holds.
  EXPECT_NEAR(view.ViewOf(first).WorldPosition().x - view.ViewOf(second).WorldPosition().x, 124, 1);
  EXPECT_GT(view.ViewOf(first).WorldPosition().x, view.ViewOf(second).WorldPosition().x);
}

TEST_F(PanelsTest, UnderTheMouseADieWithItsArrowsUpSaysThatItsPressFreezesIt) {
  EncounterScene& scene = OpenEncounter(*this, {.Values = {{EncounterValue::BudgeToken, 3}}});
  Advance(3);
  Dice& dice = scene.Encounter().Tray().GetDiceAtIndex(0);
  dice.SetDiceTo(3, false);
  Advance(1);
  DiceView& die = Find<DicePanelView>().ViewOf(dice);
  Player player(*this, Hands::Mouse);

  player.PointAt(die);
  Advance(0.3);
  // With its arrows still hidden a die gives no tooltip. The first press brings the arrows up, and
  // from then on the tooltip tells what a second press does.
  EXPECT_EQ(scene.TooltipOwner(), nullptr) << "A press shows the arrows, as one sees";
  player.Choose(die);
  Advance(0.3);
  ASSERT_TRUE(die.BudgeButton(+1).IsActive() && die.BudgeButton(-1).IsActive());
  ASSERT_EQ(scene.TooltipOwner(), &die);
  const auto* tooltip = dynamic_cast<const TooltipView*>(scene.CurrentlyShowingTooltip());
  ASSERT_NE(tooltip, nullptr);
  for (const Rect& box : tooltip->Boxes()) {
    // The tooltip belongs to the same die as the arrows, so none of its boxes may cover either of
    // them.
    for (const int direction : {+1, -1}) EXPECT_FALSE(box.Overlaps(die.BudgeButton(direction).WorldRect()));
  }
  player.Choose(die);
  EXPECT_TRUE(dice.IsLockedIn()) << "As the tooltip says";
  EXPECT_EQ(scene.TooltipOwner(), &die);

  player.PointAt(die.BudgeButton(+1));
  Advance(0.3);
  EXPECT_EQ(scene.CurrentlyShowingTooltip(), nullptr) << "Its arrows are plain to see";
}

TEST_F(PanelsTest, EveryPressOnADieIsHeardOnceWithItsOwnSound) {
  EncounterController& encounter = OpenEncounter(*this, {.Values = {{EncounterValue::BudgeToken, 1}}}).Encounter();
  Advance(3);
  DicePanel& tray = encounter.Tray();
  for (int index = 0; index < 3; ++index) tray.GetDiceAtIndex(index).SetDiceTo(3, false);
  Advance(2);
  Dice& budged = tray.GetDiceAtIndex(0);
  Dice& frozen = tray.GetDiceAtIndex(1);
  Dice& refused = tray.GetDiceAtIndex(2);
  budged.OnClick();  // Offers the arrows of every die, so that a press on a die now freezes or thaws it.
  ASSERT_TRUE(budged.AreBudgeButtonsOffered() && frozen.AreBudgeButtonsOffered());

  const std::array sounds{SoundName::D_BudgeDice, SoundName::P_FreezeCard, SoundName::P_HoverAnything,
                          SoundName::P_Error};
  // Runs the press and returns the sounds that it caused. A sound heard twice appears twice, so a
  // doubled one fails the comparison. The result follows the list of sounds above and not the time
  // at which they were played.
  const auto heard = [&](const std::function<void()>& press) {
    std::array<int, sounds.size()> before{};
    for (std::size_t i = 0; i < sounds.size(); ++i) before[i] = SoundPlayer::TimesPlayed(sounds[i]);
    press();
    Advance(1);  // Nothing comes late either.
    std::vector<SoundName> played;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
      for (int n = before[i]; n < SoundPlayer::TimesPlayed(sounds[i]); ++n) played.push_back(sounds[i]);
    }
    return played;
  };
  using testing::ElementsAre;
  EXPECT_THAT(heard([&] { frozen.OnClick(); }), ElementsAre(SoundName::P_FreezeCard));
  // The same press on the same die now thaws it, which is heard as the hover sound.
  EXPECT_THAT(heard([&] { frozen.OnClick(); }), ElementsAre(SoundName::P_HoverAnything));
  // Spends the only token there is. That is what makes the next attempt on another die fail with
  // the error sound and leave its face at 3.
  EXPECT_THAT(heard([&] { ASSERT_TRUE(budged.BudgeUp()); }), ElementsAre(SoundName::D_BudgeDice));
  ASSERT_EQ(encounter.Model().GetIntValue(EncounterValue::BudgeToken), 0);
  EXPECT_THAT(heard([&] { EXPECT_FALSE(refused.BudgeUp()); }), ElementsAre(SoundName::P_Error)) << "No token left";
  EXPECT_EQ(refused.Value(), 3);
  refused.SetPermaFrozen(true);
  EXPECT_THAT(heard([&] { refused.OnMoreInfo(); }), ElementsAre(SoundName::P_Error)) << "Frozen for good";
  EXPECT_TRUE(refused.IsLockedIn());
}

TEST_F(PanelsTest, AThrownDieTakesNoFocusInFlightAndLingersAMomentWhereItLands) {
  Dice& dice = OpenEncounter(*this).Encounter().Tray().GetDiceAtIndex(0);
  const DiceView& die = Find<DicePanelView>().ViewOf(dice);
  Advance(2);
  ASSERT_TRUE(die.IsShown() && die.IsHoverable());
  dice.LaunchDiceToColumn();
  // The checks fall at 0.1 seconds, in flight, at 0.45, just landed and still visible, and at
  // 0.65, when the die must be gone.
  Advance(0.1);
  EXPECT_FALSE(die.IsHoverable());
  Advance(0.35);
  EXPECT_TRUE(die.IsShown()) << "Landed a moment ago";
  Advance(0.2);
  EXPECT_FALSE(die.IsShown());
}

TEST_F(PanelsTest, TheMiniDiceJarHoldsAtMostItsFillAndOwesTheRest) {
  EncounterController& encounter = OpenEncounter(*this).Encounter();
  MiniDicePanel& jar = Find<MiniDicePanel>();
  // The jar learns of the new count from UpdateUI and then gets half a second to add or remove
  // dice.
  const auto setCount = [&](int count) {
    encounter.Model().SetValue(EncounterValue::MiniDice, count);
    jar.UpdateUI(EncounterValue::MiniDice);
    Advance(0.5);
  };
  setCount(5);
  EXPECT_EQ(jar.PileCount(), 5);
  setCount(400);
  // The pile stops at 301 and the rest is owed: 400 gives 301 and 99. Going down to 350 takes from
  // what is owed first in effect, 301 and 49.
  EXPECT_EQ(jar.PileCount(), 301);
  EXPECT_EQ(jar.OwedCount(), 99);
  // The count is written out whole, however large, and shrinks to fit under the jar.
  const Label& number = *jar.Find<Label>();
  EXPECT_EQ(number.PlainText(), "400");
  setCount(123'456);
  EXPECT_EQ(number.PlainText(), "123456");
  EXPECT_FALSE(number.Overflows());
  setCount(400);
  setCount(350);
  EXPECT_EQ(jar.PileCount(), 301) << "An owed die takes the place of each one that goes";
  EXPECT_EQ(jar.OwedCount(), 49);
  // Falls below the fill in one step, so the debt must be gone entirely and the pile itself shrink
  // to two.
  setCount(2);
  EXPECT_EQ(jar.PileCount(), 2);
  EXPECT_EQ(jar.OwedCount(), 0);
  setCount(400);
  setCount(0);
  EXPECT_EQ(jar.PileCount(), 0);
  EXPECT_EQ(jar.OwedCount(), 0);
}

TEST_F(PanelsTest, TheJarsDiceSleepOnceStillAndWakeForATossOrASpentDie) {
  EncounterController& encounter = OpenEncounter(*this, {.Values = {{EncounterValue::MiniDice, 60}}}).Encounter();
  auto& jar = Find<MiniDicePanel>();
  // Waits up to ten seconds for the pile to come to rest and tells whether it did.
  const auto sleeps = [&] { return AdvanceUntil([&] { return jar.IsPileAsleep(); }, 10); };
  ASSERT_TRUE(sleeps()) << "A new pile";

  jar.OnClick();
  Advance(0.05);
  EXPECT_FALSE(jar.IsPileAsleep()) << "A toss";
  ASSERT_TRUE(sleeps()) << "After a toss";

  // Three of the sixty dice are spent. Those that lay on them have to fall, so the pile must wake
  // up.
  encounter.Model().SetValue(EncounterValue::MiniDice, 57);
  jar.UpdateUI(EncounterValue::MiniDice);
  Advance(0.05);
  EXPECT_FALSE(jar.IsPileAsleep()) << "Spent dice";
  EXPECT_TRUE(sleeps()) << "After spending";
}

TEST_F(PanelsTest, ATallPileThatIsSpentBringsItsUpperDiceDownIntoSight) {
  EncounterController& encounter = OpenEncounter(*this, {.Values = {{EncounterValue::MiniDice, 300}}}).Encounter();
  auto& jar = Find<MiniDicePanel>();
  ASSERT_TRUE(AdvanceUntil([&] { return jar.IsPileAsleep(); }, 20));
  EXPECT_GT(jar.InSightCount(), 20) << "A full jar";
  encounter.Model().SetValue(EncounterValue::MiniDice, 12);
  jar.UpdateUI(EncounterValue::MiniDice);
  ASSERT_TRUE(AdvanceUntil([&] { return jar.IsPileAsleep(); }, 20));
  // Twelve dice are left and all twelve must be in sight, so none may stay behind above the
  // visible part of the jar.
  EXPECT_EQ(jar.InSightCount(), 12);
}

TEST_F(PanelsTest, APurchaseIsHeardOnceAndEveryThawIsHeard) {
  EncounterController& encounter = OpenShopWithAMigoFirst(*this);

  const int clicks = SoundPlayer::TimesPlayed(SoundName::P_SelectCard);
  // Choosing with the mouse both points at the card and presses it. The whole gesture may add only
  // one card sound.
  Player(*this, Hands::Mouse).Choose(Find<DraftChoiceView>());
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_SelectCard), clicks + 1);

  int thaws = SoundPlayer::TimesPlayed(SoundName::P_HoverAnything);
  DraftChoice& card = encounter.Draft().GetChoice(1);
  card.SetDraftChoiceUsed();
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_HoverAnything), thaws + 1) << "A used card that was not frozen";

  Dice& dice = encounter.Tray().GetDiceAtIndex(0);
  // The counter is read anew, since the used card has already raised it by one.
  thaws = SoundPlayer::TimesPlayed(SoundName::P_HoverAnything);
  dice.DeactivateDice(false);
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_HoverAnything), thaws + 1) << "A die that leaves the tray";
}

TEST_F(PanelsTest, AStarCardPickIsHeardOnce) {
  EncounterController& encounter = OpenEncounter(*this).Encounter();
  // Queued on the engine, the star card draft is reached without playing up to the boss.
  encounter.Engine().Queue<FinalBossDraftTask>();
  AdvanceToPhase(*this, Phase::FinalBossDraft);
  Advance(1);

  const int clicks = SoundPlayer::TimesPlayed(SoundName::P_SelectCard);
  Player(*this, Hands::Mouse).Choose(*Find<FinalBossDraftView>().FindAll<OfferCard>().front());
  EXPECT_TRUE(encounter.BossDraft().IsSelected());
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_SelectCard), clicks + 1);
}

TEST_F(PanelsTest, AHeartThatCannotBeGivenIsPressedLikeAnyCardAndGivesNothing) {
  EncounterController& encounter = OpenEncounter(*this).Encounter();
  // Scarcity is the run mod under which the heart on offer cannot be given.
  encounter.Model().CurrentRunMods = {RunModName::Scarcity};
  encounter.Model().SetValue(EncounterValue::Hearts, 5);
  encounter.Engine().Queue<LegendaryDraftPhaseTask>(false);
  Advance(2);
  // Takes the level-up, which comes first in this sequence, to arrive at the choice of a pilot
  // with the heart among its cards.
  encounter.Rewards().OnSpecialRewardProceed();
  Advance(2);
  ASSERT_EQ(encounter.Rewards().Screen(), RewardScreen::PilotDraft);

  const int refusals = SoundPlayer::TimesPlayed(SoundName::P_Error);
  Player(*this, Hands::Mouse).Choose("Reward2");
  Advance(1);
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_Error), refusals) << "No refusal: the press simply gives nothing";
  // The screen is still open for another choice, and the hearts stay at the five that were set.
  EXPECT_EQ(encounter.Rewards().Screen(), RewardScreen::PilotDraft);
  EXPECT_EQ(encounter.Model().GetIntValue(EncounterValue::Hearts), 5);
}

TEST_F(PanelsTest, ARewardScreenLetsGoOfItsHoverAndTheKeysRestOnNothingWhereTheGiftIsSimplyTaken) {
  for (const Hands hands : {Hands::Mouse, Hands::Keyboard}) {
    SCOPED_TRACE(NameOf(hands));
    EncounterScene& scene = OpenEncounter(*this);
    EncounterController& encounter = scene.Encounter();
    encounter.Engine().Queue<LegendaryDraftPhaseTask>(false);
    Advance(2);
    ASSERT_EQ(encounter.Rewards().Screen(), RewardScreen::LevelUp);
    if (hands == Hands::Mouse) {
      AViewItem& card = Player::Find("Reward0");
      Player(*this).PointAt(card);
      ASSERT_TRUE(card.IsHovered());
      encounter.Rewards().OnPressLevelUpProceed();
      // Checked without letting time pass: the card must lose its hover in the call itself and not
      // when the screen has faded.
      EXPECT_FALSE(card.IsHovered()) << "The level-up is taken, and its card is let go of at once";
      continue;
    }
    Player(*this, hands).Press(SDL_SCANCODE_RETURN);
    Advance(2);
    ASSERT_EQ(encounter.Rewards().Screen(), RewardScreen::PilotDraft);
    // With the keys the focus rests on the view's empty item and not on one of the cards.
    EXPECT_EQ(scene.Hub().Focus(), &scene.View().EmptyViewItem()) << "The proceed key takes it all without a focus";
  }
}

TEST_F(PanelsTest, TheIncomeTooltipAndItsSideBoxKeepOffThePowersThatItIsWeighedAgainst) {
  EncounterScene& scene = OpenEncounter(*this);
  SpecialRewardPanel& rewards = scene.Encounter().Rewards();
  scene.Encounter().Engine().Queue<LegendaryDraftPhaseTask>(false);
  // The condition also acts: each time the screen is not yet the right one, it presses on to the
  // next. It goes through the earlier rewards this way, and the limit ends the wait if the draft
  // does not come.
  ASSERT_TRUE(AdvanceUntil(
      [&] {
        if (rewards.Screen() == RewardScreen::LegendaryDraft) return true;
        rewards.OnSpecialRewardProceed();
        return false;
      },
      20));
  Advance(1);

  Player(*this, Hands::Mouse).PointAt(Player::Find("RewardWayOn"));
  Advance(0.6);
  const auto* tooltip = dynamic_cast<const TooltipView*>(scene.CurrentlyShowingTooltip());
  ASSERT_NE(tooltip, nullptr);
  ASSERT_EQ(tooltip->Boxes().size(), 2U) << "Its own box and that of its term";
  const std::vector<OfferCard*> powers = Find<SpecialRewardPanelView>().FindAll<OfferCard>();
  ASSERT_FALSE(powers.empty());
  for (const OfferCard* power : powers) {
    // Each box of the tooltip is held against each power on offer, as a single overlap would hide
    // what the player is comparing.
    for (const Rect& box : tooltip->Boxes()) EXPECT_FALSE(box.Overlaps(power->WorldRect()));
  }
}

TEST_F(PanelsTest, AConstellationScreenSurvivesAnEarlyPauseAndAClickOnItsWayOut) {
  LoggerDataSO& progress = DataManager::LoggerDataSO();
  progress.UnlockAllMode = progress.IsConstellationRevealed = true;
  EncounterScene& scene = OpenEncounter(*this, {.HasConstellations = true});
  ConstellationController& sky = scene.Encounter().Constellations();
  // Paused before the screen has had time to appear. It must not open during the pause, but only
  // after the second press has ended it.
  scene.OnPressPauseButton();
  Advance(3);
  ASSERT_TRUE(scene.IsPaused());
  EXPECT_FALSE(sky.IsShowing());
  scene.OnPressPauseButton();
  ASSERT_TRUE(AdvanceUntil([&] { return sky.IsShowing(); }));

  Player player(*this, Hands::Keyboard);
  for (int press = 0; press < 400 && sky.IsShowing(); ++press) player.Press(SDL_SCANCODE_SPACE);
  // The encounter must go on to the player's phase after the presses, and the screen itself must
  // have been switched off by then.
  AdvanceToPhase(*this, Phase::Player);
  EXPECT_FALSE(Find<ConstellationScreen>().IsActive());
}

}  // namespace

}  // namespace Trovane
