#include "screens/presentation/TooltipView.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <string_view>

#include <fmt/format.h>

#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/Theme.h"
#include "stage/Stage.h"
#include "stage/Ui.h"
#include "stage/text/Utf8.h"

namespace Trovane {
namespace {

constexpr float TextWidth = 296;
constexpr float NestedTextWidth = 206;
constexpr Vec2 InsetPadding{10, 8};
constexpr float InsetTextWidth = TextWidth - 2 * InsetPadding.x;
constexpr float BadgeSize = 30;
constexpr float Spacing = 8;
constexpr int MaxNestedTooltips = 3;

constexpr TextStyle TitleStyle{.Size = 21, .Bold = true, .Align = Align::Left, .LineHeight = 1.15F};
constexpr TextStyle SmallPrint{.Size = 16, .Align = Align::TopLeft, .LineHeight = 1.25F};

void AddLine(Node& box, const std::string& text, const TextStyle& style, float width) {
  if (!text.empty()) box.Add<Label>(text, style).Sized({width, 0});
}

/// Where the last word of a name begins. Chinese and Japanese are written without spaces: their last character is one.
std::size_t LastWordStart(std::string_view name) {
  std::size_t start = name.size();
  while (start > 0 && (static_cast<unsigned char>(name[start - 1]) & 0xc0U) == 0x80U) --start;
  if (start > 0) --start;
  std::string_view last = name.substr(start);
  const char32_t code = last.empty() ? 0 : Utf8::PopFront(last);
  return Utf8::IsIdeographic(code) ? start : name.rfind(' ') + 1;
}

/// Keeps the level mark with the last word of the name, so that no line begins or ends with its dash, and the bracket
/// that counts experience in one piece. A name too long for that breaks as it would without.
std::string Unbroken(const std::string& title) {
  const std::size_t bracket = title.find('[');
  const std::size_t countStart = bracket == std::string::npos ? title.size() : title.rfind(' ', bracket);
  std::string count = countStart < title.size() ? " <nobr>" + title.substr(countStart + 1) + "</nobr>" : "";

  std::string head = title.substr(0, std::min(countStart, title.size()));
  const std::size_t mark = head.find(" <color=#C7EDE0>-");
  if (mark == std::string::npos) return head + count;
  const std::size_t lastWord = mark == 0 ? 0 : LastWordStart(head.substr(0, mark));
  return head.substr(0, lastWord) + "<nobr>" + head.substr(lastWord) + "</nobr>" + count;
}

/// The title, and after it whichever badges the item has earned.
void AddHeading(Node& box, const Tooltip& tooltip) {
  std::vector<std::string> badges;
  if (tooltip.CommanderUnique != CommanderName::None) badges.push_back(PictureOf(tooltip.CommanderUnique));
  if (tooltip.HasStar) badges.emplace_back("icons/Star");

  auto& row = box.Add<RowLayout>(0, Align::Top);
  AddLine(row, Unbroken(tooltip.Title), TitleStyle, TextWidth - BadgeSize * static_cast<float>(badges.size()));
  for (const std::string& badge : badges) row.Add<Image>(badge, BadgeSize);
}

std::string StatsLine(const Tooltip::InvaderStats& stats) {
  std::string line = fmt::format("<sprite name=Attack> <a>{}</a>   ", stats.Attack);
  for (int pip = 0; pip < stats.MaxCharge; ++pip) {
    line += pip < stats.Charge ? "<sprite name=Charge>" : "<sprite name=ChargeEmpty>";
  }
  return stats.IsRecharging ? line + " <sprite name=Restart>" : line;
}

Node& AddInset(Node& box, Color fill) {
  auto& inset = box.Add<ColumnLayout>(4, Align::Left, InsetPadding);
  inset.Add<Panel>(fill, 8).Stretched();
  return inset;
}

/// The invader that an item brings along, in small print within the box rather than as a whole box shrunk to fit: its
/// picture, title and star, its rarity, its stats and its text.
void AddPreview(Node& box, const Tooltip& invader) {
  constexpr float PictureSize = 44;
  constexpr float StarSize = 22;
  Node& inset = AddInset(box, Palette::PanelTop);
  auto& heading = inset.Add<RowLayout>(Spacing, Align::Top);
  heading.Add<Image>(invader.Picture, PictureSize);
  const float starWidth = invader.HasStar ? StarSize + Spacing : 0;
  AddLine(heading,
          fmt::format("<b>{}</b>\n<color={}>{}</color>\n{}", invader.Title, Look::OfRarity(invader.Rarity).ToHex(),
                      invader.RarityLine, StatsLine(*invader.Stats)),
          SmallPrint, InsetTextWidth - PictureSize - Spacing - starWidth);
  if (invader.HasStar) heading.Add<Image>("icons/Star", StarSize);
  AddLine(inset, invader.Description, SmallPrint, InsetTextWidth);
}

void AddNestedTooltip(Node& column, NestedTooltipName term) {
  auto& box = column.Add<ColumnLayout>(2, Align::Left, Vec2{12, 10});
  box.Add<Panel>(Look::Bordered(Look::Note, Palette::BrightBorder, 2)).Stretched();
  AddLine(box, Localize(term, "_TooltipTitle"), TitleStyle.WithSize(17).WithColor(Palette::Gold), NestedTextWidth);
  AddLine(box, Localize(term, "_TooltipDesc"), SmallPrint, NestedTextWidth);
}

/// In order of preference. Outward is away from the middle of the screen, where the board is.
std::array<TooltipSide, 4> SidesToTry(TooltipSide wanted, float x) {
  using enum TooltipSide;
  const bool isRightFirst = wanted == Right || (wanted != Left && x >= 0);
  const TooltipSide first = isRightFirst ? Right : Left;
  const TooltipSide second = isRightFirst ? Left : Right;
  if (wanted == Above) return {Above, first, second, Below};
  if (wanted == Below) return {Below, first, second, Above};
  return {first, second, Below, Above};
}

/// A box of that size on one side of `anchor`, pushed back onto the screen where it would stick out. Beside it, it
/// stands level with its top, or on its bottom line.
Rect Beside(const Rect& anchor, TooltipSide side, Vec2 size, const Rect& screen, bool isOnBottomLine = false) {
  const Vec2 reach = (anchor.Size() + size) / 2.0F + Spacing;
  Vec2 centre = anchor.Center();
  if (side == TooltipSide::Above || side == TooltipSide::Below) {
    centre.y += side == TooltipSide::Above ? reach.y : -reach.y;
  } else {
    centre = {centre.x + (side == TooltipSide::Right ? reach.x : -reach.x),
              isOnBottomLine ? anchor.Min.y + size.y / 2 : anchor.Max.y - size.y / 2};
  }
  return Rect::Around(glm::min(glm::max(centre, screen.Min + size / 2.0F), screen.Max - size / 2.0F), size);
}

float OverlapArea(const Rect& a, const Rect& b) {
  const Vec2 size = glm::max(a.Intersection(b).Size(), 0.0F);
  return size.x * size.y;
}

float OverlapArea(const Rect& a, const std::vector<Rect>& areas) {
  float sum = 0;
  for (const Rect& area : areas) sum += OverlapArea(a, area);
  return sum;
}

/// Where a box could stand, in order of preference. One beside the item that would cover an area kept clear may
/// instead hang below that area, in its column.
std::vector<Rect> BoxPlaces(const Rect& item, TooltipSide wanted, Vec2 size, const Rect& screen,
                            const std::vector<Rect>& keptClear) {
  std::vector<Rect> places;
  for (const TooltipSide side : SidesToTry(wanted, item.Center().x)) {
    const Rect place = Beside(item, side, size, screen);
    places.push_back(place);
    if (side != TooltipSide::Left && side != TooltipSide::Right) continue;
    for (const Rect& area : keptClear) {
      if (!place.Overlaps(area)) continue;
      const Vec2 below{area.Center().x, area.Min.y - Spacing - size.y / 2};
      places.push_back(
          Rect::Around(glm::min(glm::max(below, screen.Min + size / 2.0F), screen.Max - size / 2.0F), size));
    }
  }
  return places;
}

// The column of side boxes stands on its bottom line: fewer than three leave its top empty.

/// The side boxes on the side asked for, next to the box or else beyond the item, if either is clear.
std::optional<Rect> NestedOnSide(const Rect& box, const Rect& item, Vec2 size, const Rect& screen, bool isRight,
                                 const std::vector<Rect>& keptClear) {
  const TooltipSide side = isRight ? TooltipSide::Right : TooltipSide::Left;
  for (const Rect& anchor : {box, box.Including(item.Min).Including(item.Max)}) {
    const Rect place = Beside(anchor, side, size, screen, true);
    if (OverlapArea(place, box) + OverlapArea(place, item) + OverlapArea(place, keptClear) <= 0) return place;
  }
  return std::nullopt;
}

/// Next to the box if it can be, and otherwise beyond the item, wherever covers least.
Rect NestedAnywhere(const Rect& box, const Rect& item, Vec2 size, const Rect& screen,
                    const std::vector<Rect>& keptClear) {
  std::vector<Rect> places;
  for (const TooltipSide side : SidesToTry(TooltipSide::Outward, box.Center().x)) {
    places.push_back(Beside(box, side, size, screen, true));
  }
  for (const TooltipSide side : {TooltipSide::Right, TooltipSide::Left}) {
    places.push_back(Beside(box.Including(item.Min).Including(item.Max), side, size, screen, true));
  }
  return std::ranges::min(places, {}, [&](const Rect& place) {
    return OverlapArea(place, box) + OverlapArea(place, item) + OverlapArea(place, keptClear);
  });
}

}  // namespace

TooltipView::TooltipView(const Tooltip& tooltip, Node& item)
    : ColumnLayout(6, Align::Left, {16, 13}),
      _item(item),
      _side(tooltip.Side),
      _isRightNestedTooltip(tooltip.IsRightNestedTooltip),
      _keptClear(tooltip.KeptClear),
      _itemMargin(tooltip.ItemMargin),
      _nested(Add<ColumnLayout>(6)) {
  Layer = Layers::Tooltip;
  Scaled(tooltip.Scale);

  const bool hasRarity = tooltip.Rarity != Rarity::None;
  const Color accent = hasRarity ? Look::OfRarity(tooltip.Rarity) : Look::Note.BorderColor;
  Add<Panel>(Look::Bordered(Look::Note, accent, 2)).Stretched();
  AddHeading(*this, tooltip);
  AddLine(*this, tooltip.RarityLine, SmallPrint.WithColor(accent), TextWidth);
  if (tooltip.Stats) AddLine(*this, StatsLine(*tooltip.Stats), Look::Prose.WithSize(20), TextWidth);
  AddLine(*this, tooltip.Description, Look::Prose, TextWidth);
  AddLine(*this, tooltip.ScalingLine, SmallPrint.WithColor(Palette::Quiet), TextWidth);
  for (const Tooltip& preview : tooltip.Previews) AddPreview(*this, preview);

  _nested.IgnoresLayout = true;
  _nested.Scaled(tooltip.NestedScale / tooltip.Scale);
  for (const NestedTooltipName term : tooltip.NestedTooltips | std::views::take(MaxNestedTooltips)) {
    AddNestedTooltip(_nested, term);
  }
  LayOut();
  Place();
}

std::vector<Rect> TooltipView::Boxes() const {
  std::vector<Rect> boxes{WorldRect()};
  if (!_nested.Children().empty()) boxes.push_back(_nested.WorldRect());
  return boxes;
}

void TooltipView::Place() {
  if (!_item) return;
  const Rect screen = Rect::Around({0, 0}, GetStage().ViewSize() - 2 * Spacing);
  // Hovered items swell a little.
  const Rect item = _item->WorldRect().Grown(Vec2{6, 6} + _itemMargin);
  const std::vector<Rect> boxes = BoxPlaces(item, _side, WorldRect().Size(), screen, _keptClear);
  const auto cost = [&](const Rect& box) { return OverlapArea(box, item) + OverlapArea(box, _keptClear); };
  const float least = std::ranges::min(boxes | std::views::transform(cost));

  // A single side box always opens on the right. Our boxes move with their item, so the box may take its other side
  // to leave the side boxes room on theirs; where no place gives them that, they go where they cover least.
  const bool isRight = _isRightNestedTooltip || _nested.Children().size() < 2;
  const Vec2 nestedSize = _nested.WorldRect().Size();
  for (const Rect& box : boxes) {
    if (cost(box) > least) continue;
    if (const std::optional nested = NestedOnSide(box, item, nestedSize, screen, isRight, _keptClear)) {
      SetWorldPosition(box.Center());
      _nested.SetWorldPosition(nested->Center());
      return;
    }
  }
  const Rect box = *std::ranges::find_if(boxes, [&](const Rect& place) { return cost(place) <= least; });
  SetWorldPosition(box.Center());
  _nested.SetWorldPosition(NestedAnywhere(box, item, nestedSize, screen, _keptClear).Center());
}

}  // namespace Trovane
