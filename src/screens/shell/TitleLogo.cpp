/*
 * Sets out eight letter pictures that grow in from left to right, while each frame sways them on
 * one shared wave.
 */
#include "screens/shell/TitleLogo.h"

#include <cmath>

#include <fmt/format.h>

#include "stage/Image.h"

namespace Trovane {
namespace {

struct Letter {
  char Name;
  float X;
};

constexpr Letter Letters[] = {{'G', -334}, {'R', -232}, {'E', -136}, {'L', -46},
                              {'V', 38},   {'A', 128},  {'S', 230},  {'H', 332}};

}  // namespace

TitleLogo::TitleLogo() {
  for (float delay = 0; const auto [name, x] : Letters) {
    Node& letter = Add<Image>(fmt::format("title/Letter{}", name)).At({x, 0}).Scaled(0);
    // The delay adds up from letter to letter: the first starts after 0.06 seconds, the eighth
    // after 0.48.
    letter.TweenScale(1, 0.45F).Ease(OutBack).Delay(delay += 0.06F);
    _letters.push_back(&letter);
  }
}

void TitleLogo::Update(float /*deltaTime*/) {
  // Each letter trails its left neighbour by 0.7 radians, so the wave runs to the right.
  for (double phase = 1.8 * Clock().Time(); Node * letter : _letters) {
    letter->Position.y = static_cast<float>(5 * std::sin(phase));
    letter->Rotation = static_cast<float>(2 * std::cos(phase));
    phase -= 0.7;
  }
}

}  // namespace Trovane
