#pragma once

#include <string>

#include "stage/Node.h"

/// What the strategy guide says and shows.
namespace Trovane::GuidePages {

inline constexpr Vec2 Size{780, 610};

std::string TitleOf(int index);
void Build(int index, Node& page);

}  // namespace Trovane::GuidePages
