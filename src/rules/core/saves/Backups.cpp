/*
 * Keeps a folder of progress records in which one file bears the fixed name of the latest and
 * older ones carry a date. Writing sets damaged files aside, moves the latest to its dated name
 * and then puts the new text in its place. Reading goes from newest to oldest and takes the first
 * record that parses and fits the choice. Both judge a file by ParseProgress and weigh it by
 * ProgressAmount.
 */
#include "rules/core/saves/Backups.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "rules/core/saves/RecordJson.h"
#include "rules/core/saves/SavePaths.h"

namespace Trovane {
namespace {

namespace fs = std::filesystem;
using SaveManager::LoggerDataSaveName;

// The day comes from the file's last write, in UTC, and not from the clock. Zero padding makes
// dated names sort by date, which ListNewestFirst falls back on when file times are equal.
fs::path DatedName(const fs::path& backup) {
  using namespace std::chrono;
  const year_month_day date = floor<days>(file_clock::to_sys(fs::last_write_time(backup)));
  const std::string stem = fmt::format("{}_{:04}_{:02}_{:02}", backup.stem().string(), static_cast<int>(date.year()),
                                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  // The slash binds tighter than the append, so the extension joins the finished path without a
  // separator.
  return backup.parent_path() / stem += backup.extension();
}

std::vector<fs::path> ListNewestFirst(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    // Only records: a file set aside or left unfinished is no backup, and would only be logged as damaged each time.
    if (entry.is_regular_file(error) && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // File times are coarse, and copying a folder can level them. Then the names tell which is newer.
  std::ranges::sort(files, std::greater{}, [&](const fs::path& file) {
    // At equal times the latest's own name comes first, since true sorts above false here, and
    // then the greater path.
    return std::tuple(fs::last_write_time(file, error), file.filename() == LoggerDataSaveName, file);
  });
  return files;
}

/// Nothing readable counts as less than any record.
long long ProgressAmountIn(const fs::path& backup) {
  try {
    return ProgressAmount(ParseProgress(ReadFile(backup).value()));
  } catch (const std::exception&) {
    return -1;
  }
}

/// Whether anything stands at the path, even a link that loops or leads nowhere.
bool IsThere(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

/// Sets a backup aside when it is not a sound record, so that replacing it loses nothing.
void SetAsideIfDamaged(const fs::path& backup) {
  if (!IsThere(backup) || ProgressAmountIn(backup) >= 0) return;
  Log::Warning("The damaged backup {} is set aside", backup.string());
  SetFileAside(backup);
}

}  // namespace

// A plain sum: 3 runs, the finished tutorial and 2 tips add 6. Streaks stay out, as a lost run
// sets them back to 0.
long long ProgressAmount(const LoggerDataSO& progress) {
  const auto count = [](const auto& collection) { return static_cast<long long>(collection.size()); };
  return static_cast<long long>(progress.RunsPlayed) + progress.CurrentMaxUnlockedDifficulty +
         (progress.IsTutorialComplete ? 1 : 0) + count(progress.AchievementsEarned) + count(progress.TipsPlayed) +
         count(progress.UnlockedArtifacts) + count(progress.SeenCommanders) + count(progress.CompletedChallenges) +
         count(progress.VictoryCommanders) + count(progress.SeenGuidePages);
}

bool HoldsProgress(const LoggerDataSO& progress) {
  // Measured on a default record rather than taken as 0, so that whatever a new profile starts
  // with does not pass for progress.
  static const long long Blank = ProgressAmount(LoggerDataSO{});
  return ProgressAmount(progress) > Blank;
}

void WriteBackup(const fs::path& folder, std::string_view progressJson, Durability durability) {
  const fs::path latest = folder / LoggerDataSaveName;
  SetAsideIfDamaged(latest);
  if (IsThere(latest)) {
    const fs::path dated = DatedName(latest);
    SetAsideIfDamaged(dated);
    // With 40 in the latest and 52 under its date, the rename is left out and the latest is
    // overwritten below. Equal amounts let the later file in.
    if (!IsThere(dated) || ProgressAmountIn(latest) >= ProgressAmountIn(dated)) fs::rename(latest, dated);
  }
  WriteFileAtomically(latest, progressJson, durability);
}

std::optional<std::string> ReadNewestBackup(const fs::path& folder, BackupChoice choice) {
  const auto found = [&folder](const fs::path& file, std::string text) {
    Log::Info("Found non-empty logger data in backup folder {} with file name {}", folder.string(), file.string());
    return text;
  };
  std::optional<std::pair<fs::path, std::string>> newestBlank;
  for (const fs::path& file : ListNewestFirst(folder)) {
    try {
      std::string text = ReadFile(file).value();
      // Parsed only to test it; the caller gets the text as it stands in the file.
      const bool holdsProgress = HoldsProgress(ParseProgress(text));
      if (!holdsProgress && choice == BackupChoice::NewestWithProgress) {
        // The list runs from newest to oldest, so the first blank met is the newest one. It is
        // used only if the loop ends without finding progress.
        if (!newestBlank) newestBlank.emplace(file, std::move(text));
        continue;
      }
      return found(file, std::move(text));
    } catch (const std::exception& error) {
      Log::Error("Error loading logger data from {}: {}", file.string(), Log::Escaped(error.what()));
    }
  }
  if (newestBlank) return found(newestBlank->first, std::move(newestBlank->second));
  Log::Info("No non-empty logger data found in backup folder {}", folder.string());
  return std::nullopt;
}

}  // namespace Trovane
