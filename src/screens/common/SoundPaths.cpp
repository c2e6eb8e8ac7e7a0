/*
 * Turns a sound into the path of its audio event. The whole table is built on the first request
 * and kept, so later requests are lookups. Most paths are derived from the member's own name, with
 * the folder taken from its prefix or from the lists below. Irregular paths are entered first, and
 * the derived ones never replace them.
 */
#include "screens/common/SoundPaths.h"

#include <initializer_list>
#include <map>
#include <string>

#include <fmt/core.h>

namespace Trovane {
namespace {

/// A path is the sound's folder and its name without the prefix, but for a few that are spelt otherwise.
std::map<SoundName, std::string> BuildPaths() {
  using enum SoundName;
  // These must be in the map before the general rule runs. By that rule D_ConstellationStarTwinkle
  // would become "event:/SFX/_Dice/ConstellationStarTwinkle", without the underscores, and
  // M_DiceTheme would become "event:/Music/DiceTheme".
  std::map<SoundName, std::string> paths{
      {M_DiceTheme, "event:/Music/Grelvashin"},
      {D_OTK_Blobgirl, "event:/SFX/_Dice/OTK_BlobGirl"},
      {D_Select_Blobgirl, "event:/SFX/_Dice/Select_BlobGirl"},
      {D_ConstellationStarTwinkle, "event:/SFX/_Dice/Constellation_Star_Twinkle"},
      {D_VictoryPanelAppear, "event:/SFX/_Dice/VictoryPanel_Appear"},
      {D_VictoryPanelFirework, "event:/SFX/_Dice/VictoryPanel_Firework"},
      {D_VictoryPanelLight, "event:/SFX/_Dice/VictoryPanel_Light"},
  };
  // Cuts the two characters of the prefix and puts the folder before the rest: "SFX/Card" and
  // P_PlayCard give "event:/SFX/Card/PlayCard". As try_emplace leaves an existing key alone, the
  // first path given to a sound stays, whether it comes from the exceptions or from an earlier
  // list.
  const auto add = [&paths](std::string_view folder, std::initializer_list<SoundName> sounds) {
    for (const SoundName sound : sounds)
      paths.try_emplace(sound, fmt::format("event:/{}/{}", folder, NameOf(sound).substr(2)));
  };

  // For these two prefixes the folder follows from the name, so a new D_ or M_ member gets a path
  // without an entry here, unless its event is spelt otherwise.
  for (const SoundName sound : Members<SoundName>()) {
    if (NameOf(sound).starts_with("D_")) add("SFX/_Dice", {sound});
    if (NameOf(sound).starts_with("M_")) add("Music", {sound});
  }
  // The prefix P_ does not tell the folder, so each such sound has to stand in one of the lists
  // from here on. One that is left out gets no path, and PlaySound then passes over it without a
  // message.
  add("SFX/IMP", {P_StrikeTile, P_Detonation, P_InvaderExplode, P_Shock, P_KeeperStrike});
  add("SFX/Card", {P_PlayCard, P_SelectCard, P_DrawCard, P_DiscardCard, P_BurnCard, P_FreezeCard, P_PurgeCard});
  add("SFX/UI", {P_HoverAnything,
                 P_GainDoom,
                 P_InvaderTurn,
                 P_EnterGlobe,
                 P_EnterReward,
                 P_ShowReward1,
                 P_ShowReward2,
                 P_ShowReward3,
                 P_RerollEffectEnter,
                 P_RerollEffectExit,
                 P_SelectDifficulty,
                 P_SelectEncounter,
                 P_SelectFactoryCard,
                 P_SelectPilot,
                 P_SelectMech,
                 P_VictoryAppear,
                 P_EnterEncounter,
                 P_WarningAlarm,
                 P_Combo1,
                 P_Combo2,
                 P_Combo3,
                 P_Combo4,
                 P_Combo5,
                 P_Combo6,
                 P_DoomAlert,
                 P_AlienPrepAttack,
                 P_AchievementPopUp,
                 P_Typing,
                 P_PlayerHit,
                 P_CastSpell,
                 P_Error,
                 P_BigButtonDown,
                 P_BigButtonUp,
                 P_GachaReward,
                 P_Cash,
                 P_TutorialTip,
                 P_VictoryPhoto,
                 P_ExpClimb,
                 P_ExpLevelUp,
                 P_UnlockPanel,
                 P_ChaosDialogue,
                 P_StarbuxChange,
                 P_HoverVictoryBox,
                 P_ComboDisappear});
  // The event takes the member's exact spelling, so P_MoveWoosh asks for "MoveWoosh" and
  // P_MoveWhooshOrganic for "MoveWhooshOrganic". Renaming a member changes the event that is asked
  // for.
  add("SFX/NMI", {P_MoveWoosh,
                  P_Dissipate,
                  P_BreakShield,
                  P_AlienAttack,
                  P_BlobSplit,
                  P_ImmuneHit,
                  P_MoveWhooshOrganic,
                  P_LandingSmackOrganic,
                  P_FireRocket,
                  P_MoveWooshGM,
                  P_LandingSmackGM,
                  P_HurtShambler,
                  P_NessieAppear,
                  P_NessieSplashDown,
                  P_NessieHurt,
                  P_NessieDie,
                  P_NessieAttack,
                  P_GMHurt,
                  P_GMDie,
                  P_BeeCharge,
                  P_BeeMove,
                  P_QueenBeeDie,
                  P_QueenBeeEnterHive,
                  P_EclipseStun,
                  P_KrakenDie,
                  P_KrakenHurt,
                  P_KrakenMove,
                  P_KrakenLegsLanding,
                  P_KrakenSpawn,
                  P_HemophageDie,
                  P_HemophageHurt,
                  P_HemophageAbsorb,
                  P_GoddessHurt,
                  P_GoddessHandHurt,
                  P_GoddessHandSpawn,
                  P_GoddessHeartSpawn,
                  P_GoddessSwarmMove});
  // Similar names may belong to different folders: P_LandingSmack is here, but
  // P_LandingSmackOrganic and P_LandingSmackGM are in "SFX/NMI".
  add("SFX/Char", {P_FireBullet, P_LandingSmack, P_Cleave, P_Jab, P_ThrowCard, P_Flamethrower, P_MechLandingSmack,
                   P_MechMove, P_LandingThrow, P_BombLandingSmack, P_BombThrow});
  add("SFX/SceneChange",
      {P_EnterBuds, P_ExitBuds, P_ExitReward, P_GenericTransitionEnter, P_GenericTransitionExit, P_ExitMech,
       P_EnterDeck, P_ExitDeck, P_PanelAppear, P_PanelLeave, P_Defeat, P_EnterChaosGod, P_TimelineDivergence,
       P_EnterBossFight, P_GoddessTransition1, P_GoddessTransition2, P_GoddessTransition3});
  add("SFX/Cutscene", {P_OpeningAlarmStart, P_OpeningAlarmLoop, P_OpeningGlitchLoop, P_OpeningGlitch,
                       P_OpeningMachineStart, P_OpeningMachineLoop, P_EndingGlitch, P_EndingGlitchLoop, P_RiftLoop,
                       P_RiftEnter, P_RiftExit, P_MemoryLoop, P_MemoryEnter, P_MemoryExit});
  add("SFX/Ambience", {P_ChaosLoop, P_FactoryLoop, P_ShopLoop, P_GearsLoop, P_VictoryLoop});
  return paths;
}

}  // namespace

std::string_view SoundPath(SoundName sound) {
  // Built once and never changed afterwards, so the returned views stay valid as long as the table
  // does, and callers need not copy them.
  static const std::map<SoundName, std::string> paths = BuildPaths();
  const auto found = paths.find(sound);
  // Both branches are views, so the stored string is not copied, and no view of a temporary is
  // returned.
  return found == paths.end() ? std::string_view{} : found->second;
}

}  // namespace Trovane
