#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "rules/core/ArtifactName.h"
#include "stage/Node.h"

namespace Trovane {

/// A constellation's stars, as shares of the area that it is drawn in, and the lines between them.
struct ConstellationShapeData {
  /// Throws if the table has no such shape, or the shape is malformed.
  static ConstellationShapeData GetData(ArtifactName name);

  std::vector<Vec2> StarPositions;
  /// For each star, those that it is joined to.
  std::vector<std::vector<std::size_t>> Adjacency;

 private:
  /// Throws if a name is listed twice.
  static const nlohmann::json& Table();
};

/// Draws a constellation in waves: from a random star, lines grow to its neighbours, and on from those.
class ConstellationShapeVisualizer : public Node {
 public:
  /// Starts afresh; `None` plays the last shape again.
  void Play(ArtifactName name);
  void Play(ConstellationShapeData shape);
  /// Takes the stars and lines away, and keeps the shape.
  void Clear();

 private:
  Routine Reveal(ConstellationShapeData shape);
  Vec2 LocalPos(Vec2 share) const { return LocalRect().Min + share * Size(); }
  void SpawnStar(Vec2 share);
  void DrawConnection(Vec2 from, Vec2 to);

  std::optional<ConstellationShapeData> _shape;
};

}  // namespace Trovane
