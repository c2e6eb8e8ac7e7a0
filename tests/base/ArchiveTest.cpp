/*
 * Checks that an archive reads back what it writes, refuses damaged bytes, spells out a recurring
 * text once, and gives equal digests exactly where the bytes are equal. One Serialize per type
 * describes its fields for every use of the archive. Most tests start from Sample, and Variants
 * alters it field by field. The last two tests pass a DigestMemo from call to call and compare the
 * results with digests made without one.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "base/Archive.h"

namespace Trovane {
namespace {

// Numbers run on from the member before, so Clubs is 5 and Hearts is 0. Declaration order thus
// differs from number order, and 2 lies in a gap.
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
  // Starts with one split, so a reader that added to the old contents instead of replacing them
  // would fail the comparison.
  Hand read{.Splits = {{}}};
  Archive::Decode(Archive::Encode(Sample), read);
  EXPECT_EQ(read, Sample);
}

TEST(Archive, RefusesDamagedData) {
  const std::string whole = Archive::Encode(Sample);
  // One byte too many and a number that is no Suit; the loop then adds every shorter prefix, down
  // to the empty one.
  std::vector<std::string> damaged{whole + '\0', Archive::Encode(Hand{.Trumps = static_cast<Suit>(2)})};
  for (std::size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));

  std::string deep;
  const std::string empty = Archive::Encode(Hand{});
  // The last byte is the count of Splits, the field written last. With a 1 in its place the next
  // hand becomes its only split, so `deep + empty` is complete but 100,000 levels deep, and has to
  // be refused for its depth.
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
    // When reading, Length returns the stored count, and the list needs that size before the loop
    // can fill it.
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
    // The rounds take every index, every second and every third: 300 + 150 + 100, at three names
    // each, make 1650 entries of only 300 texts. Cutting "Name123" to five characters gives
    // "Name1" at the same address, so an address alone does not identify a text.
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
    // A new text gets the next free number, `seen.size()`, and its spelling follows. Name0, Name0,
    // Name1 are written as 0 with the text, 0, 1 with the text.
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

/// Hands that differ from the sample in one field of each kind, and two that are written alike but made apart.
std::vector<Hand> Variants() {
  std::vector<Hand> hands(14, Sample);
  hands[1].Trumps = Suit::Clubs;
  // The same amount as the sample's 7.0F but held as an int, so the type of the bid has to count
  // too.
  hands[2].Bid = 7;
  hands[3].Bid = 7.5F;
  hands[4].Bid = -0.0F;
  hands[5].Range.reset();
  hands[6].Range->back() = 0;
  hands[7].Odds = {{Suit::Spades, 0.1}};
  hands[8].Odds.begin()->second = 0.2;
  hands[9].Splits.pop_back();
  hands[10].Splits.front().Bid = "pasS";
  hands[11].Splits.front().Bid = "pass pass";
  hands[12].Splits.back().Splits = {Hand{}};
  hands[13] = Hand(Sample);
  return hands;
}

TEST(Archive, DigestsAlikeExactlyWhatItWouldWriteAlike) {
  const std::vector<Hand> hands = Variants();
  for (std::size_t first = 0; first < hands.size(); ++first) {
    // Every hand meets every hand, itself included, so both a missed difference and one that is
    // not in the bytes would show.
    for (std::size_t second = 0; second < hands.size(); ++second) {
      const bool written = Archive::Encode(hands[first]) == Archive::Encode(hands[second]);
      EXPECT_EQ(Archive::Digest(hands[first]) == Archive::Digest(hands[second]), written) << first << ", " << second;
    }
  }
  // The same on every machine.
  EXPECT_EQ(Archive::Digest(Sample), 0x7D5F8F550F302E48U);
}

/// Hands shared between tables, which a digest may remember by the place where each lies.
struct Table {
  std::vector<std::string_view> Seats;
  std::vector<std::shared_ptr<const Hand>> Hands;

  // Only written: a table is never read back.
  void Serialize(Archive& archive) {
    archive.Length(Seats.size());
    for (std::string_view& seat : Seats) archive.Symbol(seat);
    archive.Length(Hands.size());
    // Hand's Serialize also serves reading and so is not const; writing or digesting through it
    // needs the cast.
    for (const auto& hand : Hands) archive.Shared(hand, [&] { archive(const_cast<Hand&>(*hand)); });
  }
};

TEST(Archive, DigestsASharedPartAlikeWithOrWithoutAMemo) {
  const auto sample = std::make_shared<const Hand>(Sample);
  const auto other = std::make_shared<const Hand>(Hand{.Bid = "Joker"});
  const Table table{{"Joker", "Clubs", "Joker"}, {sample, other, sample}};
  // Its first hand equals `sample` but lies elsewhere, so the memo grows from two entries to three
  // while the digest stays the same.
  const Table again{{"Joker", "Clubs", "Joker"}, {std::make_shared<const Hand>(Sample), other, sample}};
  const Table swapped{{"Joker", "Clubs", "Joker"}, {other, sample, sample}};

  DigestMemo memo;
  const std::uint64_t digest = Archive::Digest(table);
  EXPECT_EQ(Archive::Digest(table, &memo), digest);
  EXPECT_EQ(memo.size(), 2U);
  EXPECT_EQ(Archive::Digest(table, &memo), digest);
  EXPECT_EQ(Archive::Digest(again, &memo), digest);
  EXPECT_EQ(memo.size(), 3U);
  EXPECT_NE(Archive::Digest(swapped, &memo), digest);
  EXPECT_EQ(Archive::Digest(swapped, &memo), Archive::Digest(swapped));

  // A writer writes a shared part in full, each time.
  const Table twice{{}, {sample, sample}};
  EXPECT_TRUE(Archive::Encode(twice).ends_with(Archive::Encode(Sample) + Archive::Encode(Sample)));
}

TEST(Archive, ForgetsNoPartThatItRemembers) {
  DigestMemo memo;
  Table table{{}, {std::make_shared<const Hand>(Sample)}};
  const std::uint64_t before = Archive::Digest(table, &memo);
  const std::weak_ptr<const Hand> remembered = table.Hands.front();
  const void* place = table.Hands.front().get();

  // Its owner lets it go, and a part of the same size comes along: it cannot take the remembered part's place.
  table.Hands = {};
  // The table has let go of the hand, so the memo has to be what keeps it alive. Were it freed, a
  // new hand could get its address and be taken for the remembered one, which is what the loop
  // tries to provoke.
  ASSERT_FALSE(remembered.expired());
  for (int attempt = 0; attempt < 100; ++attempt) {
    table.Hands.push_back(std::make_shared<const Hand>(Hand{.Trumps = Suit::Spades}));
    EXPECT_NE(table.Hands.back().get(), place);
  }
  EXPECT_NE(Archive::Digest(table, &memo), before);
  EXPECT_EQ(Archive::Digest(table, &memo), Archive::Digest(table));
}

}  // namespace
}  // namespace Trovane
