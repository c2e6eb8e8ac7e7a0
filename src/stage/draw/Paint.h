#pragma once

#include <optional>

#include "stage/Color.h"
#include "stage/Geometry.h"

namespace Trovane {

/// The look of a rounded box. A radius of half its size or more makes a pill or a disc.
struct PanelStyle {
  Color Fill = Color::Clear;
  std::optional<Color> FillBottom{};  ///< Makes the fill a gradient from top to bottom.
  float Radius = 0;
  float Border = 0;  ///< Drawn inside the edge.
  Color BorderColor = Color::Clear;
  float Dash = 0;  ///< The length of a dash and of a gap; 0 for a solid border.
  float Lip = 0;   ///< The thickness that shows below a chunky button or a die.
  Color LipColor = Color::Clear;
  Color Shadow = Color::Clear;  ///< A bright one with no offset is a glow.
  Vec2 ShadowOffset{0, -4};
  float ShadowBlur = 0;
  float Softness = 0;  ///< Blurs the edge over this width, for lights and nebulae.
};

/// An outline or a glow that follows the silhouette of a picture or of letters.
struct Halo {
  Trovane::Color Color = Trovane::Color::Clear;
  float Width = 0;

  bool IsVisible() const { return Width > 0 && Color.A > 0; }
  bool operator==(const Halo&) const = default;
};

struct MeshVertex {
  Vec2 Position{0, 0};
  Vec2 Uv{0, 0};  ///< (0, 0) is the picture's bottom left corner and (1, 1) its top right.
  Trovane::Color Color = Trovane::Color::White;
};

struct StrokePoint {
  Vec2 Position{0, 0};
  float Width = 1;
  Trovane::Color Color = Trovane::Color::White;
};

/// Recolouring that applies to a node and everything below it.
struct ColorEffects {
  float Flash = 0;  ///< 1 turns the whole silhouette to `FlashColor`.
  Color FlashColor = Color::White;
  float Grey = 0;
  float Brightness = 1;
  bool IsAdditive = false;  ///< Adds light instead of covering what is behind.
};

/// Everything that a node inherits from its ancestors when it is drawn.
struct DrawState {
  Affine ToCanvas{};
  Color Tint = Color::White;
  ColorEffects Effects{};
  Rect Clip{};
  Vec2 RoundClipCentre{};
  float RoundClipRadius = 0;  ///< 0 for no round clip.
};

/// Chooses the pixel size at which something is rasterised. It is exact while the thing stands still, and is left alone
/// while it pulses, so that a tween does not rasterise on every frame.
class RasterSize {
 public:
  int Follow(int wanted, int atRest) {
    _steadyFrames = wanted == _lastWanted ? _steadyFrames + 1 : 0;
    _lastWanted = wanted;
    if (_steadyFrames >= 3 || (_chosen == 0 && wanted > atRest / 2)) {
      _chosen = wanted;
    } else if (wanted > _chosen * 5 / 4) {
      _chosen = wanted > atRest ? wanted * 5 / 4 : atRest;
    }
    return _chosen;
  }

 private:
  int _chosen = 0;
  int _lastWanted = 0;
  int _steadyFrames = 0;
};

}  // namespace Trovane
