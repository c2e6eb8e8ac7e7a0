#pragma once

#include "base/Enum.h"

namespace Trovane {

// The last two are ours: the bug-report form and the developer console open as overlays like the others.
TROVANE_ENUM(SceneName, EncounterScene, TransitionScene, BootupScene, MainMenuScene, CharacterSelectionScene,
             CompendiumSceneAdditive, SettingsMenuScene, ConfirmPromptSceneAdditive, TestEncounterScene, CreditsScene,
             StrategyGuideSceneAdditive, UserReportSceneAdditive, DebugConsoleSceneAdditive);

}  // namespace Trovane
