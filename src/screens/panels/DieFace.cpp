/*
 * Paints one side of a die from the value it holds at that moment: a star for the star face,
 * otherwise pips looked up in a table of bits, in sizes scaled from the side's length.
 */
#include "screens/panels/DieFace.h"

#include <algorithm>

#include "rules/panels/Dice.h"
#include "stage/Stage.h"
#include "stage/draw/Painter.h"

namespace Trovane {
namespace {

/// The pips of each face, as bits of a three-by-three square read from its top left.
constexpr unsigned Pips[] = {
    0, 0b000'010'000, 0b100'000'001, 0b100'010'001, 0b101'000'101, 0b101'010'101, 0b101'101'101};

}  // namespace

DieFace::DieFace(float side, Color fill) : _fill(fill) { Sized({side, side}); }

void DieFace::Draw(Painter& painter) {
  const float side = Size().x;
  const bool isStar = Value == Dice::StarFace;
  const Color fill = isStar ? Palette::Chrono : _fill;
  painter.Box(LocalRect(), {.Fill = fill,
                            .Radius = side * 0.2F,
                            .Border = std::max(side * 0.035F, 1.5F),
                            .BorderColor = Palette::Ink,
                            .Lip = side * 0.07F,
                            .LipColor = fill.Mixed(Palette::Tile, 0.5F)});
  if (isStar) {
    painter.Sprite(GetStage().Art().Get("icons/Star"), Rect::Around({0, 0}, Vec2(side * 0.7F)));
    return;
  }
  // Place 0 is the top left and reads bit 8, place 8 reads bit 0. Value 3 sets bits 8, 4 and 0, so
  // discs fall at (-1, 1), (0, 0) and (1, -1), times a quarter of the side. Value must be 0 to 6
  // here.
  for (int place = 0; place < 9; ++place) {
    if ((Pips[Value] >> (8 - place) & 1) != 0)
      painter.Disc(Vec2(place % 3 - 1, 1 - place / 3) * (side * 0.25F), side * 0.088F, Palette::Ink);
  }
}

}  // namespace Trovane
