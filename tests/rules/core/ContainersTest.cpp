/*
 * Checks the two associative containers of the rules code, one that keeps its entries in reusable
 * places and one that can be read from either side. Small hand-traced cases pin down iteration
 * order and refusals. A seeded random run compares the first container with std::map after each
 * step. Archive round trips show that loading replaces what the target held before.
 */
#include <map>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/core/ArtifactName.h"
#include "rules/core/BiDictionary.h"
#include "rules/core/CloneableDict.h"
#include "rules/core/Random.h"

namespace Trovane {
namespace {

// Joins the keys in the dictionary's own iteration order, so a comparison checks where entries sit
// as well as which are there.
std::string KeysOf(const CloneableDict<unsigned char, int>& dict) {
  std::string keys;
  for (const char key : dict | std::views::keys) keys += key;
  return keys;
}

// Removing a and then c leaves two gaps, and the later one is filled first: x goes where c was, y
// where a was, and z at the end. The copy was taken with the gaps open but does not inherit them,
// so its x lands after d.
TEST(CloneableDictTest, ANewEntryTakesThePlaceLastFreed) {
  CloneableDict<unsigned char, int> dict;
  for (const char key : std::string("abcd")) dict.Add(key, 0);
  dict.Remove('a');
  dict.Remove('c');
  auto copy = dict;
  for (const char key : std::string("xyz")) dict.Add(key, 0);
  copy.Add('x', 0);

  EXPECT_EQ(KeysOf(dict), "ybxdz");
  EXPECT_EQ(KeysOf(copy), "bdx");
  EXPECT_THROW(dict.Add('b', 1), std::invalid_argument);
  EXPECT_THROW(dict.At('a'), std::out_of_range);

  // The order survives the archive, and the target's own b, d and x are replaced, not merged.
  Archive::Decode(Archive::Encode(dict), copy);
  EXPECT_EQ(KeysOf(copy), "ybxdz");
}

/// Draws keys from 60 numbers, and checks the map against a standard one as it grows, shrinks and is copied.
template <class Key>
void ExpectAgreementWithAStandardMap(auto keyOf) {
  constexpr int KeyCount = 60;
  CloneableDict<Key, int> dict;
  std::map<Key, int> expected;
  Random random(1);
  for (int step = 0; step < 1000; ++step) {
    const Key key = keyOf(random.Next(KeyCount));
    if (random.Next(3) == 0) {
      ASSERT_EQ(dict.Remove(key), expected.erase(key) == 1);
    } else {
      dict.Set(key, step);
      expected[key] = step;
    }
    // At steps 299, 599 and 899 the run goes on from a copy, so later changes also test a copy's
    // bookkeeping.
    if (step % 300 == 299) dict = CloneableDict(dict);
    ASSERT_EQ(dict.size(), expected.size());
    for (const auto& [known, value] : expected) ASSERT_EQ(dict.At(known), value);
    for (int number = 0; number < KeyCount; ++number) {
      ASSERT_EQ(dict.ContainsKey(keyOf(number)), expected.contains(keyOf(number)));
    }
  }
}

TEST(CloneableDictTest, AgreesWithAStandardMapAsItGrowsAndShrinks) {
  ExpectAgreementWithAStandardMap<int>([](int number) { return number; });
}

// Such a map finds a member by its number, and any other number, as a damaged save might hold, by a search.
TEST(CloneableDictTest, AgreesWithAStandardMapOnNamedKeysAndNumbersPastTheLastName) {
  const std::span<const ArtifactName> names = Members<ArtifactName>();
  const auto pastTheLast = static_cast<int>(std::ranges::max(names)) + 1;
  ExpectAgreementWithAStandardMap<ArtifactName>([&](int number) {
    // Numbers 50 to 59 become values from 51 to 60 above the highest member, so both ways of
    // lookup mix in one map.
    return number < 50 ? names[static_cast<std::size_t>(number)] : static_cast<ArtifactName>(pastTheLast + number);
  });
}

TEST(BiDictionaryTest, BothDirectionsStayInStep) {
  BiDictionary<unsigned char, int> map;
  // Set must drop the old reverse entry for 1. The two refused Adds must leave both sides as they
  // were, with 2 still leading to a.
  map.Add('a', 1);
  map.Set('a', 2);
  EXPECT_FALSE(map.Reverse().ContainsKey(1));

  EXPECT_THROW(map.Add('b', 2), std::invalid_argument);
  EXPECT_THROW(map.Add('a', 3), std::invalid_argument);
  EXPECT_EQ(map.size(), 1U);
  EXPECT_EQ(map.Reverse().At(2), 'a');

  EXPECT_TRUE(map.Remove('a'));
  EXPECT_FALSE(map.Remove('a'));
  EXPECT_TRUE(map.Reverse().empty());
}

// The data is encoded as a plain vector of pairs, so the map's archive layout must stay the same
// as that vector's. A repeated value is refused as well as a repeated key, since either would make
// one direction ambiguous.
TEST(BiDictionaryTest, LoadingRebuildsTheReverseAndRefusesRepeats) {
  using Entries = std::vector<std::pair<unsigned char, int>>;
  BiDictionary<unsigned char, int> map;
  map.Add('z', 9);
  Archive::Decode(Archive::Encode(Entries{{'a', 1}, {'b', 2}}), map);
  EXPECT_EQ(map.Reverse().At(2), 'b');
  EXPECT_FALSE(map.Reverse().ContainsKey(9));

  EXPECT_THROW(Archive::Decode(Archive::Encode(Entries{{'a', 1}, {'b', 1}}), map), ArchiveError);
  EXPECT_THROW(Archive::Decode(Archive::Encode(Entries{{'a', 1}, {'a', 2}}), map), ArchiveError);
}

}  // namespace
}  // namespace Trovane
