/*
 * Draws the commanders offered as the Overseer's partners and records which one is chosen on each
 * side. The offer is drawn afresh on each call from the current seed and stored nowhere; only the
 * two choices last, in the current RunChoice. IsPairChosen therefore compares those stored choices
 * with the offer it is called on.
 */
#include "rules/runsetup/OverseerPartners.h"

#include <algorithm>
#include <ranges>

#include "rules/core/DataManager.h"
#include "rules/core/RandomPicks.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane {
namespace {

CommanderName& PartnerOf(std::size_t side) {
  return side == 0 ? RunChoice::Current().OverseerCommander1 : RunChoice::Current().OverseerCommander2;
}

bool MayPartner(CommanderName commander) {
  return commander != CommanderName::Overseer && ContentGetter::IsCommanderUnlocked(commander);
}

}  // namespace

OverseerPartners OverseerPartners::Draw() {
  Random random(DataManager::LoggerDataSO().CurrentSeed);
  const auto pool = PickRandom(ContentGetter::CommanderNames | std::views::filter(MayPartner), 2 * PerSide, random);
  // An odd one out goes to the first side: five commanders split as three and two, and a single
  // one leaves the second side empty.
  const auto middle = pool.begin() + (std::ssize(pool) + 1) / 2;
  return {.Sides = {std::vector(pool.begin(), middle), std::vector(middle, pool.end())}};
}

CommanderName OverseerPartners::Chosen(std::size_t side) { return PartnerOf(side); }

void OverseerPartners::Choose(CommanderName commander) const {
  for (std::size_t side = 0; side < Sides.size(); ++side) {
    if (std::ranges::count(Sides[side], commander) > 0) PartnerOf(side) = commander;
  }
}

void OverseerPartners::ChooseDefaults() const {
  for (std::size_t side = 0; side < Sides.size(); ++side) {
    const std::vector<CommanderName>& offer = Sides[side];
    // A lone commander is taken in place of the second, and an empty side gets None, which keeps
    // IsPairChosen false.
    PartnerOf(side) = offer.empty() ? CommanderName::None : offer[offer.size() > 1 ? 1 : 0];
  }
}

bool OverseerPartners::IsPairChosen() const {
  return std::ranges::count(Sides[0], Chosen(0)) > 0 && std::ranges::count(Sides[1], Chosen(1)) > 0;
}

}  // namespace Trovane
