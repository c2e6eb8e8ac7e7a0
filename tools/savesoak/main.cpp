// Puts the saves through what a careless disk or a curious player does to them, with the whole game on top, and says
// what survived. Each case runs in a child of its own, so that a crash counts instead of ending the batch.
//
//   savesoak inspect DATA     one line on what the files of DATA hold, read without changing any of them
//   savesoak seed DATA N      a profile in DATA whose run, played by the robot, stands at the start of tribute N
//   savesoak damage           every file and folder of the saves, times every kind of damage, two starts each
//   savesoak fulldisk         the three kinds of full disk during play; TMPDIR must be a small file system of its own
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "harness/GameSession.h"
#include "robot/Boost.h"
#include "robot/Robot.h"
#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "rules/core/RunChoice.h"
#include "rules/core/saves/Backups.h"
#include "rules/core/saves/RecordJson.h"
#include "rules/core/saves/RunFile.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/core/saves/SavePaths.h"
#include "rules/encounter/EncounterController.h"
#include "screens/common/GamePieces.h"
#include "stage/input/InputSystem.h"

namespace Trovane {
namespace {

namespace fs = std::filesystem;

// The mark of the newest progress. The dated backup holds one less, so a start that comes up with
// 11 has fallen back on the older copy.
constexpr int GoodRunsPlayed = 12;
// Part of the dated backup's file name, shared by MakeGoodProfile, which creates the file, and
// DamageBatch, which damages it.
constexpr std::string_view BackupDate = "2026_12_27";

// ---- Reading without touching ----

template <class Parse>
std::string Describe(const fs::path& file, Parse parse) {
  // Keeps apart a file that is not there and one that cannot be read or parsed. `parse` gets the
  // raw bytes and reports bad content by throwing.
  try {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return "missing";
    return parse(*bytes);
  } catch (const std::exception&) {
    return "unreadable";
  }
}

// Parses the files directly instead of loading the game, and gives one JSON object. FullDiskCase
// embeds that object in its own line as it is.
std::string Inspect(const fs::path& data) {
  const fs::path saves = data / "saves";
  const fs::path profile = saves / "profile_0";
  const std::string settings = Describe(saves / "settingsdata.json", [](std::string_view text) {
    ParseSettings(text);
    return std::string("ok");
  });
  const std::string progress = Describe(profile / "loggerdata.json", [](std::string_view text) {
    return fmt::format("{}", ParseProgress(text).RunsPlayed);
  });
  const std::string run = Describe(profile / "encountermodels.txt", [](std::string_view bytes) {
    const SavedRuns runs = DecodeRunFile(bytes);
    const auto& model = runs[SavePoint::Continuous];
    if (!model) return std::string("none");
    using enum EncounterValue;
    // Act, round and turn, with the turn counted up from the turns that remain: a run from
    // RunAt(1), with 4 turns left, reads "1.1.5".
    return fmt::format("{}.{}.{}", model->GetIntValue(ActNumber), model->GetIntValue(RoundNumber),
                       9 - model->GetIntValue(TurnsRemaining));
  });
  int backups = 0;
  int bestBackup = -1;
  std::error_code error;
  // With the error code, a missing folder gives an empty loop instead of an exception, and the
  // report then says 0 backups with -1 as the best.
  for (const auto& entry : fs::directory_iterator(data / "backups" / "profile_0", error)) {
    if (entry.path().extension() != ".json") continue;
    const std::string runs =
        Describe(entry.path(), [](std::string_view text) { return fmt::format("{}", ParseProgress(text).RunsPlayed); });
    // One unreadable backup replaces the whole report, so nothing is said of the other files in
    // that case.
    if (runs == "unreadable") return fmt::format(R"({{"error":"backup {} unreadable"}})", entry.path().string());
    ++backups;
    bestBackup = std::max(bestBackup, std::atoi(runs.c_str()));
  }
  return fmt::format(R"({{"settings":"{}","progress":"{}","run":"{}","backups":{},"bestBackup":{}}})", settings,
                     progress, run, backups, bestBackup);
}

// ---- A profile worth keeping ----

EncounterModel RunAt(int round, int seed = 7) {
  // Builds a run that is told apart by its round alone. The cases store rounds 1, 2 and 3 in turn,
  // and HasRunAt then shows which save a start came back with.
  EncounterModel run(
      {.Choice = {.CurrentCommander = CommanderName::Kraken, .CurrentDifficulty = DifficultyName::Chapter2},
       .Seed = seed});
  run.SetValue(EncounterValue::ActNumber, 1);
  run.SetValue(EncounterValue::RoundNumber, round);
  run.SetValue(EncounterValue::TurnsRemaining, 4);
  // As big as a run well under way, whose file no longer fits where the progress still does.
  for (int count = 0; count < 500; ++count) run.AddModelItem(run.EntityFactory.CreateEntityModel(EntityName::Migo));
  return run;
}

// False as well when there is no run to continue.
bool HasRunAt(int round) {
  const auto& run = DataManager::EncounterModels()[SavePoint::Continuous];
  return run && run->GetIntValue(EncounterValue::RoundNumber) == round;
}

/// Every file that the game reads, each good: the latest backup and a dated one too.
void MakeGoodProfile(GameSession& game) {
  LoggerDataSO& progress = DataManager::LoggerDataSO();
  progress.IsTutorialComplete = true;
  // Saved first with 11 runs played, so that the backup renamed below is older than the one that
  // the second save writes.
  progress.RunsPlayed = GoodRunsPlayed - 1;
  DataManager::EncounterModels().Store(SavePoint::Continuous, RunAt(1));
  SaveManager::SaveGame();
  const fs::path backups = SaveManager::GetSaveProfilePath(0, true);
  // Moves the backup out of the way under its dated name. Without this the second save would leave
  // just one backup.
  fs::rename(backups / "loggerdata.json", backups / fmt::format("loggerdata_{}.json", BackupDate));
  progress.RunsPlayed = GoodRunsPlayed;
  SaveManager::SaveGame();
  SaveManager::SaveBindings(
      R"({"bindings": [{"action": "Encounter/Launch", "default": "<Keyboard>/enter", "path": "<Keyboard>/l"}]})");
  // The preferences reach their file only with the Save below.
  GamePieces::GetPreferences().SetString("Queue", R"({"Queue":[]})");
  GamePieces::GetPreferences().SetInt("WindowWidth", 1280);
  GamePieces::GetPreferences().Save();
  WriteFileAtomically(game.DataFolder() / "services.json", R"({"communityLink": "https://example.org/c"})");
}

// ---- Damage ----

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  // A linear congruential generator, so the same seed gives the same bytes each time and a case
  // can be repeated. The byte is taken from bit 16 upwards, because the lowest bits of such a
  // generator repeat after a few steps.
  for (char& byte : bytes) byte = static_cast<char>((seed = seed * 1103515245 + 12345) >> 16);
  return bytes;
}

/// Changes what a JSON text holds into values of the wrong kinds, keeping its shape.
std::string WrongTypes(std::string text) {
  const auto swap = [&](std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text. The replacement for ": 0" contains ": 0"
    // itself, so searching from `at` again would never end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
  };
  swap(": true", ": \"yes\"");
  swap(": false", ": [0]");
  swap(": 0", ": {\"n\": 0}");
  swap(": 1", ": \"1\"");
  // An empty text has nothing to swap and gets a value of its own.
  return text.empty() ? "{\"Queue\": 3.5}" : text;
}

using Damage = std::function<void(const fs::path&)>;

// Each entry changes the file at the path it is given, or puts something next to it. The map is
// sorted, so the kinds run in the order of their names.
std::map<std::string, Damage> FileDamages() {
  const auto rewrite = [](auto change) {
    return [change](const fs::path& file) {
      // A target that does not exist is treated as if it held "{}", so that each kind has
      // something to work on.
      const std::string old = ReadFile(file).value_or("{}");
      fs::remove_all(file);
      WriteFileAtomically(file, change(old));
    };
  };
  return {
      {"empty", rewrite([](const std::string&) { return std::string(); })},
      {"one byte", rewrite([](const std::string& old) { return old.substr(0, 1); })},
      {"half", rewrite([](const std::string& old) { return old.substr(0, old.size() / 2); })},
      {"one short", rewrite([](const std::string& old) { return old.substr(0, old.size() - 1); })},
      {"random", rewrite([](const std::string& old) { return RandomBytes(std::max<std::size_t>(old.size(), 64), 7); })},
      {"bit flips", rewrite([](std::string old) {
         // Flips eight bits spread over the file, a different bit position each time. In 1000
         // bytes the first four land at 0, 919, 838 and 757. The check for an empty text also
         // guards the division by its size.
         for (std::size_t bit = 0; bit < 8 && !old.empty(); ++bit) old[(bit * 7919) % old.size()] ^= 1 << (bit % 8);
         return old;
       })},
      {"100 MB", rewrite([](const std::string& old) { return old + std::string(100 << 20, ' '); })},
      {"deep nesting", rewrite([](const std::string&) { return std::string(100000, '[') + std::string(100000, ']'); })},
      {"wrong types", rewrite(WrongTypes)},
      {"invalid UTF-8", rewrite([](std::string old) {
         // Aims just inside the first quoted string after the first colon, so that a JSON text
         // keeps its structure and only a string goes bad. With no such place the bytes go to the
         // front.
         const auto quote = old.find('"', old.find(':'));
         return old.insert(quote == std::string::npos ? 0 : quote + 1, "\xff\xfe\xc3");
       })},
      {"a directory",
       [](const fs::path& file) {
         fs::remove_all(file);
         // The inner folder keeps the directory from being empty, so a plain remove of the path
         // fails.
         fs::create_directories(file / "inside");
       }},
      {"no permission",
       [](const fs::path& file) {
         // Makes sure that there is a file to take the rights from. They bind only because RunCase
         // gives up root for this kind: root may read the file regardless.
         if (!fs::exists(file)) WriteFileAtomically(file, "{}");
         fs::permissions(file, fs::perms::none);
       }},
      {"a symlink loop",
       [](const fs::path& file) {
         fs::remove_all(file);
         // The link names itself, so opening it fails although a directory listing shows it.
         fs::create_symlink(file.filename(), file);
       }},
      {"invalid UTF-8 name",
       [](const fs::path& file) {
         // Leaves the target as it was and puts a neighbour beside it, such as "loggerdata_" with
         // two stray bytes before ".json", for code that lists the folder.
         WriteFileAtomically(file.parent_path() / (file.stem().string() + "_\xff\xfe" + file.extension().string()),
                             RandomBytes(300, 3));
       }},
  };
}

std::map<std::string, Damage> FolderDamages() {
  return {
      {"a file",
       [](const fs::path& folder) {
         // Everything in the folder goes with it, so whatever is to survive must come from
         // elsewhere.
         fs::remove_all(folder);
         WriteFileAtomically(folder, "not a folder");
       }},
      {"a symlink loop",
       [](const fs::path& folder) {
         fs::remove_all(folder);
         fs::create_symlink(folder.filename(), folder);
       }},
      {"no permission", [](const fs::path& folder) { fs::permissions(folder, fs::perms::none); }},
      {"invalid UTF-8 name",
       [](const fs::path& folder) {
         // Adds a folder and a file with broken names and leaves the existing content alone.
         fs::create_directories(folder / "profile_\xff");
         WriteFileAtomically(folder / "\xff\xfe.json", "{}");
       }},
  };
}

/// Whatever stood at `path` or was set aside from it, as byte strings, to find a damaged content again.
std::vector<std::string> ContentsAtOrBeside(const fs::path& path) {
  std::vector<std::string> contents;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    // Matches on the beginning of the name, so a copy with an ending added, such as ".damaged", is
    // found along with the file itself.
    if (!name.starts_with(path.filename().string())) continue;
    try {
      // Allows for 256 MiB, since one kind of damage makes a file larger than 100 MiB.
      if (auto bytes = ReadFile(entry.path(), std::size_t{256} << 20)) contents.push_back(std::move(*bytes));
    } catch (const std::exception&) {
      contents.emplace_back("(something that cannot be read)");
    }
  }
  return contents;
}

struct Outcome {
  bool ProgressKept = false;
  bool RunKept = false;
  // Starts as true because many cases have no damaged bytes to look for: folders, links, emptied
  // files and targets that the damage did not alter.
  bool DamageKept = true;
  int SecondStartComplaints = 0;
  std::vector<std::string> Complaints;
};

/// Drops to nobody's rights, on a folder that is nobody's, so that a missing permission binds as it would for a player.
void BecomeNobody(const fs::path& data) {
  // `lchown` changes a link itself and does not follow it. The files must change hands while the
  // process is still root, and as their new owner it can then still alter their permissions.
  for (const auto& entry : fs::recursive_directory_iterator(data)) ::lchown(entry.path().c_str(), 65534, 65534);
  ::lchown(data.c_str(), 65534, 65534);
  // The group goes first: once the user is no longer root, the process may not change its group.
  // Exit code 90 shows up in the batch as "exited":90.
  if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(90);
}

// Damages a good profile, starts the game on it, saves over it and starts once more. The result is
// a list of JSON fields without braces, which DamageBatch puts into its line.
std::string RunCase(const fs::path& target, const Damage& damage, bool isFolder, bool asNobody) {
  GameSession game;
  const fs::path data = game.DataFolder();
  MakeGoodProfile(game);
  const fs::path path = data / target;
  std::string damaged;
  Outcome outcome;
  std::vector<std::string> complaints;
  const Connection listening =
      Log::Listen([&](LogLevel, std::string_view message) { complaints.emplace_back(message); }, LogLevel::Warning);
  // The damage goes in with the restart, so the checks that follow show what that start made of
  // it.
  game.Restart([&] {
    if (asNobody) BecomeNobody(data);
    const std::optional<std::string> before = isFolder ? std::nullopt : ReadFile(path);
    damage(path);
    // `symlink_status` looks at the link and not at what it points to, so a link loop or a
    // directory is not searched for later.
    if (!isFolder && fs::is_regular_file(fs::symlink_status(path))) {
      try {
        damaged = ReadFile(path, std::size_t{256} << 20).value_or("");
        // Happens, for one, with the kind that only adds a badly named neighbour.
        if (damaged == before) damaged.clear();  // Nothing in it that the damage could change.
      } catch (const std::exception&) {
        damaged.clear();  // Unreadable even now: there is nothing of it to keep aside.
      }
    }
  });
  outcome.ProgressKept = DataManager::LoggerDataSO().RunsPlayed == GoodRunsPlayed;
  outcome.RunKept = HasRunAt(1);
  // A later round than the one on disk, so that the second start shows whether this save took
  // hold.
  DataManager::EncounterModels().Store(SavePoint::Continuous, RunAt(2));
  SaveManager::SaveGame();
  GamePieces::GetPreferences().Save();
  SaveManager::SaveBindings(GameSession::GetStage().Input().SaveBindingOverridesAsJson());
  // Searched for only after the saves, which may have written to the same path: the damaged bytes
  // count as kept if they are still there or were set aside under a longer name.
  if (!damaged.empty()) {
    const std::vector<std::string> found = ContentsAtOrBeside(path);
    outcome.DamageKept = std::ranges::find(found, damaged) != found.end();
  }
  bool isAside = false;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
    isAside |= entry.path().filename().string().starts_with(path.filename().string() + ".damaged");
  }
  // Complaints so far belong to the first start and the saves after it. Those past this count come
  // from the second start, and only they are reported.
  const std::size_t firstStart = complaints.size();
  game.Restart();
  const bool isWhole = DataManager::LoggerDataSO().RunsPlayed == GoodRunsPlayed && HasRunAt(2);
  outcome.SecondStartComplaints = static_cast<int>(complaints.size() - firstStart);
  game.Errors.clear();
  std::vector<std::string> second(complaints.begin() + static_cast<long>(firstStart), complaints.end());
  for (std::string& line : second) {
    // Shortened and freed of quotes and backslashes, so that the line can stand inside a JSON
    // string. Escaping comes first, so a backslash that it adds is replaced too.
    line = Log::Escaped(line.substr(0, 160));
    std::ranges::replace(line, '"', '\'');
    std::ranges::replace(line, '\\', '/');
  }
  return fmt::format(
      R"("progressKept":{},"runKept":{},"damageKept":{},"aside":{},"afterSave":{},"secondStart":{},"said":"{}")",
      outcome.ProgressKept, outcome.RunKept, outcome.DamageKept, isAside, isWhole, outcome.SecondStartComplaints,
      fmt::join(second, " | "));
}

