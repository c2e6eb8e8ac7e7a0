#pragma once

#include "base/Enum.h"

namespace Trovane {

/// Every kind of invader. Saves store the numbers, so new kinds go at the end.
TROVANE_ENUM(EntityName, None = 0, Migo, Swarmer, Shooter, Rocketeer, Boomer, Vengoid, Airship, TimeAngel, FallenAngel,
             Pixie, Martian, Ghost, Mimic, Orchid, Shelled, Hivemind, Oculus, Broodmother, VoidSpawn, VoidRift, Blob,
             Weaver, Web, Sponge, Spikebug, Astromancer, Echo, AutoBomb, Pulsar, MiniBlob, Coral, Guardian, Virus,
             Asteroid, Spitter, Rusher, Leviathan, Puppet, Apple, Pawn, Knight, Rook, Bishop, Queen, Worm, King,
             WarpedMigo, WarpedShooter, WarpedSwarmer, WarpedBoomer, WarpedRocketeer, WarpedPixie, WarpedMartian,
             WarpedShelled, WarpedBroodmother, WarpedBlob, WarpedSponge, WarpedVirus, WarpedSpitter, WarpedRusher,
             BlobBomb, WarpedMimic, WarpedFallenAngel, WarpedOrchid, WarpedVengoid, WarpedAirship, WarpedGuardian,
             WarpedPulsar, WarpedEcho, WarpedSpikebug, WarpedWeaver, WarpedOculus, WarpedHivemind, WarpedLeviathan,
             WarpedVoidSpawn, WarpedAstromancer, WarpedGhost, WorkerBee, BlackCat, Hemocyte, SupplyDrop, Egg,
             GlitchBomb, Dragon)

}  // namespace Trovane
