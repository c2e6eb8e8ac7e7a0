/*
 * Lays out rich text on demand and paints it character by character. Drawing and the measuring
 * methods share one cached layout, which is rebuilt when the text, the style apart from its
 * colour, the box or the font revision changes. Colour and the waving, shaking and rainbow tags
 * are applied while drawing, so animation and fading reuse the layout. Marks are painted first,
 * then outlines, then letters and icons.
 */
#include "stage/Label.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "stage/Stage.h"
#include "stage/draw/Painter.h"
#include "stage/text/TextLayout.h"

namespace Trovane {
namespace {

/// The density of a label is followed in steps this fine.
constexpr float DensitySteps = 60;

// Icons, spaces, control codes and gaps have no letter to paint. They still take an index in the
// drawing loops, so they count towards `VisibleCharacters` and the phase of the animations.
bool HasInk(const PlacedCharacter& character) {
  return !character.Icon && character.Glyph.Code > ' ' && character.Glyph.Code != RichCharacter::Gap;
}

/// Where the animated tags have carried the `index`th character at `time`.
Vec2 PenAt(const PlacedCharacter& character, float index, float time) {
  Vec2 pen = character.Pen;
  const float size = character.Glyph.Size;
  if (character.Format.IsWaving) pen.y += 0.12f * size * std::sin(6 * time - 0.6f * index);
  // The offset has a fixed length and jumps to a new angle 24 times a second. Each index is turned
  // 7 steps further, so neighbours do not move together.
  if (character.Format.IsShaking) pen += 0.05f * size * UnitVector(137.5f * (std::floor(24 * time) + 7 * index));
  return pen;
}

// Rainbow wins over a tag's ink, and both take the alpha of the plain colour, so that fading the
// label fades its coloured parts too.
Color InkAt(const PlacedCharacter& character, Color plain, float index, float time) {
  if (character.Format.IsRainbow) return Color::FromHsv(0.08f * index - 0.6f * time, 0.6f, 1).WithAlpha(plain.A);
  return character.Format.Ink ? character.Format.Ink->Faded(plain.A) : plain;
}

/// One stripe for each run of marked characters on a line.
void DrawMarks(Painter& painter, std::span<const PlacedCharacter> characters) {
  // A run ends where the line or the mark changes. Its box goes from the first cell's lower left
  // corner to the last cell's upper right, so runs must not span lines. Runs without a mark are
  // stepped over.
  for (auto first = characters.begin(); first != characters.end();) {
    const auto end = std::find_if(first, characters.end(), [&](const PlacedCharacter& character) {
      return character.Line != first->Line || character.Format.Mark != first->Format.Mark;
    });
    if (const auto& mark = first->Format.Mark)
      painter.Box({first->Cell.Min, std::prev(end)->Cell.Max}, {.Fill = *mark});
    first = end;
  }
}

}  // namespace

/// The layout, and all that it was made from apart from the text.
struct Label::Cache {
  TextStyle Style;
  Vec2 Box;
  int FontRevision;
  TextLayout Layout;
};

Label::Label(std::string text, const TextStyle& style) : Style(style), _text(std::move(text)) {}

// Defined here because `Cache` is incomplete in the header, and the `unique_ptr` needs the whole
// type to delete it.
Label::~Label() = default;

void Label::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  // The text is not among the things that `Layout` compares, so a new one has to drop the cache
  // here.
  _cache.reset();
}

std::string Label::PlainText() const { return Style.HasMarkup ? StripMarkup(_text) : _text; }

const TextLayout& Label::Layout() const {
  Fonts& fonts = GetStage().GetFonts();
  const Vec2 box = Box();
  const TextStyle shape = Style.WithColor({});  // Fading a label must not lay it out again.
  // The returned reference lasts until the next rebuild. The box is compared because it decides
  // wrapping and shrinking, the revision because the fonts may have changed underneath.
  if (!_cache || _cache->Box != box || _cache->Style != shape || _cache->FontRevision != fonts.Revision()) {
    _cache = std::make_unique<Cache>(
        Cache{shape, box, fonts.Revision(), LayOutText(_text, Style, box, fonts, GetStage().Art())});
  }
  return _cache->Layout;
}

Vec2 Label::TextSize() const { return Layout().Size; }
int Label::CharacterCount() const { return static_cast<int>(Layout().Characters.size()); }
int Label::LineCount() const { return Layout().LineCount; }
float Label::FittedSize() const { return Style.Size * Layout().Shrink; }
bool Label::Overflows() const { return Layout().Overflows; }
bool Label::HasMissingGlyphs() const { return Layout().HasMissingGlyphs; }

void Label::Draw(Painter& painter) {
  const auto steps = [](float density) { return static_cast<int>(std::lround(density * DensitySteps)); };
  const float density =
      static_cast<float>(_raster.Follow(steps(painter.Density()), steps(painter.CanvasDensity()))) / DensitySteps;
  const TextLayout& layout = Layout();
  // The rectangle is grown by the text's size because text may stick out of a box that is too
  // small for it.
  if (density == 0 || !painter.CanShow(LocalRect().Grown(layout.Size))) return;

  const auto shown =
      std::span(layout.Characters).first(static_cast<std::size_t>(std::clamp(VisibleCharacters, 0, CharacterCount())));
  const auto time = static_cast<float>(Clock().RealTime());
  DrawMarks(painter, shown);
  // All outlines go down before the first letter, so that no outline covers its neighbour's face.
  if (Style.Outline.IsVisible()) {
    for (float index = 0; const PlacedCharacter& character : shown) {
      const Vec2 pen = PenAt(character, index++, time);
      if (HasInk(character)) painter.Letter(character.Glyph, pen, Style.Outline.Color, density, Style.Outline.Width);
    }
  }
  for (float index = 0; const PlacedCharacter& character : shown) {
    const Vec2 pen = PenAt(character, index++, time);
    if (HasInk(character)) painter.Letter(character.Glyph, pen, InkAt(character, Style.Color, index, time), density);
    if (const Picture* icon = character.Icon) {
      // The icon's height follows the character's size and its width keeps the picture's
      // proportions: one twice as wide as it is high stays so.
      const Vec2 size = icon->Size * (character.Glyph.Size * TextLayout::IconSize / icon->Size.y);
      painter.Sprite(*icon, Rect::Around(pen, size), Color::White.WithAlpha(Style.Color.A),
                     static_cast<int>(std::lround(size.x * density)));
    }
  }
}

}  // namespace Trovane
