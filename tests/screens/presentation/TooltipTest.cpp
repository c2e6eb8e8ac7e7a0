/*
 * Checks tooltips at two levels: the words that are composed for artifacts, invaders, spells and
 * star cards, and the boxes that show them on a stage. The word tests build a Tooltip from a model
 * and compare its fields, with no box involved. The box tests show a tooltip on an item, step the
 * stage so that the layout settles, and then fetch the current TooltipView from the scene to
 * measure it. The widest test does this for a whole catalogue of tooltips in each language
 * present. The language is a shared setting, so a test that changes it midway must change it back
 * before it compares English words again.
 */
#include <set>

#include <gmock/gmock.h>

#include "rules/core/EncounterModel.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/input/KeyInputController.h"
#include "screens/input/SceneController.h"
#include "screens/panels/FinalBossViews.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/Tooltip.h"
#include "screens/presentation/TooltipView.h"
#include "stage/Label.h"
#include "stage/text/TextLayout.h"
#include "stage/text/Utf8.h"
#include "support/Languages.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

ArtifactModel Artifact(ArtifactName name) { return ArtifactFactory().CreateArtifactModel(name); }

class BareScene : public SceneController {
 public:
  BareScene() { TakeInput(std::make_unique<KeyInputController>()); }
};

/// Every artifact and invader, at its wordiest.
std::vector<Tooltip> EveryTooltip() {
  // Names without a definition are skipped, as there is nothing to describe. A column artifact
  // goes in twice, first as created and then at level 12 and Astral, because a level and a rarity
  // lengthen its title.
  std::vector<Tooltip> tooltips;
  for (const ArtifactName name : Members<ArtifactName>()) {
    if (name == ArtifactName::None || !ArtifactDefinitionRegistry::Define(name, {})) continue;
    ArtifactModel artifact = Artifact(name);
    tooltips.push_back(Tooltip::ForArtifact(artifact, nullptr, artifact.CommanderUnique != CommanderName::None));
    if (artifact.ArtifactType != ArtifactType::Column) continue;
    artifact.Level = 12;
    artifact.Rarity = Rarity::Astral;
    tooltips.push_back(Tooltip::ForArtifact(artifact, nullptr));
  }
  for (const EntityName name : Members<EntityName>()) {
    if (!EntityDefinitionRegistry::Define(name, {})) continue;
    EntityModel invader = EntityFactory().CreateEntityModel(name);
    // The shield brings a side box of its own, which makes the tooltip take up more room.
    invader.IsShielded = true;
    tooltips.push_back(Tooltip::ForEntity(invader, nullptr));
  }
  return tooltips;
}

/// The title's lines as they are read.
std::vector<std::string> TitleLines(TooltipView& box) {
  // Relies on the title being the first label in the box. The lines are rebuilt from the placed
  // characters, because the wrapping exists only in the layout and not in the text.
  const Label& title = *box.FindAll<Label>().front();
  std::vector<std::string> lines(static_cast<std::size_t>(title.LineCount()));
  for (const PlacedCharacter& character : title.Layout().Characters) {
    lines[static_cast<std::size_t>(character.Line)] += Utf8::Encode({&character.Glyph.Code, 1});
  }
  return lines;
}

class TooltipFitTest : public PlayFixture, public testing::WithParamInterface<const char*> {
 protected:
  TooltipFitTest() : PlayFixture({.Language = GetParam()}) {}
};

