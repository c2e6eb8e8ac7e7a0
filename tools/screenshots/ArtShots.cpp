/*
 * Builds contact sheets of the game's art: a shot gathers the picture names from one or more asset
 * folders, sorts them and lays one page of them out as captioned plates in a grid. The shot table
 * holds only names and callbacks, so the folders are read when a shot runs, not while the table is
 * built. Pages are listed by hand, so a family that outgrows its last sheet needs another entry.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "screens/common/Theme.h"
#include "screens/shell/LocalizationUtils.h"
#include "screens/shell/ResourceHolders.h"
#include "screenshots/Shots.h"
#include "stage/Image.h"
#include "stage/Label.h"
#include "stage/Layout.h"
#include "stage/Panel.h"

namespace Trovane {
namespace {

constexpr int Columns = 12;
constexpr std::size_t PicturesPerSheet = Columns * 6;

std::vector<std::string> PicturesOf(std::initializer_list<std::string_view> families) {
  std::vector<std::string> pictures;
  for (const std::string_view family : families) {
    for (const auto& file : std::filesystem::directory_iterator(ResourceHolders::AssetFolder() / "art" / family))
      pictures.push_back(fmt::format("{}/{}", family, file.path().stem().string()));
  }
  // Directory order is unspecified and pages are cut by index, so sorting keeps each picture on a
  // predictable sheet.
  std::ranges::sort(pictures);
  return pictures;
}

void LayOutSheet(GameSession& game, const std::vector<std::string>& pictures, std::size_t sheet = 0) {
  auto& grid = game.GetStage().Load().Add<GridLayout>(Columns, Vec2{100, 112}, Vec2{5, 5});
  // Sheet 1 covers indexes 72 to 143; std::min cuts the last page short, and a sheet past the end
  // leaves the grid empty.
  for (std::size_t index = sheet * PicturesPerSheet; index < std::min(pictures.size(), (sheet + 1) * PicturesPerSheet);
       ++index) {
    const std::string& picture = pictures[index];
    auto& cell = grid.Add<Panel>(Look::Plate).Sized({100, 112});
    cell.Add<Image>(picture, 80).At({0, 10});
    cell.Add<Label>(Replaced(picture.substr(picture.find('/') + 1), "Artifact", ""),
                    Look::Number.WithSize(12).WithMinSize(5))
        .Sized({92, 18})
        .At({0, -43});
  }
  game.Step();
}

Shot Sheet(std::string_view family, std::size_t sheet) {
  // The view captured here still points at the caller's characters when the shot runs later, so
  // pass a literal.
  return {fmt::format("art-{}-{}", family, sheet + 1),
          [=](GameSession& game) { LayOutSheet(game, PicturesOf({family}), sheet); }};
}

const ShotList Shots{
    Sheet("invaders", 0),
    Sheet("invaders", 1),
    Sheet("artifacts", 0),
    Sheet("artifacts", 1),
    Sheet("artifacts", 2),
    Sheet("artifacts", 3),
    Sheet("artifacts", 4),
    Sheet("icons", 0),
    {"art-cast",
     [](GameSession& game) { LayOutSheet(game, PicturesOf({"commanders", "pilots", "planets", "spells"})); }},
    {"art-runs", [](GameSession& game) { LayOutSheet(game, PicturesOf({"challenges", "difficulties", "modifiers"})); }},
};

}  // namespace

}  // namespace Trovane
