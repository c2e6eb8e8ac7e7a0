/*
 * Checks which listeners receive a message and whether its text is composed at all. Listeners live
 * as long as their Connection, so the inner blocks end a subscription in the middle of a test. A
 * formatter that counts its own calls reveals whether a message was composed.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/Log.h"

namespace Trovane {
namespace {

/// Counts how often it is written out.
struct Counted {
  // Points to a counter in the test, because the formatter takes the struct by value and could not
  // report through a copy.
  int* Writes;
};

}  // namespace
}  // namespace Trovane

template <>
struct fmt::formatter<Trovane::Counted> : fmt::formatter<int> {
  auto format(Trovane::Counted counted, fmt::format_context& context) const {
    // Counts before it writes, so the first composed message reads "1".
    return fmt::formatter<int>::format(++*counted.Writes, context);
  }
};

namespace Trovane {
namespace {

TEST(Log, TellsEachListenerTheLevelsItAsksFor) {
  std::vector<std::string> warned;
  std::vector<std::string> told;
  const Connection warnings =
      Log::Listen([&](LogLevel, std::string_view message) { warned.emplace_back(message); }, LogLevel::Warning);
  {
    const Connection everything = Log::Listen([&](LogLevel, std::string_view message) { told.emplace_back(message); });
    Log::Info("note {}", 1);
    Log::Warning("careful {}", 2);
  }
  EXPECT_EQ(warned, std::vector<std::string>{"careful 2"});
  EXPECT_EQ(told, (std::vector<std::string>{"note 1", "careful 2"}));
}

TEST(Log, ComposesInformationOnlyWhileSomeoneTakesIt) {
  int writes = 0;
  const Connection errors = Log::Listen([](LogLevel, std::string_view) {}, LogLevel::Error);
  // Needs a process without any other listener for information, or the message below would be
  // composed for that one.
  ASSERT_FALSE(Log::IsHeard(LogLevel::Information));
  EXPECT_TRUE(Log::IsHeard(LogLevel::Warning));
  Log::Info("{}", Counted{&writes});
  EXPECT_EQ(writes, 0);

  std::vector<std::string> told;
  {
    const Connection everything = Log::Listen([&](LogLevel, std::string_view message) { told.emplace_back(message); });
    EXPECT_TRUE(Log::IsHeard(LogLevel::Information));
    Log::Info("{}", Counted{&writes});
  }
  // Still one: the first message, sent while nobody listened, was never written out.
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(told, std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace Trovane
