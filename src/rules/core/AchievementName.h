#pragma once

#include "base/Enum.h"

namespace Trovane {

/// What a player can earn. The progress record stores the numbers.
TROVANE_ENUM(AchievementName, None = 0, CompleteTutorial, WinChapter1, WinChapter2, WinChapter3, WinChapter4,
             WinChapter5, WinChapter6, ShamblerUnlocked, NessieUnlocked, GrandmasterUnlocked, EclipseUnlocked,
             HiveUnlocked, HemophageUnlocked, OverseerUnlocked, WinWarpedOnly = 101, WinCrampedGrid, WinLightspeed,
             WinAutoroller, WinPowerless, WinDaily, WinAstralOnly, WinBlackCat, WinCataclysm, WinDailyMultiverse,
             WinMoneybags, WinPermaArtifacts, WinUltimateEnding, PhantomUnlocked, E2Unlocked, E3Unlocked, E4Unlocked,
             E5Unlocked)

}  // namespace Trovane
