/*
 * Covers how text is fitted to the selected language: emphasis on Latin runs, number marks, spaces
 * that may not break, fonts and cached strings. The first tests call the text functions directly;
 * the others run on PlayFixture, where SelectLocale changes the language for labels and formatting
 * calls that follow. The last tests put faulty labels on a scene and check that FindBlemishes
 * describes them. Locales are selected by their full display name, such as "German (de)", but
 * looked up in KnownLocales by code.
 */
#include <array>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "rules/core/DataManager.h"
#include "rules/core/saves/SaveManager.h"
#include "screens/common/FontFallbackOrder.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/LocalizedLabel.h"
#include "screens/common/Punctuation.h"
#include "screens/presentation/score/BigCounter.h"
#include "stage/Panel.h"
#include "stage/text/TextLayout.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

using LocalizationUtilsTest = PlayFixture;

// A run takes its signs and placeholders with it, so 10% and [X]x are each wrapped as one. A space
// is added only between a run and an ideograph, and it goes inside a tag that encloses the run.
// Text that already sits in a size tag gets the bold weight without the larger size, as XP does.
TEST(EmphasisTest, SetsLatinRunsApart) {
  // « and » stand for the tags of a large bold run.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"{name}", "{name}"},
      {"获得10%倍率", "获得 «10%» 倍率"},
      {"获得+1.5。", "获得 «+1.5»。"},
      {"[#]点，共[X]x", "«[#]» 点，共 «[X]x»"},
      {"<k>2</k>", "<k>«2»</k>"},
      {"得<k>2</k>次", "得<k> «2» </k>次"},
      {"共\u202f3\r\n次", "共\u202f«3»\r\n次"},
      {"<SIZE=50%>有 XP</Size>和 3.", "<SIZE=50%>有 <font-weight=700>XP</font-weight> </Size>和 «3»."},
      // Punctuation, Latin signs and a space that is already there, even behind a tag, keep to the number.
      {"<k>1微调</k>、<c>1时砂</c>，0次", "<k>«1» 微调</k>、<c>«1» 时砂</c>，«0» 次"},
      {"一击 <k>KO</k>！（3）×2/5~6", "一击 <k>«KO»</k>！（«3»）×«2»/«5»~«6»"},
      {"第[#]幕-[X]，价值-1000的", "第 «[#]» 幕«-[X]»，价值«-1000» 的"},
      {"<sprite name=Budge><g>1微调", "<sprite name=Budge><g> «1» 微调"},
      // Korean spaces its own words, and a particle or a counter belongs to the number before it.
      {"보호막과 <a>50</a>을 3개, 원턴 KO! 챕터 [#]: 엔지-89",
       "보호막과 <a>«50»</a>을 «3»개, 원턴 «KO»! 챕터 «[#]»: 엔지«-89»"},
  };
  for (const auto& [text, marked] : cases) {
    // The expected text is written with short marks and expanded here, so a change of the emphasis
    // tags needs only this line.
    EXPECT_EQ(LocalizationUtils::WrapNumbersAndTextWithConditionalSpaces(text),
              Replaced(Replaced(marked, "«", "<size=120%><font-weight=700>"), "»", "</font-weight></size>"));
  }
}

