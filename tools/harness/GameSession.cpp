#include "harness/GameSession.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "rules/core/DataManager.h"
#include "rules/core/Random.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "stage/Label.h"

namespace Trovane {
namespace {

constexpr std::chrono::year_month_day FixedDate = std::chrono::year(2025) / 3 / 14;

constexpr std::string_view SignsOfRawText[] = {
    "No Localization (", "Translation returned null", "_Misc", "_Title", "_Desc", "[#]", "[X]", "</"};

long FramesIn(double seconds) { return std::lround(seconds / Scheduler::VirtualFrameTime); }

bool IsOnShow(const Node& node) {
  for (const Node* each = &node; each != nullptr; each = each->Parent()) {
    if (each->Alpha <= 0) return false;
  }
  return node.IsActiveInHierarchy();
}

bool IsRaw(std::string_view text) {
  return std::ranges::any_of(SignsOfRawText, [&](auto sign) { return text.find(sign) != std::string_view::npos; });
}

void SelectLanguage(std::string_view code) {
  const auto locales = LocalizationUtils::AvailableLocales();
  const auto locale = std::ranges::find_if(
      locales, [&](const Locale& each) { return each.Code == code || each.Folder == code || each.Name == code; });
  if (locale == locales.end()) throw std::runtime_error(fmt::format("There are no texts for the language {}", code));
  DataManager::SettingsData().Language = locale->Name;
  Game::ApplySettings();
}

}  // namespace

GameSession::GameSession(SessionOptions options)
    : _options(std::move(options)), _listening(Log::Listen([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) Errors.emplace_back(message);
      })) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Start();
}

void GameSession::Start() {
  SharedRandom() = Random(_options.Seed);
  _game.emplace(GameOptions{.AssetFolder = ResourceHolders::FindAssetFolder(),
                            .Environment = {.DataFolder = DataFolder(),
                                            .SaveDurability = Durability::Cached,
                                            .IsDevelopmentEditor = _options.IsDeveloper,
                                            .Today = [] { return FixedDate; }},
                            .WindowSize = _options.WindowSize,
                            .IsLive = false,
                            .Scenes = _options.Scenes});
  if (!_options.Language.empty()) SelectLanguage(_options.Language);
}

void GameSession::Restart(const std::function<void()>& meanwhile) {
  _game.reset();
  if (meanwhile) meanwhile();
  Start();
}

void GameSession::CloseScenes() {
  SceneLoader::UnloadAllScenes();
  Step();
}

void GameSession::Advance(double seconds) {
  for (long frame = FramesIn(seconds); frame > 0; --frame) Step();
}

bool GameSession::AdvanceUntil(const std::function<bool()>& condition, double timeout) {
  for (long frame = FramesIn(timeout); !condition(); --frame) {
    if (frame == 0) return false;
    Step();
  }
  return true;
}

bool GameSession::AdvanceToScene(SceneName scene, double timeout) {
  return AdvanceUntil([&] { return SceneLoader::GetActiveSceneName() == scene && !SceneLoader::IsTransitioning(); },
                      timeout);
}

std::vector<std::string> GameSession::FindBlemishes() {
  std::vector<std::string> blemishes;
  for (const Label* label : GetStage().Root().FindAll<Label>()) {
    if (!IsOnShow(*label)) continue;
    const std::string text = label->PlainText();
    if (label->Overflows()) blemishes.push_back("overflow: " + text);
    if (label->HasMissingGlyphs()) blemishes.push_back("missing glyph: " + text);
    if (IsRaw(text)) blemishes.push_back("raw text: " + text);
  }
  for (const std::string& picture : GetStage().Art().Missing()) blemishes.push_back("missing picture: " + picture);
  return blemishes;
}

}  // namespace Trovane
