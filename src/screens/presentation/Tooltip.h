#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/core/ArtifactName.h"
#include "rules/core/CommanderName.h"
#include "rules/core/EntityName.h"
#include "rules/core/ItemType.h"
#include "rules/core/NestedTooltipName.h"
#include "rules/core/Rarity.h"
#include "stage/Geometry.h"

namespace Trovane {

struct ArtifactModel;
class AViewItem;
class EncounterModel;
struct EntityModel;

/// Where a tooltip would like to open. It goes elsewhere when there is no room.
enum class TooltipSide { Outward, Left, Right, Above, Below };

/// What a tooltip says; an empty line is left out. One that never changes is assigned to an item as it is:
/// `item.Tooltip = Tooltip::ForKey("Hearts")`. Otherwise build it when it is asked for, and `Show` it.
struct Tooltip {
  struct InvaderStats {
    std::string Attack;
    int Charge = 0;
    int MaxCharge = 0;
    bool IsRecharging = false;
  };

  /// The texts `key`_Title and `key`_Desc.
  static Tooltip ForKey(std::string_view key);
  /// A spell or a run modifier. An experience spell's text prints `printedXP`, and mentions `additionalXP` beside it.
  static Tooltip ForItem(std::string_view key, Trovane::Rarity rarity, std::vector<NestedTooltipName> nestedTooltips,
                         ItemType itemType, int printedXP = 0, int additionalXP = 0);
  /// Outside a run there is no encounter to give.
  static Tooltip ForArtifact(const ArtifactModel& artifact, const EncounterModel* encounter,
                             bool isWithExtraUnlockText = false);
  /// Without an encounter it shows the invader's base attack.
  static Tooltip ForEntity(const EntityModel& entity, const EncounterModel* encounter);

  Tooltip On(TooltipSide side) const;
  /// Opens the side boxes on the left when `isRight` is false.
  Tooltip WithNestedOnRight(bool isRight) const;
  /// Opens it by `owner`, in place of any other tooltip of the game.
  void Show(AViewItem& owner) const;
  void operator()(AViewItem& owner) const { Show(owner); }

  std::string Title{};
  std::string Description{};
  std::string RarityLine{};
  Trovane::Rarity Rarity = Rarity::None;
  std::string ScalingLine{};
  std::optional<InvaderStats> Stats{};
  CommanderName CommanderUnique = CommanderName::None;
  bool HasStar = false;
  /// The terms that side boxes explain; the first three are shown.
  std::vector<NestedTooltipName> NestedTooltips{};
  /// The invader that the item brings along, if any.
  std::vector<Tooltip> Previews{};

  std::string Picture{};
  float Scale = 1;
  /// The side boxes take the language's scale alone, whatever the box's own.
  float NestedScale = 1;
  TooltipSide Side = TooltipSide::Outward;
  /// Side boxes open on the right unless this asks for the left. No box of ours is drawn to insist on the left, so
  /// there is no flag that forces it.
  bool IsRightNestedTooltip = true;
  /// Areas of the canvas that the boxes stay off where they can, such as a board the player is reading.
  std::vector<Rect> KeptClear{};
  /// Room around the item that the boxes keep off as they keep off the item, such as a die's budge arrows.
  Vec2 ItemMargin{};
};

}  // namespace Trovane
