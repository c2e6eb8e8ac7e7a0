/*
 * Picks an invader's bob, sounds, way of arriving and size from its name. A few constant records
 * each hold one manner of moving, stating just the fields that differ from the struct's defaults,
 * and a switch maps the name to one of them. Two helpers lay small changes over a copy, so a
 * variant needs no record of its own.
 */
#include "screens/presentation/board/EntityViewData.h"

namespace Trovane {
namespace {

constexpr EntityViewDataSO Walker{.Floatiness = 0.4F};
// Floatiness is left at its default of 1, so fliers bob the furthest of these records.
constexpr EntityViewDataSO Flier{.SpawnType = SpawnType::Flying};
// Designated initialisers must keep the order in which the struct declares its fields, so Scale
// comes last here.
constexpr EntityViewDataSO Giant{.Floatiness = 0.25F, .SpawnType = SpawnType::Heavy, .Scale = 1.08F};
constexpr EntityViewDataSO Jelly{
    .Floatiness = 0.15F, .MoveSound = SoundName::P_MoveWhooshOrganic, .LandingSound = SoundName::P_LandingSmackOrganic};
constexpr EntityViewDataSO Bomb{
    .Floatiness = 0.15F, .MoveSound = SoundName::P_BombThrow, .LandingSound = SoundName::P_BombLandingSmack};
constexpr EntityViewDataSO ChessPiece{
    .Floatiness = 0, .MoveSound = SoundName::P_MoveWooshGM, .LandingSound = SoundName::P_LandingSmackGM};

// Works on a copy, so the shared record passed in keeps its own scale.
constexpr EntityViewDataSO Small(EntityViewDataSO data) {
  data.Scale = 0.88F;
  return data;
}

constexpr EntityViewDataSO Announced(EntityViewDataSO data, SoundName sound) {
  data.SpawnSound = sound;
  return data;
}

}  // namespace

// The looks are grouped by kind in code rather than kept one record per name, so every name has one: those of no group
// walk, and no name can be missing.
EntityViewDataSO GetEntityViewData(EntityName invader) {
  using enum EntityName;
  // clang-format off
  switch (invader) {
    case Airship: case WarpedAirship: case Astromancer: case WarpedAstromancer: case Echo: case WarpedEcho:
    case FallenAngel: case WarpedFallenAngel: case Ghost: case WarpedGhost: case Oculus: case WarpedOculus:
    case Pixie: case WarpedPixie: case Pulsar: case WarpedPulsar: case Rocketeer: case WarpedRocketeer:
    case Swarmer: case WarpedSwarmer: case VoidSpawn: case WarpedVoidSpawn: case SupplyDrop: case TimeAngel:
    case VoidRift:
      return Flier;
    case Broodmother: case WarpedBroodmother: case Guardian: case WarpedGuardian: case Hivemind: case WarpedHivemind:
    case Leviathan: case WarpedLeviathan: case Asteroid: case Dragon:
      return Giant;
    case Blob: case WarpedBlob: case Orchid: case WarpedOrchid: case Sponge: case WarpedSponge: case Apple: case Coral:
    case Egg: case Hemocyte: case Web: case Worm:
      return Jelly;
    case Boomer: case WarpedBoomer: case AutoBomb: case BlobBomb: case GlitchBomb:
      return Bomb;
    case Pawn: case Knight: case Bishop: case Rook: case Queen: case King:
      return ChessPiece;
    // The helpers nest: Jelly's bob of 0.15 and its organic sounds stay, Small sets the scale to
    // 0.88, and Announced adds the spawn sound.
    case MiniBlob: return Announced(Small(Jelly), SoundName::P_BlobSplit);
    case WorkerBee: return Announced(Small(Flier), SoundName::P_BeeMove);
    default: return Walker;
  }
  // clang-format on
}

}  // namespace Trovane
