// Saves pictures of the real screens, and reports what is wrong with them.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "screenshots/Shots.h"

namespace Trovane {
namespace {

constexpr std::string_view Usage =
    "Usage: screenshots DIR [FILTER] [--size WxH] [--language CODE]\n"
    "Saves DIR/<name>.png for every state whose name contains FILTER.\n";

/// Pictures and letters that have just changed size are rasterised sharply once they have stood still this long.
constexpr int SettlingDraws = 4;

struct Request {
  std::filesystem::path Folder;
  std::string Filter;
  SessionOptions Session;
};

// Returns nothing for an unknown option, a malformed size or a wrong number of words. Options may
// stand anywhere: "out --size 1280x720 menu" gives folder "out" and filter "menu". An option at
// the very end, without its value, falls through to the branch that refuses words starting with a
// dash.
std::optional<Request> Parse(std::span<char*> arguments) {
  Request request;
  std::vector<std::string> words;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view word = *next++;
    PixelSize& size = request.Session.WindowSize;
    if (word == "--language" && next != arguments.end()) {
      request.Session.Language = *next++;
    } else if (word == "--size" && next != arguments.end()) {
      // Each number is read up to four digits. "12800x720" is refused, because after 1280 comes a
      // 0 where the x should be.
      if (std::sscanf(*next++, "%4dx%4d", &size.Width, &size.Height) != 2) return std::nullopt;
    } else if (word.starts_with('-')) {
      return std::nullopt;
    } else {
      words.emplace_back(word);
    }
  }
  if (words.empty() || words.size() > 2) return std::nullopt;
  request.Folder = words.front();
  if (words.size() == 2) request.Filter = words.back();
  return request;
}

/// Returns what is wrong with it.
std::vector<std::string> Take(const Shot& shot, Request request) {
  request.Session.IsDeveloper = shot.IsDeveloper;
  GameSession session(request.Session);
  try {
    shot.Arrange(session);
  } catch (const std::exception& error) {
    // A failed arrangement is recorded, and its picture is taken all the same.
    session.Errors.emplace_back(error.what());
  }
  Stage& stage = GameSession::GetStage();
  // Draws SettlingDraws - 1 = 3 times, leaving the last of the four to the screenshot.
  for (int draw = 1; draw < SettlingDraws; ++draw) stage.Draw();
  stage.Screenshot().SavePng(request.Folder / (shot.Name + ".png"));

  std::vector<std::string> problems = session.FindBlemishes();
  if (shot.IsPicturesOnly) {
    // Contact sheets keep only complaints about missing pictures. Errors are added after this
    // filter, so they count for every shot.
    std::erase_if(problems, [](const std::string& problem) { return !problem.starts_with("missing picture: "); });
  }
  for (const std::string& error : session.Errors) problems.push_back("error: " + error);
  return problems;
}

bool TakeAll(const Request& request) {
  std::vector<Shot> shots = ContactSheets();
  // The lists fill All() during static initialisation, before main begins. Their order across
  // source files is not fixed, hence the sort by name below.
  shots.insert(shots.end(), ShotList::All().begin(), ShotList::All().end());
  // An empty filter is found in every name, so without one all shots are taken.
  std::erase_if(shots, [&](const Shot& shot) { return shot.Name.find(request.Filter) == std::string::npos; });
  std::ranges::sort(shots, {}, &Shot::Name);
  std::filesystem::create_directories(request.Folder);

  std::size_t problemCount = 0;
  for (const Shot& shot : shots) {
    const std::vector<std::string> problems = Take(shot, request);
    fmt::print("{}.png\n", (request.Folder / shot.Name).string());
    for (const std::string& problem : problems) fmt::print("  {}\n", problem);
    problemCount += problems.size();
  }
  fmt::print("{} pictures, {} problems\n", shots.size(), problemCount);
  // A filter that matches nothing counts as a failure too.
  return !shots.empty() && problemCount == 0;
}

}  // namespace
}  // namespace Trovane

// The try block spans the whole function, so exceptions from parsing, from listing the art or from
// saving a picture end here with a message and a failing exit code.
int main(int count, char** arguments) try {
  const auto request = Trovane::Parse({arguments + 1, arguments + count});
  if (!request) fmt::print(stderr, Trovane::Usage);
  return request && Trovane::TakeAll(*request) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "screenshots: {}\n", error.what());
  return EXIT_FAILURE;
}
