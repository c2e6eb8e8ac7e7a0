#include "screens/constellations/ConstellationShape.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <stdexcept>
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

constexpr float PulseInDuration = 0.5F;
constexpr float LineGrowDuration = 0.5F;

}  // namespace

ConstellationShapeData ConstellationShapeData::GetData(ArtifactName name) {
  const auto table = nlohmann::json::parse(ResourceHolders::Get("constellations"));
  const auto entry = table.find(fmt::format("{}", name));
  if (entry == table.end()) throw std::runtime_error(fmt::format("ConstellationShapeDataListSO: {} not found", name));

  ConstellationShapeData shape;
  for (const auto& star : entry->at("stars"))
    shape.StarPositions.emplace_back(star.at("x").get<float>(), star.at("y").get<float>());
  const std::size_t count = shape.StarPositions.size();
  shape.Adjacency.resize(count);
  for (const auto& connection : entry->value("connections", nlohmann::json::array())) {
    const std::size_t a = connection.at("a");
    const std::size_t b = connection.at("b");
    if (a >= count || b >= count)
      throw std::runtime_error(
          fmt::format("{}: connection ({}, {}) references a star index outside [0, {}].", name, a, b, count - 1));
    if (a == b) throw std::runtime_error(fmt::format("{}: connection ({}, {}) connects a star to itself.", name, a, b));
    shape.Adjacency[a].push_back(b);
    shape.Adjacency[b].push_back(a);
  }
  return shape;
}

void ConstellationShapeVisualizer::Play(ArtifactName name) {
  StopRoutines();
  DestroyChildren();
  if (name != ArtifactName::None) Start(Reveal(ConstellationShapeData::GetData(name)));
}

Routine ConstellationShapeVisualizer::Reveal(ConstellationShapeData shape) {
  enum class Progress { Dark, Lit, Joined };
  const auto& [stars, adjacency] = shape;
  std::vector<Progress> progress(stars.size(), Progress::Dark);
  std::deque<std::size_t> frontier;
  const auto light = [&](std::size_t star) {
    progress[star] = Progress::Lit;
    SpawnStar(stars[star]);
    frontier.push_back(star);
  };

  // Each group of stars gets a random start of its own, and lone stars come last.
  std::vector<std::size_t> starts(stars.size());
  std::iota(starts.begin(), starts.end(), 0);
  std::ranges::rotate(
      starts, starts.begin() + static_cast<int>(GetStage().CosmeticRandom(0, static_cast<float>(stars.size()))));
  std::ranges::stable_partition(starts, [&](std::size_t star) { return !adjacency[star].empty(); });
  for (const std::size_t start : starts) {
    if (progress[start] != Progress::Dark) continue;
    light(start);
    co_await WaitForSeconds(PulseInDuration / GetStage().CosmeticRandom(1, 1.5F));
    for (std::vector<std::size_t> lastDrawn; !frontier.empty();) {
      // The wave runs on from where its latest lines have led.
      const auto reached = std::ranges::find_first_of(frontier, lastDrawn);
      const std::size_t current = reached != frontier.end() ? *reached : frontier.front();
      std::erase(frontier, current);
      progress[current] = Progress::Joined;
      std::vector<std::size_t> drawn;
      for (const std::size_t neighbour : adjacency[current]) {
        if (progress[neighbour] == Progress::Joined) continue;
        if (progress[neighbour] == Progress::Dark) light(neighbour);
        DrawConnection(LocalPos(stars[current]), LocalPos(stars[neighbour]));
        drawn.push_back(neighbour);
      }
      if (drawn.empty()) continue;
      lastDrawn = std::move(drawn);
      co_await WaitForSeconds(LineGrowDuration);
    }
  }
}

void ConstellationShapeVisualizer::SpawnStar(Vec2 share) {
  Stage& stage = GetStage();
  SoundPlayer::PlaySound(SoundName::D_ConstellationStarTwinkle);
  auto& star = Add<Image>("icons/Star", 28).At(LocalPos(share)).Scaled(0).Rotated(stage.CosmeticRandom(0, 360));
  star.Order = 1;
  star.Glow = {Palette::Gold.WithAlpha(0.6F), 8};
  const float delay = stage.CosmeticRandom(0, 0.8F);
  star.TweenScale(stage.CosmeticRandom(0.6F, 1), PulseInDuration).Ease(InOutSine).Delay(delay);
  star.TweenFlash(1, PulseInDuration / 2).Ease(InOutSine).Loops(2, LoopMode::Yoyo).Delay(delay).OnComplete([&star] {
    star.TweenFlash(0.4F, star.GetStage().CosmeticRandom(1.5F, 5) / 2)
        .Ease(InOutSine)
        .Loops(Tween::Forever, LoopMode::Yoyo);
  });
  star.TweenRotation(star.Rotation + (stage.CosmeticRandom(0, 1) < 0.5F ? -360 : 360),
                     360 / stage.CosmeticRandom(5, 10))
      .Ease(Linear)
      .Loops(Tween::Forever);
}

void ConstellationShapeVisualizer::DrawConnection(Vec2 from, Vec2 to) {
  auto& line = Add<Line>(std::vector{from, from}, 2.5F, Palette::Quiet);
  line.TweenField(line.Points[1], to, LineGrowDuration).Ease(InOutSine);
}

}  // namespace Trovane
