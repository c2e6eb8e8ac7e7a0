#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "screens/common/ResourceHolders.h"
#include "screens/shell/AlreadyRunning.h"
#include "screens/shell/Game.h"

namespace Trovane {
namespace {

constexpr std::string_view Help = R"(Usage: grelvash [OPTION]
A roguelike dice game about a cheerful alien invasion.

  --dev      play with the developer tools, on saves of their own
  --help     show this help
  --version  show the version

Saves and settings are kept in $XDG_DATA_HOME/Trovane/Grelvash
(by default ~/.local/share/Trovane/Grelvash).
)";

constexpr int UsageError = 2;

/// This release has news for the main menu, and leaves the saved runs of the one before it alone.
constexpr PatchInfo ThisRelease{.HasNewNews = true};

std::filesystem::path PathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

/// As the XDG rules have it, a relative path counts as none.
std::filesystem::path FindDataFolder() {
  if (const auto data = PathIn("XDG_DATA_HOME"); data.is_absolute()) return data / "Trovane/Grelvash";
  if (const auto home = PathIn("HOME"); home.is_absolute()) return home / ".local/share/Trovane/Grelvash";
  throw std::runtime_error("There is nowhere to keep saves: set HOME or XDG_DATA_HOME");
}

int Main(std::span<char*> arguments) {
  bool isDeveloper = false;
  for (const std::string_view argument : arguments) {
    if (argument == "--help") {
      fmt::print(Help);
      return EXIT_SUCCESS;
    }
    if (argument == "--version") {
      fmt::print("Grelvash {}\n", GRELVASH_VERSION);
      return EXIT_SUCCESS;
    }
    if (argument != "--dev") {
      fmt::print(stderr, "grelvash: Unknown option '{}' (try --help)\n", argument);
      return UsageError;
    }
    isDeveloper = true;
  }

  const std::filesystem::path assets = ResourceHolders::FindAssetFolder();
  const Environment environment{.DataFolder = FindDataFolder(),
                                .Version = GRELVASH_VERSION,
                                .Patch = ThisRelease,
                                .IsDevelopmentEditor = isDeveloper};
  // Two games on the same saves would each write their progress over the other's, so a second one leaves before it
  // reads or writes anything. The lock is held until this game has saved for the last time.
  const auto ownership = OwnSaves(environment, assets / "text");
  if (!ownership) return EXIT_FAILURE;
  Game game({.AssetFolder = assets, .Environment = environment});
  game.Run();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Trovane

int main(int count, char** arguments) try {
  return Trovane::Main({arguments + 1, arguments + count});
} catch (const std::exception& error) {
  fmt::print(stderr, "grelvash: {}\n", error.what());
  return EXIT_FAILURE;
}
