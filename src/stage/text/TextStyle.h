#pragma once

#include "stage/Color.h"
#include "stage/Geometry.h"
#include "stage/draw/Paint.h"

namespace Trovane {

/// How a label looks where its markup says nothing else.
struct TextStyle {
  float Size = 20;
  Trovane::Color Color = 0xf4f0ff_rgb;
  bool Bold = false;
  Vec2 Align = Trovane::Align::Center;  ///< Of the lines within the label's box.
  float MinSize = 0;                    ///< Above 0, the text shrinks down to this size to fit its box.
  bool Wraps = true;
  float LineHeight = 1.3f;
  float Spacing = 0;  ///< Added between letters.
  Halo Outline{};
  bool HasMarkup = true;  ///< Turn it off for anything that the player typed.

  constexpr TextStyle WithSize(float size) const { return With(&TextStyle::Size, size); }
  constexpr TextStyle WithColor(Trovane::Color color) const { return With(&TextStyle::Color, color); }
  constexpr TextStyle WithAlign(Vec2 align) const { return With(&TextStyle::Align, align); }
  constexpr TextStyle WithMinSize(float size) const { return With(&TextStyle::MinSize, size); }
  constexpr TextStyle WithOutline(Halo outline) const { return With(&TextStyle::Outline, outline); }

  bool operator==(const TextStyle&) const = default;

 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::* field, T value) const {
    TextStyle style = *this;
    style.*field = value;
    return style;
  }
};

}  // namespace Trovane