/// Runs `test` in a child, and gives what it printed, or what ended it.
std::string InChild(const std::function<std::string()>& test) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "no pipe";
  // Empties the output buffers before the fork, or text still waiting in them would exist in both
  // processes and could be printed twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    std::string result;
    try {
      // An exception becomes a field of the result, so it is not mistaken for a crash.
      result = test();
    } catch (const std::exception& error) {
      result = fmt::format(R"("thrown":"{}")", Log::Escaped(error.what()));
    }
    (void)::write(pipe[1], result.data(), result.size());
    // Ends the child at once, without the exit handlers and static destructors that it inherited
    // from the parent.
    std::_Exit(0);
  }
  ::close(pipe[1]);
  std::string result;
  char chunk[4096];
  // Reads to the end before waiting for the child. The other way round, a result larger than the
  // pipe's buffer would leave the child stuck in its write and the parent in its wait. The end
  // comes only because the parent has closed its own copy of the writing side.
  for (ssize_t count; (count = ::read(pipe[0], chunk, sizeof chunk)) > 0;) result.append(chunk, count);
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A crash takes the place of whatever the child wrote: a segmentation fault on Linux reads
  // "crashed":11.
  if (WIFSIGNALED(status)) return fmt::format(R"("crashed":{})", WTERMSIG(status));
  if (WEXITSTATUS(status) != 0) return fmt::format(R"("exited":{})", WEXITSTATUS(status));
  return result;
}

