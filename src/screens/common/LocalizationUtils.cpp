#include "screens/common/LocalizationUtils.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "rules/core/DataManager.h"
#include "screens/common/FontFallbackOrder.h"
#include "stage/text/Utf8.h"

namespace Trovane {
namespace {

constexpr const Locale& English = KnownLocales[0];

bool IsLetter(char character) { return std::isalpha(static_cast<unsigned char>(character)) != 0; }
bool IsDigit(char character) { return std::isdigit(static_cast<unsigned char>(character)) != 0; }

/// The length of the tag or brace placeholder at the start of `text`, or 0.
std::size_t MarkupLength(std::string_view text) {
  if (text[0] != '<' && text[0] != '{') return 0;
  const auto end = text.find(text[0] == '<' ? '>' : '}');
  return end == std::string_view::npos || end == 1 ? 0 : end + 1;
}

/// The same for a word or a number, with its sign, its decimals and its percent sign. "[#]" counts as a digit.
std::size_t RunLength(std::string_view text) {
  const auto at = [&](std::size_t index) { return index < text.size() ? text[index] : '\0'; };
  const std::size_t start = at(0) == '+' || at(0) == '-' ? 1 : 0;
  std::size_t end = start;
  while (true) {
    const bool isPlaceholder = at(end) == '[' && at(end + 2) == ']' && (at(end + 1) == '#' || IsLetter(at(end + 1)));
    if (!isPlaceholder && !IsLetter(at(end)) && !IsDigit(at(end))) break;
    end += isPlaceholder ? 3 : 1;
  }
  if (end == start) return 0;
  if (at(end) == '.' && IsDigit(at(end + 1))) {
    for (++end; IsDigit(at(end));) ++end;
  }
  return at(end) == '%' ? end + 1 : end;
}

/// The letters of Chinese and Japanese, and the Korean syllables: what a number or a Latin word is set apart from.
/// Their punctuation is not among them, and neither are the spaces, the Latin marks and signs such as "×" or "~", which
/// keep to the number that they stand against.
bool IsSpacedLetter(char32_t code) {
  return (code >= 0x2e80 && code <= 0x2fdf) || (code >= 0x3040 && code <= 0x30ff && code != 0x30fb) ||
         (code >= 0x3400 && code <= 0x4dbf) || (code >= 0x4e00 && code <= 0x9fff) ||
         (code >= 0xac00 && code <= 0xd7a3) || (code >= 0xf900 && code <= 0xfaff) || code >= 0x20000;
}

/// Stands for a picture drawn in the line, which is set apart like a letter.
constexpr char32_t Picture = 0xfffc;

bool IsPictureTag(std::string_view tag) { return tag.starts_with("<sprite"); }

/// The last character that is seen before the end of `text`, looking through tags: 0 when there is none.
char32_t LastShown(std::string_view text) {
  while (!text.empty()) {
    if (text.back() == '>') {
      const auto open = text.rfind('<');
      if (open != std::string_view::npos && text.find('>', open) == text.size() - 1) {
        if (IsPictureTag(text.substr(open))) return Picture;
        text = text.substr(0, open);
        continue;
      }
    }
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xc0) == 0x80) --start;
    std::string_view last = text.substr(start);
    return Utf8::PopFront(last);
  }
  return 0;
}

/// The first character that is seen in `text`, looking through tags: 0 when there is none.
char32_t FirstShown(std::string_view text) {
  while (!text.empty()) {
    const std::size_t markup = text[0] == '<' ? MarkupLength(text) : 0;
    if (markup == 0) return Utf8::PopFront(text);
    if (IsPictureTag(text)) return Picture;
    text.remove_prefix(markup);
  }
  return 0;
}

/// A run is set apart only from a letter or a picture right beside it, not by lists of marks, which would double a
/// space and space a number after "，": a space that the text already has is enough
/// (even with a tag between), punctuation keeps to its number, and a Korean particle or counter belongs to the number
/// before it. A minus straight after a letter may be a dash that joins the two ("第1幕-2"), so it stays joined.
bool NeedsSpaceAfter(std::string_view before, std::string_view run) {
  const char32_t last = LastShown(before);
  return run[0] != '-' && (last == Picture || IsSpacedLetter(last));
}

bool IsKoreanSyllable(char32_t code) { return code >= 0xac00 && code <= 0xd7a3; }

bool NeedsSpaceBefore(std::string_view after) {
  const char32_t next = FirstShown(after);
  return next == Picture || (IsSpacedLetter(next) && !IsKoreanSyllable(next));
}

