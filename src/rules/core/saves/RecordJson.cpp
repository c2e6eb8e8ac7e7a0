/*
 * Turns the settings and progress records into JSON text and back. ForEachMember lists the members
 * of each record once, and both directions walk that list, through Write and through Read, so a
 * member missing from it would not be loaded again. Reading starts from a default record, checks
 * type names and nesting, fills in what the text holds and then brings values into range; members
 * that the text lacks keep their defaults. Text that does not parse or is of another type makes
 * ParseSettings and ParseProgress throw, while ParseSupersededRun answers with an empty string.
 */
#include "rules/core/saves/RecordJson.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Trovane {
namespace {

/// Files list the members in the order of their declaration.
using JsonOut = nlohmann::ordered_json;
using JsonIn = nlohmann::json;

// Names the type of a record, list, set or map, as the first entry of its object.
constexpr const char* TypeKey = "$type";
// Holds the elements of a list or set, so that the type name can stand beside them.
constexpr const char* ValuesKey = "$values";
/// Not a member of the record: the save puts it beside them, and a reader that does not know it passes it over.
constexpr const char* SupersededRunKey = "SupersededRunFile";
// Bounds the recursion of CheckNested, which would otherwise go as deep as the file does.
constexpr int MaxDepth = 16;
/// No number in a record is negative, and this leaves room to go on counting.
constexpr int MaxCount = 1'000'000'000;
// The lower bound matters because Read lets 0 through, and the speed has to stay above it.
constexpr float SlowestGridAnimation = 0.05F;
constexpr float FastestGridAnimation = 10;

// Takes the record const or not, so that one ForEachMember serves both writing and reading.
template <class Record>
concept SettingsRecord = std::same_as<std::remove_const_t<Record>, SettingsDataSO>;
template <class Record>
concept ProgressRecord = std::same_as<std::remove_const_t<Record>, LoggerDataSO>;

// The strings are the keys in the file. Renaming one makes the value in existing saves go unread,
// and the member falls back to its default.
void ForEachMember(SettingsRecord auto& settings, auto visit) {
  visit("Version", settings.Version);
  visit("MasterVolume", settings.MasterVolume);
  visit("MusicVolume", settings.MusicVolume);
  visit("SfxVolume", settings.SfxVolume);
  visit("TacticalMusicMode", settings.TacticalMusicMode);
  visit("GridAnimationSpeed", settings.GridAnimationSpeed);
  visit("PauseInBackgroundToggle", settings.PauseInBackgroundToggle);
  visit("KeyPromptsEnabled", settings.KeyPromptsEnabled);
  visit("hasShownLanguageSelector", settings.hasShownLanguageSelector);
  visit("ShowF2", settings.ShowF2);
  visit("VSYNC", settings.VSYNC);
  visit("MusicBop", settings.MusicBop);
  visit("BetterDangerZoneVisibility", settings.BetterDangerZoneVisibility);
  visit("Language", settings.Language);
  visit("SaveProfileIndex", settings.SaveProfileIndex);
  visit("HasNewNews", settings.HasNewNews);
  visit("DebugEnabled", settings.DebugEnabled);
}

// A new collection here whose elements, keys or values are of a new type also needs a TypeName
// overload and a word in IsOwnType. Without the word, the record would be written but refused when
// read back.
void ForEachMember(ProgressRecord auto& progress, auto visit) {
  visit("IsTutorialComplete", progress.IsTutorialComplete);
  visit("CurrentSeed", progress.CurrentSeed);
  visit("AchievementsEarned", progress.AchievementsEarned);
  visit("TipsPlayed", progress.TipsPlayed);
  visit("CommanderPilotsDefeated", progress.CommanderPilotsDefeated);
  visit("CommanderPilotMaxDifficultyVictory", progress.CommanderPilotMaxDifficultyVictory);
  visit("UnlockedArtifacts", progress.UnlockedArtifacts);
  visit("CurrentMaxUnlockedDifficulty", progress.CurrentMaxUnlockedDifficulty);
  visit("SeenCommanders", progress.SeenCommanders);
  visit("CompletedChallenges", progress.CompletedChallenges);
  visit("UnitsSacrificed", progress.UnitsSacrificed);
  visit("CursedCount", progress.CursedCount);
  visit("SpawnedEntities", progress.SpawnedEntities);
  visit("VictoryCommanders", progress.VictoryCommanders);
  visit("GameSpeed", progress.GameSpeed);
  visit("IsMultiverseRevealed", progress.IsMultiverseRevealed);
  visit("IsConstellationRevealed", progress.IsConstellationRevealed);
  visit("RunsPlayed", progress.RunsPlayed);
  visit("WinStreak", progress.WinStreak);
  visit("VictoryArtifacts", progress.VictoryArtifacts);
  visit("VictoryUnits", progress.VictoryUnits);
  visit("HasWonEndless", progress.HasWonEndless);
  visit("SkipAnimations", progress.SkipAnimations);
  visit("AssistMode", progress.AssistMode);
  visit("RichMode", progress.RichMode);
  visit("GrowMode", progress.GrowMode);
  visit("RemoveHardPilots", progress.RemoveHardPilots);
  visit("AllowPerkReroll", progress.AllowPerkReroll);
  visit("DisableLockedArtifactSlots", progress.DisableLockedArtifactSlots);
  visit("DisableConstellations", progress.DisableConstellations);
  visit("ReplaceTippy", progress.ReplaceTippy);
  visit("EndOfContentReached", progress.EndOfContentReached);
  visit("ShowCompletionStars", progress.ShowCompletionStars);
  visit("CommanderUltimateCurrentStreak", progress.CommanderUltimateCurrentStreak);
  visit("CommanderUltimateBestStreak", progress.CommanderUltimateBestStreak);
  visit("CommanderXCurrentStreak", progress.CommanderXCurrentStreak);
  visit("CommanderXBestStreak", progress.CommanderXBestStreak);
  visit("GauntletCurrentStreak", progress.GauntletCurrentStreak);
  visit("GauntletBestStreak", progress.GauntletBestStreak);
  visit("GauntletSeed", progress.GauntletSeed);
  visit("SeenChallenges", progress.SeenChallenges);
  visit("SeenUltimateVictory", progress.SeenUltimateVictory);
  visit("SeenGuidePages", progress.SeenGuidePages);
  visit("CurrentCommander", progress.CurrentCommander);
  visit("OverseerCommander1", progress.OverseerCommander1);
  visit("OverseerCommander2", progress.OverseerCommander2);
  visit("CurrentDifficulty", progress.CurrentDifficulty);
  visit("CurrentChallenge", progress.CurrentChallenge);
  visit("UnlockAllMode", progress.UnlockAllMode);
}

// Type names. Each overload takes any value of the type that it names.

std::string TypeName(int) { return "Int32"; }
std::string TypeName(AchievementName) { return "Trovane.AchievementName"; }
std::string TypeName(ArtifactName) { return "Trovane.ArtifactName"; }
std::string TypeName(ChallengeName) { return "Trovane.ChallengeName"; }
std::string TypeName(CommanderName) { return "Trovane.CommanderName"; }
std::string TypeName(DifficultyName) { return "Trovane.DifficultyName"; }
std::string TypeName(EntityName) { return "Trovane.EntityName"; }
std::string TypeName(TipName) { return "Trovane.TipName"; }
std::string TypeName(const SettingsDataSO&) { return "Trovane.SettingsDataSO, Grelvash"; }
std::string TypeName(const LoggerDataSO&) { return "Trovane.LoggerDataSO, Grelvash"; }

// The empty element only picks the overload; its value is not used. A vector of TipName gives
// "List<Trovane.TipName>".
template <class T>
std::string TypeName(const std::vector<T>&) {
  return fmt::format("List<{}>", TypeName(T{}));
}

template <class T>
std::string TypeName(const std::set<T>&) {
  return fmt::format("Set<{}>", TypeName(T{}));
}

// A map from CommanderName to int gives "Map<Trovane.CommanderName, Int32>"; the order and the
// allocator do not show in the name.
template <class Key, class Value, class Order, class Allocator>
std::string TypeName(const std::map<Key, Value, Order, Allocator>&) {
  return fmt::format("Map<{}, {}>", TypeName(Key{}), TypeName(Value{}));
}

/// Whether a type name is made only of the words that the game's own records use.
bool IsOwnType(std::string_view name) {
  // The enum names come from TypeName itself, so what is written and what is accepted cannot drift
  // apart. The two record types are not among them, so a record nested in another is refused.
  static const std::array<std::string, 13> words{"List",
                                                 "Set",
                                                 "Map",
                                                 "Boolean",
                                                 "String",
                                                 TypeName(int{}),
                                                 TypeName(AchievementName{}),
                                                 TypeName(ArtifactName{}),
                                                 TypeName(ChallengeName{}),
                                                 TypeName(CommanderName{}),
                                                 TypeName(DifficultyName{}),
                                                 TypeName(EntityName{}),
                                                 TypeName(TipName{})};
  constexpr std::string_view separators = "<>, ";
  // "Map<Trovane.TipName, Int32>" is taken apart into Map, Trovane.TipName and Int32. After the
  // last word only the bracket is left, the search finds nothing, and the minimum turns that into
  // the full length, which empties the name. An empty name fails on its first pass, as the empty
  // word is not in the list.
  do {
    const std::string_view word = name.substr(0, name.find_first_of(separators));
    if (std::ranges::find(words, word) == words.end()) return false;
    name.remove_prefix(std::min(name.find_first_not_of(separators, word.size()), name.size()));
  } while (!name.empty());
  return true;
}

// The form is chosen by type at compile time. Maps are tested first because a map is a range too,
// and strings are kept out of the range case because they would count as lists of characters.
template <class T>
JsonOut Write(const T& value) {
  if constexpr (requires { typename T::mapped_type; }) {
    JsonOut object{{TypeKey, TypeName(value)}};
    // Keys are written by name, whereas the elements of lists and sets are read back as numbers.
    // The recursion lets a map hold further collections.
    for (const auto& [key, entry] : value) object[std::string(NameOf(key))] = Write(entry);
    return object;
  } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
    return {{TypeKey, TypeName(value)}, {ValuesKey, value}};
  } else if constexpr (requires { value.has_value(); }) {
    // An empty optional becomes null, which Read passes over, so it is still empty after loading.
    return value ? JsonOut(*value) : JsonOut();
  } else {
    return value;
  }
}

