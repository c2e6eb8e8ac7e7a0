#include "screens/presentation/Tooltip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/Punctuation.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/Theme.h"
#include "screens/input/SceneController.h"
#include "screens/presentation/TooltipView.h"
#include "screens/presentation/score/BigCounter.h"

namespace Trovane {
namespace {

// Two boxes are set smaller by their card's name. That is a matter of how long their words run, not of any rule, so
// it is the one test of a name that the tooltip keeps: Hemophage has a great deal to explain in every language, and
// the Warped Sponge in German.
constexpr float InsatiableCurseTooltipScale = 0.85F;
constexpr float LocalizedTooltipScale = 0.95F;
constexpr float GermanWarpedSpongeTooltipScale = 0.9F;

bool IsLocale(std::string_view code) { return LocalizationUtils::SelectedLocale().Code == code; }

float LanguageScale() {
  return DataManager::IsChineseLanguageSelected() || IsLocale("es") || IsLocale("de") ? LocalizedTooltipScale : 1;
}

// Every number in these boxes takes the selected language's decimal and thousands marks, as every number on our
// screens does, so that a German player reads 2,5 and not 2.5.

/// To one decimal, a half going to the even digit.
std::string Rounded(float value) { return ShownNumber(std::nearbyint(static_cast<double>(value) * 10) / 10); }

/// Astral items wear their mark before the title: a picture, since a bare "=" in red read as a stray sign.
std::string Marked(const std::string& title, Rarity rarity) {
  return rarity == Rarity::Astral ? "<sprite name=Astral> " + title : title;
}

std::string Emphasised(std::string_view text) {
  return fmt::format("<font-weight=700><size=120%>{}</font-weight></size>", text);
}

std::string TitleLine(std::string title, int level, int xp, Rarity rarity) {
  const bool isChinese = DataManager::IsChineseLanguageSelected();
  if (level > 1) {
    // The word carries its own spaces, a leading one after the hyphen and any that its language sets between the
    // abbreviation and the number ("Comet - Lv12", "Comète - Niv. 3"), so that the badges can share it.
    const std::string word = LocalizeMisc("LevelShortened");
    title += isChinese ? fmt::format(" <color=#C7EDE0>- {}{}", Emphasised(std::to_string(level)), word)
                       : fmt::format(" <color=#C7EDE0>-{}{}", word, level);
    if (xp < 0) return title;
  }
  if (xp >= 0) {
    const std::string count =
        fmt::format("[{}/{} ", xp, ArtifactModel::GetLevelXPRequirement(level, ArtifactType::Column));
    const std::string word = LocalizeMisc("XPShort");
    title += isChinese ? fmt::format(" {}{}{}", Emphasised(count), word, Emphasised("]"))
                       : fmt::format(" {}{}]", count, word);
  }
  return Marked(title, rarity);
}

std::string Described(const std::string& key, float value = 1, float added = 0) {
  const std::string bonus = added == 0 ? "" : fmt::format(" (<b>+{}</b>) ", Rounded(added));
  return Replaced(Localize(key), "[#]", Rounded(value) + bonus);
}

std::string KindAndRarity(ItemType kind, Rarity rarity) {
  return fmt::format("{}{}{}", Localize(kind, "_Misc"), SpacedDash(), Localize(rarity, "_Misc"));
}

std::string ArtifactRarityLine(Rarity rarity) {
  if (rarity == Rarity::Power) return Localize(rarity, "_Misc");
  return KindAndRarity(rarity == Rarity::Starter ? ItemType::Power : ItemType::Artifact, rarity);
}

std::string ItemRarityLine(ItemType kind, Rarity rarity) {
  if (rarity == Rarity::None) return kind == ItemType::None ? "" : Localize(kind, "_Misc");
  return kind == ItemType::None || rarity == Rarity::Power ? Localize(rarity, "_Misc") : KindAndRarity(kind, rarity);
}

std::string ScalingLineOf(const ArtifactModel& artifact) {
  if (artifact.ValuePerLevelType() == ValuePerLevelType::None) return {};
  // A translator may have set the text in quotes, which do not show.
  const std::string localized = LocalizeMisc(fmt::format("{}_Scaling", artifact.ValuePerLevelType()));
  std::string_view text = localized;
  while (text.starts_with('"')) text.remove_prefix(1);
  while (text.ends_with('"')) text.remove_suffix(1);
  std::string line = Replaced(std::string(text), "[#]", ShownNumber(artifact.ValuePerLevel()));
  if (artifact.Rarity != Rarity::Astral) return line;
  // The mark is set as each language sets it rather than always after a space, which only French wants (a no-break
  // one).
  return "<color=#FFC536>" + Exclaimed(line);
}

/// What a constellation adds, under a dashed rule and on its green mark. The rule is set a little smaller, so that its
/// 32 dashes span our box on one line.
std::string WithModifier(std::string description, ArtifactName constellation) {
  if (constellation == ArtifactName::None) return description;
  return description +
         "\n<size=85%>- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -</size>\n<mark=#29C89239>" +
         Localize(constellation, "_ModDesc_Misc");
}

std::string AttackOf(const EntityModel& entity, const EncounterModel* encounter) {
  if (encounter == nullptr) return std::to_string(entity.BaseValue);
  const BigValue attack = entity.GetCurrentValue(*encounter);
  // Past a billion the attack reads like the score board's, not as a raw double such as "1e+20". An infinite one is
  // the bare word, so that the sign in front is the only one.
  const std::string shown = attack.IsInfinite()   ? std::string("INFINITY")
                            : attack.Abs() >= 1e9 ? FormatScore(attack)
                                                  : LocalNumber(attack.ToString());
  return (entity.IsNegative ? "-" : "") + shown;
}

/// An invader's box without the preview of another, since two invaders may name each other.
Tooltip InvaderAlone(const EntityModel& entity, const EncounterModel* encounter) {
  const EntityName name = entity.EntityName();
  const LoggerDataSO& progress = DataManager::LoggerDataSO();
  Tooltip tooltip{
      .Title = Localize(name, "_Entity_Title"),
      .Description = Localize(name, "_Entity_Desc"),
      .RarityLine = KindAndRarity(ItemType::Unit, entity.Rarity),
      .Rarity = entity.Rarity,
      .Stats = Tooltip::InvaderStats{AttackOf(entity, encounter), entity.Charge, entity.MaxCharge, entity.IsRecharging},
      .HasStar = progress.HasCompletionStar(name),
      .NestedTooltips = entity.NestedTooltips,
      .Picture = PictureOf(name),
      .Scale = name == EntityName::WarpedSponge && IsLocale("de") ? GermanWarpedSpongeTooltipScale : LanguageScale(),
      .NestedScale = LanguageScale()};

  auto& terms = tooltip.NestedTooltips;
  if (entity.Rarity == Rarity::Warped) terms.insert(terms.begin(), NestedTooltipName::Warped);
  if (entity.IsShielded) {
    tooltip.Description = fmt::format("{}\n{}", LocalizeMisc("Shield_ExtraLine"), tooltip.Description);
    if (std::ranges::count(terms, NestedTooltipName::Shield) == 0) terms.push_back(NestedTooltipName::Shield);
  }
  tooltip.Description = WithModifier(std::move(tooltip.Description), entity.Constellation);
  return tooltip;
}

std::vector<Tooltip> PreviewsOf(EntityName nested, const EncounterModel* encounter) {
  if (nested == EntityName::None) return {};
  return {InvaderAlone(EntityFactory().CreateEntityModel(nested), encounter)};
}

}  // namespace

Tooltip Tooltip::ForKey(std::string_view key) { return ForItem(key, Rarity::None, {}, ItemType::None); }

Tooltip Tooltip::ForItem(std::string_view key, Trovane::Rarity rarity, std::vector<NestedTooltipName> nestedTooltips,
                         ItemType itemType, int printedXP, int additionalXP) {
  std::string description = Described(fmt::format("{}_Desc", key));
  if (printedXP > 0 && additionalXP > 0) {
    const std::string amount = fmt::format("+{}", printedXP);
    description = Replaced(description, amount, fmt::format("{} (+{})", amount, additionalXP));
  }
  return {.Title = Marked(Localize(fmt::format("{}_Title", key)), rarity),
          .Description = std::move(description),
          .RarityLine = ItemRarityLine(itemType, rarity),
          .Rarity = rarity,
          .NestedTooltips = std::move(nestedTooltips),
          .Scale = LanguageScale(),
          .NestedScale = LanguageScale()};
}

Tooltip Tooltip::ForArtifact(const ArtifactModel& artifact, const EncounterModel* encounter,
                             bool isWithExtraUnlockText) {
  const ArtifactName name = artifact.ArtifactName;
  const Trovane::Rarity rarity = artifact.Rarity;
  const LoggerDataSO& progress = DataManager::LoggerDataSO();
  const bool canGrow = artifact.CanLevel();
  const float added = artifact.GetAddedValue(encounter);

  Tooltip tooltip{
      .Title = TitleLine(Localize(name, "_Arti_Title"), canGrow ? artifact.Level : 1, canGrow ? artifact.CurrentXP : -1,
                         rarity),
      .Description = Described(fmt::format("{}_Arti_Desc", name), artifact.GetCurrentValue(encounter) - added, added),
      .RarityLine = ArtifactRarityLine(rarity),
      .Rarity = rarity,
      .ScalingLine = ScalingLineOf(artifact),
      .CommanderUnique = artifact.CommanderUnique,
      .HasStar = progress.HasCompletionStar(name),
      .NestedTooltips = artifact.NestedTooltips,
      .Previews = PreviewsOf(artifact.NestedEntity, nullptr),
      .Scale = name == ArtifactName::Hemophage ? InsatiableCurseTooltipScale : LanguageScale(),
      .NestedScale = LanguageScale()};

  if (rarity == Rarity::Astral)
    tooltip.NestedTooltips.insert(tooltip.NestedTooltips.begin(), NestedTooltipName::Astral);
  if (isWithExtraUnlockText) {
    tooltip.Description +=
        LocalizeMisc(rarity == Rarity::Power ? "UnlockedPowerExtraDesc" : "UnlockedArtifactExtraDesc");
  } else {
    tooltip.Description = WithModifier(std::move(tooltip.Description), artifact.ConstellationUnique);
  }
  return tooltip;
}

Tooltip Tooltip::ForEntity(const EntityModel& entity, const EncounterModel* encounter) {
  Tooltip tooltip = InvaderAlone(entity, encounter);
  tooltip.Previews = PreviewsOf(entity.NestedEntity, encounter);
  return tooltip;
}

Tooltip Tooltip::On(TooltipSide side) const {
  Tooltip tooltip = *this;
  tooltip.Side = side;
  return tooltip;
}

Tooltip Tooltip::WithNestedOnRight(bool isRight) const {
  Tooltip tooltip = *this;
  tooltip.IsRightNestedTooltip = isRight;
  return tooltip;
}

void Tooltip::Show(AViewItem& owner) const {
  SceneController& scene = owner.OwnScene();
  const bool isRefill = scene.TooltipOwner() == &owner;
  Tooltip shown = *this;
  if (const auto* current = dynamic_cast<const TooltipView*>(scene.CurrentlyShowingTooltip()); current && isRefill) {
    // New words keep the side boxes where they are. Shown anew, a box is hidden first, which sends an item's side
    // boxes back to the right; an invader's keep the side they were given.
    if (scene.IsRefillingTooltip()) {
      shown.IsRightNestedTooltip = current->IsRightNestedTooltip();
    } else if (!Stats) {
      shown.IsRightNestedTooltip = true;
    }
  }
  TooltipView& view = scene.Add<TooltipView>(shown, owner);
  if (!scene.MayShowTooltip(owner, view.Boxes())) {
    view.Destroy();
    if (isRefill) scene.HideTooltip();
    return;
  }
  scene.SetTooltip(view, owner);
}

}  // namespace Trovane
