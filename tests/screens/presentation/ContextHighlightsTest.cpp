/*
 * Builds small boards by hand and checks which cells and artifact slots a context tag points at.
 * An invader is added to the model before it is placed, since the grid takes it by ID, while the
 * results name cells by coordinate. The first test ignores the order of the results, the second
 * checks it as well, and the last holds the tags that invaders wear against the rules' own
 * judgement of their names.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "rules/core/EncounterModel.h"
#include "rules/core/InvaderKinds.h"
#include "screens/presentation/ContextHighlights.h"

namespace Trovane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

TEST(ContextHighlights, PointOutWhatATagIsAbout) {
  EncounterModel model;
  const auto place = [&](EntityName name, Coord cell, int addedAttack = 0) {
    EntityModel& unit = model.AddModelItem(model.EntityFactory.CreateEntityModel(name));
    unit.AddedValue = addedAttack;
    model.GridModel.AddEntityAtCoord(unit.ID, cell);
    return unit.ID;
  };
  const EntityID source = place(EntityName::Swarmer, {1, 0});
  place(EntityName::WarpedSwarmer, {2, 0});
  place(EntityName::Swarmer, {2, 1});
  // Splits the bottom row, so the swarm of {1, 0} reaches {2, 0} and {2, 1} but not {4, 0}. The
  // Migo at {0, 1} gets the same 900, yet only this one is expected as the strongest.
  place(EntityName::Migo, {3, 0}, 900);
  place(EntityName::Swarmer, {4, 0});  // Cut off from the swarm.
  place(EntityName::Migo, {0, 1}, 900);
  place(EntityName::WarpedMigo, {5, 1});
  const auto& slots = model.ArtifactSlots;

  using enum ContextTag;
  // Slot 2 leads to {2, 0}, the lower of two units in its column. Slot 0 leads to nothing, because
  // the only unit of column 0 stands in the row above the bottom.
  const std::pair<HighlightContext, std::vector<ID>> cases[] = {
      {{.Tag = ConnectingSwarmer, .SourceEntity = source}, {Coord{2, 0}, Coord{2, 1}}},
      {{.Tag = ConnectingSwarmer}, {}},
      {{.Tag = Adjacent, .SourceEntity = source}, {Coord{2, 0}}},
      {{.Tag = UnitsToTheLeft, .SourceEntity = source}, {}},
      {{.Tag = HighestATK}, {Coord{3, 0}}},
      {{.Tag = BottomRowMigo}, {Coord{3, 0}}},
      {{.Tag = NonMigo}, {Coord{1, 0}, Coord{2, 0}, Coord{2, 1}, Coord{4, 0}}},
      {{.Tag = BottomUnitOfColumn, .SourceArtifact = slots[2]}, {Coord{2, 0}}},
      {{.Tag = BottomUnitOfColumn, .SourceArtifact = slots[0]}, {}},
      {{.Tag = ArtifactInColumn, .SourceEntity = source}, {slots[1]}},
      {{.Tag = Slot6}, {slots[5]}},
      {{.Tag = Triggerable}, {}},
      {{.Tag = None}, {}},
  };
  for (const auto& [context, related] : cases) {
    EXPECT_THAT(GetRelatedItems(model, context), UnorderedElementsAreArray(related)) << fmt::format("{}", context.Tag);
  }
}

TEST(ContextHighlights, TheWeakestOrStrongestInvaderEndsTheSearch) {
  EncounterModel model;
  const auto place = [&](Coord cell, int addedAttack, bool isTagged) {
    EntityModel& unit = model.AddModelItem(model.EntityFactory.CreateEntityModel(EntityName::Migo));
    unit.AddedValue = addedAttack;
    if (isTagged) unit.ContextTags = {ContextTag::HighestATK, ContextTag::LowestATK};
    model.GridModel.AddEntityAtCoord(unit.ID, cell);
  };
  place({0, 1}, 0, true);     // Looked at first, column by column, but listed after the bottom row.
  place({1, 0}, 900, false);  // The strongest.
  place({2, 0}, 0, true);     // The weakest of equals, as the first listed in the bottom row.
  place({3, 0}, 0, true);
  model.GetArtifact(model.ArtifactSlots[0]).ContextTags = {ContextTag::HighestATK, ContextTag::LowestATK};

  // The tagged {0, 1} is taken first, then {1, 0} as the strongest ends the search, which leaves
  // out {2, 0}, {3, 0} and the artifact although they wear the tag. For the weakest, {1, 0} is
  // passed over and {2, 0} ends it.
  EXPECT_THAT(GetRelatedItems(model, {.Tag = ContextTag::HighestATK}), ElementsAre(ID(Coord{0, 1}), ID(Coord{1, 0})));
  EXPECT_THAT(GetRelatedItems(model, {.Tag = ContextTag::LowestATK}), ElementsAre(ID(Coord{0, 1}), ID(Coord{2, 0})));
}

// The highlights know a Migo as the rules do, by its name, where the tag `Migo` says it on the card: the two agree.
TEST(ContextHighlights, TheMigoTagIsWornByTheInvadersThatTheRulesCallMigos) {
  EncounterModel model;
  for (const EntityName name : Members<EntityName>()) {
    if (name == EntityName::None) continue;
    const EntityModel unit = model.EntityFactory.CreateEntityModel(name);
    EXPECT_EQ(std::ranges::count(unit.ContextTags, ContextTag::Migo) > 0, IsMigo(name)) << fmt::format("{}", name);
  }
}

}  // namespace
}  // namespace Trovane
