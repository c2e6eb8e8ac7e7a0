// Powers that watch for nothing themselves: another rule asks whether the run holds them.

#include "rules/definitions/artifacts/Self.h"
#include "rules/encounter/TurnTasks.h"

namespace Trovane::Definitions::Artifacts {
namespace {

/// The death of any invader but a token gives a budge and a shop token.
ArtifactDefinition BoglandArtifact(Self /*self*/) {
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .IsCannotBeTriggered = true,
          .CommanderUnique = CommanderName::Nessie,
          .ContextHighlight = Tag::NonToken,
          .NestedTooltips = {Keyword::Token, Keyword::OnDestroy, Keyword::Budge, Keyword::ShopToken},
          .ContextTags = {Tag::OnDeath, Tag::GainBudge}};
}

/// A pair counts as a triple, but the dice come cracked.
ArtifactDefinition BrokenLensArtifact(Self /*self*/) {
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .CommanderUnique = CommanderName::Eclipse,
          .NestedTooltips = {Keyword::BaseDice}};
}

/// The Eclipse triggers an artifact that levels up however high its level is.
ArtifactDefinition DarkMedalArtifact(Self /*self*/) {
  return {.ArtifactType = ArtifactType::Power,
          .CommanderUnique = CommanderName::Eclipse,
          .ContextTags = {Tag::WhenTurnBegins}};
}

/// Processed at the end of a turn in which the Phantom's two dice match.
ArtifactDefinition JackOLanternArtifact(Self /*self*/) {
  return {.ArtifactType = ArtifactType::Power,
          .CommanderUnique = CommanderName::Phantom,
          .NestedTooltips = {Keyword::BaseDice, Keyword::EchoDice},
          .TaskList = {Make<SpawnEchoDiceInRandomColumnTask>(), Make<SpawnEchoDiceInRandomColumnTask>()}};
}

/// In beast mode every die lands on 6.
ArtifactDefinition MarkOfTheBeastArtifact(Self /*self*/) {
  return {.ArtifactType = ArtifactType::Power, .CommanderUnique = CommanderName::Hemophage};
}

/// A single die counts as a pair.
ArtifactDefinition MonocleArtifact(Self /*self*/) {
  return {.ArtifactType = ArtifactType::Power, .Cost = 3, .CommanderUnique = CommanderName::Mothership};
}

/// What happens when a turn begins happens twice.
ArtifactDefinition SkyArbiterArtifact(Self /*self*/) {
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .IsCannotBeTriggered = true,
          .CommanderUnique = CommanderName::Mothership,
          .ContextHighlight = Tag::WhenTurnBegins};
}

/// A star die adds five dice power instead of one.
ArtifactDefinition SuperNovaArtifact(Self /*self*/) {
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .CommanderUnique = CommanderName::Shambler,
          .NestedTooltips = {Keyword::BaseDice},
          .ContextTags = {Tag::WhenTurnBegins}};
}

/// Sacrifices and captures pass on half as much again.
ArtifactDefinition UsurperArtifact(Self /*self*/) {
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .IsCannotBeTriggered = true,
          .CommanderUnique = CommanderName::Grandmaster};
}

constexpr Entry Entries[] = {
    {ArtifactName::Bogland, BoglandArtifact},
    {ArtifactName::BrokenLens, BrokenLensArtifact},
    {ArtifactName::DarkMedal, DarkMedalArtifact},
    {ArtifactName::JackOLantern, JackOLanternArtifact},
    {ArtifactName::MarkOfTheBeast, MarkOfTheBeastArtifact},
    {ArtifactName::Monocle, MonocleArtifact},
    {ArtifactName::SkyArbiter, SkyArbiterArtifact},
    {ArtifactName::SuperNova, SuperNovaArtifact},
    {ArtifactName::Usurper, UsurperArtifact},
};

}  // namespace

std::span<const Entry> PassivePowers() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
