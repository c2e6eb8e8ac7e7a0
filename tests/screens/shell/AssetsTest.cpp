#include <cstdint>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "stage/draw/Pictures.h"
#include "stage/text/TextLayout.h"
#include "stage/text/Utf8.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

class AssetsTest : public PlayFixture {
 protected:
  template <class E>
  static void ExpectEveryMemberDrawn() {
    for (const E member : Members<E>()) {
      if (NameOf(member) == "None") continue;
      const Bitmap pixels = GetStage().Art().Get(PictureOf(member)).Rasterise(32);
      EXPECT_GT(std::ranges::count(pixels.Pixels, 255, &Bitmap::Pixel::A), 32) << PictureOf(member) << " is blank";
    }
  }

  static LocalizationUtils::Table TextsOf(const Locale& locale) {
    return LocalizationUtils::ReadTable(ResourceHolders::AssetFolder() / "text" / locale.Folder);
  }

  /// Calls `check` with every match of `pattern` in every text of every language, read as shown: without its tags.
  static void ForEachMatchInShownTexts(const std::regex& pattern, const auto& check) {
    static const std::regex tag("<[^>]*>");
    for (const Locale& locale : LocalizationUtils::AvailableLocales()) {
      for (const auto& [key, text] : TextsOf(locale)) {
        const std::string shown = std::regex_replace(text, tag, "");
        for (auto it = std::sregex_iterator(shown.begin(), shown.end(), pattern); it != std::sregex_iterator(); ++it) {
          check(locale, key, *it);
        }
      }
    }
  }
};

