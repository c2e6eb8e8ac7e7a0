/*
 * Draws a profile's card in two steps: the constructor places the parts that stay the same, and
 * `Show` sets everything that depends on the profile's state, so it must run before the card means
 * anything and again after each switch or deletion.
 */
#include "screens/shell/settings/ProfileSlot.h"

#include <array>
#include <utility>

#include "rules/core/CommanderName.h"
#include "rules/core/SettingsDataSO.h"
#include "screens/common/LocalizationUtils.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr std::array<CommanderName, SaveProfileCount> Mascots{CommanderName::Mothership, CommanderName::Prospect,
                                                              CommanderName::Megablob};

}  // namespace

ProfileSlot::ProfileSlot(int index, std::function<void()> onClick)
    : ButtonView({284, 230}, std::move(onClick)),
      _plate(Face().Add<Panel>().Stretched()),
      _portrait(
          Face().Add<Image>(PictureIn("commanders", Mascots.at(static_cast<std::size_t>(index))), 128).At({0, 36})),
      _state(Face().Add<Label>("", Look::Caption).Sized({250, 28}).At({0, -86})),
      _selectedMark(Face().Add<Image>("icons/Check", 48).Dock(Align::TopLeft, {-10, 12})) {
  Named(fmt::format("Profile{}", index));
  // Players count from 1, while the node's name and the index count from 0.
  Face().Add<Label>(LocalizeMisc("ProfileName", index + 1), Look::Heading.WithSize(27)).Sized({250, 38}).At({0, -54});
}

void ProfileSlot::Show(bool exists, bool isSelected) {
  const PanelStyle card{.Fill = Palette::Tile.WithAlpha(0.6F), .Radius = 16};
  _plate.Style = isSelected ? Look::Ring(Palette::Budge, 16) : Look::Bordered(card, Palette::Border, 2);
  _portrait.Tint = exists ? Color::White : Palette::Ink;
  // Being in use outranks being saved: a selected profile with no save reads "ProfileInUse",
  // though its portrait still gets the ink tint.
  _state.SetText(LocalizeMisc(isSelected ? "ProfileInUse" : exists ? "ProfileSaved" : "ProfileEmpty"));
  _selectedMark.SetActive(isSelected);
}

}  // namespace Trovane