TEST(NumberTest, EachLanguageWritesTheNumbersOfTheRulesWithItsOwnMarks) {
  constexpr std::size_t Count = 7;
  // These are the numbers as the rules write them. The last one mixes list commas, full stops and
  // a bracketed pair: a mark changes only when it stands between two digits, so "1, 2." stays
  // while "1,2" is converted.
  constexpr std::array<std::string_view, Count> english = {"1,015",   "100,019,490 X 1.0", "+0.5X", "12.3K", "-1,234.5",
                                                           "1.235e9", "1, 2. Lv.3 [1,2]."};
  const std::pair<std::string_view, std::array<std::string_view, Count>> cases[] = {
      {"fr",
       {"1\u202f015", "100\u202f019\u202f490 X 1,0", "+0,5X", "12,3K", "-1\u202f234,5", "1,235e9",
        "1, 2. Lv.3 [1\u202f2]."}},
      {"de", {"1.015", "100.019.490 X 1,0", "+0,5X", "12,3K", "-1.234,5", "1,235e9", "1, 2. Lv.3 [1.2]."}},
      // Spain marks the thousands of a number from five digits on.
      {"es", {"1015", "100.019.490 X 1,0", "+0,5X", "12,3K", "-1234,5", "1,235e9", "1, 2. Lv.3 [1.2]."}},
      {"pt-BR", {"1.015", "100.019.490 X 1,0", "+0,5X", "12,3K", "-1.234,5", "1,235e9", "1, 2. Lv.3 [1.2]."}},
      {"ru",
       {"1\u00a0015", "100\u00a0019\u00a0490 X 1,0", "+0,5X", "12,3K", "-1\u00a0234,5", "1,235e9",
        "1, 2. Lv.3 [1\u00a02]."}},
      {"en", english},
      {"es-419", english},
      {"ja", english},
      {"ko", english},
      {"zh-Hans", english},
      {"zh-TW", english},
  };
  // The table must have as many rows as there are locales, and the loop checks that each code is
  // known, so a new locale fails here until it gets a row.
  EXPECT_EQ(std::size(cases), std::size(KnownLocales));
  for (const auto& [code, expected] : cases) {
    const auto locale = std::ranges::find(KnownLocales, code, &Locale::Code);
    // This must be an ASSERT, because the next line dereferences the iterator.
    ASSERT_NE(locale, std::end(KnownLocales)) << code;
    for (std::size_t i = 0; i < Count; ++i) EXPECT_EQ(LocalNumber(english[i], *locale), expected[i]) << code;
  }
  // The loop above has already asserted that "es" is found, so it can be dereferenced at once.
  const Locale& spain = *std::ranges::find(KnownLocales, "es", &Locale::Code);
  // Only a number of four whole digits loses its mark: 9,999 becomes 9999, while 10,000 becomes
  // 10.000. Other groupings, even 12,3456 or 1,2,3, keep their marks and only change them to dots.
  const std::pair<std::string_view, std::string_view> spanish[] = {
      {"9,999 and 10,000", "9999 and 10.000"}, {"1,234,567", "1.234.567"}, {"12,3456", "12.3456"}, {"1,2,3", "1.2.3"}};
  for (const auto& [number, expected] : spanish) EXPECT_EQ(LocalNumber(number, spain), expected);
}

// The plain space after a number becomes U+00A0, which does not allow a line break. Tags between
// the number and its word are looked through, and [#] and [X] count as numbers while [name] does
// not.
TEST(NumberTest, FrenchHoldsANumberOnTheLineOfTheWordAfterIt) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Gagnez 1 poussée", "Gagnez 1\u00a0poussée"},
      {"<g>[#] poussées</g> et [X] <k>dés</k>", "<g>[#]\u00a0poussées</g> et [X]\u00a0<k>dés</k>"},
      {"<k>2</k> étoiles, 3 Ж", "<k>2</k>\u00a0étoiles, 3\u00a0Ж"},
      // Only a number before a word: marks, numbers, signs, words and other placeholders break as before.
      {"chapitre 5 : 2 + 3 = 5 × [name] est", "chapitre 5 : 2 + 3 = 5 × [name] est"},
      {"1 ", "1 "},
  };
  for (const auto& [text, kept] : cases) EXPECT_EQ(LocalizationUtils::KeepNumbersWithTheirWords(text), kept);
}

// The letter is held to whatever comes next, be it a word, a number, a placeholder or a tag. Two
// lone letters in a row form a chain: in "и в конце" both spaces become U+00A0, so all three stay
// on one line.
TEST(NumberTest, RussianHoldsALoneLetterOnTheLineOfTheWordAfterIt) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"получите +1 к множителю", "получите +1 к\u00a0множителю"},
      {"В начале хода и в <k>конце</k>", "В\u00a0начале хода и\u00a0в\u00a0<k>конце</k>"},
      {"с 2 щитами, у [X], о +5", "с\u00a02 щитами, у\u00a0[X], о\u00a0+5"},
      // Only a word of one letter: longer words, a letter ending a word or a number, and a letter at the end stay.
      {"из множителя, 3D к, 3к а", "из множителя, 3D к, 3к а"},
      {"<g>к</g> атаке", "<g>к</g>\u00a0атаке"},
  };
  for (const auto& [text, kept] : cases) EXPECT_EQ(LocalizationUtils::KeepLettersWithTheirWords(text), kept);
}

