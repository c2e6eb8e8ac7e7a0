#include "rules/core/Factories.h"
#include "screens/input/KeyInputController.h"
#include "screens/input/SceneController.h"
#include "screens/presentation/cards/ArtifactView.h"
#include "screenshots/Shots.h"

namespace Trovane {
namespace {

/// A row of free-standing cards, one of which is explained.
class CardTable : public SceneController {
 public:
  explicit CardTable(const Tooltip& tooltip) {
    using enum ArtifactName;
    TakeInput(std::make_unique<KeyInputController>());
    for (int face = 1; const ArtifactName name : {MeteorShower, RibCannon, Locked, Ocarina, TrinityStar, Seraphim}) {
      ArtifactModel artifact = ArtifactFactory().CreateArtifactModel(name);
      if (name == Ocarina) artifact.Rarity = Rarity::Astral;
      ArtifactView& view = Add<ArtifactView>().At({110.0F * static_cast<float>(face) - 385, 264});
      view.SetModel(artifact);
      view.Card().SetLevel(face * face / 3);
      view.Card().SetDiceIndicator(artifact.DiceColumnIndicatorCount, face++);
    }
    tooltip.On(TooltipSide::Below).Show(*FindAll<ArtifactView>()[2]);
  }
};

void Explain(GameSession& game, const Tooltip& tooltip) {
  game.GetStage().Load<CardTable>(tooltip);
  game.Advance(0.5);
}

const ShotList Shots{
    {"cards-artifact-tooltip",
     [](GameSession& game) {
       ArtifactModel artifact = ArtifactFactory().CreateArtifactModel(ArtifactName::MeteorShower);
       artifact.Level = 3;
       artifact.Rarity = Rarity::Astral;
       artifact.NestedEntity = EntityName::Migo;
       artifact.CommanderUnique = CommanderName::Kraken;
       Explain(game, Tooltip::ForArtifact(artifact, nullptr));
     }},
    {"cards-invader-tooltip",
     [](GameSession& game) {
       EntityModel invader = EntityFactory().CreateEntityModel(EntityName::WarpedSponge);
       invader.IsShielded = invader.IsRecharging = true;
       invader.MaxCharge = 3;
       invader.Charge = 2;
       Explain(game, Tooltip::ForEntity(invader, nullptr));
     }},
};

}  // namespace
}  // namespace Trovane