// Nine files with 14 kinds of damage and four folders with 4 kinds make 142 cases. The exit code
// is 0 whatever they show, so the verdict has to be read from the lines.
int DamageBatch() {
  const std::vector<std::string> files{"saves/settingsdata.json",
                                       "saves/profile_0/encountermodels.txt",
                                       "saves/profile_0/loggerdata.json",
                                       "backups/profile_0/loggerdata.json",
                                       fmt::format("backups/profile_0/loggerdata_{}.json", BackupDate),
                                       "preferences.json",
                                       "saves/bindings.json",
                                       "services.json",
                                       "saves/restoring"};
  const std::vector<std::string> folders{"saves", "saves/profile_0", "backups", "backups/profile_0"};
  int cases = 0;
  for (const bool isFolder : {false, true}) {
    for (const std::string& target : isFolder ? folders : files) {
      for (const auto& [kind, damage] : isFolder ? FolderDamages() : FileDamages()) {
        const bool asNobody = kind == "no permission";
        const std::string result = InChild([&] { return RunCase(target, damage, isFolder, asNobody); });
        fmt::print(R"({{"target":"{}","kind":"{}",{}}})"
                   "\n",
                   target, kind, result);
        // Written out after each case, so that a batch cut short still leaves the results it had.
        std::fflush(stdout);
        ++cases;
      }
    }
  }
  // Goes to the error stream, which leaves nothing but JSON lines on standard output.
  fmt::print(stderr, "{} cases\n", cases);
  return 0;
}

