#include "stage/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "stage/draw/Pictures.h"
#include "stage/text/Utf8.h"

namespace Trovane {
namespace {

/// Half the height of a capital: lines are centred on their capitals, which is what looks centred on a button.
constexpr float HalfCapHeight = 0.33f;
constexpr float Tolerance = 0.01f;

/// Closing marks, and the small kana and the long-vowel mark, which lean on the character before them.
constexpr std::u32string_view NeverStartsLine =
    U",.!?:;%)]}、。，．！？：；）］｝〕」』】》〉〟”’…・·ーゝゞヽヾ々"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ";
constexpr std::u32string_view NeverEndsLine = U"([{（［｛〔「『【《〈〝“‘";

bool IsBlank(char32_t code) { return code == ' ' || code == '\n'; }

/// What a Japanese word is made of, as far as its letters tell without a dictionary.
enum class Script { Other, Hiragana, Katakana, Kanji, Latin };

Script ScriptOf(char32_t code) {
  if ((code >= 0x3041 && code <= 0x3096) || (code >= 0x309d && code <= 0x309f)) return Script::Hiragana;
  if ((code >= 0x30a1 && code <= 0x30ff && code != 0x30fb) || (code >= 0x31f0 && code <= 0x31ff)) {
    return Script::Katakana;
  }
  if ((code >= 0x3400 && code <= 0x4dbf) || (code >= 0x4e00 && code <= 0x9fff) || code == U'々') return Script::Kanji;
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) {
    return Script::Latin;
  }
  return Script::Other;
}

bool IsChineseOrJapaneseLetter(char32_t code) {
  const Script script = ScriptOf(code);
  return script == Script::Hiragana || script == Script::Katakana || script == Script::Kanji;
}

bool CanBreakBetween(char32_t before, char32_t after) {
  if (after == ' ' || before == RichCharacter::Icon || before == RichCharacter::Gap) return false;
  if (before == ' ') return !Utf8::IsIdeographic(after) || NeverStartsLine.find(after) == NeverStartsLine.npos;
  if (NeverStartsLine.find(after) != NeverStartsLine.npos || NeverEndsLine.find(before) != NeverEndsLine.npos) {
    return false;
  }
  return Utf8::IsIdeographic(before) || Utf8::IsIdeographic(after) || (before == '-' && after >= 'a' && after <= 'z');
}

/// A character with its measures at full size.
struct Item {
  PlacedCharacter Character{};
  float Advance = 0;
  float Inset = 0;
  bool CanStartLine = false;
  /// Where a line may start only when nothing else on it allows a break: inside a run that is kept together, or where
  /// one character of a Japanese word would be left on its own.
  bool CanStartCrowdedLine = false;
  /// A line that starts here parts a Japanese word (see `JapaneseBreakAt`).
  bool SplitsWord = false;

