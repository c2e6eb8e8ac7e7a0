/*
 * Makes sure that failed test messages show enum members by name, inside containers too, and fall
 * back to the bare number otherwise.
 */
#include <vector>

#include <gmock/gmock.h>

#include "rules/core/DraftType.h"
#include "rules/core/Rarity.h"

namespace Trovane {
namespace {

TEST(EnumPrinting, AMemberShowsItsNameAndANumberThatIsNoMemberShowsItself) {
  EXPECT_EQ(testing::PrintToString(Rarity::Legendary), "Legendary");
  EXPECT_EQ(testing::PrintToString(std::vector{DraftType::Swap, static_cast<DraftType>(9)}), "{ Swap, 9 }");
}

}  // namespace
}  // namespace Trovane
