#pragma once

#include <optional>

#include "rules/core/ArtifactModel.h"
#include "rules/core/DraftType.h"
#include "rules/core/EntityModel.h"
#include "rules/core/Rarity.h"

namespace Trovane {

/// What the draft has chosen for a slot. The card rolls the rest.
struct DraftDeal {
  DraftType Type = DraftType::None;
  ArtifactName Artifact = ArtifactName::None;
  // From 0 to 1; more is certain.
  float WarpedChance = 0;
  float AstralChance = 0;
  /// The turn's first draft waits for the panel to rise.
  bool ExtraDelay = false;
};

/// One offer of the draft: an artifact, an invader or a spell.
struct DraftCard {
  /// Draws all that the deal leaves open from the run's generator. In the scripted shop every invader is a Migo.
  static DraftCard Roll(const DraftDeal& deal, EncounterModel& model, bool isScriptedShop);
  /// The card frozen in a slot of the model. Nothing is drawn.
  static DraftCard Restore(const EncounterModel& model, int slot);
  /// An invader as the run's constellations make it, at its printed price.
  static DraftCard ForInvader(EntityName name, const EncounterModel& model);

  /// Only these rarities may roll a curse. Astral and warped cards are cursed by nature.
  static bool CanBeCursed(Trovane::Rarity rarity) { return rarity == Rarity::Rare || rarity == Rarity::Legendary; }

  bool IsSpell() const { return Type != DraftType::Artifact && Type != DraftType::Entity; }
  bool IsAstral() const { return Rarity == Rarity::Astral; }
  /// Whether it is bought without picking a target.
  bool ActsAtOnce() const { return Type == DraftType::GainBudge || Type == DraftType::GainReroll; }
  /// How many tokens a budge or reroll card gives.
  int TokenCount() const;
  /// The kind whose picture and name it shows: the larger token cards have their own.
  DraftType Look() const;
  /// Whether it carries the star of content that the player has won with.
  bool HasCompletionStar() const;

  DraftType Type = DraftType::None;
  /// In shop tokens.
  int Cost = 1;
  /// The rarity that it shows, which for some spells is also their strength.
  Trovane::Rarity Rarity = Rarity::Common;
  /// Outside beast mode, buying it costs a heart.
  bool IsCursed = false;
  // Models to look at, which belong to no run.
  std::optional<ArtifactModel> Artifact{};
  std::optional<EntityModel> Entity{};
  /// The invader as it was drawn, before it could warp.
  EntityName DrawnEntity = EntityName::None;
};

}  // namespace Trovane