  char32_t Code() const { return Character.Glyph.Code; }
};

struct TextLine {
  std::span<const Item> Items;
  float Width = 0;
  float FontSize = 0;
};

/// The lines of a text at full size.
struct Paragraph {
  std::vector<TextLine> Lines;
  Vec2 Size{0, 0};
  bool HasCutWord = false;
  bool HasSplitWord = false;
};

Item Measure(const RichCharacter& character, Fonts& fonts, Pictures& pictures) {
  const CharacterFormat& format = character.Format;
  Item item{.Character = {.Glyph = {character.Code, 0, format.Size, format.IsItalic}, .Format = format}};
  float width = 0;
  if (!character.IconName.empty()) {
    item.Character.Icon = &pictures.Get(character.IconName);
    width = format.Size * TextLayout::IconSize * item.Character.Icon->Size.x / item.Character.Icon->Size.y;
    item.Inset = width / 2;
  } else if (character.Code == '\n' || character.Code == RichCharacter::Gap) {
    item.Advance = character.Code == '\n' ? 0 : format.FixedAdvance;
    return item;
  } else {
    const Fonts::Metrics metrics = fonts.Measure(character.Code, format.IsBold);
    item.Character.Glyph.Face = metrics.Face;
    width = metrics.Advance * format.Size;
  }
  const float cell = format.FixedAdvance != 0 ? format.FixedAdvance : width;
  item.Inset += (cell - width + format.Spacing) / 2;
  item.Advance = cell + format.Spacing;
  return item;
}

/// How many characters of the script of `text[from]` stand together, going one way from it.
std::size_t RunOf(std::u32string_view text, std::size_t from, int step) {
  const Script script = ScriptOf(text[from]);
  std::size_t count = 0;
  for (auto i = static_cast<std::ptrdiff_t>(from); i >= 0 && i < std::ssize(text); i += step, ++count) {
    if (ScriptOf(text[static_cast<std::size_t>(i)]) != script) break;
  }
  return count;
}

/// A line that would leave one character of a Japanese word on its own starts only where the line has no other break.
void MarkJapaneseWords(std::span<Item> items) {
  std::u32string codes;
  for (const Item& item : items) codes += item.Code();
  for (std::size_t i = 1; i < items.size(); ++i) {
    Item& item = items[i];
    if (!item.CanStartLine && !item.CanStartCrowdedLine) continue;
    const JapaneseBreak parting = JapaneseBreakAt(codes, i);
    item.SplitsWord = parting.SplitsWord;
    if (parting.StrandsCharacter && item.CanStartLine) {
      item.CanStartLine = false;
      item.CanStartCrowdedLine = true;
    }
  }
}

std::vector<Item> Measure(std::span<const RichCharacter> characters, Fonts& fonts, Pictures& pictures) {
  std::vector<Item> items;
  items.reserve(characters.size());
  for (const RichCharacter& character : characters) {
    Item item = Measure(character, fonts, pictures);
    if (!items.empty()) {
      Item& previous = items.back();
      // An icon stays with the word that follows it, even across a space.
      const bool followsIcon = previous.Code() == ' ' && items.size() > 1 && items[items.size() - 2].Character.Icon;
      // A number keeps the measure word or counter after it ("10 点", "第1章"), also across the space set between them.
      const char32_t beforeSpace =
          previous.Code() == ' ' && items.size() > 1 ? items[items.size() - 2].Code() : previous.Code();
      const bool partsCounter =
          ((beforeSpace >= '0' && beforeSpace <= '9') || beforeSpace == '%') && IsChineseOrJapaneseLetter(item.Code());
      // And "第", which makes a number an ordinal, keeps the number after it.
      const bool partsOrdinal = beforeSpace == U'第' && item.Code() >= '0' && item.Code() <= '9';
      const bool canBreak =
          !followsIcon && !partsCounter && !partsOrdinal && CanBreakBetween(previous.Code(), item.Code());
      const bool isKeptTogether = previous.Character.Format.IsUnbroken && item.Character.Format.IsUnbroken;
      item.CanStartLine = canBreak && !isKeptTogether;
      item.CanStartCrowdedLine = canBreak && isKeptTogether;
      if (character.Format.FixedAdvance == 0) {
        previous.Advance += fonts.Kerning(previous.Character.Glyph, item.Character.Glyph);
      }
    }
    items.push_back(item);
  }
  MarkJapaneseWords(items);
  return items;
}

/// How many of the items go on the next line. Spaces at the end of a line may hang over. A run kept together that is
/// longer than a whole line breaks where it could have without the tag, before any word is cut.
std::size_t FillLine(std::span<const Item> items, float width, bool& hasCutWord) {
  float used = 0;
  std::size_t lastBreak = 0;
  std::size_t lastCrowdedBreak = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].Code() == '\n') return i + 1;
    if (items[i].CanStartLine) lastBreak = i;
    if (items[i].CanStartCrowdedLine) lastCrowdedBreak = i;
    used += items[i].Advance;
    if (i == 0 || items[i].Code() == ' ' || used <= width + Tolerance) continue;
    const std::size_t end = lastBreak > 0 ? lastBreak : lastCrowdedBreak;
    hasCutWord |= end == 0;
    return end > 0 ? end : i;
  }
  return items.size();
}

/// Whether the line holds a single Chinese or Japanese letter and the marks that close after it ("了。").
bool IsLoneLetter(std::span<const Item> line) {
  int letters = 0;
  for (const Item& item : line) {
    if (IsChineseOrJapaneseLetter(item.Code())) {
      ++letters;
    } else if (!IsBlank(item.Code()) && NeverStartsLine.find(item.Code()) == NeverStartsLine.npos) {
      return false;
    }
  }
  return letters == 1;
}

TextLine Measured(std::span<const Item> items) {
  TextLine line{items};
  float used = 0;
  for (const Item& item : line.Items) {
    used += item.Advance;
    if (!IsBlank(item.Code())) line.Width = used;
    line.FontSize = std::max(line.FontSize, item.Character.Format.Size);
  }
  return line;
}

/// Chinese and Japanese leave no letter on its own at the end of a paragraph: the line before gives up the few
/// characters after its last break, if it keeps two.
void KeepLastLetterCompany(std::vector<TextLine>& lines, float width) {
  constexpr std::size_t MostGivenUp = 6;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::span<const Item> before = lines[i - 1].Items;
    const std::span<const Item> last = lines[i].Items;
    const bool endsParagraph = i + 1 == lines.size() || last.back().Code() == '\n';
    if (!endsParagraph || before.back().Code() == '\n' || !IsLoneLetter(last)) continue;
    std::size_t start = before.size() - 1;
    while (start > 2 && before.size() - start < MostGivenUp && !before[start].CanStartLine) --start;
    if (start < 2 || !before[start].CanStartLine) continue;
    const TextLine joined = Measured({before.data() + start, before.size() - start + last.size()});
    if (joined.Width > width + Tolerance) continue;
    lines[i - 1] = Measured(before.first(start));
    lines[i] = joined;
  }
}

