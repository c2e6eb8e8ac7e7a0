// Every picture in the art folder, with its name, as the game's own rasteriser draws it.

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "screens/common/ResourceHolders.h"
#include "screenshots/Shots.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

namespace fs = std::filesystem;

constexpr int Columns = 10;
// With ten columns a full sheet is five rows deep. A folder of 120 pictures gives sheets of 50, 50
// and 20.
constexpr std::size_t SheetCapacity = 50;
constexpr Vec2 CellSize{124, 138};
constexpr TextStyle Caption{.Size = 14, .MinSize = 7, .Wraps = false, .HasMarkup = false};

void ShowSheet(const fs::path& family, std::span<const std::string> names) {
  Node& grid = GameSession::GetStage().Load().Add<GridLayout>(Columns, CellSize, Vec2{3, 4});
  for (const std::string& name : names) {
    Node& cell = grid.Add<Panel>(0x3b3370_rgb, 8).Sized(CellSize);
    // Names are file stems, so the picture is asked for as folder/name without its extension.
    cell.Add<Image>(family.string() + '/' + name, 104).At({0, 12});
    cell.Add<Label>(name, Caption).Sized({CellSize.x - 4, 22}).Dock(Align::Bottom, {0, 2});
  }
}

}  // namespace

std::vector<Shot> ContactSheets() {
  std::vector<Shot> sheets;
  for (const fs::path& folder : fs::directory_iterator(ResourceHolders::FindAssetFolder() / "art")) {
    // Loose files beside the folders belong to no family and get no sheet; a folder without .svg
    // files yields none either.
    if (!fs::is_directory(folder)) continue;
    std::vector<std::string> names;
    for (const fs::path& file : fs::directory_iterator(folder)) {
      if (file.extension() == ".svg") names.push_back(file.stem());
    }
    // Directory iteration has no set order, so sorting keeps a picture on the same sheet from run
    // to run.
    std::ranges::sort(names);

    for (std::size_t first = 0; first < names.size(); first += SheetCapacity) {
      const auto page = std::span(names).subspan(first, std::min(SheetCapacity, names.size() - first));
      // The page is copied into the closure because `names` is gone by the time Arrange runs, and
      // a span would dangle. Sheets count from 1: first = 50 gives sheet 2.
      sheets.push_back({.Name = fmt::format("sheet-{}-{}", folder.filename().string(), 1 + first / SheetCapacity),
                        .Arrange = [folder, page = std::vector(page.begin(), page.end())](
                                       GameSession&) { ShowSheet(folder.filename(), page); },
                        .IsPicturesOnly = true});
    }
  }
  return sheets;
}

}  // namespace Trovane