template <class Record>
JsonOut WriteRecord(const Record& record) {
  // The type name goes in before the members because ordered_json keeps the order of insertion.
  JsonOut object{{TypeKey, TypeName(record)}};
  ForEachMember(record, [&](const char* name, const auto& member) { object[name] = Write(member); });
  return object;
}

// Indents by two spaces. Bytes that are not valid UTF-8 are replaced, since by default a single
// one would make dump throw and the record could not be written.
std::string ToText(const JsonOut& json) { return json.dump(2, ' ', false, JsonOut::error_handler_t::replace); }

/// An element of a list or set. One that this version of the game does not know gives nothing.
template <class T>
std::optional<T> ReadElement(const JsonIn& json) {
  if (json.is_null()) return std::nullopt;
  // Taken as a double so that the number can be tested before the cast to int, which is undefined
  // for values that int cannot hold. So 3.0 gives 3, while 2.5 and anything beyond MaxCount give
  // nothing. A string in this place throws.
  const auto number = json.get<double>();
  if (std::abs(number) > MaxCount || number != std::trunc(number)) return std::nullopt;
  const auto element = static_cast<T>(static_cast<int>(number));
  if constexpr (NamedEnum<T>) {
    if (!IsMember(element)) return std::nullopt;
  }
  return element;
}

