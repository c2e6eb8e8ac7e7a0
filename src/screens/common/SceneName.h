#pragma once

#include "base/Enum.h"

namespace Trovane {

TROVANE_ENUM(SceneName, EncounterScene, TransitionScene, BootupScene, MainMenuScene, CharacterSelectionScene,
             CompendiumSceneAdditive, SettingsMenuScene, ConfirmPromptSceneAdditive, TestEncounterScene, CreditsScene,
             StrategyGuideSceneAdditive, UserReportSceneAdditive, DebugConsoleSceneAdditive);

}  // namespace Trovane
