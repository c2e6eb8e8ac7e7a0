#pragma once

#include <string>

#include "screens/input/ViewItem.h"

namespace Trovane {

struct EntityModel;

/// An invader on its tile, starred once a run has been won with it. The constellation panels show their invaders on
/// cards of their own, so an entry only ever shows the catalogue's model that it was made with.
class InvaderCompendiumEntry : public TooltipTriggerView {
 public:
  /// `invader` is the catalogue's model, which lasts for ever.
  InvaderCompendiumEntry(const EntityModel& invader, Vec2 size);

  void OnHoverEnter() override;

 private:
  Node& _face;
};

/// The statistics, then the powers, the column artifacts by rarity, the invaders and their warped twins.
namespace CompendiumPages {

inline constexpr int Count = 10;
inline constexpr Vec2 Size{1220, 548};

std::string TitleOf(int index);
void Build(int index, Node& page);

}  // namespace CompendiumPages
}  // namespace Trovane
