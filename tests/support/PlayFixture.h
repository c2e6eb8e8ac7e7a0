#pragma once

#include <utility>

#include <gmock/gmock.h>

#include "harness/GameSession.h"

namespace Trovane {

/// The whole game under test. Any error that is logged fails the test, unless the test takes it out of `Errors`.
class PlayFixture : public testing::Test, public GameSession {
 protected:
  explicit PlayFixture(SessionOptions options = {}) : GameSession(std::move(options)) {}

  void TearDown() override { EXPECT_THAT(Errors, testing::IsEmpty()); }
};

}  // namespace Trovane