/// Fills `value` from the file. Collections keep what they already hold.
template <class T>
void Read(const JsonIn& json, T& value) {
  if (json.is_null()) return;
  if constexpr (requires { typename T::mapped_type; }) {
    for (const auto& [name, entry] : json.get_ref<const JsonIn::object_t&>()) {
      // A name that is not in the enum is skipped. The index creates a missing entry before Read
      // runs, so a null in the file still leaves a default value under its key.
      if (const auto key = ParseEnum<typename T::key_type>(name)) Read(entry, value[*key]);
    }
  } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
    // A bare array is taken as well as an object with its values under the key; an object without
    // that key throws.
    const JsonIn& items = json.is_object() ? json.at(ValuesKey) : json;
    if (items.is_null()) return;
    for (const JsonIn& item : items.get_ref<const JsonIn::array_t&>()) {
      // Inserting at the end suits both kinds: a vector grows behind what it already holds, while
      // a set takes the position as a hint and ignores duplicates.
      if (const auto element = ReadElement<typename T::value_type>(item)) value.insert(value.end(), *element);
    }
  } else if constexpr (NamedEnum<T>) {
    // An enum number that is not a member leaves the default in place instead of failing the whole
    // record.
    value = ReadElement<T>(json).value_or(value);
  } else if constexpr (std::same_as<T, int> || std::same_as<T, float>) {
    // Clamped as a double before the cast, so -5 becomes 0 and 5,000,000,000 becomes MaxCount
    // instead of overflowing an int. An int loses its fraction.
    value = static_cast<T>(std::clamp<double>(json.get<double>(), 0, MaxCount));
  } else if constexpr (std::same_as<T, bool>) {
    value = json.get<bool>();
  } else {
    value = json.get<std::string>();
  }
}