TEST_F(LocalizationUtilsTest, NumbersFilledInOrCountedAreWrittenAsTheLanguageWritesThem) {
  LocalizationUtils::SelectLocale("German (de)");
  // The number is formatted before it is filled into the sentence, so this checks that FormatScore
  // already uses the German marks.
  EXPECT_THAT(LocalizeMisc("NextTarget", FormatScore(BigValue(1015.0))), testing::HasSubstr("1.015"));
  EXPECT_EQ(FormatMult(BigValue(100019490.0)), "100.019.490,0");
  // 12345 is shortened to 12.3K first, and its decimal point then becomes a comma.
  EXPECT_EQ(FormatBadge(BigValue(12345.0), false), "12,3K");
  EXPECT_EQ(Percent(0.5), "0,5\u00a0%");
  LocalizationUtils::SelectLocale("Francais (fr)");
  EXPECT_EQ(Percent(2.5), "2,5\u00a0%");
  // A bare number passed as an argument takes the place of [#] and is written with the French
  // comma.
  EXPECT_EQ(LocalizeMisc("TurnsLeft", 1.5), Replaced(LocalizeMisc("TurnsLeft"), "[#]", "1,5"));
  // The French text must already hold its number to the next word, so no plain space may follow
  // the placeholder.
  EXPECT_THAT(LocalizeMisc("TurnsLeft"), testing::Not(testing::HasSubstr("[#] ")));
  LocalizationUtils::SelectLocale("English (en)");
  // The same formatter now gives English marks, so it follows the language selected at the time of
  // the call.
  EXPECT_EQ(FormatMult(BigValue(1015.0)), "1,015.0");
}

TEST_F(LocalizationUtilsTest, LabelsFollowTheLanguageAndNothingStaysCached) {
  // The reference is kept through both changes of language: the label has to renew its own text
  // without being added again.
  const auto& label = GetStage().Load().Add<LocalizedLabel>("MenuOptions_Misc");
  EXPECT_EQ(label.Text(), "Options");
  LocalizationUtils::SelectLocale("Simplified Chinese (zh)");
  EXPECT_EQ(label.Text(), "设置");
  // The studio's name is Latin text inside a Chinese locale, so it gets the emphasis tags. In
  // English the same key must come back plain, which a string cached from the Chinese pass would
  // not.
  EXPECT_THAT(LocalizeMisc("StudioLogo"), testing::HasSubstr("<font-weight=700>"));
  LocalizationUtils::SelectLocale("English (en)");
  EXPECT_EQ(LocalizeMisc("StudioLogo"), "TROVANE");
}

TEST_F(LocalizationUtilsTest, APercentSignIsSpacedAsTheLanguageWritesIt) {
  // The spaced forms use U+00A0, so the sign cannot fall onto the next line without its number.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"English (en)", "100%"},
      {"Francais (fr)", "100\u00a0%"},
      {"German (de)", "100\u00a0%"},
      {"Espagnol (es)", "100\u00a0%"},
      {"Espagnol (la)", "100%"},
      {"Russian (ru)", "100\u00a0%"},
      {"Portuguese (Brazil) (pt-BR)", "100%"},
      {"Japanese (ja)", "100%"},
  };
  for (const auto& [name, shown] : cases) {
    LocalizationUtils::SelectLocale(name);
    EXPECT_EQ(Percent(100), shown) << name;
  }
  LocalizationUtils::SelectLocale("Francais (fr)");
  // A minus sign stays against the digits; only the percent sign is set apart.
  EXPECT_EQ(Percent(-5), "-5\u00a0%");
}

// "骨" is drawn differently in Chinese and in Japanese: the language decides whose font draws it.
TEST_F(LocalizationUtilsTest, TheLanguageOrdersTheFontsThatStandInForTheTypeface) {
  const auto& label = GetStage().Load().Add<Label>("骨");
  // The layout is read again on each call, since a change of language can give the same character
  // another face.
  const auto face = [&] { return label.Layout().Characters[0].Glyph.Face; };
  const int japanese = face();
  LocalizationUtils::SelectLocale("Simplified Chinese (zh)");
  const int chinese = face();
  EXPECT_NE(chinese, japanese);
  LocalizationUtils::SelectLocale("English (en)");
  EXPECT_EQ(face(), japanese);
}