/// Fills the file system of `folder` until `free` bytes are left.
void FillUpTo(const fs::path& folder, std::uintmax_t free) {
  const fs::space_info space = fs::space(folder);
  if (space.available <= free) return;
  // Holds the entire filler in memory, one more reason for a small file system.
  const std::string filler(space.available - free, 'x');
  std::FILE* file = std::fopen((folder / "filler").c_str(), "wb");
  std::fwrite(filler.data(), 1, filler.size(), file);
  std::fclose(file);
}

// Saves a good profile while there is room, fills the disk, saves and restarts, then frees the
// space and does so again. `told` gathers the problems that the game reports along the way.
std::string FullDiskCase(const std::string& kind) {
  GameSession game;
  const fs::path data = game.DataFolder();
  std::vector<std::string> told;
  const Connection listening = SaveManager::SaveFailed().Connect(
      [&](const SaveProblem& problem) { told.push_back(fmt::format("{}/{}", problem.What, problem.Why)); });
  MakeGoodProfile(game);
  const fs::path profile = SaveManager::GetSaveProfilePath(0);
  // Reported with the result, so that a reader can check that the run really is too big for the
  // space left and the progress is not.
  const std::uintmax_t runSize = fs::file_size(profile / "encountermodels.txt");
  const std::uintmax_t progressSize = fs::file_size(profile / "loggerdata.json");
  const fs::path backups = SaveManager::GetSaveProfilePath(0, true);
  if (kind == "no space") {
    FillUpTo(data, 0);
  } else if (kind == "space for the progress only") {
    // Leaves 8 KiB free.
    FillUpTo(data, 8 << 10);
  } else {
    // The backups live on a disk of their own, which is full.
    std::map<fs::path, std::string> kept;
    // The mount hides what the folder held, so the backups are read first and written back onto
    // the new, 64 KiB disk before that is filled.
    for (const auto& entry : fs::directory_iterator(backups)) kept[entry.path()] = ReadFile(entry.path()).value();
    // Mounting needs the rights for it. Without them the case ends here with an error in place of
    // a result.
    if (std::system(fmt::format("mount -t tmpfs -o size=64k tmpfs '{}'", backups.string()).c_str()) != 0) {
      return R"("error":"cannot mount")";
    }
    for (const auto& [file, bytes] : kept) WriteFileAtomically(file, bytes);
    FillUpTo(backups, 0);
  }
  // Play goes on: a turn starts, and the player closes the encounter, which saves again.
  DataManager::EncounterModels().Store(SavePoint::Continuous, RunAt(2));
  SaveManager::SaveGame();
  SaveManager::SaveGame();
  const std::string whileFull = Inspect(data);
  game.Restart();
  // Either round will do: with no room for round 2, falling back to round 1 still means that the
  // run was not lost.
  const bool runKept = HasRunAt(1) || HasRunAt(2);
  const bool progressKept = DataManager::LoggerDataSO().RunsPlayed == GoodRunsPlayed;
  // Space comes back, and the next turn saves.
  fs::remove(data / "filler");
  // Both removals run for every kind, since removing a file that does not exist is no error.
  fs::remove(backups / "filler");
  // A divider: entries after it are problems reported although there was room again.
  told.emplace_back("space returns");
  DataManager::EncounterModels().Store(SavePoint::Continuous, RunAt(3));
  const bool savedAgain = SaveManager::SaveGame();
  game.Restart();
  // Stricter than the check above: with space to save, only the newest round counts.
  const bool resumedLatest = HasRunAt(3) && DataManager::LoggerDataSO().RunsPlayed == GoodRunsPlayed;
  // Done within the case, so that the mount does not outlive it and its folder can be removed
  // again.
  if (kind != "no space" && kind != "space for the progress only") {
    (void)std::system(fmt::format("umount '{}'", backups.string()).c_str());
  }
  game.Errors.clear();
  return fmt::format(
      R"("sizes":[{},{}],"whileFull":{},"told":["{}"],"runKeptAfterRestart":{},"progressKept":{},"savedAgain":{},)"
      R"("resumedLatest":{})",
      runSize, progressSize, whileFull, fmt::join(told, R"(",")"), runKept, progressKept, savedAgain, resumedLatest);
}