/// A letter of a word: Latin, with its accents, Greek or Cyrillic.
bool IsWordLetter(char32_t code) {
  if (code < 0x80) return IsLetter(static_cast<char>(code));
  return code >= 0xc0 && code < 0x530 && code != U'×' && code != U'÷';
}

/// Whether a word or a number, with its sign or placeholder, may start with `code`.
bool StartsWord(char32_t code) {
  return IsWordLetter(code) || (code < 0x80 && (IsDigit(static_cast<char>(code)) || code == '+' || code == '['));
}

/// Whether `text` ends with a digit or a placeholder for a number, looking through tags.
bool EndsWithNumber(std::string_view text) {
  const char32_t last = LastShown(text);
  if (last == ']') {
    for (auto open = text.rfind('<'); text.ends_with('>') && open != std::string_view::npos; open = text.rfind('<')) {
      text = text.substr(0, open);
    }
    return text.ends_with("[#]") || text.ends_with("[X]");
  }
  return last < 0x80 && IsDigit(static_cast<char>(last));
}

bool StartsWithTag(std::string_view text, std::string_view tag) {
  return std::ranges::equal(text.substr(0, tag.size()), tag, {}, [](unsigned char c) { return std::tolower(c); });
}

}  // namespace

LocalizationUtils::LocalizationUtils(std::filesystem::path textFolder, Fonts& fonts)
    : _textFolder(std::move(textFolder)), _fonts(fonts) {
  Load(English);
}

LocalizationUtils::Table LocalizationUtils::ReadTable(const std::filesystem::path& languageFolder) {
  Table table;
  for (const auto& file : std::filesystem::directory_iterator(languageFolder)) {
    if (file.path().extension() != ".json") continue;
    try {
      const auto texts = nlohmann::json::parse(std::ifstream(file.path()));
      for (const auto& [key, text] : texts.items()) {
        // Which of two texts won would hang on the order of the files.
        if (!table.emplace(key, text.get<std::string>()).second) Log::Error("The text {} is given twice", key);
      }
    } catch (const nlohmann::json::exception& error) {
      throw std::runtime_error(fmt::format("Cannot read {}: {}", file.path().string(), error.what()));
    }
  }
  return table;
}

std::vector<Locale> LocalizationUtils::AvailableLocales() {
  std::vector<Locale> available;
  std::ranges::copy_if(KnownLocales, std::back_inserter(available), [](const Locale& locale) {
    return std::filesystem::is_directory(Instance()._textFolder / locale.Folder);
  });
  return available;
}

// The game ships no pseudo locales, so there are none to pass over; loading a locale sets its fonts and empties the
// cache of texts.
void LocalizationUtils::SelectLocale(std::string_view name) {
  const auto available = AvailableLocales();
  const auto found = std::ranges::find(available, name, &Locale::Name);
  if (found == available.end() || *found == SelectedLocale()) return;
  Instance().Load(*found);
  LocaleChanged().Emit();
}

void LocalizationUtils::Load(const Locale& locale) {
  Table table = ReadTable(_textFolder / locale.Folder);
  if (locale != English) table.merge(ReadTable(_textFolder / English.Folder));
  _table = std::move(table);
  _locale = locale;
  _localizedStrings.clear();
  FontFallbackOrder::Apply(_fonts, locale.Code);
}

std::string LocalizationUtils::LocalizeAndProcess(const std::string& key) {
  LocalizationUtils& self = Instance();
  Table& cache = self._localizedStrings;
  if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;

  const auto found = self._table.find(key);
  if (found == self._table.end()) {
    Log::Error("Localization string null for key: {} in language: {}", key, self._locale.Code);
    cache[key] = fmt::format("Translation returned null for key: {} in language: {}", key, self._locale.Code);
    return fmt::format("No Localization ({})", key);
  }
  std::string text = ModifyForKeyBinds(found->second);
  if (self._locale.KeepsNumberWithWord) text = KeepNumbersWithTheirWords(text);
  if (self._locale.KeepsLetterWithWord) text = KeepLettersWithTheirWords(text);
  return cache[key] = DataManager::IsAlternateLanguageSelected() ? WrapNumbersAndTextWithConditionalSpaces(text) : text;
}

std::string LocalizationUtils::ModifyForKeyBinds(std::string text) {
  return Replaced(std::move(text), "[RIGHTCLICK}", "RIGHT-CLICK");
}

