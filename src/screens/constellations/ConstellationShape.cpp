#include "screens/constellations/ConstellationShape.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "screens/common/ResourceHolders.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "stage/Image.h"
#include "stage/Shapes.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

// A star scales in over half a second; a line grows as long, and the next step of the wave follows at once.
constexpr float PulseInDuration = 0.5F;
constexpr float LineGrowDuration = 0.5F;

/// Flat at both ends: the shape of the stars' scale-in and of the lines' growth.
float EaseInOut(float t) { return t * t * (3 - 2 * t); }
float OutSine(float t) { return std::sin(t * std::numbers::pi_v<float> / 2); }
float InSine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }

}  // namespace

// The shapes are one table keyed by name, read when a panel first needs one and kept; it is read again only when
// another table has taken its place. A name listed twice is a slip in the table, and the parser would quietly keep the
// last, so it is refused.
const nlohmann::json& ConstellationShapeData::Table() {
  static const std::string* source = nullptr;
  static nlohmann::json table;
  const std::string& text = ResourceHolders::Get("constellations");
  if (source != &text) {
    std::set<std::string> names;
    table = nlohmann::json::parse(text, [&names](int depth, nlohmann::json::parse_event_t event,
                                                 nlohmann::json& parsed) {
      if (event == nlohmann::json::parse_event_t::key && depth == 1 && !names.insert(parsed.get<std::string>()).second)
        throw std::runtime_error(fmt::format("constellations: {} is listed twice", parsed.get<std::string>()));
      return true;
    });
    source = &text;
  }
  return table;
}

// Each shape is its constellation's own entry, so the constellation's name stands in every message for the drawing,
// its record and its source alike.
ConstellationShapeData ConstellationShapeData::GetData(ArtifactName name) {
  const nlohmann::json& table = Table();
  const auto entry = table.find(fmt::format("{}", name));
  if (entry == table.end()) throw std::runtime_error(fmt::format("ConstellationShapeDataListSO: {} not found", name));

  ConstellationShapeData shape;
  const auto& stars = entry->value("stars", nlohmann::json::array());
  if (stars.empty())
    throw std::runtime_error(fmt::format("{}: ImportSource '{}' has no stars or is malformed JSON.", name, name));
  for (const auto& star : stars) shape.StarPositions.emplace_back(star.at("x").get<float>(), star.at("y").get<float>());
  const auto count = static_cast<long long>(shape.StarPositions.size());
  shape.Adjacency.resize(shape.StarPositions.size());
  for (const auto& connection : entry->value("connections", nlohmann::json::array())) {
    const auto a = connection.at("a").get<long long>();
    const auto b = connection.at("b").get<long long>();
    if (a < 0 || b < 0 || a >= count || b >= count)
      throw std::runtime_error(
          fmt::format("{}: connection ({}, {}) references a star index outside [0, {}].", name, a, b, count - 1));
    if (a == b) throw std::runtime_error(fmt::format("{}: connection ({}, {}) connects a star to itself.", name, a, b));
    shape.Adjacency[static_cast<std::size_t>(a)].push_back(static_cast<std::size_t>(b));
    shape.Adjacency[static_cast<std::size_t>(b)].push_back(static_cast<std::size_t>(a));
  }
  return shape;
}

// No name keeps the shape that was last given, and plays it again; a visualizer that was never given one shows none.
void ConstellationShapeVisualizer::Play(ArtifactName name) {
  if (name != ArtifactName::None) _shape = ConstellationShapeData::GetData(name);
  if (_shape) {
    Play(*_shape);
  } else {
    Clear();
  }
}

void ConstellationShapeVisualizer::Play(ConstellationShapeData shape) {
  Clear();
  _shape = shape;
  Start(Reveal(std::move(shape)));
}

void ConstellationShapeVisualizer::Clear() {
  StopRoutines();
  DestroyChildren();
}

