/*
 * Pictures cards and their tooltips in two settings: free-standing on a bare table, or in the
 * slots of a running encounter. Explain loads the table for a ready-made tooltip, while the
 * encounter shots open the scene, queue tasks that create artifacts, advance so the tasks can run,
 * and only then touch the model and views. The tutorial shots instead play the encounter until a
 * given tip is up. Progress flags live in DataManager, outside any scene, and are set before the
 * scene opens.
 */
#include "harness/Player.h"
#include "rules/core/DataManager.h"
#include "rules/core/Factories.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/encounter/EncounterController.h"
#include "screens/encounter/EncounterScene.h"
#include "screens/input/KeyInputController.h"
#include "screens/input/SceneController.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/cards/ArtifactSlots.h"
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
    // The counter drives place, level and dice face together. Positions run from 110 - 385 = -275
    // to 660 - 385 = 275, which centres the six cards.
    for (int face = 1; const ArtifactName name : {MeteorShower, RibCannon, Locked, Ocarina, TrinityStar, Seraphim}) {
      ArtifactModel artifact = ArtifactFactory().CreateArtifactModel(name);
      if (name == Ocarina) artifact.Rarity = Rarity::Astral;
      ArtifactView& view = Add<ArtifactView>().At({110.0F * static_cast<float>(face) - 385, 264});
      view.SetModel(artifact);
      // Integer division gives levels 0, 1, 3, 5, 8 and 12, so the row covers no level, single
      // digits and two digits.
      view.Card().SetLevel(face * face / 3);
      // The increment sits in the last use of the counter; a line added below it would see the
      // next card's number.
      view.Card().SetDiceIndicator(artifact.DiceColumnIndicatorCount, face++);
    }
    // Needs at least three cards on the stage, so it has to follow the loop.
    tooltip.On(TooltipSide::Below).Show(*FindAll<ArtifactView>()[2]);
  }
};

void Explain(GameSession& game, const Tooltip& tooltip) {
  game.GetStage().Load<CardTable>(tooltip);
  game.Advance(0.5);
}

/// Plays the tutorial as far as that tip.
void ReachTip(GameSession& game, TipName wanted) {
  EncounterController& encounter = game.Open<EncounterScene>(SceneName::EncounterScene).Encounter();
  TipManager& tips = encounter.Tips();
  game.AdvanceUntil(
      [&] {
        // Tested before clicking, so the wanted tip is left standing and not dismissed.
        if (tips.CurrentTip() == wanted) return true;
        tips.ClickTipBox();
        // Clicking alone does not carry the tutorial through: once the limits equal a default
        // TipInputLimits, the score button is pressed to move the encounter on.
        if (tips.InputLimits() == TipInputLimits{}) encounter.OnPressScoreButton();
        return false;
      },
      120);
  game.Advance(1.2);
}

Shot TipShot(TipName tip) {
  // The tip is captured by value because the callback runs after this function has returned.
  return {fmt::format("tutorial-{}", tip), [tip](GameSession& game) { ReachTip(game, tip); }};
}

void MarkSlots(GameSession& game) {
  // Marks the tutorial and two further tips as done before the scene opens, so the flags are
  // already in place when it loads.
  DataManager::LoggerDataSO().IsTutorialComplete = true;
  DataManager::LoggerDataSO().TipsPlayed = {TipName::TipTrigger, TipName::TipMult};
  auto& scene = game.Open<EncounterScene>(SceneName::EncounterScene);
  EncounterModel& model = scene.Encounter().Model();
  game.Advance(4);
  // Task positions count from one while Views() and ArtifactSlots count from zero, so this card is
  // Views()[6], the one pointed at below.
  scene.Encounter().Engine().Queue<CreateArtifactTask>(ArtifactName::Universe, 7);
  for (int position = 1; const auto name : {ArtifactName::Ocarina, ArtifactName::Seraphim, ArtifactName::TrinityStar}) {
    scene.Encounter().Engine().Queue<CreateArtifactTask>(name, position++);
  }
  // The queued tasks need time to run; the lookups by name below rely on the artifacts being in
  // the model.
  game.Advance(3);

  model.GetArtifact(ArtifactName::Seraphim).SetBlockedBySol();
  model.GetArtifact(ArtifactName::TrinityStar).SetBlockedByLuna();
  auto& slots = game.Find<ArtifactSlots>();
  // Carries the blocked marks from the model to the cards. The details below are set on the view
  // itself, so they come after this refresh.
  slots.UpdateArtifactViews();
  slots.Views()[0]->SetMultDetail(12.5);
  slots.Views()[0]->SetTriggerDetail(4);
  // Indexes 4 and 5 are positions 5 and 6, which none of the tasks above fill, so the highlight is
  // shown away from the new cards.
  scene.View().HighlightSelectionViews({model.ArtifactSlots[4], model.ArtifactSlots[5]});
  Player(game).PointAt(*slots.Views()[6]);
  game.Advance(0.5);
}

