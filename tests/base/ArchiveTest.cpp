#include <algorithm>

#include <gmock/gmock.h>

#include "base/Archive.h"

namespace Trovane {
namespace {

TROVANE_ENUM(Suit, Spades = 4, Clubs, Joker = -1, Hearts, )

struct Hand {
  Suit Trumps = Suit::Hearts;
  std::variant<int, float, std::string> Bid;
  std::optional<std::array<std::int64_t, 2>> Range;
  std::map<Suit, double> Odds;
  std::vector<Hand> Splits;

  void Serialize(Archive& archive) { archive(Trumps, Bid, Range, Odds, Splits); }
  bool operator==(const Hand&) const = default;
};

const Hand Sample{Suit::Joker, 7.0F, {{INT64_MIN, INT64_MAX}}, {{Suit::Clubs, 0.1}}, {{.Bid = "pass"}, {.Bid = -7}}};

TEST(Enum, KnowsItsMembersInOrderOfNumber) {
  EXPECT_THAT(Members<Suit>(), testing::ElementsAre(Suit::Joker, Suit::Hearts, Suit::Spades, Suit::Clubs));
  EXPECT_EQ(MemberCount<Suit>, 4U);
  EXPECT_EQ(fmt::format("{}", Suit::Clubs), "Clubs");
  EXPECT_EQ(ParseEnum<Suit>("Joker"), Suit::Joker);
  EXPECT_EQ(ParseEnum<Suit>("Joke"), std::nullopt);
  EXPECT_FALSE(IsMember(static_cast<Suit>(2)));
}

TEST(Archive, ReadsBackWhatItWrote) {
  Hand read{.Splits = {{}}};
  Archive::Decode(Archive::Encode(Sample), read);
  EXPECT_EQ(read, Sample);
}

TEST(Archive, RefusesDamagedData) {
  const std::string whole = Archive::Encode(Sample);
  std::vector<std::string> damaged{whole + '\0', Archive::Encode(Hand{.Trumps = static_cast<Suit>(2)})};
  for (std::size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));

  std::string deep;
  const std::string empty = Archive::Encode(Hand{});
  const std::string upToSplits = empty.substr(0, empty.size() - 1);
  for (int level = 0; level < 100'000; ++level) deep += upToSplits + '\1';
  damaged.push_back(deep + empty);
  damaged.push_back(upToSplits + "\xff\xff\xff\xff\x7f");

  for (const std::string& bytes : damaged) {
    Hand read;
    EXPECT_THROW(Archive::Decode(bytes, read), ArchiveError) << bytes.size() << " bytes";
  }
}

/// Names that recur, some of them the same text in another place, or a shorter text in the same place.
struct Names {
  std::vector<std::string_view> Listed;

  void Serialize(Archive& archive) {
    std::size_t count = archive.Length(Listed.size());
    if (archive.IsReading()) Listed.resize(count);
    for (std::string_view& name : Listed) archive.Symbol(name);
  }
};

TEST(Archive, NumbersEachTextOnceWhereverItLies) {
  constexpr int Count = 300;
  std::vector<std::string> texts;
  texts.reserve(Count);
  for (int number = 0; number < Count; ++number) texts.push_back(fmt::format("Name{}", number));
  const std::vector<std::string> copies = texts;
  Names names;
  for (std::size_t round = 0; round < 3; ++round) {
    for (std::size_t index = 0; index < texts.size(); index += round + 1) {
      names.Listed.emplace_back(texts[index]);
      names.Listed.emplace_back(copies[index]);
      names.Listed.push_back(std::string_view(texts[index]).substr(0, 5));
    }
  }

  // Each text is spelled out the first time, and named by its number after that.
  Archive expected = Archive::Writer();
  std::size_t count = expected.Length(names.Listed.size());
  std::vector<std::string_view> seen;
  for (std::size_t index = 0; index < count; ++index) {
    const std::string_view name = names.Listed[index];
    const auto first = std::ranges::find(seen, name);
    expected.Length(static_cast<std::size_t>(first - seen.begin()));
    if (first != seen.end()) continue;
    seen.push_back(name);
    std::string text(name);
    expected(text);
  }
  EXPECT_EQ(Archive::Encode(names), std::move(expected).Bytes());

  Names read;
  const std::string bytes = Archive::Encode(names);
  Archive::Decode(bytes, read);
  EXPECT_TRUE(std::ranges::equal(read.Listed, names.Listed));
}

}  // namespace
}  // namespace Trovane
