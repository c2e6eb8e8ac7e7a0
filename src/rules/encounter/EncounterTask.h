#pragma once

// What the body of a task needs: include this in a task's source file, and only rules/engine/Task.h in its header.

#include "rules/core/EncounterModel.h"
#include "rules/core/RandomPicks.h"
#include "rules/encounter/ArtifactPresenter.h"
#include "rules/encounter/BoardPresenter.h"
#include "rules/encounter/EncounterController.h"
#include "rules/encounter/HudPresenter.h"
#include "rules/engine/SoundPresenter.h"
#include "rules/engine/Task.h"