/// A card in an encounter, in that place, whose tooltip explains two terms.
void PointAtCard(GameSession& game, int position) {
  DataManager::LoggerDataSO().IsTutorialComplete = true;
  DataManager::LoggerDataSO().TipsPlayed = {TipName::TipTrigger, TipName::TipMult};
  auto& scene = game.Open<EncounterScene>(SceneName::EncounterScene);
  game.Advance(4);
  scene.Encounter().Engine().Queue<CreateArtifactTask>(ArtifactName::Comet, position);
  // Position 6 is taken here, so callers should pass another one.
  scene.Encounter().Engine().Queue<CreateArtifactTask>(ArtifactName::Ocarina, 6);
  game.Advance(3);
  // Turns the one-based position into an index: 5 becomes Views()[4]. A position of 0 would wrap
  // to a huge index.
  Player(game).PointAt(*game.Find<ArtifactSlots>().Views()[static_cast<std::size_t>(position - 1)]);
  game.Advance(0.5);
}

/// A levelled card in the top row, swollen under the pointer: its badge must stay whole.
void RaiseLevelledCard(GameSession& game) {
  DataManager::LoggerDataSO().IsTutorialComplete = true;
  DataManager::LoggerDataSO().TipsPlayed = {TipName::TipTrigger, TipName::TipMult};
  auto& scene = game.Open<EncounterScene>(SceneName::EncounterScene);
  game.Advance(4);
  scene.Encounter().Engine().Queue<CreateArtifactTask>(ArtifactName::Comet, 6);
  game.Advance(3);
  // Written directly to the model, so the views must be updated before the new level can show; 12
  // gives the badge two digits to fit.
  scene.Encounter().Model().GetArtifact(ArtifactName::Comet).Level = 12;
  auto& slots = game.Find<ArtifactSlots>();
  slots.UpdateArtifactViews();
  Player(game).PointAt(*slots.Views()[5]);
  game.Advance(0.5);
}

const ShotList Shots{
    TipShot(TipName::Tip01),
    TipShot(TipName::Tip03),
    TipShot(TipName::Tip08),
    TipShot(TipName::Tip09),
    TipShot(TipName::Tip10),
    TipShot(TipName::Tip11),
    TipShot(TipName::Tip12),
    TipShot(TipName::Tip13),
    TipShot(TipName::Tip15),
    TipShot(TipName::Tip16),
    {"cards-slots", MarkSlots},
    {"cards-tooltip-beside-score", [](GameSession& game) { PointAtCard(game, 5); }},
    {"cards-tooltip-left-card", [](GameSession& game) { PointAtCard(game, 2); }},
    {"cards-raised-level", RaiseLevelledCard},
    {"cards-artifact-tooltip",
     [](GameSession& game) {
       ArtifactModel artifact = ArtifactFactory().CreateArtifactModel(ArtifactName::MeteorShower);
       artifact.Level = 3;
       artifact.Rarity = Rarity::Astral;
       artifact.NestedEntity = EntityName::Migo;
       artifact.CommanderUnique = CommanderName::Kraken;
       // The artifact is filled in completely first, because the tooltip is built from it at this
       // call.
       Explain(game, Tooltip::ForArtifact(artifact, nullptr));
     }},
    {"cards-invader-tooltip",
     [](GameSession& game) {
       EntityModel invader = EntityFactory().CreateEntityModel(EntityName::WarpedSponge);
       // Sets both flags at once; with a charge of 2 out of 3 the invader is pictured partway
       // through recharging.
       invader.IsShielded = invader.IsRecharging = true;
       invader.MaxCharge = 3;
       invader.Charge = 2;
       Explain(game, Tooltip::ForEntity(invader, nullptr));
     }},
};

}  // namespace
}  // namespace Trovane
