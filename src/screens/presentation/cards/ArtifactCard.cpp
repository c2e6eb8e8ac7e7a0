#include "screens/presentation/cards/ArtifactCard.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "rules/core/ArtifactModel.h"
#include "rules/core/DataManager.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/Theme.h"

namespace Trovane {
namespace {

constexpr int SpecialMark = -1;
/// Marks that count dice; a count beyond them lights the special mark as well.
constexpr int MaxDiceMarks = 4;
constexpr float DiceMarkSize = 22;
constexpr float BadgeHeight = 25;
/// The Chinese form lowers its digits below the word's line, and the badge centres what is drawn, not the line: lifted
/// by this much, the digits clear the badge's lower border.
constexpr float ChineseLift = 3.5F;

std::string LevelText(int level) {
  std::string word = LocalizeMisc("LevelShortened");
  // The word brings the space that parts it from a title before it; a badge stands alone.
  word.erase(0, word.find_first_not_of(' '));
  if (!DataManager::IsChineseLanguageSelected()) return fmt::format("{}{}", word, level);
  return fmt::format("<font-weight=700><size=130%><voffset=-4>{}</font-weight></size></voffset><size=80%>{}", level,
                     word);
}

}  // namespace

ArtifactCard::ArtifactCard(Vec2 size)
    : _plate(Add<Panel>().Sized(size)),
      _picture(Add<Image>("", std::min(size.x, size.y) * 0.8F)),
      _dice(Add<RowLayout>().At({0, 18 - size.y / 2})),
      _badge(Add<Panel>(Look::Bordered(Look::Disc(Palette::Gold), Palette::Ink, 2)).Named("LevelBadge").Hidden()),
      _level(_badge.Add<Label>("", TextStyle{.Size = 15, .Color = Palette::Ink, .Bold = true})),
      _hoverFrame(Add<Panel>(Look::Ring(Palette::Text, 14)).Sized(size + 6.0F).Hidden()) {
  Sized(size);
  _badge.Dock(Align::TopRight, {6, 10});
  // Over the frame that rings a swollen card, which would otherwise cut across the badge's top.
  _badge.Order = 1;
}

ArtifactCard::ArtifactCard(const ArtifactModel& artifact, Vec2 size) : ArtifactCard(size) { SetModel(artifact); }

void ArtifactCard::SetModel(const ArtifactModel& artifact) {
  _isAstral = artifact.Rarity == Rarity::Astral;
  const Color edge = Look::OfRarity(artifact.Rarity);
  _plate.Style = Look::Bordered(Look::Plate, edge);
  _plate.Style.Radius = 12;
  _plate.Style.FillBottom = Palette::PanelBottom.Mixed(edge, 0.16F);

  _picture.KillTweens();
  _picture.Effects.Flash = 0;
  _picture.Glow = {};
  _picture.SetPicture(PictureOf(artifact.ArtifactName));
  SetDiceIndicator(0, 0);
}

void ArtifactCard::SetLevel(int level) {
  _badge.SetActive(level > 1);
  _level.SetText(LevelText(level));
  _level.At({0, DataManager::IsChineseLanguageSelected() ? ChineseLift : 0});
  _badge.Sized({_level.TextSize().x + 15, BadgeHeight});
}

void ArtifactCard::SetDiceIndicator(int count, int face) {
  _dice.DestroyChildren();
  _picture.At({0, count == 0 ? 0 : 10});
  const int marks = std::min(count, MaxDiceMarks);
  const bool isSpecial = count == SpecialMark || count > MaxDiceMarks;
  const float side =
      std::min(DiceMarkSize, (Size().x - 10) / static_cast<float>(std::max(marks + (isSpecial ? 1 : 0), 1)));
  for (int mark = 0; mark < marks; ++mark) _dice.Add<Image>(fmt::format("icons/Die{}", face), side);
  if (isSpecial) _dice.Add<Image>("icons/Star", side);
}

void ArtifactCard::Swell(float scale) {
  KillTweens();
  TweenScale(scale, 0.2F).Unscaled();
}

void ArtifactCard::Update(float /*deltaTime*/) {
  if (!_isAstral) return;
  const auto shimmer = static_cast<float>(0.5 + 0.5 * std::sin(3 * Clock().RealTime()));
  _plate.Style.BorderColor = Palette::Danger.Mixed(Palette::Gold, shimmer);
  _picture.Glow = {_plate.Style.BorderColor.WithAlpha(0.8F), 7};
}

}  // namespace Trovane
