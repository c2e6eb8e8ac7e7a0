/*
 * Holds the guide's topics as a table and builds a page from one row of it. The row's position is
 * the page index, the same one by which StrategyGuide is asked whether a page is locked or read.
 * Build handles pictures and artifacts alike, skipping whatever slots a topic leaves empty.
 */
#include "screens/library/GuidePages.h"

#include <array>
#include <string_view>

#include "rules/encounter/ContentGetter.h"
#include "rules/shell/StrategyGuide.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/Theme.h"
#include "screens/presentation/cards/ArtifactView.h"
#include "stage/Ui.h"

namespace Trovane::GuidePages {
namespace {

using enum ArtifactName;

/// A topic, with either a row of pictures or the artifacts that it speaks of.
struct Page {
  // The middle of two text keys: "Score" leads to StrategyScoreTitle and StrategyScoreText.
  std::string_view Key;
  std::array<std::string_view, 5> Pictures{};
  std::array<ArtifactName, 3> Artifacts{None, None, None};
};

// Build compares pictures with this name to draw the arrows smaller, so rows should use the
// constant.
constexpr std::string_view Arrow = "icons/ArrowRight";

// The array is as long as PageCount, not as long as the list: a row too many does not compile, but
// a row too few leaves a last page with an empty key and no pictures. Reordering rows moves topics
// to other page numbers.
constexpr std::array<Page, StrategyGuide::PageCount> Pages{{
    {"Score", {"icons/Attack", "icons/DicePower", "icons/Mult", Arrow, "icons/Score"}},
    {"Columns", {"icons/Die3", "icons/Die3", Arrow, "invaders/Martian", "spells/BuildTile"}},
    {"Luck", {"icons/Budge", "icons/Chrono", "icons/Freeze", Arrow, "icons/Die4"}},
    {"Shop", {"icons/ShopToken", Arrow, "invaders/Blob", "spells/Swap", "icons/MiniDice"}},
    {.Key = "Artifacts", .Artifacts = {TrailPot, CosmicDice, PiggyBank}},
    {.Key = "Triggers", .Artifacts = {Solman, LeftHand, Duoprism}},
    {.Key = "Growth", .Artifacts = {DustCloud, Pitchfork, BigBang}},
    {.Key = "Percent", .Artifacts = {TheBait, PowerPlant, None}},
    {.Key = "Triples", .Artifacts = {Pyramid, DysonSphere, None}},
    {.Key = "Neighbours", .Artifacts = {HiddenPortal, LeftHand, None}},
    {.Key = "Repeats", .Artifacts = {Peashooter, Voracity, None}},
    {"Pilots", {"icons/Heart", "pilots/Roxy", "pilots/Kaia", Arrow, "icons/Trophy"}},
}};

const Page& PageAt(int index) { return Pages.at(static_cast<std::size_t>(index)); }

// The title is wider than the card, so both stand in a figure of 170 by 150, whose width is what
// the row spaces out.
void AddArtifact(Node& row, ArtifactName name) {
  Node& figure = row.Add().Sized({170, 150});
  auto& card = figure.Add<ArtifactView>(Vec2{96, 112}).Dock(Align::Top);
  card.SetModel(ContentGetter::GetCatalogueModel(name));
  figure.Add<Label>(Localize(name, "_Arti_Title"), Look::Caption).Sized({170, 28}).Dock(Align::Bottom);
}

}  // namespace

std::string TitleOf(int index) { return LocalizeMisc(fmt::format("Strategy{}Title", PageAt(index).Key)); }

void Build(int index, Node& page) {
  const Page& content = PageAt(index);
  // Heights are measured from the middle of the page, which reaches 305 each way. The title takes
  // 241 to 291, the well 53 to 231 and the text -286 to 34, so a taller band needs its neighbours
  // moved.
  page.Add<Label>(TitleOf(index), Look::Title.WithSize(34)).Sized({720, 50}).At({0, 266});

  Node& row = page.Add<Panel>(Look::Well).Sized({728, 178}).At({0, 142}).Add<RowLayout>(22);
  for (const std::string_view picture : content.Pictures) {
    if (!picture.empty()) row.Add<Image>(picture, picture == Arrow ? 48 : 104);
  }
  for (const ArtifactName artifact : content.Artifacts) {
    if (artifact != None) AddArtifact(row, artifact);
  }
  page.Add<Label>(LocalizeMisc(fmt::format("Strategy{}Text", content.Key)), Look::Prose.WithSize(23).WithMinSize(16))
      .Sized({716, 320})
      .At({0, -126});
}

}  // namespace Trovane::GuidePages