Paragraph BreakLines(std::span<const Item> items, const TextStyle& style, float width) {
  Paragraph paragraph;
  while (!items.empty()) {
    const std::span<const Item> line = items.first(FillLine(items, width, paragraph.HasCutWord));
    items = items.subspan(line.size());
    if (!items.empty() && items.front().Code() != '\n' && line.back().Code() != '\n') {
      paragraph.HasSplitWord |= items.front().SplitsWord;
    }
    paragraph.Lines.push_back(Measured(line));
  }
  KeepLastLetterCompany(paragraph.Lines, width);
  for (const TextLine& line : paragraph.Lines) {
    paragraph.Size = {std::max(paragraph.Size.x, line.Width), paragraph.Size.y + line.FontSize * style.LineHeight};
  }
  return paragraph;
}

void Place(const Paragraph& paragraph, const TextStyle& style, Vec2 box, TextLayout& layout) {
  const float shrink = layout.Shrink;
  const Vec2 area{box.x > 0 ? box.x : layout.Size.x, box.y > 0 ? box.y : layout.Size.y};
  float top = (area.y - layout.Size.y) * style.Align.y + layout.Size.y / 2;
  for (const TextLine& line : paragraph.Lines) {
    const float bottom = top - line.FontSize * style.LineHeight * shrink;
    const float baseline = (top + bottom) / 2 - line.FontSize * HalfCapHeight * shrink;
    float x = (area.x - line.Width * shrink) * style.Align.x - line.Width * shrink / 2;
    for (const Item& item : line.Items) {
      PlacedCharacter& character = layout.Characters.emplace_back(item.Character);
      character.Glyph.Size *= shrink;
      character.Pen = {x + item.Inset * shrink, baseline + character.Format.Rise * shrink};
      if (character.Icon) character.Pen.y += character.Glyph.Size * HalfCapHeight;
      character.Cell = {{x, bottom}, {x + item.Advance * shrink, top}};
      character.Line = layout.LineCount;
      x = character.Cell.Max.x;
    }
    top = bottom;
    ++layout.LineCount;
  }
}

}  // namespace

JapaneseBreak JapaneseBreakAt(std::u32string_view text, std::size_t at) {
  const Script before = ScriptOf(text[at - 1]);
  const Script after = ScriptOf(text[at]);
  const bool isKana = before == Script::Hiragana || before == Script::Katakana;
  const bool isOneWord = (before == after && isKana) || (after == Script::Hiragana && before != Script::Other);
  if (!isOneWord) return {};
  const bool leavesOne = RunOf(text, at, 1) == 1 || (before == after && RunOf(text, at - 1, -1) == 1);
  return {.SplitsWord = leavesOne || (before == Script::Katakana && after == Script::Katakana),
          .StrandsCharacter = leavesOne};
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Fonts& fonts, Pictures& pictures) {
  constexpr float Unlimited = std::numeric_limits<float>::infinity();
  const Vec2 limit{box.x > 0 ? box.x : Unlimited, box.y > 0 ? box.y : Unlimited};
  const std::vector<RichCharacter> characters = ParseMarkup(text, style);
  const std::vector<Item> items = Measure(characters, fonts, pictures);

  TextLayout layout;
  layout.HasMissingGlyphs = std::ranges::any_of(characters, [&](const RichCharacter& character) {
    return character.IconName.empty() ? character.Code != '\n' && character.Code != RichCharacter::Gap &&
                                            fonts.Measure(character.Code, character.Format.IsBold).IsMissing
                                      : !pictures.Exists(character.IconName);
  });

  // A short label that parts a Japanese word at full size is shrunk until the word is whole, if its smallest size
  // allows and it stays easy to read; failing that it keeps the largest size that fitted.
  constexpr std::size_t ShortLabelLines = 3;
  constexpr float SmallestWholeWordSize = 15;
  const float wholeWordFloor = std::max(style.MinSize, SmallestWholeWordSize);
  Paragraph paragraph;
  std::optional<std::pair<Paragraph, float>> fitted;
  for (float size = style.Size;; size = std::max(size - 1, style.MinSize)) {
    layout.Shrink = size == style.Size ? 1 : size / style.Size;
    paragraph = BreakLines(items, style, style.Wraps ? limit.x / layout.Shrink : Unlimited);
    layout.Size = paragraph.Size * layout.Shrink;
    // The air above the first line and below the last may stick out of the box.
    const float air = size * std::max(style.LineHeight - 1, 0.0f);
    layout.Overflows =
        paragraph.HasCutWord || layout.Size.x > limit.x + Tolerance || layout.Size.y - air > limit.y + Tolerance;
    const bool canShrink = style.MinSize > 0 && size > style.MinSize;
    const bool mayKeepWordWhole = canShrink && size - 1 >= wholeWordFloor;
    if (!layout.Overflows && paragraph.HasSplitWord && paragraph.Lines.size() <= ShortLabelLines && mayKeepWordWhole) {
      if (!fitted) fitted.emplace(paragraph, layout.Shrink);
      continue;
    }
    if (fitted && (layout.Overflows || paragraph.HasSplitWord)) {
      std::tie(paragraph, layout.Shrink) = *fitted;
      layout.Size = paragraph.Size * layout.Shrink;
      layout.Overflows = false;
    }
    if (!layout.Overflows || !canShrink) break;
  }
  Place(paragraph, style, box, layout);
  return layout;
}

}  // namespace Trovane
