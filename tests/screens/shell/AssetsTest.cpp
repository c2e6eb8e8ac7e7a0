#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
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
    return LocalizationUtils::ReadTable(ResourceHolders::AssetFolder() / "text" / locale.Code);
  }
};

std::set<std::string> PlaceholdersIn(const std::string& text) {
  static const std::regex placeholder(R"(\[[#A-Za-z]\]|\{[^}]*\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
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

}  // namespace
}  // namespace Trovane
