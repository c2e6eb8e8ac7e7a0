#pragma once

#include "base/Enum.h"

namespace Trovane {

/// Every sound: M_ is music, D_ belongs to the dice game proper and P_ is a general effect.
TROVANE_ENUM(SoundName, None = 0, P_StrikeTile, P_PlayCard, P_SelectCard, P_DrawCard, P_DiscardCard, P_HoverAnything,
             P_MoveWoosh, P_Detonation, P_InvaderExplode, P_Dissipate, P_FireBullet, P_BreakShield, P_GainDoom,
             P_InvaderTurn, P_AlienAttack, P_LandingSmack, P_EnterBuds, P_ExitBuds, P_EnterGlobe, P_EnterReward,
             P_ShowReward1, P_ShowReward2, P_ShowReward3, P_ExitReward, P_RerollEffectEnter, P_RerollEffectExit,
             P_GenericTransitionEnter, P_GenericTransitionExit, P_SelectDifficulty, P_SelectEncounter,
             P_SelectFactoryCard, P_SelectPilot, P_SelectMech, P_ExitMech, P_VictoryAppear, P_EnterEncounter,
             P_WarningAlarm, P_Combo1, P_Combo2, P_Combo3, P_Combo4, P_Combo5, P_Combo6, P_BlobSplit, P_ImmuneHit,
             P_MoveWhooshOrganic, P_LandingSmackOrganic, P_DoomAlert, P_FireRocket, P_Shock, P_AlienPrepAttack,
             P_AchievementPopUp, P_Typing, P_PlayerHit, P_Cleave, P_Jab, P_ThrowCard, P_EnterDeck, P_ExitDeck,
             P_KeeperStrike, P_BurnCard, P_FreezeCard, P_PurgeCard, P_Flamethrower, P_MoveWooshGM, P_LandingSmackGM,
             P_CastSpell, P_PanelAppear, P_PanelLeave, P_Error, P_BigButtonDown, P_BigButtonUp, P_Defeat,
             P_EnterChaosGod, P_GachaReward, P_Cash, P_TimelineDivergence, P_TutorialTip, P_VictoryPhoto, P_ExpClimb,
             P_ExpLevelUp, P_UnlockPanel, P_ChaosDialogue, P_EnterBossFight, P_HurtShambler, P_NessieAppear,
             P_NessieSplashDown, P_NessieHurt, P_NessieDie, P_NessieAttack, P_GMHurt, P_GMDie, P_BeeCharge, P_BeeMove,
             P_QueenBeeDie, P_QueenBeeEnterHive, P_EclipseStun, P_KrakenDie, P_KrakenHurt, P_KrakenMove,
             P_KrakenLegsLanding, P_KrakenSpawn, P_HemophageDie, P_HemophageHurt, P_HemophageAbsorb, P_GoddessHurt,
             P_GoddessHandHurt, P_GoddessHandSpawn, P_GoddessHeartSpawn, P_GoddessSwarmMove, P_GoddessTransition1,
             P_GoddessTransition2, P_GoddessTransition3, P_StarbuxChange, P_OpeningAlarmStart, P_OpeningAlarmLoop,
             P_OpeningGlitchLoop, P_OpeningGlitch, P_OpeningMachineStart, P_OpeningMachineLoop, P_EndingGlitch,
             P_EndingGlitchLoop, P_RiftLoop, P_RiftEnter, P_RiftExit, P_MemoryLoop, P_MemoryEnter, P_MemoryExit,
             P_ChaosLoop, P_MechLandingSmack, P_MechMove, P_HoverVictoryBox, P_FactoryLoop, P_ShopLoop, P_LandingThrow,
             P_BombLandingSmack, P_BombThrow, P_GearsLoop, P_VictoryLoop, P_ComboDisappear, M_MainTheme, M_Act1Theme,
             M_Act1Boss, M_Act2Theme, M_Act2Boss, M_Act3Theme, M_Act3Boss, M_Workshop, M_GlobeTheme, M_ChaosTheme,
             D_ThrowDice, D_GainScore, D_GainMult, D_ThrowMiniDice, D_DiceRoll, D_DiceRoll_2, D_DiceRoll_3,
             D_DiceRoll_4, D_DiceRoll_5, D_BudgeDice, D_DicePanelAppear, D_DicePanelLeave, D_BuildTile, D_GainBudge,
             D_GainReroll, D_GainMoney, D_GainMiniDice, D_BreakShield, D_GiveShield, D_ArtifactLevelUp, D_GainSTR,
             D_GiveXP, D_LaunchDiceButton, D_RerollButton, D_PanelWhoosh, D_BreakLock, D_Unlock, D_CombineScore,
             D_ShopCommon, D_ShopUncommon, D_ShopRare, D_ShopLegendary, D_ShopWarped, D_SimdroneSpawn,
             D_SimdroneExplode, D_SimplanetExplode, D_SimrocketLaunch, D_OTK_Core, D_OTK_Captain, D_OTK_Blobgirl,
             D_OTK_Riftmaker, D_OTK_Whisperer, D_OTK_Duchess, D_OTK_Exalted, D_OTK_HexPrince, D_OTK_BloodBeast,
             D_OTK_Overseer, D_OTK_Phantom, D_Select_Core, D_Select_Captain, D_Select_Blobgirl, D_Select_Riftmaker,
             D_Select_Whisperer, D_Select_Duchess, D_Select_Exalted, D_Select_HexPrince, D_Select_BloodBeast,
             D_Select_Overseer, D_CharacterSelectTransition, D_ConstellationStarTwinkle, D_VictoryPanelAppear,
             D_VictoryPanelFirework, D_VictoryPanelLight, D_SolarVisualizerHum, M_DiceMenu, M_DiceTheme)

}  // namespace Trovane