// Throws on the first object with a foreign type name and on nesting past the limit. Members of
// the record count as depth 1, so a list at depth 16 passes and one at 17 does not; plain values
// return before the test. An array has no keys, so the search for a type finds nothing there.
void CheckNested(const JsonIn& json, int depth) {
  if (!json.is_structured()) return;
  if (depth > MaxDepth) throw std::runtime_error("Nested too deeply");
  if (const auto type = json.find(TypeKey); type != json.end() && !IsOwnType(type->get<std::string>())) {
    throw std::runtime_error("Not one of the game's types: " + type->get<std::string>());
  }
  for (const JsonIn& child : json) CheckNested(child, depth + 1);
}

template <class Record>
Record ReadRecord(std::string_view text) {
  Record record;
  const JsonIn json = JsonIn::parse(text);
  // The expected type doubles as the fallback, so a file without a type name is accepted and one
  // with another name refused. The test for an object comes first because value() throws on
  // anything else.
  if (const std::string type = TypeName(record); !json.is_object() || json.value(TypeKey, type) != type) {
    throw std::runtime_error("Not a " + type);
  }
  // Starts at the members because the record's own type name would fail IsOwnType. Members that
  // ForEachMember does not know are checked as well.
  for (const JsonIn& member : json) CheckNested(member, 1);
  ForEachMember(record, [&](const char* name, auto& member) {
    if (const auto stored = json.find(name); stored != json.end()) Read(*stored, member);
  });
  return record;
}

}  // namespace

std::string SerializeAsTypedJson(const SettingsDataSO& settings) {
  JsonOut json = WriteRecord(settings);
  // Added by hand because it is a constant and not a visited member; for the same reason a value
  // for it in the file is passed over on loading.
  json["KeyboardAndMouseModeEnabled"] = SettingsDataSO::KeyboardAndMouseModeEnabled;
  return ToText(json);
}

std::string SerializeAsTypedJson(const LoggerDataSO& progress, std::string_view supersededRun) {
  JsonOut json = WriteRecord(progress);
  // Left out when there is no run to name, which ParseSupersededRun reads back as an empty string.
  if (!supersededRun.empty()) json[SupersededRunKey] = supersededRun;
  return ToText(json);
}

std::string ParseSupersededRun(std::string_view text) {
  // Without exceptions, text that does not parse gives a discarded value. That is no object, so it
  // ends in the same empty answer as a record without the stamp.
  const auto json = JsonIn::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return {};
  const auto stamp = json.find(SupersededRunKey);
  return stamp != json.end() && stamp->is_string() ? stamp->get<std::string>() : "";
}

// Here and in `Read`, what lies outside the game's own range is brought into it: the files are the player's to edit,
// and such a value would reach the mixer, the board's pace, a profile that the settings cannot show or a speed past
// the end of the pause menu's list.
SettingsDataSO ParseSettings(std::string_view text) {
  auto settings = ReadRecord<SettingsDataSO>(text);
  // Only the upper end needs a limit here, as Read has already raised negative numbers to 0.
  for (float* volume : {&settings.MasterVolume, &settings.MusicVolume, &settings.SfxVolume}) {
    *volume = std::min(*volume, 1.0F);
  }
  settings.GridAnimationSpeed = std::clamp(settings.GridAnimationSpeed, SlowestGridAnimation, FastestGridAnimation);
  // An index past the end goes back to the first profile rather than to the nearest: with three
  // profiles, 2 stays and 7 becomes 0.
  if (settings.SaveProfileIndex >= SaveProfileCount) settings.SaveProfileIndex = 0;
  return settings;
}

LoggerDataSO ParseProgress(std::string_view text) {
  auto progress = ReadRecord<LoggerDataSO>(text);
  // Speeds count from 0, so the last valid one is the count less one; Read has seen to the lower
  // end.
  progress.GameSpeed = std::min(progress.GameSpeed, GameSpeedCount - 1);
  return progress;
}

}  // namespace Trovane