int FullDisk() {
  // FullDiskCase recognises the first two by exactly these texts and takes anything else for the
  // full backup disk.
  for (const std::string kind : {"no space", "space for the progress only", "space for everything but the backup"}) {
    fmt::print(R"({{"kind":"{}",{}}})"
               "\n",
               kind, InChild([&] { return FullDiskCase(kind); }));
    std::fflush(stdout);
  }
  return 0;
}

/// A run of the first chapter, played by a boosted robot until a turn of tribute `tribute` starts, on a profile that
/// has seen every tip, so that a player who only presses keys is stopped by none.
int Seed(const fs::path& data, int tribute) {
  // Works on the folder that the caller names and not on a temporary one, because the profile is
  // meant to stay.
  DataManager::Reset({.DataFolder = data});
  SaveManager::LoadGame();
  DataManager::SettingsData().hasShownLanguageSelector = true;
  LoggerDataSO& progress = DataManager::LoggerDataSO();
  progress.IsTutorialComplete = true;
  progress.CurrentMaxUnlockedDifficulty = 1;
  for (const TipName tip : Members<TipName>()) progress.TipsPlayed.insert(tip);
  RunChoice::Current() = {.CurrentCommander = CommanderName::Kraken, .CurrentDifficulty = DifficultyName::Chapter1};
  Scheduler clock;
  EncounterController encounter(clock);
  // The robot and the boosts draw from separate generators, so the draws of one do not shift those
  // of the other.
  Robot robot(tribute);
  Random luck(tribute);
  encounter.Begin();
  const auto settle = [&] {
    // The limit ends a wait in which the clock never runs out of events.
    for (int frames = 0; frames < 1'000'000 && clock.RunUntilNextEvent(); ++frames) {
      if (encounter.IsStopOffered()) Apply({MoveKind::Stop}, encounter);
    }
  };
  settle();
  const EncounterModel* turnStart = nullptr;
  for (int moves = 0; moves < 20'000 && !encounter.EncounterEnded; ++moves) {
    // A new turn shows in a new saved model at this point, told by its address alone. The first
    // pass counts as a turn too if a save exists by then.
    if (const auto& saved = DataManager::EncounterModels()[SavePoint::Continuous]; saved.get() != turnStart) {
      turnStart = saved.get();
      // Checked before the boost and before any move, so that the profile stands at the start of
      // the turn.
      if (encounter.GetCurrentTribute() >= tribute) break;
      encounter.Engine().QueueTaskList(MakeBoost(encounter.Model(), luck));
      settle();
    }
    const std::optional<Move> move = robot.Choose(encounter);
    // The robot has no move to offer, so the run is saved where it is.
    if (!move) break;
    Apply(*move, encounter);
    settle();
  }
  SaveManager::SaveGame();
  fmt::print("{}\n", Inspect(data));
  // Fails with 1 if the run ended or got stuck before the wanted tribute; the profile has been
  // saved all the same.
  return encounter.GetCurrentTribute() >= tribute ? 0 : 1;
}

}  // namespace
}  // namespace Trovane

int main(int argc, char** argv) {
  using namespace Trovane;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 2 && arguments[0] == "inspect") {
    fmt::print("{}\n", Inspect(arguments[1]));
    return 0;
  }
  if (arguments.size() == 3 && arguments[0] == "seed") return Seed(arguments[1], std::stoi(arguments[2]));
  if (arguments.size() == 1 && arguments[0] == "damage") return DamageBatch();
  if (arguments.size() == 1 && arguments[0] == "fulldisk") return FullDisk();
  fmt::print(stderr, "Usage: savesoak inspect DATA | seed DATA TRIBUTE | damage | fulldisk\n");
  // Differs from the 1 of a seed that fell short, so that a script can tell a wrong call from a
  // failed run.
  return 2;
}