// Play draws Latin and Cyrillic in every language; the ideograph is drawn in the form of the language's own region.
TEST_F(LocalizationUtilsTest, EachLanguageOpensTheFaceOfItsOwnRegion) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"ja", "Noto Sans CJK JP"}, {"zh-Hans", "Noto Sans CJK SC"}, {"zh-TW", "Noto Sans CJK TC"},
      {"ko", "Noto Sans CJK KR"}, {"fr", "Noto Sans CJK JP"},      {"ru", "Noto Sans CJK JP"},
  };
  Fonts& fonts = GetStage().GetFonts();
  for (const auto& [code, family] : cases) {
    // The order is applied to the fonts directly, so the selected language of the game plays no
    // part in this test.
    FontFallbackOrder::Apply(fonts, code);
    for (const bool isBold : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", code, isBold ? "bold" : "regular"));
      EXPECT_EQ(fonts.FamilyName(fonts.Measure(U'骨', isBold).Face), family);
      for (const char32_t letter : {U'A', U'é', U'Ж', U'ё'}) {
        EXPECT_EQ(fonts.FamilyName(fonts.Measure(letter, isBold).Face), "Play");
      }
    }
  }

  // Returns the bitmap's width followed by the alpha of each pixel, so two drawings are equal only
  // if both shape and width agree. Each call applies its own font order first and does not depend
  // on the call before it.
  const auto drawn = [&](std::string_view code) {
    FontFallbackOrder::Apply(fonts, code);
    const int face = fonts.Measure(U'骨', false).Face;
    const Bitmap pixels = fonts.Rasterise({.Code = U'骨', .Face = face, .Size = 40}, 40, 1).Pixels;
    std::vector<int> coverage{pixels.Width};
    for (const Bitmap::Pixel& pixel : pixels.Pixels) coverage.push_back(pixel.A);
    return coverage;
  };
  // Family names alone would not show that the drawn shapes differ, so the pixels are compared
  // too.
  EXPECT_NE(drawn("ja"), drawn("zh-Hans"));
  // Drawing the same language twice must give the same pixels, or the difference found above would
  // prove nothing.
  EXPECT_EQ(drawn("zh-Hans"), drawn("zh-Hans"));
}

TEST_F(LocalizationUtilsTest, ASavedLanguageThatNamesNoLocaleLeavesPlainEnglish) {
  // The saved text has to match a locale's full name exactly: a different capital or the bare code
  // "ko" is not enough, even though that code exists.
  for (const char* name : {"Chinese (Traditional) (zh-Hant)", "korean (ko)", "ko", ""}) {
    DataManager::SettingsData().Language = name;
    // The name has to be saved before the restart, which chooses the language from the settings
    // again.
    SaveManager::SaveGame();
    Restart();
    EXPECT_EQ(LocalizationUtils::SelectedLocale().Code, "en") << name;
    EXPECT_EQ(LocalizeMisc("MenuOptions"), "Options") << name;
  }
}

TEST_F(LocalizationUtilsTest, AnUnknownKeyIsLoggedOnceAndReportedAsABlemish) {
  GetStage().Load().Add<LocalizedLabel>("Nonsense");
  EXPECT_THAT(FindBlemishes(), testing::ElementsAre("raw text: No Localization (Nonsense)"));
  // This second lookup of the key returns the message as text but adds no second entry to Errors,
  // as the next check shows.
  EXPECT_EQ(Localize("Nonsense"), "Translation returned null for key: Nonsense in language: en");
  EXPECT_THAT(std::exchange(Errors, {}),
              testing::ElementsAre("Localization string null for key: Nonsense in language: en"));
}

TEST_F(LocalizationUtilsTest, TextOverTextAndTextShrunkTooSmallAreBlemishes) {
  Scene& scene = GetStage().Load();
  scene.Add<Label>("Behind");
  // The panel lies between the two labels in drawing order and starts out transparent, so it hides
  // nothing yet.
  auto& cover = scene.Add<Panel>(Color::Black).Sized({200, 60}).Faded(0);
  auto& front = scene.Add<Label>("Before").At({30, 5});
  EXPECT_THAT(FindBlemishes(), testing::ElementsAre("overlap: Behind | Before"));
  // Once opaque, the panel hides the label behind it, and text that cannot be seen cannot clash.
  cover.Alpha = 1;
  EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
  cover.Alpha = 0;
  // With the panel transparent again, only the distance of 40 keeps the two labels apart.
  front.At({0, 40});
  EXPECT_THAT(FindBlemishes(), testing::IsEmpty());

  auto& squeezed = scene.Add<Label>("Squeezed", TextStyle{.MinSize = 10}).Sized({60, 30}).At({0, -200});
  // Only the start of the message is compared, which leaves the exact size that the text shrinks
  // to open.
  EXPECT_THAT(FindBlemishes(), testing::ElementsAre(testing::StartsWith("shrunk to 1")));
  squeezed.Sized({120, 30});
  EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
}

