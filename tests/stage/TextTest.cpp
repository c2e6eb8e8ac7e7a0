#include <span>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "stage/text/TextLayout.h"
#include "stage/text/Utf8.h"
#include "support/StageFixture.h"

namespace Trovane {
namespace {

using testing::ElementsAre;
using TextTest = StageFixture;

std::vector<std::string> LinesOf(const Label& label) {
  std::vector<std::string> lines(static_cast<std::size_t>(label.LineCount()));
  for (const PlacedCharacter& character : label.Layout().Characters) {
    lines[static_cast<std::size_t>(character.Line)] += Utf8::Encode({&character.Glyph.Code, 1});
  }
  return lines;
}

/// A text, the width of its label in a font of ten units a letter, and the lines it must break into.
using LineCase = std::tuple<std::string, float, std::vector<std::string>>;

/// Sets each text at its width and compares its lines; unless a case may not fit, the text must fit its label too.
void ExpectLines(Scene& scene, std::span<const LineCase> cases, bool mustFit = true) {
  for (const auto& [text, width, lines] : cases) {
    auto& label = scene.Add<Label>("<mspace=10>" + text).Sized({width, 0});
    EXPECT_EQ(LinesOf(label), lines) << text;
    if (mustFit) EXPECT_FALSE(label.Overflows()) << text;
  }
}

TEST(Utf8Test, InitialsAreWholeCharactersOfEveryWord) {
  EXPECT_EQ(Utf8::Initials("Fae Major"), "FM");
  EXPECT_EQ(Utf8::Initials(" Большой  Шлем "), "БШ");
  EXPECT_EQ(Utf8::Initials("Égide 방패자리"), "É방");
  EXPECT_EQ(Utf8::Initials(""), "");
}

TEST(MarkupTest, TagsMayBeClosedInAnyOrder) {
  const auto text =
      ParseMarkup("<font-weight=700><size=150%><voffset=-4>a</font-weight></size>b</voffset><k>c", {.Size = 20});
  ASSERT_EQ(text.size(), 3u);
  const auto look = [&](std::size_t i) {
    return std::tuple(text[i].Format.IsBold, text[i].Format.Size, text[i].Format.Rise);
  };
  EXPECT_EQ(look(0), std::tuple(true, 30, -4));
  EXPECT_EQ(look(1), std::tuple(false, 20, -4));
  EXPECT_EQ(look(2), std::tuple(true, 20, 0));
  EXPECT_EQ(text[2].Format.Ink, 0xffd75e_rgb);
}

TEST(MarkupTest, WhatIsNoTagStaysInTheText) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
      {"<destroyed><></><color=red><size=>", "<destroyed><></><color=red><size=>"},
      {"a</b></color><br><sprite name=Heart><space=0.3em>b<", "a\nb<"},
      {"é中😀\xff\xe4\xb8", "é中😀\ufffd\ufffd"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(StripMarkup(markup), plain);
}

TEST_F(TextTest, WrapsAtSpacesAndKeepsPunctuationWithItsCharacter) {
  auto& label = scene.Add<Label>("<mspace=10>one two three\nfour").Sized({70, 0});
  EXPECT_THAT(LinesOf(label), ElementsAre("one two ", "three\n", "four"));
  EXPECT_FLOAT_EQ(label.Size().y, 3 * 20 * 1.3f);

  label.SetText("一二三。四（五）");
  EXPECT_THAT(LinesOf(label), ElementsAre("一二", "三。四", "（五）"));
  EXPECT_FALSE(label.Overflows());
}

// Every character is 10 wide, so that the width says how many fit on a line.
TEST_F(TextTest, JapaneseBreaksBetweenCharactersAndKoreanBetweenWords) {
  const LineCase cases[] = {
      {"一二三四五", 20, {"一二", "三四", "五"}},
      {"あい。うえ", 20, {"あ", "い。", "うえ"}},
      {"すごい！？", 40, {"すご", "い！？"}},
      {"かっこいい", 20, {"かっ", "こ", "いい"}},
      {"ゲームをする", 30, {"ゲーム", "をする"}},
      {"一二ヵ月", 20, {"一", "二ヵ", "月"}},
      {"あい「う」", 30, {"あい", "「う」"}},
      {"あ（い）、う", 40, {"あ", "（い）、", "う"}},
      {"한국어 문장을 나눕니다", 50, {"한국어 ", "문장을 ", "나눕니다"}},
      {"한국어 문장을 나눕니다", 70, {"한국어 문장을 ", "나눕니다"}},
      {"좋아 ㅋㅋㅋ", 40, {"좋아 ", "ㅋㅋㅋ"}},
  };
  ExpectLines(scene, cases);
}

// A line may end inside a Japanese word, but not on its first character, nor start with its last one.
TEST_F(TextTest, JapaneseLeavesNoCharacterOfAWordOnItsOwn) {
  const LineCase cases[] = {
      {"ピッチフォーク", 60, {"ピッチ", "フォーク"}},
      {"値は4を上に", 40, {"値は4を", "上に"}},
      {"ずらしか、リロールか", 60, {"ずらしか、", "リロールか"}},
      {"ずらし1", 20, {"ずら", "し1"}},
  };
  ExpectLines(scene, cases, false);

  const std::tuple<std::u32string, std::size_t, bool, bool> breaks[] = {
      {U"ピッチフォーク", 6, true, true}, {U"ピッチフォーク", 3, true, false}, {U"ずらし", 1, true, true},
      {U"リロールか", 4, true, true},     {U"4を上に", 1, true, true},         {U"値は4を上に", 4, false, false},
      {U"ゲームをする", 3, false, false}, {U"一二", 1, false, false},          {U"アイ、ウ", 3, false, false},
  };
  for (const auto& [text, at, splits, strands] : breaks) {
    const JapaneseBreak parting = JapaneseBreakAt(text, at);
    EXPECT_EQ(parting.SplitsWord, splits) << Utf8::Encode(text) << " " << at;
    EXPECT_EQ(parting.StrandsCharacter, strands) << Utf8::Encode(text) << " " << at;
  }
}

// The last line of a paragraph takes a letter from the line before rather than hold one alone, unless that line would
// be left as short; a number keeps its measure word and its ordinal mark.
TEST_F(TextTest, ChineseAndJapaneseLeaveNoLetterAloneAtTheEndOfAParagraph) {
  const LineCase cases[] = {
      {"一二三四五六七。", 60, {"一二三四五", "六七。"}},
      {"一二三四五六七。\n八九", 60, {"一二三四五", "六七。\n", "八九"}},
      {"一二三四五、六", 60, {"一二三四", "五、六"}},
      {"一二、三", 30, {"一二、", "三"}},
      {"一二三四五", 20, {"一二", "三四", "五"}},
      {"あいうえおか防備。", 70, {"あいうえおか", "防備。"}},
      {"一二三四五 1 点。", 70, {"一二三四五 ", "1 点。"}},
      // Also with no space between, and "第" before a number keeps it: the chapter moves down whole.
      {"一二三四第3章に勝つ。", 55, {"一二三四", "第3章に", "勝つ。"}},
      {"一二三四五第 3 章。", 70, {"一二三四五", "第 3 章。"}},
  };
  ExpectLines(scene, cases);
}

// A short label shrinks, as far as it may, rather than part a word; if it may not, it keeps its size.
TEST_F(TextTest, AShortJapaneseLabelShrinksToKeepAWordWhole) {
  auto& label = scene.Add<Label>("<mspace=10>アップグレード", TextStyle{.MinSize = 18}).Sized({60, 0});
  EXPECT_THAT(LinesOf(label), ElementsAre("アップグ", "レード"));
  EXPECT_FLOAT_EQ(label.FittedSize(), 20);
  label.Style.MinSize = 10;
  label.Sized({60, 0});
  EXPECT_THAT(LinesOf(label), ElementsAre("アップグレード"));
  EXPECT_FLOAT_EQ(label.FittedSize(), 17);
}

TEST_F(TextTest, KeepsANobrRunOnOneLineUnlessItIsLongerThanALine) {
  const LineCase cases[] = {
      {"aa bb <nobr>cc -Dd</nobr> ee", 90, {"aa bb ", "cc -Dd ee"}},
      {"aa <nobr>bb cc dd ee</nobr>", 80, {"aa ", "bb cc dd ", "ee"}},
      {"一<nobr>二三</nobr>四", 20, {"一", "二三", "四"}},
      {"aa <nobr>bb-cc</nobr> <nobr>[dd ee]</nobr>", 70, {"aa ", "bb-cc ", "[dd ee]"}},
  };
  ExpectLines(scene, cases);
}

TEST_F(TextTest, ShrinksBeforeItCutsAWordOrOverflows) {
  auto& label = scene.Add<Label>("<mspace=10>abcdefghij").Sized({80, 100});
  EXPECT_TRUE(label.Overflows());
  label.Style.MinSize = 12;
  EXPECT_FALSE(label.Overflows());
  EXPECT_FLOAT_EQ(label.FittedSize(), 16);
  label.Sized({50, 10});
  EXPECT_TRUE(label.Overflows());
  EXPECT_FLOAT_EQ(label.FittedSize(), 12);
}

TEST_F(TextTest, AlignsWithinItsBox) {
  auto& label = scene.Add<Label>("<mspace=10>a<space=5>b", TextStyle{.Align = Align::BottomRight, .LineHeight = 1});
  EXPECT_EQ(label.Size(), (Vec2{25, 20}));
  label.Sized({100, 60});
  EXPECT_EQ(label.Layout().Characters.back().Cell, (Rect{{40, -30}, {50, -10}}));
}

TEST_F(TextTest, FallbackFollowsTheLanguageAndGapsAreReported) {
  auto& label = scene.Add<Label>("A骨");
  const auto face = [&](std::size_t i) { return label.Layout().Characters[i].Glyph.Face; };
  const std::pair before{face(0), face(1)};
  using enum FontGroup;
  stage.GetFonts().SetPriority({SimplifiedChinese, LatinCyrillic, TraditionalChinese, Japanese, Korean});
  EXPECT_EQ(face(0), before.first);
  EXPECT_NE(face(1), before.second);
  EXPECT_FALSE(label.HasMissingGlyphs());

  for (const char* text : {"\U00013000", "<sprite name=NoSuchIcon>"}) {
    label.SetText(text);
    EXPECT_TRUE(label.HasMissingGlyphs());
  }
}

}  // namespace
}  // namespace Trovane
