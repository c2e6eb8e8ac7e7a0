/*
 * Checks that one index gathers the entries of several tables, mapping each name to its function,
 * and that a name met twice raises a std::logic_error which spells it out.
 */
#include <gmock/gmock.h>

#include "rules/core/ArtifactName.h"
#include "rules/definitions/IndexByName.h"

namespace Trovane {
namespace {

int One() { return 1; }
int Two() { return 2; }

struct Entry {
  ArtifactName Name;
  int (*Define)();
};

constexpr Entry FirstFile[] = {{ArtifactName::Comet, One}, {ArtifactName::Monocle, Two}};
constexpr Entry SecondFile[] = {{ArtifactName::None, One}};
// Shares Monocle with FirstFile but points to a different function, so the clash lies in the name
// and not in the function.
constexpr Entry Twin[] = {{ArtifactName::Monocle, One}};

TEST(IndexByNameTest, FindsEveryDefinitionOfEveryFile) {
  const auto index = IndexByName<Entry>({FirstFile, SecondFile});
  ASSERT_EQ(index.size(), 3);
  EXPECT_EQ(index.at(ArtifactName::Monocle)(), 2);
  EXPECT_EQ(index.at(ArtifactName::None)(), 1);
}

TEST(IndexByNameTest, RefusesASecondDefinitionOfOneName) {
  EXPECT_THAT([] { IndexByName<Entry>({FirstFile, Twin}); },
              testing::ThrowsMessage<std::logic_error>("Monocle is defined twice"));
  EXPECT_THAT([] { IndexByName<Entry>({SecondFile, SecondFile}); },
              testing::ThrowsMessage<std::logic_error>("None is defined twice"));
}

}  // namespace
}  // namespace Trovane