std::set<std::string> PlaceholdersIn(const std::string& text) {
  static const std::regex placeholder(R"(\[[#A-Za-z]\]|\{[^}]*\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

/// The emphasis tags and icons of a text; empty when a tag is left open or closed out of order.
std::optional<std::set<std::string>> MarkupOf(const std::string& text) {
  static const std::regex tag(R"(<(/?)(k|a|m|g|c|b|color|size)(=[^>]*)?>|<sprite name=(\w+)>)");
  std::set<std::string> found;
  std::vector<std::string> open;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
    const std::smatch& match = *it;
    if (match[4].matched) {
      found.insert("sprite " + match[4].str());
    } else if (match[1].length() == 0) {
      open.push_back(match[2].str());
      found.insert(match[2].str());
    } else if (open.empty() || open.back() != match[2].str()) {
      return std::nullopt;
    } else {
      open.pop_back();
    }
  }
  if (!open.empty()) return std::nullopt;
  return found;
}

TEST_F(AssetsTest, NothingFallsBackOnTheDefaultPicture) {
  ExpectEveryMemberDrawn<EntityName>();
  ExpectEveryMemberDrawn<ArtifactName>();
  ExpectEveryMemberDrawn<CommanderName>();
  ExpectEveryMemberDrawn<PilotName>();
  ExpectEveryMemberDrawn<RunModName>();
  ExpectEveryMemberDrawn<DifficultyName>();
  ExpectEveryMemberDrawn<ChallengeName>();
  EXPECT_THAT(GetStage().Art().Missing(), testing::IsEmpty());
}

TEST_F(AssetsTest, ATableIsFoundByItsNameAndAMissingOneIsLoggedAsEmpty) {
  EXPECT_TRUE(nlohmann::json::parse(ResourceHolders::Get("constellations")).is_object());
  EXPECT_EQ(ResourceHolders::Get("Nonsense"), "");
  EXPECT_THAT(std::exchange(Errors, {}), testing::ElementsAre("ResourceHolder of type Nonsense not found"));
}

TEST_F(AssetsTest, EveryLanguageHasTheKeysAndPlaceholdersOfEnglish) {
  const auto english = TextsOf(KnownLocales[0]);
  const auto locales = LocalizationUtils::AvailableLocales();
  ASSERT_GE(locales.size(), 2U);
  for (const Locale& locale : locales) {
    SCOPED_TRACE(locale.Code);
    auto texts = TextsOf(locale);
    for (const auto& [key, text] : english) {
      const auto translation = texts.extract(key);
      if (translation) {
        EXPECT_EQ(PlaceholdersIn(translation.mapped()), PlaceholdersIn(text)) << key;
      } else {
        ADD_FAILURE() << key << " is not translated";
      }
    }
    EXPECT_THAT(texts, testing::IsEmpty()) << "These have no English";
  }
}

// A tag left open colours the rest of the card, and a translation that drops one loses the emphasis or the icon.
TEST_F(AssetsTest, EveryTextClosesItsTagsAndATranslationKeepsTheTagsOfEnglish) {
  EXPECT_EQ(MarkupOf("<k>pair</k> gives <m>+1 mult</m> <sprite name=Mult>"),
            (std::set<std::string>{"k", "m", "sprite Mult"}));
  EXPECT_EQ(MarkupOf("<k>pair"), std::nullopt);
  EXPECT_EQ(MarkupOf("<k><a>1</k></a>"), std::nullopt);

  const auto english = TextsOf(KnownLocales[0]);
  for (const auto& [key, text] : english) EXPECT_TRUE(MarkupOf(text)) << key;
  for (const Locale& locale : LocalizationUtils::AvailableLocales()) {
    SCOPED_TRACE(locale.Code);
    for (const auto& [key, text] : TextsOf(locale)) {
      const auto markup = MarkupOf(text);
      EXPECT_TRUE(markup) << key;
      if (const auto source = english.find(key); markup && source != english.end()) {
        EXPECT_EQ(*markup, MarkupOf(source->second).value_or(std::set<std::string>{})) << key;
      }
    }
  }
}

// Each language is laid out with its own order of fonts, as the game shows it, in the regular and the bold weight.
TEST_F(AssetsTest, EveryTextOfEveryLanguageHasAGlyphForEachOfItsCharacters) {
  Fonts& fonts = GetStage().GetFonts();
  Pictures& pictures = GetStage().Art();
  for (const Locale& locale : LocalizationUtils::AvailableLocales()) {
    LocalizationUtils::SelectLocale(locale.Name);
    for (const auto& [key, raw] : TextsOf(locale)) {
      const std::string text = LocalizationUtils::LocalizeAndProcess(key);
      for (const bool isBold : {false, true}) {
        const TextStyle style{.Bold = isBold};
        if (!LayOutText(text, style, {400, 0}, fonts, pictures).HasMissingGlyphs) continue;
        for (const RichCharacter& character : ParseMarkup(text, style)) {
          if (!character.IconName.empty()) {
            EXPECT_TRUE(pictures.Exists(character.IconName))
                << locale.Code << " " << key << ": no icon " << character.IconName;
          } else if (character.Code != '\n' && character.Code != RichCharacter::Gap &&
                     fonts.Measure(character.Code, character.Format.IsBold).IsMissing) {
            ADD_FAILURE() << locale.Code << " " << key << ": no glyph for " << Utf8::Encode({&character.Code, 1})
                          << fmt::format(" (U+{:04X})", static_cast<std::uint32_t>(character.Code))
                          << (character.Format.IsBold ? " in bold" : "");
          }
        }
      }
    }
  }
}

// The texts write their own numbers with the marks that the game writes its numbers with, in every language.
TEST_F(AssetsTest, EveryLanguageWritesTheNumbersOfItsTextsWithItsOwnMarks) {
  // A mark between digits, and the digits after it: a group of three is a thousand, and fewer are decimals.
  static const std::regex mark("[0-9](,|\\.| |\u00a0|\u202f)([0-9]+)(e?)");
  ForEachMatchInShownTexts(mark, [](const Locale& locale, const std::string& key, const std::smatch& match) {
    const bool isThousand = match[2].length() == 3 && match[3].length() == 0;
    if (match[1] == " " && !isThousand) return;
    EXPECT_EQ(match[1].str(), isThousand ? locale.ThousandsMark : locale.DecimalMark)
        << locale.Code << " " << key << ": " << match.str();
  });
}

// A percent sign after a number or its placeholder is spaced in the texts as the game spaces the ones it writes.
TEST_F(AssetsTest, EveryLanguageSpacesThePercentSignsOfItsTextsAsItsNumbers) {
  static const std::regex percent("([0-9]|\\[#\\])( |\u00a0|\u202f)?%");
  ForEachMatchInShownTexts(percent, [](const Locale& locale, const std::string& key, const std::smatch& match) {
    EXPECT_EQ(match[2].str(), locale.SpacesPercent ? "\u00a0" : "") << locale.Code << " " << key << ": " << match.str();
  });
}

TEST_F(AssetsTest, EveryLanguageOfThePickerHasItsTexts) {
  for (const Locale& locale : KnownLocales) {
    EXPECT_TRUE(std::filesystem::is_directory(ResourceHolders::AssetFolder() / "text" / locale.Folder))
        << locale.Name << " has no folder " << locale.Folder;
  }
}

}  // namespace
}  // namespace Trovane