Routine ConstellationShapeVisualizer::Reveal(ConstellationShapeData shape) {
  const auto& [stars, adjacency] = shape;
  Stage& stage = GetStage();
  // The reveal draws only from the stage's cosmetic random, so it never shifts a run's random sequence; as nothing
  // replays a reveal, its start stars need no generator of their own. Each star is spawned once and the frontier is
  // never taken from when empty, as the loops below are written.
  const auto pickStart = [&](const std::vector<bool>& visited) {
    // Any star of a group is preferred to a lone one.
    std::vector<std::size_t> joined;
    std::vector<std::size_t> lone;
    for (std::size_t star = 0; star < stars.size(); ++star)
      if (!visited[star]) (adjacency[star].empty() ? lone : joined).push_back(star);
    const std::vector<std::size_t>& pool = joined.empty() ? lone : joined;
    const auto drawn = static_cast<std::size_t>(stage.CosmeticRandom(0, static_cast<float>(pool.size())));
    return pool[std::min(drawn, pool.size() - 1)];
  };
  const auto key = [](std::size_t a, std::size_t b) { return std::pair{std::min(a, b), std::max(a, b)}; };

  std::vector<bool> visited(stars.size(), false);
  std::set<std::pair<std::size_t, std::size_t>> drawnConnections;
  for (std::size_t shown = 0; shown < stars.size();) {
    const std::size_t start = pickStart(visited);
    visited[start] = true;
    ++shown;
    SpawnStar(stars[start]);
    co_await WaitForSeconds(PulseInDuration / stage.CosmeticRandom(1, 1.5F));
    std::deque<std::size_t> frontier{start};
    for (std::set<std::size_t> lastDrawn; !frontier.empty();) {
      // The wave runs on from the stars that its latest lines have reached.
      const auto reached = std::ranges::find_if(frontier, [&](std::size_t star) { return lastDrawn.contains(star); });
      const std::size_t current = reached != frontier.end() ? *reached : frontier.front();
      frontier.erase(reached != frontier.end() ? reached : frontier.begin());
      std::vector<std::size_t> found;
      for (const std::size_t neighbour : adjacency[current]) {
        if (visited[neighbour]) continue;
        visited[neighbour] = true;
        ++shown;
        found.push_back(neighbour);
        SpawnStar(stars[neighbour]);
      }
      std::set<std::size_t> step;
      for (const std::size_t neighbour : adjacency[current]) {
        if (!drawnConnections.insert(key(current, neighbour)).second) continue;
        DrawConnection(LocalPos(stars[current]), LocalPos(stars[neighbour]));
        step.insert({current, neighbour});
      }
      if (!step.empty()) {
        co_await WaitForSeconds(LineGrowDuration);
        lastDrawn = std::move(step);
      }
      frontier.insert(frontier.end(), found.begin(), found.end());
    }
  }
}

void ConstellationShapeVisualizer::SpawnStar(Vec2 share) {
  Stage& stage = GetStage();
  // The looks are drawn in a fixed order: size, delay, turn, then the spin's speed and way; the shimmer's period
  // follows once the star has come in.
  const float scale = stage.CosmeticRandom(0.6F, 1);
  const float delay = stage.CosmeticRandom(0, 0.8F);
  const float turn = stage.CosmeticRandom(0, 360);
  const float spinSpeed = stage.CosmeticRandom(5, 10);
  const float spin = stage.CosmeticRandom(0, 1) < 0.5F ? -360 : 360;
  SoundPlayer::PlaySound(SoundName::D_ConstellationStarTwinkle);
  auto& star = Add<Image>("icons/Star", 28).At(LocalPos(share)).Scaled(0).Rotated(turn);
  star.Order = 1;
  star.Glow = {Palette::Gold.WithAlpha(0.6F), 8};
  star.TweenScale(scale, PulseInDuration).Ease(EaseInOut).Delay(delay);
  // Our pictures have no glow to turn up, so the star's flash stands in for it: a full flash while it scales in and
  // a shimmer of 0.4 after, where a glow would go to 0.4 and 0.1; a faint flash barely shows on a small star.
  star.TweenFlash(1, PulseInDuration / 2).Ease(OutSine).Delay(delay).OnComplete([&star] {
    star.TweenFlash(0, PulseInDuration / 2).Ease(InSine).OnComplete([&star] {
      star.TweenFlash(0.4F, star.GetStage().CosmeticRandom(1.5F, 5) / 2)
          .Ease(InOutSine)
          .Loops(Tween::Forever, LoopMode::Yoyo);
    });
  });
  star.TweenRotation(star.Rotation + spin, 360 / spinSpeed).Ease(Linear).Loops(Tween::Forever);
}

void ConstellationShapeVisualizer::DrawConnection(Vec2 from, Vec2 to) {
  auto& line = Add<Line>(std::vector{from, from}, 2.5F, Palette::Quiet);
  line.TweenField(line.Points[1], to, LineGrowDuration).Ease(EaseInOut);
}

}  // namespace Trovane