TEST_P(TooltipFitTest, EveryTooltipIsLegibleOnScreenAndClearOfItsItem) {
  // The places put the item near the middle and against the edges and corners. At {590, 300} it
  // spans 535 to 645 across and 230 to 370 up, so the boxes have to open towards the middle.
  constexpr Vec2 Places[] = {{-55, 264}, {55, 40}, {0, -260}, {-578, -3}, {590, 300}, {-590, -300}};
  const Rect screen = Rect::Around({0, 0}, CanvasSize);
  auto& scene = GetStage().Load<BareScene>();
  auto& item = scene.Add<AViewItem>().Sized({110, 140});
  const std::vector<Tooltip> tooltips = EveryTooltip();
  // Guards the loop below, which would pass without checking much if the catalogue came out short.
  ASSERT_GT(tooltips.size(), 370U);

  for (const Tooltip& tooltip : tooltips) {
    SCOPED_TRACE(tooltip.Title);
    tooltip.Show(item);
    auto& box = dynamic_cast<TooltipView&>(*scene.CurrentlyShowingTooltip());
    // The box is measured at its final size and place, not partway through its opening.
    box.CompleteTweens();
    for (const Vec2 place : Places) {
      // The tooltip is shown once and the item then moved beneath it, so the box has to find a new
      // place on the next step each time.
      item.At(place);
      Step();
      const Rect nested = box.NestedTooltips().WorldRect();
      for (const Rect& part : {box.WorldRect(), nested}) {
        ASSERT_TRUE(screen.Contains(part));
        ASSERT_FALSE(part.Overlaps(item.WorldRect()));
      }
      ASSERT_FALSE(nested.Overlaps(box.WorldRect()));
    }
    EXPECT_THAT(FindBlemishes(), IsEmpty());
    for (const std::string& line : TitleLines(box)) {
      // The dash belongs between the name and the level, so a line may neither start nor end with
      // it.
      EXPECT_THAT(line, testing::Not(testing::StartsWith("-")));
      EXPECT_THAT(line, testing::Not(testing::ContainsRegex("- ?$")));
    }
    for (const Label* label : box.FindAll<Label>()) {
      // Finds what should have been replaced before display: the placeholders [#] and [X], and
      // stray angle brackets or underscores from tags and keys.
      EXPECT_THAT(label->PlainText(), testing::Not(testing::ContainsRegex("\\[[#X]\\]|[<>_]")));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TooltipFitTest, testing::ValuesIn(PresentLanguages()), NameOfLanguage);

class TooltipPlacementTest : public PlayFixture {
 protected:
  // The members are initialised before this body runs, so the item already exists here.
  TooltipPlacementTest() { item.Sized({102, 82}); }

  /// Shows it, lets it settle, and tells on which side of the box its side boxes stand.
  bool ShowsNestedOnRight(const Tooltip& tooltip) {
    tooltip.Show(item);
    Step();
    auto& box = dynamic_cast<TooltipView&>(*scene.CurrentlyShowingTooltip());
    const Rect nested = box.NestedTooltips().WorldRect();
    EXPECT_FALSE(nested.Overlaps(box.WorldRect()));
    EXPECT_FALSE(nested.Overlaps(item.WorldRect()));
    // Comparing centres is enough, since the boxes were just found not to overlap.
    return nested.Center().x > box.WorldRect().Center().x;
  }

  // Must stay declared before the item, whose initialiser adds it to this scene.
  BareScene& scene = GetStage().Load<BareScene>();
  AViewItem& item = scene.Add<AViewItem>();
};

TEST_F(TooltipPlacementTest, SideBoxesOpenOnTheSideAskedAndAnItemsGoBackToTheRightWhenShownAgain) {
  // Two side boxes are given because a single one would open on the right whatever was asked. The
  // invader gets its second from the shield, next to Charge, and the assertion on its count makes
  // sure of that.
  Tooltip terms = Tooltip::ForKey("Hearts");
  terms.NestedTooltips = {NestedTooltipName::Budge, NestedTooltipName::Chrono};
  EncounterModel run;
  EntityModel invader = run.EntityFactory.CreateEntityModel(EntityName::Migo);
  invader.IsShielded = true;
  invader.NestedTooltips = {NestedTooltipName::Charge};
  const Tooltip invaderBox = Tooltip::ForEntity(invader, &run);
  ASSERT_EQ(invaderBox.NestedTooltips.size(), 2U);

  // The board's cells, left of its middle and right of it, on the rows the invaders stand on.
  const std::pair<Coord, bool> cells[] = {{{0, 1}, true},  {{2, 0}, true},  {{1, 2}, true},
                                          {{3, 0}, false}, {{5, 1}, false}, {{4, 2}, true}};
  for (const auto& [cell, isRight] : cells) {
    SCOPED_TRACE(testing::Message() << cell.x << "," << cell.y);
    item.At(EncounterLayout::Tile(cell, 3).Center);
    for (const Tooltip& tooltip : {terms, invaderBox}) {
      // Starts each round with no box up, so that the side asked is not overruled by the rule for
      // a box that is shown again.
      scene.HideTooltip();
      EXPECT_EQ(ShowsNestedOnRight(tooltip.WithNestedOnRight(isRight)), isRight);

      // New words leave the side boxes where they were.
      item.Tooltip = tooltip.WithNestedOnRight(isRight);
      item.UpdateTooltip();
      Step();
      EXPECT_EQ(dynamic_cast<TooltipView&>(*scene.CurrentlyShowingTooltip()).IsRightNestedTooltip(), isRight);

      // Shown again while it is up, an item's box is hidden first and its side boxes go back to the right; an
      // invader's keep the side it is given.
      EXPECT_EQ(ShowsNestedOnRight(tooltip.WithNestedOnRight(isRight)), isRight || !tooltip.Stats);
    }
  }

  // A single side box opens on the right, whatever was asked.
  scene.HideTooltip();
  item.At(EncounterLayout::Tile({4, 0}, 3).Center);
  // Leaves Budge as the only side box.
  terms.NestedTooltips.pop_back();
  EXPECT_TRUE(ShowsNestedOnRight(terms.WithNestedOnRight(false)));
}

TEST_F(TooltipPlacementTest, BoxesStayOffTheAreasTheyKeepClearWhereThereIsRoom) {
  for (int column = 0; column < ColumnCount; ++column) {
    SCOPED_TRACE(column);
    item.Sized(EncounterLayout::ColumnArtifact(column).Size).At(EncounterLayout::ColumnArtifact(column).Center);
    Tooltip tooltip = Tooltip::ForArtifact(Artifact(ArtifactName::MeteorShower), nullptr);
    // The score panel is named as an area to avoid, and each part of the tooltip is then held
    // against both the panel and the item, for each column in turn.
    tooltip.KeptClear = {EncounterLayout::ScorePanel.Bounds()};
    tooltip.Show(item);
    Step();
    for (const Rect& part : dynamic_cast<TooltipView&>(*scene.CurrentlyShowingTooltip()).Boxes()) {
      EXPECT_FALSE(part.Overlaps(EncounterLayout::ScorePanel.Bounds()));
      EXPECT_FALSE(part.Overlaps(item.WorldRect()));
    }
  }
}

TEST_F(TooltipPlacementTest, TitlesKeepTheLevelMarkWithTheNameAndNeverCutAWord) {
  const std::string latin = " <color=#C7EDE0>-Lv12";
  const std::string chinese = " <color=#C7EDE0>- <b>12</b>级";
  // The last of these has a word too long to share a line with the mark: the mark then begins the next line whole.
  const std::tuple<std::string, std::string, bool> cases[] = {{"Meteor Shower", latin, false},
                                                              {"Meteor Shower Extraordinaire", latin, false},
                                                              {"流星雨流星雨流星雨流星雨", chinese, false},
                                                              {"Meteorschauersturm", latin, true}};
  for (const auto& [name, mark, mayBeginWithMark] : cases) {
    // Each title is tried with and without the experience count, which changes its length and so
    // where it wraps.
    for (const std::string& count : {std::string(" [12/130 XP]"), std::string()}) {
      const std::string title = std::string(name).append(mark).append(count);
      SCOPED_TRACE(title);
      scene.HideTooltip();
      Tooltip{.Title = title, .HasStar = true}.Show(item);
      auto& box = dynamic_cast<TooltipView&>(*scene.CurrentlyShowingTooltip());
      // Wrapping alone is not enough: the title must also fit the room it has.
      EXPECT_FALSE(box.FindAll<Label>().front()->Overflows());
      for (const std::string& line : TitleLines(box)) {
        if (!mayBeginWithMark) EXPECT_THAT(line, testing::Not(testing::StartsWith("-")));
        EXPECT_THAT(line, testing::Not(testing::ContainsRegex("- ?$")));
        // A line that starts with one of these was cut inside the mark or the count, as when "-
        // Lv12" breaks before "Lv" or "[12/130 XP]" before "XP]".
        for (const char* inside : {"Lv", "12", "级", "XP]", "130"}) {
          EXPECT_THAT(line, testing::Not(testing::StartsWith(inside)));
        }
      }
    }
  }
}

TEST_F(TooltipPlacementTest, AConstellationsRuleSpansTheBoxOnOneLine) {
  EntityModel invader = EntityFactory().CreateEntityModel(EntityName::Migo);
  invader.Constellation = ArtifactName::QuadraMajor;
  invader.IsShielded = true;
  Tooltip::ForEntity(invader, nullptr).Show(item);
  Step();
  // Collects the line number of each dash in the label that holds the rule. One entry means that
  // the rule did not wrap; none would mean that no rule was found, which fails as well.
  std::set<int> lines;
  for (const Label* label : scene.CurrentlyShowingTooltip()->FindAll<Label>()) {
    if (label->PlainText().find("- - -") == std::string::npos) continue;
    for (const PlacedCharacter& character : label->Layout().Characters) {
      if (character.Glyph.Code == U'-') lines.insert(character.Line);
    }
  }
  EXPECT_EQ(lines.size(), 1U);
}

class TooltipTest : public PlayFixture {};

TEST_F(TooltipTest, TitleTellsLevelAndExperienceUnlessCursed) {
  ArtifactModel artifact = Artifact(ArtifactName::MeteorShower);
  // An artifact as created shows its experience but no level mark.
  EXPECT_EQ(Tooltip::ForArtifact(artifact, nullptr).Title, "Meteor Shower [0/10 XP]");

  artifact.Level = 3;
  artifact.CurrentXP = 4;
  artifact.Rarity = Rarity::Astral;
  const Tooltip astral = Tooltip::ForArtifact(artifact, nullptr);
  EXPECT_EQ(astral.Title, "<sprite name=Astral> Meteor Shower <color=#C7EDE0>- Lv3 [4/20 XP]");
  EXPECT_EQ(astral.NestedTooltips.at(0), NestedTooltipName::Astral);
  EXPECT_THAT(astral.ScalingLine, testing::EndsWith("attack per level!"));
  // ForArtifact is given no language and follows the selected locale, so the same artifact now
  // reads in French.
  LocalizationUtils::SelectLocale("Francais (fr)");
  EXPECT_THAT(Tooltip::ForArtifact(artifact, nullptr).ScalingLine, testing::EndsWith("par niveau\u00a0!"));
  // The level word brings its language's spaces; the kind and the rarity are parted by the language's dash.
  EXPECT_THAT(Tooltip::ForArtifact(artifact, nullptr).Title, HasSubstr("<color=#C7EDE0>- Niv.\u00a03 [4/20 XP]"));
  EXPECT_THAT(Tooltip::ForArtifact(artifact, nullptr).RarityLine, HasSubstr(" \u2013 "));
  // Back to English, which the remaining comparisons expect.
  LocalizationUtils::SelectLocale("English (en)");
  EXPECT_THAT(Tooltip::ForArtifact(artifact, nullptr).RarityLine, HasSubstr(" - "));

  // The level is still 3 and the experience 4, but a curse shows neither.
  artifact.Rarity = Rarity::Curse;
  EXPECT_EQ(Tooltip::ForArtifact(artifact, nullptr).Title, "Meteor Shower");
}

TEST_F(TooltipTest, AConstellationsWordsFollowTheDescriptionUnderADashedRule) {
  const std::string rule =
      "\n<size=85%>- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -</size>\n<mark=#29C89239>";
  EntityModel invader = EntityFactory().CreateEntityModel(EntityName::Migo);
  invader.Constellation = ArtifactName::Corvus;
  EXPECT_THAT(Tooltip::ForEntity(invader, nullptr).Description,
              testing::EndsWith(rule + "Offered only under the constellation <k>Corvus</k>."));

  ArtifactModel artifact = Artifact(ArtifactName::MeteorShower);
  artifact.ConstellationUnique = ArtifactName::Corvus;
  EXPECT_THAT(Tooltip::ForArtifact(artifact, nullptr).Description, HasSubstr(rule));
  // With true as its third argument, ForArtifact leaves out the constellation's words together
  // with their rule.
  EXPECT_THAT(Tooltip::ForArtifact(artifact, nullptr, true).Description, testing::Not(HasSubstr(rule)));
}

TEST_F(TooltipTest, ValuesRoundToOneDecimalWithHalvesToEven) {
  ArtifactModel artifact = Artifact(ArtifactName::MeteorShower);
  // 2.25 lies exactly between 2.2 and 2.3 and goes to the even 2.2, and 0.75 goes to 0.8 likewise.
  // 2.35 is no true half: the nearest float is slightly below it, so it gives 2.3. A whole 15 gets
  // no decimal. The leading > is the end of a tag, so the number must begin right there.
  for (const auto& [value, text] : {std::pair{2.25F, ">2.2 "}, {0.75F, ">0.8 "}, {2.35F, ">2.3 "}, {15.0F, ">15 "}}) {
    artifact.BaseValue = value;
    EXPECT_THAT(Tooltip::ForArtifact(artifact, nullptr).Description, HasSubstr(text));
  }
}

TEST_F(TooltipTest, SpellsMentionBonusExperience) {
  const Tooltip spell = Tooltip::ForItem("XP_Rare", Rarity::Rare, {}, ItemType::Spell, 15, 3);
  EXPECT_THAT(spell.Description, HasSubstr("+15 (+3)"));
  EXPECT_EQ(spell.RarityLine, "Spell - Rare");
}

TEST_F(TooltipTest, APilotServingAsAStarCardShowsTheNumberOfTheAct) {
  EncounterModel run;
  // The act is stored in the run, which is where the star card's tooltip has to get it from.
  run.SetValue(EncounterValue::ActNumber, 5);
  EXPECT_THAT(StarCardTooltip(ArtifactName::Max, run).Description, HasSubstr("+15 mult"));
  EXPECT_THAT(StarCardTooltip(ArtifactName::Overclock, run).Description, HasSubstr("20%"));
}

TEST_F(TooltipTest, InvaderShowsItsAttackInTheRunAndExplainsItsShield) {
  EncounterModel run;
  // The reference is to the invader inside the run, so the changes below are seen when the run is
  // passed along.
  EntityModel& invader = run.AddModelItem(run.EntityFactory.CreateEntityModel(EntityName::Migo));
  invader.AddedValue = 5;
  invader.IsNegative = invader.IsShielded = true;

  // Without a run the tooltip tells the plain attack of 10. With the run it counts the added 5 and
  // the negative sign, which gives -15.
  EXPECT_EQ(Tooltip::ForEntity(invader, nullptr).Stats->Attack, "10");
  EXPECT_EQ(Tooltip::ForEntity(invader, &run).Stats->Attack, "-15");
  EXPECT_THAT(Tooltip::ForEntity(invader, &run).NestedTooltips, ElementsAre(NestedTooltipName::Shield));

  // A huge attack reads as the score board writes it.
  for (const auto& [added, attack] :
       {std::pair{BigValue(2, 20), "-2.000e20"}, std::pair{BigValue(7, 150), "-7.000e150"},
        std::pair{BigValue::Infinity(), "-INFINITY"}, std::pair{-BigValue::Infinity(), "-INFINITY"}}) {
    // Next to 2e20 the base attack of 10 vanishes in the four digits shown. Infinity reads the
    // same whichever sign was added, so the minus is never doubled.
    invader.AddedValue = added;
    EXPECT_EQ(Tooltip::ForEntity(invader, &run).Stats->Attack, attack);
  }
}

}  // namespace
}  // namespace Trovane
