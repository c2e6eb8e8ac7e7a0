/*
 * Runs the game's services in a simulated world: a temporary data folder, a clock moved by hand
 * and a host whose answers a test sets through plain fields. Boot must come before Frame, since it
 * fills the optional Stored and Game. Each Frame advances the clock first and then ticks the
 * services.
 */
#pragma once

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "base/Preferences.h"
#include "rules/core/saves/TemporaryDataFolder.h"
#include "services/Services.h"
#include "support/LogCapture.h"

namespace Trovane {

struct ScriptedHost : ServiceHost {
  bool HasFocus() const override { return IsFocused; }
  bool IsTransitioning() const override { return IsInTransition; }
  std::uint64_t ActiveScene() const override { return Scene; }
  std::string CaptureScreenshot(int maxSide) override {
    ++Captures;
    // The size follows the limit asked for: a maxSide of 4 gives 4,000 bytes.
    return std::string(static_cast<std::size_t>(maxSide) * 1000, 'p');
  }

  bool IsFocused = true;
  bool IsInTransition = false;
  std::uint64_t Scene = 1;
  int Captures = 0;
};

/// An installation whose services can be started again and again.
class ServicesFixture : public testing::Test {
 protected:
  /// Forgets all that was not written to disk.
  void Boot(ServiceClients clients = {}) {
    // The old services go first, since they were built on the preferences that Stored.emplace
    // replaces.
    Game.reset();
    Folder.Restart();
    DataManager::Options().TargetPlatform = TargetPlatform::GooglePlayGames;
    Stored.emplace(Folder.Path() / "preferences.json");
    Game.emplace(Clock, *Stored, Host, std::move(clients));
    Game->Start();
  }

  void Configure(std::string_view json) {
    WriteFileAtomically(Folder.Path() / "services.json", json, Durability::Cached);
  }

  void Frame(double seconds = Scheduler::VirtualFrameTime) {
    Clock.RunFrame(seconds);
    Game->Tick();
  }

  void ExpectNeverLogged(const std::string& text) const {
    for (const auto* lines : {&Logged.Infos, &Logged.Warnings, &Logged.Errors}) {
      EXPECT_THAT(*lines, testing::Each(testing::Not(testing::HasSubstr(text))));
    }
  }

  TemporaryDataFolder Folder{{.Version = "1.4.2"}};
  LogCapture Logged;
  Scheduler Clock;
  ScriptedHost Host;
  std::optional<Preferences> Stored;
  // Declared last and so destroyed first, while what it was built from still exists.
  std::optional<Services> Game;
};

}  // namespace Trovane
