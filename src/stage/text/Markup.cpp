/*
 * Turns a tagged text into a flat list of characters, each with the format that the tags around it
 * add up to. A tag either inserts a character at once or becomes a Change, which is applied to the
 * current format and kept in a list of open tags. Closing a tag rebuilds the format from the base
 * and the tags still open. Open tags hold views into the text, which has to outlive the reader.
 */
#include "stage/text/Markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <ranges>

#include "stage/text/Utf8.h"

namespace Trovane {
namespace {

/// One-letter tags for bold text in the game's signal colours.
struct Highlight {
  std::string_view Tag;
  Color Ink;
};
constexpr std::array<Highlight, 5> Highlights{
    {{"k", 0xffd75e_rgb}, {"a", 0x55d6f5_rgb}, {"m", 0xff5d6c_rgb}, {"g", 0x7be86a_rgb}, {"c", 0xb98bff_rgb}}};

constexpr float BoldWeight = 600;
constexpr char32_t NarrowNoBreakSpace = 0x202f;

using Change = std::function<void(CharacterFormat&)>;

// Gives an empty Change when the value could not be read; ReadTag then refuses the tag, which
// stays in the text.
template <class Field, class Value>
Change Set(Field CharacterFormat::* field, std::optional<Value> value) {
  if (!value) return nullptr;
  return [field, value](CharacterFormat& format) { format.*field = *value; };
}

Change Raise(bool CharacterFormat::* flag) { return Set(flag, std::optional(true)); }

/// Reads "12", "0.5em" or "120%"; the last two are shares of `em`.
std::optional<float> ParseLength(std::string_view text, float em) {
  float number = 0;
  // Parsing stops where the number ends, and the rest is the unit: with an `em` of 20, "0.5em"
  // gives 10 and "120%" gives 24.
  const auto [unitStart, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also accepts "inf" and "nan", which are no lengths.
  if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
  const std::string_view unit(unitStart, text.data() + text.size());
  if (unit == "%") return number * em / 100;
  if (unit == "em") return number * em;
  return unit.empty() ? std::optional(number) : std::nullopt;
}

class MarkupReader {
 public:
  explicit MarkupReader(const TextStyle& style)
      : _base{.Size = style.Size, .Spacing = style.Spacing, .IsBold = style.Bold}, _format(_base) {}

  std::vector<RichCharacter> Read(std::string_view text, bool hasMarkup) && {
    while (!text.empty()) {
      // Without a '>' ahead, or with markup off, the '<' is an ordinary character. After a refused
      // tag only the '<' is taken as text and reading resumes right behind it, so "<x<b>" keeps
      // "<x" and still opens "<b>".
      const std::size_t end = hasMarkup && text.front() == '<' ? text.find('>') : std::string_view::npos;
      if (end != std::string_view::npos && ReadTag(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else if (const char32_t code = Utf8::PopFront(text); code == NarrowNoBreakSpace) {
        // Few typefaces draw it, so it is a gap of its usual width.
        _characters.push_back({RichCharacter::Gap, {.Size = _format.Size, .FixedAdvance = _format.Size / 5}});
      } else if (code != '\r') {
        _characters.push_back({code == '\t' ? U' ' : code, _format});
      }
    }
    return std::move(_characters);
  }

 private:
  struct OpenTag {
    std::string_view Name;
    Change Apply;
  };

  bool ReadTag(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    const std::string_view name = tag.substr(0, tag.find_first_of("= "));
    // Without '=' the value is empty: the sum is then the tag's size, or wraps round to 0 for
    // "<>", so substr stays in range.
    std::string_view value = tag.substr(std::min(tag.find('='), tag.size() - 1) + 1);
    if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
    if (Insert(name, value)) return true;

    Change change = ChangeFor(name, value);
    if (!change) return false;
    change(_format);
    _open.push_back({name, std::move(change)});
    return true;
  }

  // Handles the tags that stand for one character. They never enter `_open`, and "</br>" stays in
  // the text.
  bool Insert(std::string_view name, std::string_view value) {
    if (name == "br") {
      _characters.push_back({'\n', _format});
    } else if (name == "sprite" && !value.empty()) {
      _characters.push_back(
          {RichCharacter::Icon, _format, (value.find('/') == value.npos ? "icons/" : "") + std::string(value)});
    } else if (const auto width = ParseLength(value, _format.Size); name == "space" && width) {
      _characters.push_back({RichCharacter::Gap, {.Size = _format.Size, .FixedAdvance = *width}});
    } else {
      return false;
    }
    return true;
  }

  // Lengths are resolved here once and stored in the Change, so replaying it in Close does not
  // measure them again.
  Change ChangeFor(std::string_view name, std::string_view value) const {
    using Format = CharacterFormat;
    if (name == "b") return Raise(&Format::IsBold);
    if (name == "i") return Raise(&Format::IsItalic);
    if (name == "rainb") return Raise(&Format::IsRainbow);
    if (name == "wave") return Raise(&Format::IsWaving);
    if (name == "shake") return Raise(&Format::IsShaking);
    if (name == "nobr") return Raise(&Format::IsUnbroken);
    if (name == "color") return Set(&Format::Ink, Color::Parse(value));
    if (name == "mark") return Set(&Format::Mark, Color::Parse(value));
    // A share of the base size, so nested sizes do not multiply: at a base of 20, "50%" inside
    // "50%" is still 10. The lengths below follow the current size.
    if (name == "size") return Set(&Format::Size, ParseLength(value, _base.Size));
    const std::optional length = ParseLength(value, _format.Size);
    if (name == "voffset") return Set(&Format::Rise, length);
    if (name == "cspace") return Set(&Format::Spacing, length);
    if (name == "mspace") return Set(&Format::FixedAdvance, length);
    // A lighter weight sets the flag to false, so 400 inside a "b" tag takes the bold away until
    // it closes.
    if (name == "font-weight" && length) return Set(&Format::IsBold, std::optional(*length >= BoldWeight));

    const auto highlight = std::ranges::find(Highlights, name, &Highlight::Tag);
    if (highlight == Highlights.end()) return nullptr;
    return [ink = highlight->Ink](Format& format) {
      format.Ink = ink;
      format.IsBold = true;
    };
  }

  // A later tag may have overwritten the same field, so the format is rebuilt: the tag is taken
  // out and the others are applied again, oldest first. "<b><i></b>" leaves italic alone.
  bool Close(std::string_view name) {
    const auto latest = std::ranges::find(_open | std::views::reverse, name, &OpenTag::Name);
    // Closing a known tag that is not open does nothing. This value reads as a number and as a colour alike.
    if (latest == _open.rend()) return ChangeFor(name, "000000") != nullptr;
    _open.erase(std::prev(latest.base()));
    _format = _base;
    for (const OpenTag& tag : _open) tag.Apply(_format);
    return true;
  }

  // Has to stand before `_format`, which is initialised from it.
  CharacterFormat _base;
  CharacterFormat _format;
  std::vector<OpenTag> _open;
  std::vector<RichCharacter> _characters;
};

}  // namespace

std::vector<RichCharacter> ParseMarkup(std::string_view text, const TextStyle& style) {
  return MarkupReader(style).Read(text, style.HasMarkup);
}

std::string StripMarkup(std::string_view text) {
  std::u32string codes;
  // The default style has markup on. Line breaks stay, while a narrow no-break space has become a
  // Gap and leaves nothing.
  for (const RichCharacter& character : ParseMarkup(text, {})) {
    if (character.Code != RichCharacter::Icon && character.Code != RichCharacter::Gap) codes += character.Code;
  }
  return Utf8::Encode(codes);
}

}  // namespace Trovane
