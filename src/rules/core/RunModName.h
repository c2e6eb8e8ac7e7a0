#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The rules that a chapter or a challenge adds to a run.
TROVANE_ENUM(RunModName, None = 0, LockedSlots, Scarcity, ShuffledAndStrongerPilots, TrueEnding, CursedShop,
             WarpedOnlyMod, CrampedGridMod, LightspeedMod, AutorollerMod, PowerlessMod, DailyMod, CataclysmMod,
             BlackCatMod, AstralOnlyMod, MoneybagsMod, DailyMultiverseMod, UltimateEndingMod, GauntletMod, ChapterXMod,
             ChallengeExtraMod = 900, PermaCursed = 2000, Heartless, Jammed, Morality, UltimatePilots, CoralBloom,
             PermaArtifactsMod, BannedMiniDice, BannedShield, BannedBudge, BannedChrono, BannedShopToken)

}  // namespace Trovane