TEST_F(LocalizationUtilsTest, BadSpacingAndWordsInPiecesAreBlemishes) {
  Scene& scene = GetStage().Load();
  // Each row is text, width and expected report, where an empty report means none. The mspace tag
  // gives each character a width of 10, so line breaks can be worked out: a width of 15 holds one
  // character and splits アイ, and 30 holds 一二、 and leaves 三 alone.
  const std::tuple<std::string, float, std::string> cases[] = {
      {"two  spaces", 0, "doubled space: two  spaces"},
      {"a gap   that is meant", 0, ""},
      {"1、 2", 0, "space beside a full-width mark: 1、 2"},
      {"KO ！", 0, "space beside a full-width mark: KO ！"},
      {"per level !", 0, "space before a mark: per level !"},
      {"par niveau\u00a0!", 0, ""},
      {"+0.5X 1,015 1.235e9", 0, ""},
      {"<mspace=10>ピッチフォーク", 60, ""},
      {"<mspace=10>アイ", 15, "one character of a word on a line: アイ"},
      {"<mspace=10>一二、三", 30, "one character alone on the last line: 一二、三"},
      {"<mspace=10>一二三四五六七。", 60, ""},
      {"<mspace=10>没有特殊效果。\n了。", 150, ""},
  };
  for (const auto& [text, width, blemish] : cases) {
    auto& label = scene.Add<Label>(text).Sized({width, 0});
    const std::vector<std::string> expected = blemish.empty() ? std::vector<std::string>{} : std::vector{blemish};
    EXPECT_EQ(FindBlemishes(), expected) << text;
    label.Destroy();
    // The rows share one scene, so the old label has to be gone before the next check, or it would
    // be reported again.
    Step();
  }
  LocalizationUtils::SelectLocale("Korean (ko)");
  auto& korean = scene.Add<Label>("원턴 KO !");
  EXPECT_THAT(FindBlemishes(), testing::ElementsAre("space before a mark: 원턴 KO !"));
  korean.Destroy();
  Step();
  // A number written the English way, where the language writes its marks otherwise.
  const std::tuple<std::string_view, std::string_view, bool> numbers[] = {
      {"German (de)", "+0.5X", true},
      {"German (de)", "1,015 Punkte", true},
      {"German (de)", "1.015 / 1,235e9", false},
      {"German (de)", "1.235e9", true},
      {"Francais (fr)", "1.015", true},
      {"Francais (fr)", "1,5 et 1\u202f015, 2", false},
      {"Espagnol (la)", "1,015.5", false},
      {"Russian (ru)", "1,015", true},
  };
  for (const auto& [language, text, isEnglish] : numbers) {
    // The language is selected before the label is added, since the check judges a number by the
    // current language.
    LocalizationUtils::SelectLocale(language);
    auto& label = scene.Add<Label>(std::string(text));
    EXPECT_EQ(FindBlemishes(), isEnglish ? std::vector{"number written the English way: " + std::string(text)}
                                         : std::vector<std::string>{})
        << language << " " << text;
    label.Destroy();
    Step();
  }
}

TEST_F(LocalizationUtilsTest, ABadgeWithTextOverItsBorderOrUnderItsCardIsABlemish) {
  Scene& scene = GetStage().Load();
  Node& card = scene.Add<Panel>(Color::Black).Sized({100, 100});
  Node& badge = card.Add<Panel>(PanelStyle{.Fill = Color::White, .Border = 2}).Named("LevelBadge").Sized({40, 25});
  // A height of 25 less two borders of 2 leaves 21 for text of size 15, about 3 on each side. The
  // shift of 8 below therefore pushes it over the border.
  Label& level = badge.Add<Label>("Lv2", TextStyle{.Size = 15});
  EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
  level.At({0, -8});
  EXPECT_THAT(FindBlemishes(), testing::ElementsAre("text over a badge's border: Lv2"));
  // The text goes back to the middle so that the next check can report only the covered badge.
  level.At({0, 0});
  // Added to the card after the badge, this panel is drawn over it. It has a border and no fill of
  // its own, and still counts as covering the badge.
  card.Add<Panel>(PanelStyle{.Border = 3, .BorderColor = Color::White}).Sized({100, 100});
  EXPECT_THAT(FindBlemishes(), testing::ElementsAre("badge under another panel: LevelBadge"));
}

}  // namespace
}  // namespace Trovane