std::string LocalizationUtils::WrapNumbersAndTextWithConditionalSpaces(std::string_view text) {
  std::string result;
  bool isInsideSizeTag = false;
  for (std::size_t index = 0; index < text.size();) {
    const std::string_view rest = text.substr(index);
    if (const std::size_t markup = MarkupLength(rest); markup > 0) {
      isInsideSizeTag = StartsWithTag(rest, "<size") || (isInsideSizeTag && !StartsWithTag(rest, "</size>"));
      result += rest.substr(0, markup);
      index += markup;
    } else if (const std::size_t run = RunLength(rest); run > 0) {
      const std::string bold = fmt::format("<font-weight=700>{}</font-weight>", rest.substr(0, run));
      if (NeedsSpaceAfter(text.substr(0, index), rest.substr(0, run))) result += ' ';
      result += isInsideSizeTag ? bold : fmt::format("<size=120%>{}</size>", bold);
      if (NeedsSpaceBefore(rest.substr(run))) result += ' ';
      index += run;
    } else {
      result += text[index++];
    }
  }
  return result;
}

std::string LocalizationUtils::KeepNumbersWithTheirWords(std::string_view text) {
  std::string result;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const bool isJoint =
        text[index] == ' ' && EndsWithNumber(text.substr(0, index)) && IsWordLetter(FirstShown(text.substr(index + 1)));
    result += isJoint ? std::string_view("\u00a0") : text.substr(index, 1);
  }
  return result;
}

std::string LocalizationUtils::KeepLettersWithTheirWords(std::string_view text) {
  std::string result;
  // The character before the letter now looked at, and the one before that: 0 for the start of the text.
  char32_t previous = 0;
  char32_t beforePrevious = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t markup = MarkupLength(rest);
    if (markup > 0) {
      // A tag is not seen: the letters on either side of it stand together.
      result += rest.substr(0, markup);
      rest.remove_prefix(markup);
      continue;
    }
    const std::string_view whole = rest;
    const char32_t code = Utf8::PopFront(rest);
    const bool isLoneLetter = code == ' ' && IsWordLetter(previous) && !IsWordLetter(beforePrevious) &&
                              (beforePrevious >= 0x80 || !IsDigit(static_cast<char>(beforePrevious))) &&
                              StartsWord(FirstShown(rest));
    result += isLoneLetter ? std::string_view("\u00a0") : whole.substr(0, whole.size() - rest.size());
    beforePrevious = previous;
    previous = code;
  }
  return result;
}

namespace {

/// Whether the thousands mark at `at` stands in a whole number too short for the language to mark: its digits and
/// marks around `at` read as groups of three after the first, and there are fewer digits than the language groups.
bool IsInShortNumber(std::string_view english, std::size_t at, const Locale& locale) {
  std::size_t start = at;
  while (start > 0 && (IsDigit(english[start - 1]) || english[start - 1] == ',')) --start;
  std::size_t end = at;
  while (end < english.size() && (IsDigit(english[end]) || english[end] == ',')) ++end;
  const std::string_view number = english.substr(start, end - start);
  const std::size_t first = number.find(',');
  if (first == 0 || first > 3) return false;
  for (std::size_t mark = first; mark != std::string_view::npos; mark = number.find(',', mark + 1)) {
    const std::size_t next = number.find(',', mark + 1);
    if ((next == std::string_view::npos ? number.size() : next) - mark != 4) return false;
  }
  const auto digits = static_cast<int>(std::ranges::count_if(number, IsDigit));
  return digits < locale.GroupsFromDigits;
}

}  // namespace

std::string LocalNumber(std::string_view english, const Locale& locale) {
  std::string result;
  for (std::size_t index = 0; index < english.size(); ++index) {
    const char mark = english[index];
    const bool isMark = (mark == ',' || mark == '.') && index > 0 && index + 1 < english.size() &&
                        IsDigit(english[index - 1]) && IsDigit(english[index + 1]);
    if (isMark && mark == ',' && IsInShortNumber(english, index, locale)) continue;
    if (isMark) {
      result += mark == ',' ? locale.ThousandsMark : locale.DecimalMark;
    } else {
      result += mark;
    }
  }
  return result;
}

std::string Replaced(std::string text, std::string_view placeholder, std::string_view replacement) {
  for (auto at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + replacement.size())) {
    text.replace(at, placeholder.size(), replacement);
  }
  return text;
}

}  // namespace Trovane
