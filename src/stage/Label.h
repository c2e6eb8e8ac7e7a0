#pragma once

#include <limits>
#include <memory>
#include <string>

#include "stage/Node.h"
#include "stage/text/TextStyle.h"

namespace Trovane {

struct TextLayout;

/// Rich text. Left alone it is as large as its text; `Sized({300, 0})` makes it wrap and grow downwards, and
/// `Sized({300, 60})` gives it a box to align and shrink in.
class Label : public Node {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {});
  ~Label() override;

  TextStyle Style;
  /// Shows only so many characters, without moving any: a typewriter.
  int VisibleCharacters = std::numeric_limits<int>::max();

  void SetText(std::string text);
  const std::string& Text() const { return _text; }
  /// The text without its markup.
  std::string PlainText() const;

  Vec2 TextSize() const;
  int CharacterCount() const;
  int LineCount() const;
  /// The style's size after shrinking to fit.
  float FittedSize() const;
  bool Overflows() const;
  bool HasMissingGlyphs() const;

  const TextLayout& Layout() const;

 protected:
  void Draw(Painter& painter) override;
  Vec2 ContentSize() const override { return TextSize(); }

 private:
  struct Cache;

  std::string _text;
  mutable std::unique_ptr<Cache> _cache;
  RasterSize _raster;
};

}  // namespace Trovane
